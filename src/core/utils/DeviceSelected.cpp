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
