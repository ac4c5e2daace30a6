/*
 * Maps device rows to model roles; one column table supplies both the role names and the values.
 */
#include "DeviceListModel.h"

namespace {
// Keep in the order of Role: role - DeviceIdRole is the index.
const char *const kColumns[] = {"device_id", "name", "serial", "phone", "sms"};
}

QVariant DeviceListModel::roleValue(const StoreRow &row, int role) const
{
    if (role < DeviceIdRole || role > SmsRole)
        return {};
    return row.value(QLatin1String(kColumns[role - DeviceIdRole]));
}

QHash<int, QByteArray> DeviceListModel::roleNames() const
{
    QHash<int, QByteArray> names;
    for (int role = DeviceIdRole; role <= SmsRole; ++role)
        names.insert(role, kColumns[role - DeviceIdRole]);
    return names;
}
