#pragma once

#include <QString>

// Application-wide settings that hold in the app and in every test process.
namespace AppSetup {

// Names, version and style of the application object; call once after the
// QGuiApplication exists.
void configureApplication();

// The app's private storage directory (QUORVEL_DATA_DIR, else the platform's
// app data location), created when missing and kept owner-only.
QString dataDir();

// Full path of a file inside dataDir().
QString dataFile(const QString &fileName);

QString version();

// The two addresses of the help screen.
QString webUrl();
QString privacyUrl();

} // namespace AppSetup
