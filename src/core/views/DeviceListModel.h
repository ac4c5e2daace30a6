#pragma once

#include "StoreRowsModel.h"

// The rows of getDevices, as a list model that stays cheap with thousands of
// devices: the list view only asks for the rows it shows.
class DeviceListModel : public StoreRowsModel
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    enum Role { DeviceIdRole = Qt::UserRole + 1, NameRole, SerialRole, PhoneRole, SmsRole };

    using StoreRowsModel::StoreRowsModel;

    QHash<int, QByteArray> roleNames() const override;

protected:
    QVariant roleValue(const StoreRow &row, int role) const override;
};
