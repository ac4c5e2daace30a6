/*
 * Finds the desktop application that handles a MIME type by reading the XDG configuration and data
 * files directly, and tells whether that application loses a message's body. The constructor turns
 * the environment into directory lists in order of precedence. defaultHandler() goes through the
 * mimeapps lists, then the older defaults and cache files, and finally the desktop entries
 * themselves; each candidate id must pass entry(). releaseVersion() reads the application's
 * metadata for dropsBody(). Files are read anew on each lookup.
 */
#include "HandlerLookup.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QStandardPaths>
#include <QVersionNumber>
#include <QXmlStreamReader>

namespace {

using Group = QHash<QString, QString>;

// The groups of a desktop entry or mimeapps.list file: key=value lines; the
// first occurrence of a key wins, as in xdg-mime's awk.
QHash<QString, Group> readKeyFile(const QString &path)
{
    QHash<QString, Group> groups;
    QFile file(path);
    // A file that is missing or unreadable looks the same as one without groups, so callers can
    // try every candidate path without checking first.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return groups;
    QString group;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            group = line.mid(1, line.size() - 2);
            continue;
        }
        const qsizetype eq = line.indexOf(u'=');
        // Skips lines without a key and those before the first group header. Splitting at the
        // first "=" keeps later ones in the value: "Exec=app --to=%u" gives "app --to=%u".
        if (eq <= 0 || group.isEmpty())
            continue;
        Group &values = groups[group];
        const QString key = line.left(eq).trimmed();
        if (!values.contains(key))
            values.insert(key, line.mid(eq + 1).trimmed());
    }
    return groups;
}

QStringList splitList(const QString &value)
{
    QStringList items;
    for (const QString &item : value.split(u';', Qt::SkipEmptyParts)) {
        // "a.desktop; ;b.desktop;" gives two items, as blank ones are dropped.
        if (!item.trimmed().isEmpty())
            items << item.trimmed();
    }
    return items;
}

QStringList dirList(const QProcessEnvironment &env, const char *homeVar, const QString &homeDefault,
                    const char *dirsVar, const QString &dirsDefault)
{
    // An empty variable counts as unset. With HOME=/home/u and neither config variable set, the
    // list is /home/u/.config, then /etc/xdg; the user's directory comes first so that it wins.
    QString home = env.value(QString::fromLatin1(homeVar));
    if (home.isEmpty())
        home = env.value(QStringLiteral("HOME")) + homeDefault;
    QString dirs = env.value(QString::fromLatin1(dirsVar));
    if (dirs.isEmpty())
        dirs = dirsDefault;
    QStringList list{home};
    for (const QString &dir : dirs.split(u':', Qt::SkipEmptyParts))
        list << dir;
    return list;
}

bool isTrue(const QString &value)
{
    return value == QLatin1String("true");
}

} // namespace

HandlerLookup::HandlerLookup(const QProcessEnvironment &env)
    : m_configDirs(dirList(env, "XDG_CONFIG_HOME", QStringLiteral("/.config"), "XDG_CONFIG_DIRS",
                           QStringLiteral("/etc/xdg"))),
      m_dataDirs(dirList(env, "XDG_DATA_HOME", QStringLiteral("/.local/share"), "XDG_DATA_DIRS",
                         QStringLiteral("/usr/local/share/:/usr/share/"))),
      m_menuPrefix(env.value(QStringLiteral("XDG_MENU_PREFIX")))
{
    // The names become file name prefixes in lower case: "KDE" leads to "kde-mimeapps.list". Their
    // order is kept as precedence.
    for (const QString &desktop :
         env.value(QStringLiteral("XDG_CURRENT_DESKTOP")).split(u':', Qt::SkipEmptyParts))
        m_desktops << desktop.toLower();
}

HandlerLookup::Handler HandlerLookup::entry(const QString &id) const
{
    // The id is appended to a directory path below, so a form that could lead out of the
    // applications directory is refused.
    if (!id.endsWith(QLatin1String(".desktop")) || id.contains(QLatin1String("..")) || id.startsWith(u'/'))
        return {};
    // "vendor-app.desktop" may also be applications/vendor/app.desktop.
    QStringList relative{id};
    // One dash is replaced at a time: "a-b-c.desktop" also tries "a/b-c.desktop" and
    // "a-b/c.desktop".
    for (qsizetype dash = id.indexOf(u'-'); dash > 0; dash = id.indexOf(u'-', dash + 1))
        relative << QString(id).replace(dash, 1, u'/');
    // Directories form the outer loop, so any spelling of the id in an earlier directory beats the
    // plain one in a later directory.
    for (const QString &dir : m_dataDirs) {
        for (const QString &rel : relative) {
            const QString path = dir + QStringLiteral("/applications/") + rel;
            if (!QFile::exists(path))
                continue;
            const Group values = readKeyFile(path).value(QStringLiteral("Desktop Entry"));
            // The first entry of an id hides the later ones, usable or not.
            if (values.value(QStringLiteral("Type")) != QLatin1String("Application")
                || isTrue(values.value(QStringLiteral("Hidden")))
                || values.value(QStringLiteral("Exec")).isEmpty())
                return {};
            const QString tryExec = values.value(QStringLiteral("TryExec"));
            // TryExec names a program that must be present: an absolute path is tested directly, a
            // bare name is searched for in PATH.
            if (!tryExec.isEmpty()
                && (tryExec.startsWith(u'/') ? !QFileInfo(tryExec).isExecutable()
                                             : QStandardPaths::findExecutable(tryExec).isEmpty()))
                return {};
            return {id, path, values.value(QStringLiteral("Name")), values.value(QStringLiteral("Exec"))};
        }
    }
    return {};
}

HandlerLookup::Handler HandlerLookup::firstUsable(const QStringList &ids) const
{
    // Lists may name applications that are no longer installed, so an unusable id passes the
    // choice to the next one.
    for (const QString &id : ids) {
        if (Handler handler = entry(id); handler.isValid())
            return handler;
    }
    return {};
}

HandlerLookup::Handler HandlerLookup::defaultHandler(const QString &mimeType) const
{
    // Builds the order of precedence: configuration directories before data directories, and
    // within each one the desktop-specific lists before the general one.
    QStringList lists;
    for (const QString &dir : m_configDirs) {
        for (const QString &desktop : m_desktops)
            lists << dir + u'/' + desktop + QStringLiteral("-mimeapps.list");
        lists << dir + QStringLiteral("/mimeapps.list");
    }
    for (const QString &dir : m_dataDirs) {
        for (const QString &desktop : m_desktops)
            lists << dir + QStringLiteral("/applications/") + desktop + QStringLiteral("-mimeapps.list");
        lists << dir + QStringLiteral("/applications/mimeapps.list");
    }
    for (const QString &list : lists) {
        const QString value = readKeyFile(list).value(QStringLiteral("Default Applications")).value(mimeType);
        // A list whose ids are all unusable does not end the search; the next list is tried.
        if (Handler handler = firstUsable(splitList(value)); handler.isValid())
            return handler;
    }
    for (const QString &dir : m_dataDirs) {
        // With a prefix such as "kde-", "kde-defaults.list" and "kde-mimeinfo.cache" are read
        // before the files without a prefix in the same directory.
        const QStringList prefixes = m_menuPrefix.isEmpty() ? QStringList{QString()}
                                                            : QStringList{m_menuPrefix, QString()};
        for (const QString &prefix : prefixes) {
            const QString apps = dir + QStringLiteral("/applications/") + prefix;
            for (const auto &[file, group] : {std::pair{QStringLiteral("defaults.list"), QStringLiteral("Default Applications")},
                                              std::pair{QStringLiteral("mimeinfo.cache"), QStringLiteral("MIME Cache")}}) {
                const QString value = readKeyFile(apps + file).value(group).value(mimeType);
                if (Handler handler = firstUsable(splitList(value)); handler.isValid())
                    return handler;
            }
        }
    }
    return fromEntries(mimeType);
}

// No cache names the type: the entry with the highest InitialPreference among
// those that list it, the first found on a tie.
HandlerLookup::Handler HandlerLookup::fromEntries(const QString &mimeType) const
{
    Handler best;
    // Starts below 0 because a missing InitialPreference reads as 0, and such an entry must still
    // be able to win.
    int preference = -1;
    for (const QString &dir : m_dataDirs) {
        const QString apps = QDir::cleanPath(dir + QStringLiteral("/applications"));
        QStringList paths;
        QDirIterator it(apps, {QStringLiteral("*.desktop")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            paths << it.next();
        // Directory iteration has no guaranteed order; sorting makes the winner of a tie the same
        // on each run.
        paths.sort();
        for (const QString &path : paths) {
            const Group values = readKeyFile(path).value(QStringLiteral("Desktop Entry"));
            if (!splitList(values.value(QStringLiteral("MimeType"))).contains(mimeType))
                continue;
            // Turns the path below the applications directory back into an id:
            // "vendor/app.desktop" becomes "vendor-app.desktop".
            const QString id = path.mid(apps.size() + 1).replace(u'/', u'-');
            const Handler handler = entry(id);
            const int pref = values.value(QStringLiteral("InitialPreference")).toInt();
            if (handler.isValid() && handler.path == path && pref > preference) {
                best = handler;
                preference = pref;
            }
        }
    }
    return best;
}

QString HandlerLookup::releaseVersion(const Handler &handler) const
{
    // "org.kde.spacebar.desktop" gives "org.kde.spacebar", the base name of the metadata files
    // tried below. An id from entry() is sure to have the suffix.
    const QString component = handler.id.chopped(int(qstrlen(".desktop")));
    for (const QString &dir : m_dataDirs) {
        for (const char *suffix : {".metainfo.xml", ".appdata.xml"}) {
            QFile file(dir + QStringLiteral("/metainfo/") + component + QLatin1String(suffix));
            if (!file.open(QIODevice::ReadOnly))
                continue;
            // Releases are listed newest first.
            QXmlStreamReader xml(&file);
            // atEnd() also turns true on a parse error, so a broken file ends the loop and the
            // next candidate is tried.
            while (!xml.atEnd()) {
                if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("release"))
                    return xml.attributes().value(QLatin1String("version")).toString();
            }
        }
    }
    return {};
}

bool HandlerLookup::dropsBody(const Handler &handler) const
{
    if (handler.id != QLatin1String("org.kde.spacebar.desktop"))
        return false;
    const QVersionNumber version = QVersionNumber::fromString(releaseVersion(handler));
    // An unknown version counts as one that drops the body. "23.01.0" parses as 23.1.0 and is
    // below 23.2, so it gives true; "23.2" itself gives false.
    return version.isNull() || version < QVersionNumber(23, 2);
}
