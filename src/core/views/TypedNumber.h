#pragma once

#include <QString>

// Numbers and codes typed into a form, checked before they go into a
// command text: separators are dropped, anything else refuses the value.
namespace TypedNumber {

struct Checked
{
    QString value; // what is sent and stored; the typed text when refused
    QString error; // empty when accepted
};

// A dial number. Empty text is accepted as empty: the mandatory checks
// come first on each screen.
Checked number(const QString &typed, const QString &field);

// A keypad code: digits only.
Checked code(const QString &typed, const QString &field);

// The registry's device phone number: the message for a refused number, or
// empty.
QString devicePhoneError(const QString &typed);

} // namespace TypedNumber
