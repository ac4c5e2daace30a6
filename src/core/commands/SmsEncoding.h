#pragma once

#include <QColor>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// How a text goes out as SMS: in the GSM 7-bit default alphabet when every
// character is in it, otherwise the whole text as UCS-2.
namespace SmsEncoding {

enum class Encoding { Gsm7, Ucs2 };

constexpr int kGsm7Single = 160;
constexpr int kGsm7Part = 153;
constexpr int kUcs2Single = 70;
constexpr int kUcs2Part = 67;

struct Length
{
    Encoding encoding = Encoding::Gsm7;
    int units = 0;  // septets (Gsm7) or UTF-16 units (Ucs2)
    int parts = 1;  // an empty text still takes one message
    int left = kGsm7Single;  // units that still fit in the last part
    int limit = kGsm7Single;  // units + left: where the next part would begin
    QList<int> outside;  // indexes of the characters outside the GSM alphabet
};

// Septets that a UTF-16 unit takes in the GSM alphabet: 1 in the default
// table, 2 in the extension table, 0 when it is not in the alphabet.
int gsmSeptets(QChar c);

Length measure(const QString &text);

} // namespace SmsEncoding

// The SMS length of a text for the faces: a counter line and the characters
// that force UCS-2.
class SmsText : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit SmsText(QObject *parent = nullptr);

    // {encoding: "Gsm7"|"Ucs2", units, limit, parts, left, outside: [index],
    //  summary}
    Q_INVOKABLE QVariantMap info(const QString &text) const;

    // "1 message, 94 of 160", "2 messages, UCS-2, 75 of 134".
    static QString summary(const SmsEncoding::Length &length);

    // The text with each space shown as "·", as every screen shows a command.
    static QString visibleSpaces(QString text);
    Q_INVOKABLE QString withVisibleSpaces(const QString &text) const { return visibleSpaces(text); }

    // The text as rich text: everything escaped, spaces shown as "·", line
    // breaks kept, characters outside the GSM alphabet highlighted.
    Q_INVOKABLE QString markOutside(const QString &text, const QColor &highlight = QColor()) const;
};
