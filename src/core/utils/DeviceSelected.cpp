#include "DeviceSelected.h"

#include "AppSetup.h"

#include <QFile>
#include <QSettings>

namespace DeviceSelected {

QString filePath()
{
    return AppSetup::dataFile(QStringLiteral("DeviceSelected.ini"));
}

namespace {

void sync(QSettings &record)
{
    record.sync();
    QFile::setPermissions(filePath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

} // namespace

void write(const QVariantMap &values)
{
    QSettings record(filePath(), QSettings::IniFormat);
    record.beginGroup(QStringLiteral("DeviceSelected"));
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        record.setValue(it.key(), it.value());
    record.endGroup();
    sync(record);
}

void forget(qint64 deviceId)
{
    QSettings record(filePath(), QSettings::IniFormat);
    const QString key = QStringLiteral("DeviceSelected/device_id");
    if (!record.contains(key) || record.value(key).toLongLong() != deviceId)
        return;
    record.remove(QStringLiteral("DeviceSelected"));
    sync(record);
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
