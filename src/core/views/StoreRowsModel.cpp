#include "StoreRowsModel.h"

#include <QCoreApplication>

#include "commands/Commands.h"

int StoreRowsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_total;
}

QVariant StoreRowsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const StoreRow *row = rowAt(index.row());
    if (!row)
        return {};
    const QVariant value = roleValue(*row, role);
    // A row lays out no more of a stored text than a line can show.
    if (value.typeId() == QMetaType::QString) {
        const QString text = value.toString();
        if (text.size() > kRowTextLimit)
            return text.left(kRowTextLimit);
    }
    return value;
}

void StoreRowsModel::reset(const QList<StoreRow> &rows, PageReader reader, int total)
{
    const int before = m_total;
    beginResetModel();
    m_rows = rows;
    m_reader = std::move(reader);
    m_total = total;
    m_pages.clear();
    m_recent.clear();
    m_pagesRead = 0;
    endResetModel();
    if (m_total != before)
        emit countChanged();
}

void StoreRowsModel::setRows(const QList<StoreRow> &rows)
{
    // The empty reader is what makes rowAt use m_rows.
    reset(rows, {}, int(rows.size()));
}

void StoreRowsModel::setPaged(int total, PageReader reader)
{
    reset({}, std::move(reader), qMax(0, total));
}

// The pointer leads into m_rows or a cached page, and a later call may evict that page, so use it
// at once or copy the row.
const StoreRow *StoreRowsModel::rowAt(int index) const
{
    if (index < 0 || index >= m_total)
        return nullptr;
    if (!m_reader)
        return index < m_rows.size() ? &m_rows.at(index) : nullptr;

    // Row 120 is on page 2, at position 20.
    const int page = index / kPageSize;
    auto it = m_pages.find(page);
    if (it == m_pages.end()) {
        StoreRow previous;
        // Only a full page ends right before this offset; after a short one the previous row stays
        // empty.
        if (auto before = m_pages.constFind(page - 1); before != m_pages.cend() && before->size() == kPageSize)
            previous = before->constLast();
        // A failed read is kept as an empty page: it is reported once, not
        // on every repaint.
        it = m_pages.insert(page, m_reader(page * kPageSize, kPageSize, previous));
        ++m_pagesRead;
        m_recent.append(page);
        if (m_recent.size() > kKeptPages) {
            m_pages.remove(m_recent.takeFirst());
            it = m_pages.find(page); // removing moves the hash's entries
        }
    } else if (m_recent.constLast() != page) {
        m_recent.removeOne(page);
        m_recent.append(page);
    }
    const int at = index - page * kPageSize;
    // A short or empty page gives no row instead of a read past its end.
    return at < it->size() ? &it->at(at) : nullptr;
}

StoreRow StoreRowsModel::row(int index) const
{
    const StoreRow *r = rowAt(index);
    return r ? *r : StoreRow();
}

QString StoreRowsModel::actionWord(const QString &stored)
{
    // The device's own words, shown in the user's language in list rows; the
    // stored and sent words stay these.
    static const char *const kShown[] = {
        //: A relay action as a list row shows it, after the relay's name
        QT_TRANSLATE_NOOP("RelayWord", "no action"),
        QT_TRANSLATE_NOOP("RelayWord", "pulse"),
        QT_TRANSLATE_NOOP("RelayWord", "latch"),
        QT_TRANSLATE_NOOP("RelayWord", "unlatch"),
        QT_TRANSLATE_NOOP("RelayWord", "toggle"),
    };
    const QString word = Commands::relayWord(Commands::relayIndexForWord(stored));
    for (const char *shown : kShown) {
        if (word == QLatin1String(shown))
            return QCoreApplication::translate("RelayWord", shown);
    }
    return word;
}
