#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// Finds the application that handles a MIME type (x-scheme-handler/sms) from
// the freedesktop files, in the order xdg-mime reads them: the mimeapps.list
// files of the config and then the data directories (desktop-specific ones
// first), defaults.list and mimeinfo.cache, then every desktop entry that
// names the type. Reads files only; starts no process.
class HandlerLookup
{
public:
    struct Handler
    {
        QString id;     // e.g. "org.example.Sms.desktop"
        QString path;   // the desktop entry
        QString name;   // its Name=
        QString exec;   // its Exec=
        bool isValid() const { return !id.isEmpty(); }
    };

    explicit HandlerLookup(const QProcessEnvironment &env = QProcessEnvironment::systemEnvironment());

    Handler defaultHandler(const QString &mimeType) const;
    // The installed, usable desktop entry of this id, if there is one.
    Handler entry(const QString &id) const;

    // The newest release its AppStream metainfo lists; empty when unknown.
    QString releaseVersion(const Handler &handler) const;
    // A handler that drops the body of an sms: URI (Spacebar up to 23.01
    // logs "invalid phone number" and opens empty), unknown versions included.
    bool dropsBody(const Handler &handler) const;

    QStringList configDirs() const { return m_configDirs; }
    QStringList dataDirs() const { return m_dataDirs; }

private:
    Handler firstUsable(const QStringList &ids) const;
    Handler fromEntries(const QString &mimeType) const;

    QStringList m_configDirs;   // XDG_CONFIG_HOME, then XDG_CONFIG_DIRS
    QStringList m_dataDirs;     // XDG_DATA_HOME, then XDG_DATA_DIRS
    QStringList m_desktops;     // XDG_CURRENT_DESKTOP, lower case
    QString m_menuPrefix;       // XDG_MENU_PREFIX
};
