/*
 * Serves device rows to a view by role and pages them from one of two sources. setStored pages
 * through the caller's reader, while setFound keeps a list of ids and fetches each page's rows by
 * id. Both set the query that roleValue uses to mark matches, so it changes together with the
 * source.
 */
#include "DeviceListModel.h"

#include <QHash>

namespace {
// Indexed by role minus DeviceIdRole, so the order must follow the Role enum: NameRole gives 1,
// "name".
const char *const kColumns[] = {"device_id", "name", "serial", "phone", "sms"};
const char *const kMarked[] = {"nameMarked", "serialMarked", "phoneMarked"};
}

QVariant DeviceListModel::roleValue(const StoreRow &row, int role) const
{
    switch (role) {
    case NameMarkedRole:
        return DeviceSearch::markedText(row.value(QLatin1String("name")).toString(), m_query);
    case SerialMarkedRole:
        return DeviceSearch::markedText(row.value(QLatin1String("serial")).toString(), m_query);
    case PhoneMarkedRole:
        return DeviceSearch::markedNumber(row.value(QLatin1String("phone")).toString(), m_query);
    default:
        break;
    }
    // Rejects roles outside the column range, which would index past kColumns.
    if (role < DeviceIdRole || role > SmsRole)
        return {};
    return row.value(QLatin1String(kColumns[role - DeviceIdRole]));
}

QHash<int, QByteArray> DeviceListModel::roleNames() const
{
    QHash<int, QByteArray> names;
    for (int role = DeviceIdRole; role <= SmsRole; ++role)
        names.insert(role, kColumns[role - DeviceIdRole]);
    for (int role = NameMarkedRole; role <= PhoneMarkedRole; ++role)
        names.insert(role, kMarked[role - NameMarkedRole]);
    return names;
}

void DeviceListModel::setStored(int total, PageReader reader)
{
    m_ids.clear();
    m_query = {};
    m_found = false;
    setPaged(total, std::move(reader));
}

void DeviceListModel::setFound(const QList<qint64> &ids, const DeviceSearch::Query &query, RowsReader read)
{
    m_ids = ids;
    m_query = query;
    m_found = true;
    // The page's rows as the store gives them, put back in the found order.
    setPaged(int(ids.size()), [this, read](int offset, int limit, const StoreRow &) {
        // Reads m_ids when a page is requested, so the ids must stay unchanged while this reader
        // is in use.
        const QList<qint64> page = m_ids.mid(offset, limit);
        QHash<qint64, StoreRow> byId;
        for (const StoreRow &row : read(page))
            byId.insert(row.id(QLatin1String("device_id")), row);
        QList<StoreRow> rows;
        rows.reserve(page.size());
        for (qint64 id : page) {
            // An id with no row returned is skipped, leaving the page shorter than requested.
            if (auto it = byId.constFind(id); it != byId.cend())
                rows << *it;
        }
        return rows;
    });
}
