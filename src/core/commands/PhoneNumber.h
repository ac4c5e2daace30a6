#pragma once

#include <QString>

// Numbers as people write them, reduced to what the device is sent.
namespace PhoneNumber {

struct Cleaned
{
    QString number; // digits, after at most one leading '+'
    bool ok = false;
    QString reason; // why it was refused; empty when ok
};

// A dial number: a "tel:" prefix and its parameters, an extension
// ("ext", "x", ",", ";") and a trunk "(0)" after the country code are
// dropped, spaces, dashes, dots and brackets removed; any other character
// refuses the number.
Cleaned cleanNumber(const QString &raw);

// A keypad code: digits only, spaces, dashes and dots removed.
Cleaned cleanCode(const QString &raw);

// Only what people type when they search by number: "+44 (0)7700-900".
bool looksLikeNumber(const QString &text);

} // namespace PhoneNumber
