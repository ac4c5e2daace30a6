#include "TypedNumber.h"

#include "commands/PhoneNumber.h"

#include <QCoreApplication>

namespace TypedNumber {

Checked number(const QString &typed, const QString &field)
{
    if (typed.isEmpty())
        return {};
    const PhoneNumber::Cleaned c = PhoneNumber::cleanNumber(typed);
    if (!c.ok)
        //: %1 the field's caption, %2 why its number is refused.
        return {typed, QCoreApplication::translate("TypedNumber", "%1: %2").arg(field, c.reason)};
    return {c.number, QString()};
}

Checked code(const QString &typed, const QString &field)
{
    if (typed.isEmpty())
        return {};
    const PhoneNumber::Cleaned c = PhoneNumber::cleanCode(typed);
    if (!c.ok)
        //: %1 the field's caption, e.g. "PIN".
        return {typed, QCoreApplication::translate("TypedNumber", "%1 takes digits only").arg(field)};
    return {c.number, QString()};
}

QString devicePhoneError(const QString &typed)
{
    // Blanks pass here as the registry always let them.
    if (typed.trimmed().isEmpty())
        return {};
    return number(typed, QCoreApplication::translate("TypedNumber", "Phone number")).error;
}

} // namespace TypedNumber
