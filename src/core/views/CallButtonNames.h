#pragma once

#include <QList>
#include <QString>

// The names of the ten call buttons: a number and a letter each, shown in
// the button list and used by the set command.
namespace CallButtonNames {

constexpr int kButtons = 10;
constexpr double kMaxNumber = 30000;

struct Name
{
    QString number;
    QString letter;
    QString text() const { return number + letter; }
    bool operator==(const Name &o) const { return number == o.number && letter == o.letter; }
    bool operator!=(const Name &o) const { return !(*this == o); }
};

// Position k (1 to 10) is named k.
Name defaultName(int position);
QList<Name> defaults();

// The ten names as saved from what was typed (typed[k - 1] for position k):
// numbers and letters trimmed, letters in upper case, an empty number or
// one above 30000 replaced by the position; a number of digits only is
// written as the store keeps it (no leading zeros). Then the duplicate
// pass: for each position i in turn, the first later position with the same
// name goes back to its own number. Last, no two positions keep one name:
// a name already held by an earlier position gives way to the position's
// own number, or, when another position holds that, to the number with the
// first letter from A that no other position holds.
QList<Name> fromTyped(const QList<Name> &typed);

} // namespace CallButtonNames
