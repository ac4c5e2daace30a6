/*
 * Keeps two groups of values in one ini file: the DeviceSelected record and the device list's
 * order. Each write goes through DataDir::writeIni, and each read opens the file afresh, so
 * nothing is cached here between calls.
 */
#include "DeviceSelected.h"

#include "AppSetup.h"
#include "DataDir.h"

#include <QSettings>

namespace DeviceSelected {

QString filePath()
{
    return AppSetup::dataFile(QStringLiteral("DeviceSelected.ini"));
}

QString write(const QVariantMap &values, const UtilDB::ErrorFn &onError)
{
    const QString failure = DataDir::writeIni(filePath(), QStringLiteral("DeviceSelected"), values);
    if (!failure.isEmpty() && onError)
        onError({failure});
    return failure;
}

void forget(qint64 deviceId)
{
    // A record without a device_id, or with another's, is left alone: forgetting device 7 while
    // the record names 3 changes nothing.
    const QVariantMap values = read();
    const auto id = values.constFind(QStringLiteral("device_id"));
    if (id == values.constEnd() || id->toLongLong() != deviceId)
        return;
    DataDir::writeIni(filePath(), QStringLiteral("DeviceSelected"), {});
}

int listOrder()
{
    QSettings record(filePath(), QSettings::IniFormat);
    // toInt also gives 0 for a value that is no number.
    return record.value(QStringLiteral("DeviceList/order")).toInt();
}

QString writeListOrder(int order, const UtilDB::ErrorFn &onError)
{
    const QString failure =
        DataDir::writeIni(filePath(), QStringLiteral("DeviceList"), {{QStringLiteral("order"), order}});
    if (!failure.isEmpty() && onError)
        onError({failure});
    return failure;
}

QVariantMap read()
{
    QSettings record(filePath(), QSettings::IniFormat);
    record.beginGroup(QStringLiteral("DeviceSelected"));
    QVariantMap values;
    for (const QString &key : record.childKeys())
        values.insert(key, record.value(key));
    return values;
}

} // namespace DeviceSelected
