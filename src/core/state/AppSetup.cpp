/*
 * Sets the application's identity and works out its storage directory and help addresses. For the
 * directory and the addresses a non-empty environment variable wins over the built-in value.
 * Because dataFile() goes through dataDir(), even asking for a path creates the directory and
 * checks its access.
 */
#include "AppSetup.h"

#include "DataDir.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace AppSetup {

void configureApplication()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Quorvel"));
    QCoreApplication::setApplicationName(QStringLiteral("Quorvel"));
    QCoreApplication::setApplicationVersion(version());
    if (qEnvironmentVariableIsEmpty("QT_QUICK_CONTROLS_STYLE"))
        qputenv("QT_QUICK_CONTROLS_STYLE", "Basic");
}

QString dataDir()
{
    QString dir = qEnvironmentVariable("QUORVEL_DATA_DIR");
    if (dir.isEmpty())
        dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (!QFileInfo::exists(dir))
        QDir().mkpath(dir);
    // Runs on each call, so a directory that already existed is narrowed too, not just a new one.
    DataDir::secureDir(dir);
    return dir;
}

QString dataFile(const QString &fileName)
{
    // QDir::filePath() returns an absolute name unchanged, so only a relative one lands in the
    // directory.
    return QDir(dataDir()).filePath(fileName);
}

QString version()
{
    return QStringLiteral(QUORVEL_VERSION);
}

QString webUrl()
{
    QString url = qEnvironmentVariable("QUORVEL_WEB_URL");
    return url.isEmpty() ? QStringLiteral("https://www.example.com/") : url;
}

QString privacyUrl()
{
    QString url = qEnvironmentVariable("QUORVEL_PRIVACY_URL");
    return url.isEmpty() ? QStringLiteral("https://www.example.org/app-privacy-policy.html") : url;
}

} // namespace AppSetup
