#pragma once

#include "StoreRowsModel.h"
#include "utils/DeviceSearch.h"

// The rows of getDevices, as a list model that stays cheap with thousands of
// devices: the list view only asks for the rows it shows. A search or
// another order lists the ids found, and reads their rows a page at a time.
class DeviceListModel : public StoreRowsModel
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    enum Role {
        DeviceIdRole = Qt::UserRole + 1, NameRole, SerialRole, PhoneRole, SmsRole,
        // The field with the found part underlined; empty when not found there.
        NameMarkedRole, SerialMarkedRole, PhoneMarkedRole
    };

    using StoreRowsModel::StoreRowsModel;

    QHash<int, QByteArray> roleNames() const override;

    // The rows of these devices, in this order.
    using RowsReader = std::function<QList<StoreRow>(const QList<qint64> &ids)>;
    void setFound(const QList<qint64> &ids, const DeviceSearch::Query &query, RowsReader read);
    // Every device in the stored order, as StoreRowsModel::setPaged.
    void setStored(int total, PageReader reader);
    bool listsFound() const { return m_found; }
    // Where the device is among those found; -1 when not found (or listed
    // in the stored order).
    int indexOfFound(qint64 deviceId) const { return m_found ? int(m_ids.indexOf(deviceId)) : -1; }

protected:
    QVariant roleValue(const StoreRow &row, int role) const override;

private:
    QList<qint64> m_ids;
    DeviceSearch::Query m_query;
    bool m_found = false;
};
