#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// One of a time profile's four limits: its check box and its picker's value.
// The picker holds a whole date and time; a time limit sends the time, a
// date limit the date.
class TimeProfileLimit : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool ticked READ ticked WRITE setTicked NOTIFY tickedChanged)
    Q_PROPERTY(int hours READ hours NOTIFY valueChanged)
    Q_PROPERTY(int minutes READ minutes NOTIFY valueChanged)
    Q_PROPERTY(int year READ year NOTIFY valueChanged)
    Q_PROPERTY(int month READ month NOTIFY valueChanged)
    Q_PROPERTY(int day READ day NOTIFY valueChanged)
    // The time text or date text as it would be sent.
    Q_PROPERTY(QString text READ text NOTIFY valueChanged)

public:
    enum class Kind { Time, Date };

    TimeProfileLimit(Kind kind, const QDateTime &initial, QObject *parent = nullptr);

    bool ticked() const { return m_ticked; }
    QDateTime value() const { return m_value; }
    int hours() const { return m_value.time().hour(); }
    int minutes() const { return m_value.time().minute(); }
    int year() const { return m_value.date().year(); }
    int month() const { return m_value.date().month(); }
    int day() const { return m_value.date().day(); }
    QString text() const;

    void setTicked(bool ticked);
    void setValue(const QDateTime &value);
    // A pick in the face's picker; the other half of the value stays.
    Q_INVOKABLE void setTime(int hours, int minutes);
    Q_INVOKABLE void setDate(int year, int month, int day);

    // " start " or " end " with the text, when ticked; otherwise empty.
    QString clause(const QString &word) const;
    // The store's two values: "1" or "0", and the stored date-time form or "".
    QString storedFlag() const { return m_ticked ? QStringLiteral("1") : QStringLiteral("0"); }
    QString storedValue() const;

signals:
    void tickedChanged();
    void valueChanged();

private:
    Kind m_kind;
    bool m_ticked = false;
    QDateTime m_value;
};
