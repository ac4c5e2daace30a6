/*
 * Checks typed text through PhoneNumber's cleaners and pairs the cleaned value with an error
 * naming the field. Refused text comes back as typed, so look at error before using value.
 */
#include "TypedNumber.h"

#include "commands/PhoneNumber.h"

namespace TypedNumber {

Checked number(const QString &typed, const QString &field)
{
    if (typed.isEmpty())
        return {};
    const PhoneNumber::Cleaned c = PhoneNumber::cleanNumber(typed);
    if (!c.ok)
        return {typed, QStringLiteral("%1: %2").arg(field, c.reason)};
    return {c.number, QString()};
}

Checked code(const QString &typed, const QString &field)
{
    if (typed.isEmpty())
        return {};
    const PhoneNumber::Cleaned c = PhoneNumber::cleanCode(typed);
    if (!c.ok)
        return {typed, QStringLiteral("%1 takes digits only").arg(field)};
    return {c.number, QString()};
}

QString devicePhoneError(const QString &typed)
{
    // Blanks pass here as the registry always let them.
    if (typed.trimmed().isEmpty())
        return {};
    // Drops the cleaned value; only the message is passed on.
    return number(typed, QStringLiteral("Phone number")).error;
}

} // namespace TypedNumber
