/*
 * Checks how the handler for the sms scheme is found from mimeapps lists, caches and desktop
 * entries laid out in a temporary directory. Each data row maps relative paths to file contents
 * and names the expected desktop id; findsTheHandler() writes those files, points the XDG
 * variables at the directory and compares the id it gets back. An empty expected id means that no
 * handler may be found. A second test checks which directories are searched when the XDG variables
 * are unset.
 */
#include "sms/HandlerLookup.h"

#include <QtTest>

// Private XDG directories: config home, two config dirs, data home, two data dirs.
using Files = QMap<QString, QByteArray>;

class TestHandlerLookup : public QObject
{
    Q_OBJECT

    static QByteArray entry(const QByteArray &extra = {})
    {
        // extra goes behind the MimeType line, so a key such as "Hidden=true\n" still lands in the
        // [Desktop Entry] group.
        return "[Desktop Entry]\nType=Application\nName=Messages\nExec=/bin/true %u\n"
               "MimeType=text/plain;x-scheme-handler/sms;\n" + extra;
    }
    static QByteArray defaults(const QByteArray &ids, const QByteArray &group = "Default Applications")
    {
        // The smsto line stands first as a decoy: its type begins with the wanted type, so a match
        // by prefix would return other.desktop.
        return "[" + group + "]\nx-scheme-handler/smsto=other.desktop\nx-scheme-handler/sms=" + ids + "\n";
    }

private slots:
    void findsTheHandler_data()
    {
        QTest::addColumn<Files>("files");
        QTest::addColumn<QString>("expected");
        // Without a MimeType line this entry is installed but claims no type, so a scan of the
        // entries must pass over it.
        const QByteArray plain = "[Desktop Entry]\nType=Application\nName=Other\nExec=other\n";

        QTest::newRow("nothing registered") << Files{{"dd2/applications/other.desktop", plain}} << QString();
        QTest::newRow("config home first")
            << Files{{"ch/mimeapps.list", defaults("a.desktop")}, {"cd1/mimeapps.list", defaults("b.desktop")},
                     {"dd1/applications/a.desktop", entry()}, {"dd1/applications/b.desktop", entry()}}
            << "a.desktop";
        QTest::newRow("desktop's own list before the common one")
            << Files{{"ch/mimeapps.list", defaults("a.desktop")}, {"ch/phosh-mimeapps.list", defaults("b.desktop")},
                     {"dd1/applications/a.desktop", entry()}, {"dd1/applications/b.desktop", entry()}}
            << "b.desktop";
        QTest::newRow("config dirs before the data home's list")
            << Files{{"cd2/mimeapps.list", defaults("b.desktop")},
                     {"dh/applications/mimeapps.list", defaults("a.desktop")},
                     {"dd1/applications/a.desktop", entry()}, {"dd1/applications/b.desktop", entry()}}
            << "b.desktop";
        QTest::newRow("data dirs' lists in order")
            << Files{{"dd1/applications/mimeapps.list", defaults("b.desktop")},
                     {"dd2/applications/mimeapps.list", defaults("a.desktop")},
                     {"dd2/applications/a.desktop", entry()}, {"dd2/applications/b.desktop", entry()}}
            << "b.desktop";
        QTest::newRow("first installed of the listed")
            << Files{{"ch/mimeapps.list", defaults("gone.desktop;b.desktop;a.desktop")},
                     {"dd1/applications/a.desktop", entry()}, {"dd1/applications/b.desktop", entry()}}
            << "b.desktop";
        // gone.desktop has no file in this row, so the list yields nothing and the search has to
        // go on to mimeinfo.cache.
        QTest::newRow("list names nothing installed: the cache")
            << Files{{"ch/mimeapps.list", defaults("gone.desktop")},
                     {"dd2/applications/mimeinfo.cache", defaults("a.desktop", "MIME Cache")},
                     {"dd2/applications/a.desktop", entry()}}
            << "a.desktop";
        QTest::newRow("defaults.list")
            << Files{{"dd1/applications/defaults.list", defaults("b.desktop")},
                     {"dd2/applications/mimeinfo.cache", defaults("a.desktop", "MIME Cache")},
                     {"dd2/applications/a.desktop", entry()}, {"dd2/applications/b.desktop", entry()}}
            << "b.desktop";
        QTest::newRow("no cache: the entries")
            << Files{{"dd1/applications/other.desktop", plain}, {"dd2/applications/sm.app.Chat.desktop", entry()}}
            << "sm.app.Chat.desktop";
        QTest::newRow("no cache: type last on its line, no ';' after it")
            << Files{{"dd1/applications/a.desktop",
                      "[Desktop Entry]\nType=Application\nExec=a %u\nMimeType=x-scheme-handler/tel;x-scheme-handler/sms\n"}}
            << "a.desktop";
        // a.desktop sets no InitialPreference and lies in the data home; b.desktop still wins with
        // 5, although its directory comes last.
        QTest::newRow("no cache: highest InitialPreference")
            << Files{{"dh/applications/a.desktop", entry()},
                     {"dd2/applications/b.desktop", entry("InitialPreference=5\n")}}
            << "b.desktop";
        // The id of an entry in a subfolder joins the path with dashes: kde/sms.desktop is listed
        // as kde-sms.desktop.
        QTest::newRow("entry in a vendor folder")
            << Files{{"ch/mimeapps.list", defaults("kde-sms.desktop")}, {"dd1/applications/kde/sms.desktop", entry()}}
            << "kde-sms.desktop";
        // Both files have the same id and the data home's copy decides. Falling through to dd1
        // would bring back an entry the user has hidden.
        QTest::newRow("hidden in the data home hides the system entry")
            << Files{{"ch/mimeapps.list", defaults("a.desktop")}, {"dh/applications/a.desktop", entry("Hidden=true\n")},
                     {"dd1/applications/a.desktop", entry()}}
            << QString();
        // a.desktop is listed first but drops out because its TryExec program is not found, which
        // leaves b.desktop.
        QTest::newRow("TryExec not installed")
            << Files{{"ch/mimeapps.list", defaults("a.desktop;b.desktop")},
                     {"dd1/applications/a.desktop", entry("TryExec=quorvel-no-such-program\n")},
                     {"dd1/applications/b.desktop", entry("TryExec=/bin/true\n")}}
            << "b.desktop";
        QTest::newRow("not an application, no Exec")
            << Files{{"dd1/applications/a.desktop", "[Desktop Entry]\nType=Link\nURL=x\nMimeType=x-scheme-handler/sms;\n"},
                     {"dd1/applications/b.desktop", "[Desktop Entry]\nType=Application\nMimeType=x-scheme-handler/sms;\n"}}
            << QString();
        QTest::newRow("another type's handler, added associations")
            << Files{{"ch/mimeapps.list", defaults("a.desktop", "Added Associations")},
                     {"dd1/applications/a.desktop", "[Desktop Entry]\nType=Application\nExec=a\nMimeType=x-scheme-handler/smsto;\n"}}
            << QString();
        // Seen from dd1/applications this id leads to dd1/a.desktop, a complete entry that exists,
        // so the empty result has to come from rejecting the id.
        QTest::newRow("id that leaves the folder")
            << Files{{"ch/mimeapps.list", defaults("../a.desktop")}, {"dd1/a.desktop", entry()}} << QString();
    }

    void findsTheHandler()
    {
        QFETCH(Files, files);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        for (auto it = files.cbegin(); it != files.cend(); ++it) {
            const QString path = dir.filePath(it.key());
            // QFile::open() creates no directories, so the parents have to exist first.
            QVERIFY(QDir().mkpath(QFileInfo(path).path()));
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(it.value());
        }
        // A default-constructed environment is empty, so the variables of the session running the
        // test do not reach the lookup.
        QProcessEnvironment env;
        env.insert("HOME", dir.filePath("home"));
        env.insert("XDG_CONFIG_HOME", dir.filePath("ch"));
        env.insert("XDG_CONFIG_DIRS", dir.filePath("cd1") + ':' + dir.filePath("cd2"));
        env.insert("XDG_DATA_HOME", dir.filePath("dh"));
        env.insert("XDG_DATA_DIRS", dir.filePath("dd1") + ':' + dir.filePath("dd2"));
        // The first name in lower case gives the prefix of phosh-mimeapps.list, the file the
        // desktop's own row relies on.
        env.insert("XDG_CURRENT_DESKTOP", "Phosh:GNOME");
        const HandlerLookup::Handler handler = HandlerLookup(env).defaultHandler("x-scheme-handler/sms");
        QCOMPARE(handler.id, expected);
        // With no handler expected there is no path or command to look at, so the check ends with
        // the empty id.
        if (!expected.isEmpty()) {
            QVERIFY(QFile::exists(handler.path));
            QVERIFY(!handler.exec.isEmpty());
        }
    }

    void defaultsWithoutXdgVariables()
    {
        QProcessEnvironment env;
        env.insert("HOME", "/home/u");
        const HandlerLookup lookup(env);
        QCOMPARE(lookup.configDirs(), QStringList({"/home/u/.config", "/etc/xdg"}));
        // The strings are compared exactly, so the trailing slashes of the two system directories
        // are part of the expected result.
        QCOMPARE(lookup.dataDirs(), QStringList({"/home/u/.local/share", "/usr/local/share/", "/usr/share/"}));
    }
};

QTEST_GUILESS_MAIN(TestHandlerLookup)
#include "tst_handlerlookup.moc"
