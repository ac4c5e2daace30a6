#include "ContactListModel.h"

#include "NumberPicking.h"
#include "commands/PhoneNumber.h"

#include <QCollator>
#include <algorithm>

namespace {

// Form KD splits an accented letter into base and mark; with the mark dropped, "Émile" becomes
// "emile" and is found without typing the accent.
QString folded(const QString &text)
{
    QString out;
    for (const QChar c : text.normalized(QString::NormalizationForm_KD)) {
        if (c.category() != QChar::Mark_NonSpacing)
            out += c.toCaseFolded();
    }
    return out.simplified();
}

QString digitsOf(const QString &text)
{
    QString digits;
    for (const QChar c : text) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digits += c;
    }
    return digits;
}

} // namespace

int ContactListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_shown.size());
}

QVariant ContactListModel::data(const QModelIndex &index, int role) const
{
    const Contact *contact = contactAt(index.row());
    if (!contact || !index.isValid())
        return {};
    const QString &name = m_all.at(m_shown.at(index.row())).name;
    switch (role) {
    case TitleRole:
        return name.isEmpty() ? contact->numbers.first() : name;
    case DetailRole:
        return name.isEmpty() ? tr("No name") : contact->numbers.first();
    case HintRole:
        return contact->numberCount() > 1 ? tr("%Ln number(s)", "", contact->numberCount()) : QString();
    default:
        return {};
    }
}

QHash<int, QByteArray> ContactListModel::roleNames() const
{
    return {{TitleRole, "title"}, {DetailRole, "detail"}, {HintRole, "hint"}};
}

void ContactListModel::setContacts(const QList<Contact> &contacts)
{
    QList<Entry> entries;
    for (const Contact &contact : contacts) {
        if (contact.numbers.isEmpty())
            continue;
        Entry entry{contact, NumberPicking::contactName(contact.firstName, contact.lastName), {}, {}};
        entry.foldedName = folded(entry.name);
        for (const QString &number : contact.numbers)
            entry.digits << digitsOf(number);
        entries << entry;
    }
    // Without a locale (C) the collator would put "Émile" after "Zoë".
    QCollator collator(QLocale().language() == QLocale::C ? QLocale(QLocale::English) : QLocale());
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    collator.setNumericMode(true);
    // Named contacts first, by name; nameless ones after, by number.
    std::stable_sort(entries.begin(), entries.end(), [&collator](const Entry &a, const Entry &b) {
        if (a.name.isEmpty() != b.name.isEmpty())
            return b.name.isEmpty();
        // Numbers are compared as plain text, as written, so "+44" sorts before "07".
        if (a.name.isEmpty())
            return a.contact.numbers.first() < b.contact.numbers.first();
        return collator.compare(a.name, b.name) < 0;
    });
    // m_shown still indexes the old list until refilter() has run, so both steps belong inside one
    // reset.
    beginResetModel();
    m_all = entries;
    refilter();
    endResetModel();
    emit countChanged();
}

void ContactListModel::setFilter(const QString &filter)
{
    if (filter == m_filter)
        return;
    beginResetModel();
    m_filter = filter;
    refilter();
    endResetModel();
    emit countChanged();
}

const Contact *ContactListModel::contactAt(int row) const
{
    if (row < 0 || row >= m_shown.size())
        return nullptr;
    // Points into m_all, so the pointer must not be kept past the next setContacts().
    return &m_all.at(m_shown.at(row)).contact;
}

bool ContactListModel::matches(const Entry &entry, const QStringList &words, const QString &digits)
{
    if (words.isEmpty())
        return true;
    // Words may stand in any order and match inside a longer word, but every one must be found.
    if (std::all_of(words.begin(), words.end(),
                    [&entry](const QString &word) { return entry.foldedName.contains(word); }))
        return true;
    // Digits are sought as one run: "77 00" becomes "7700" and finds "07700 900".
    return !digits.isEmpty()
           && std::any_of(entry.digits.begin(), entry.digits.end(),
                          [&digits](const QString &number) { return number.contains(digits); });
}

void ContactListModel::refilter()
{
    const QStringList words = folded(m_filter).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const QString digits = PhoneNumber::looksLikeNumber(m_filter) ? digitsOf(m_filter) : QString();
    m_shown.clear();
    for (int i = 0; i < m_all.size(); ++i) {
        if (matches(m_all.at(i), words, digits))
            m_shown << i;
    }
}
