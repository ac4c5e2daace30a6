#include "DeviceListModel.h"

namespace {
const char *const kColumns[] = {"device_id", "name", "serial", "phone", "sms"};
}

DeviceListModel::DeviceListModel(QObject *parent) : QAbstractListModel(parent) {}

int DeviceListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant DeviceListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size() || role < DeviceIdRole || role > SmsRole)
        return {};
    return m_rows.at(index.row()).value(QLatin1String(kColumns[role - DeviceIdRole]));
}

QHash<int, QByteArray> DeviceListModel::roleNames() const
{
    QHash<int, QByteArray> names;
    for (int role = DeviceIdRole; role <= SmsRole; ++role)
        names.insert(role, kColumns[role - DeviceIdRole]);
    return names;
}

void DeviceListModel::setRows(const QList<QVariantMap> &rows)
{
    const int before = count();
    beginResetModel();
    m_rows = rows;
    endResetModel();
    if (count() != before)
        emit countChanged();
}

QVariantMap DeviceListModel::row(int index) const
{
    return index >= 0 && index < m_rows.size() ? m_rows.at(index) : QVariantMap();
}
