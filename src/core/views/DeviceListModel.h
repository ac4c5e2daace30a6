#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// The rows of getDevices, as a list model that stays cheap with thousands of
// devices: the list view only asks for the rows it shows.
class DeviceListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role { DeviceIdRole = Qt::UserRole + 1, NameRole, SerialRole, PhoneRole, SmsRole };

    explicit DeviceListModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return int(m_rows.size()); }
    void setRows(const QList<QVariantMap> &rows);
    // The whole device record of a row; empty for a row that does not exist.
    QVariantMap row(int index) const;

signals:
    void countChanged();

private:
    QList<QVariantMap> m_rows;
};
