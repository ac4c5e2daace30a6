#include "PhoneNumber.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QUrl>

namespace PhoneNumber {

namespace {

bool isSeparator(QChar c, bool brackets)
{
    if (c.isSpace() || c == QLatin1Char('-') || c == QLatin1Char('.'))
        return true;
    // Hyphen, non-breaking hyphen, figure dash, en and em dash, minus sign.
    if ((c.unicode() >= 0x2010 && c.unicode() <= 0x2015) || c.unicode() == 0x2212)
        return true;
    return brackets && QStringLiteral("()[]").contains(c);
}

Cleaned refused(const QString &reason)
{
    return {QString(), false, reason};
}

// Keeps digits (any script's, written as ASCII) and drops separators;
// anything else is refused, naming it.
Cleaned digitsOf(const QString &text, bool plus, bool brackets)
{
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isDigit() && c.digitValue() >= 0) {
            out += QChar(u'0' + c.digitValue());
        } else if (plus && c == QLatin1Char('+') && out.isEmpty()) {
            out += c;
            plus = false;
        } else if (!isSeparator(c, brackets)) {
            if (c == QLatin1Char('+'))
                return refused(QCoreApplication::translate("PhoneNumber", "A + can only start the number"));
            return refused(QCoreApplication::translate("PhoneNumber", "\"%1\" can not be sent in a number").arg(c));
        }
    }
    if (out.isEmpty() || out == QLatin1String("+"))
        return refused(QCoreApplication::translate("PhoneNumber", "The number has no digits"));
    return {out, true, QString()};
}

} // namespace

Cleaned cleanNumber(const QString &raw)
{
    QString text = raw.trimmed();
    if (text.startsWith(QLatin1String("tel:"), Qt::CaseInsensitive)) {
        text = text.mid(4);
        const qsizetype params = text.indexOf(QLatin1Char(';'));
        if (params >= 0)
            text.truncate(params);
        text = QUrl::fromPercentEncoding(text.toUtf8()).trimmed();
    }
    // Pauses, waits and extensions follow the number itself.
    static const QRegularExpression extension(QStringLiteral(
        "(?:[,;]|(?:ext(?:ension)?|x)\\s*[.:=]?\\s*(?=\\d)).*$"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch m = extension.match(text);
    if (m.hasMatch() && m.capturedStart() > 0)
        text.truncate(m.capturedStart());
    // "+44 (0)20 ...": the trunk zero is not dialled after a country code.
    static const QRegularExpression trunk(QStringLiteral("^(\\+|00)([\\s.-]*\\d{1,3}[\\s.-]*)\\(\\s*0\\s*\\)"));
    text.replace(trunk, QStringLiteral("\\1\\2"));
    return digitsOf(text, true, true);
}

Cleaned cleanCode(const QString &raw)
{
    return digitsOf(raw.trimmed(), false, false);
}

} // namespace PhoneNumber

bool PhoneNumber::looksLikeNumber(const QString &text)
{
    bool digit = false;
    for (const QChar c : text) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digit = true;
        else if (!QStringLiteral("+-(). ").contains(c))
            return false;
    }
    return digit;
}
