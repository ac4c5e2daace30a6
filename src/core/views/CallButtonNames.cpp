/*
 * Builds the set of button names from typed text so that no two positions end up equal. fromTyped
 * first cleans each entry, then runs two duplicate passes in that order, the second catching what
 * the first leaves.
 */
#include "CallButtonNames.h"

#include <QLocale>
#include <cmath>

namespace CallButtonNames {

namespace {

QString cleanNumber(const QString &typed, int position)
{
    const QString text = typed.trimmed();
    if (text.isEmpty())
        return QString::number(position);
    bool ok = false;
    const double value = text.toDouble(&ok);
    // "30001" at position 4 becomes "4"; text that is no number at all is kept as typed.
    if (ok && value > kMaxNumber)
        return QString::number(position);
    // The store's INTEGER column keeps any numeric text as a number ("007",
    // "5.0", "1e3", "+7", "-0"): show, compare and send what will be kept.
    if (ok && std::isfinite(value)) {
        // The 9e18 bound keeps the cast within qint64.
        if (value == std::trunc(value) && std::fabs(value) < 9e18)
            return QString::number(qint64(value));
        return QString::number(value, 'g', QLocale::FloatingPointShortest);
    }
    return text;
}

bool heldByOther(const QList<Name> &names, int index, const Name &name)
{
    for (int i = 0; i < names.size(); ++i) {
        if (i != index && names[i] == name)
            return true;
    }
    return false;
}

} // namespace

Name defaultName(int position)
{
    return {QString::number(position), QString()};
}

QList<Name> defaults()
{
    QList<Name> names;
    for (int k = 1; k <= kButtons; ++k)
        names << defaultName(k);
    return names;
}

QList<Name> fromTyped(const QList<Name> &typed)
{
    QList<Name> names;
    for (int k = 1; k <= kButtons; ++k) {
        const Name in = typed.value(k - 1);
        names << Name{cleanNumber(in.number, k), in.letter.trimmed().toUpper()};
    }

    // With 5, 5, 5 typed and the rest empty, position 2 returns to 2 and the break leaves position
    // 3 at 5 for the next pass.
    for (int i = 0; i < kButtons - 1; ++i) {
        for (int j = i + 1; j < kButtons; ++j) {
            if (names[j] == names[i]) {
                names[j] = defaultName(j + 1);
                break;
            }
        }
    }

    for (int k = 1; k < kButtons; ++k) {
        bool repeated = false;
        for (int i = 0; i < k; ++i)
            repeated = repeated || names[i] == names[k];
        if (!repeated)
            continue;
        Name fallback = defaultName(k + 1);
        // In that example position 3 becomes 3, and position 5, whose own number is held by
        // position 1, becomes 5A. Nine other names cannot use up the letters.
        for (char letter = 'A'; heldByOther(names, k, fallback) && letter <= 'Z'; ++letter)
            fallback.letter = QString(QLatin1Char(letter));
        names[k] = fallback;
    }
    return names;
}

} // namespace CallButtonNames
