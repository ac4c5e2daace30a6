/*
 * Checks how contacts are read from vCard files and folders, and which source the picker prefers.
 * The cache and folder tests call VCardCache and readFolder() directly on small files they write
 * themselves. The picker tests go through the shared ContactPicker: show() or openFile() starts a
 * load, waitForContacts() lets it end, then the state, source line and total are compared. The
 * picker lives for the whole run and reads the environment, so init() has to reset both before
 * each test and each data row.
 */
#include "PickerSupport.h"
#include "TestSupport.h"
#include "contacts/ContactPicker.h"
#include "contacts/ContactSources.h"

#include <QFile>
#include <QTemporaryDir>

using ContactSources::VCardCache;

class TestContactSources : public QObject
{
    Q_OBJECT
    TempStore store;
    // Holds the private data home and the path of a bus socket that is never created.
    QTemporaryDir home;
    QString fixtures;
    // The empty slot gives pickerRequested a receiver for the whole run, as there is no user
    // interface here.
    QMetaObject::Connection face;

    QString fixture(const char *name) const { return fixtures + QLatin1Char('/') + QLatin1String(name); }

    static void write(const QString &path, const QByteArray &data)
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(data), data.size());
    }
    // The name lands in the family-name field of N, which is why the tests read it back as
    // lastName. An empty tel leaves the TEL line out, giving a contact without a number.
    static QByteArray card(const QByteArray &name, const QByteArray &tel)
    {
        QByteArray out = "BEGIN:VCARD\r\nVERSION:3.0\r\nN:" + name + ";;;;\r\n";
        if (!tel.isEmpty())
            out += "TEL:" + tel + "\r\n";
        return out + "END:VCARD\r\n";
    }
    static QString plasmaDir() { return ContactSources::plasmaFolder(); }

private slots:
    void initTestCase()
    {
        // QFINDTESTDATA gives an empty string when nothing is found, so the check below stops the
        // run before any test builds a path from it.
        fixtures = QFINDTESTDATA("fixtures");
        QVERIFY(!fixtures.isEmpty());
        // No user's address book may leak in: no session bus, a data home of our own.
        qputenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + home.filePath("no-bus")).toUtf8());
        qputenv("XDG_DATA_HOME", home.filePath("data").toUtf8());
        face = connect(ContactPicker::getInstance(), &ContactPicker::pickerRequested, this, [] {});
    }

    // Qt Test calls this before each data row too, so a folder written for one row of
    // sourceOrder() is gone when the next one starts.
    void init()
    {
        qunsetenv("QUORVEL_CONTACTS");
        ContactPicker::getInstance()->forgetOpenedFile();
        QDir(home.filePath("data")).removeRecursively();
    }

    void cacheReadsAgainOnlyWhenTheFileChanges_data()
    {
        QTest::addColumn<QString>("change");
        // Total reads counted by the cache, the first one included: 1 means that the second call
        // was answered without reading.
        QTest::addColumn<int>("reads");
        QTest::addColumn<QStringList>("names");

        QTest::newRow("unchanged") << "none" << 1 << QStringList{"Anne"};
        // Same size: a cache keyed by size alone would keep Anne.
        QTest::newRow("same size, rewritten") << "rewrite" << 2 << QStringList{"Ben_"};
        QTest::newRow("grown") << "append" << 2 << QStringList{"Anne", "Cleo"};
        // A file that is gone can't be read, so the count stays at 1, yet the old contacts must
        // not be served from the cache.
        QTest::newRow("removed") << "remove" << 1 << QStringList{};
    }

    void cacheReadsAgainOnlyWhenTheFileChanges()
    {
        QFETCH(QString, change);
        QFETCH(int, reads);
        QFETCH(QStringList, names);
        QTemporaryDir dir;
        const QString path = dir.filePath("c.vcf");
        write(path, card("Anne", "1"));
        VCardCache cache;
        QCOMPARE(cache.read(path).contacts.size(), 1);

        // Two writes in quick succession can get the same time stamp. Moving the time five seconds
        // on makes the change visible on file systems with coarse stamps.
        const QDateTime later = QFileInfo(path).lastModified().addSecs(5);
        // "Ben_" has four bytes like "Anne" and the number is the same, so the file size does not
        // change and the modification time has to give the rewrite away.
        if (change == "rewrite")
            write(path, card("Ben_", "1"));
        else if (change == "append")
            write(path, card("Anne", "1") + card("Cleo", "2"));
        else if (change == "remove")
            QVERIFY(QFile::remove(path));
        if (change == "rewrite" || change == "append") {
            QFile file(path);
            // ReadWrite keeps the content, whereas WriteOnly alone would truncate the file.
            // setFileTime() needs the file to be open.
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(later, QFileDevice::FileModificationTime));
        }

        const VCard::Result again = cache.read(path);
        QCOMPARE(cache.reads(), reads);
        QStringList got;
        for (const Contact &c : again.contacts)
            got << c.lastName;
        QCOMPARE(got, names);
        QCOMPARE(again.status, change == "remove" ? VCard::Status::Missing : VCard::Status::Ok);
    }

    void folderReadsEveryVcfInIt()
    {
        VCardCache cache;
        // A folder that does not exist is Missing, and one that exists but holds no cards is
        // Empty. This relies on init() having removed the data home.
        QCOMPARE(ContactSources::readFolder(plasmaDir(), cache).status, VCard::Status::Missing);
        // Making "sub" creates the folder itself on the way, so one call gives a folder with no
        // .vcf file in it.
        QVERIFY(QDir().mkpath(plasmaDir() + "/sub"));
        QCOMPARE(ContactSources::readFolder(plasmaDir(), cache).status, VCard::Status::Empty);

        // b.vcf is written before a.vcf, but Abel and Ames are expected before Bell: the result
        // follows the file names, not the order of writing.
        write(plasmaDir() + "/b.vcf", card("Bell", "2"));
        write(plasmaDir() + "/a.vcf", card("Abel", "1") + card("Ames", ""));
        write(plasmaDir() + "/notes.txt", card("Text", "3"));
        write(plasmaDir() + "/sub/c.vcf", card("Deep", "4"));
        // One unreadable file must not spoil the rest: the status stays Ok and the good cards are
        // still returned.
        write(plasmaDir() + "/broken.vcf", "not a card");
        const VCard::Result result = ContactSources::readFolder(plasmaDir(), cache);
        QCOMPARE(result.status, VCard::Status::Ok);
        QStringList got;
        for (const Contact &c : result.contacts)
            got << c.lastName;
        // Text is absent because notes.txt is no .vcf file, and Deep because subfolders are not
        // entered. Ames shows that readFolder() keeps a contact without a number.
        QCOMPARE(got, (QStringList{"Abel", "Ames", "Bell"}));
    }

    // Which source the picker shows, and what its line says.
    void sourceOrder_data()
    {
        QTest::addColumn<QByteArray>("plasma"); // the folder's one file, none when empty
        QTest::addColumn<bool>("opened");
        QTest::addColumn<QString>("source");
        QTest::addColumn<int>("count");

        QTest::newRow("Plasma folder before QUORVEL_CONTACTS")
            << card("Plasma", "+44 1") << false << "From Plasma contacts folder" << 1;
        // The folder has a card but no number to pick, so the picker moves on to the file in
        // QUORVEL_CONTACTS with its 5 contacts.
        QTest::newRow("Plasma folder without numbers") << card("Nonumber", "") << false << "From v30.vcf" << 5;
        QTest::newRow("no Plasma folder") << QByteArray() << false << "From v30.vcf" << 5;
        // Both other sources are available in this row too, so the opened file has to win over
        // them.
        QTest::newRow("a file the user opened") << card("Plasma", "+44 1") << true << "From v40.vcf" << 3;
    }

    void sourceOrder()
    {
        QFETCH(QByteArray, plasma);
        QFETCH(bool, opened);
        QFETCH(QString, source);
        QFETCH(int, count);
        // With no bytes the folder is not even created, which is the "no Plasma folder" case.
        if (!plasma.isEmpty()) {
            QVERIFY(QDir().mkpath(plasmaDir()));
            write(plasmaDir() + "/people.vcf", plasma);
        }
        // Set for every row, so the file is there to fall back on even where another source should
        // win.
        qputenv("QUORVEL_CONTACTS", fixture("v30.vcf").toUtf8());
        ContactPicker *picker = ContactPicker::getInstance();
        if (opened) {
            QVERIFY(picker->openFile(fixture("v40.vcf")));
            // The opened file is fully loaded before show() is called, so the second wait belongs
            // to show() alone.
            QVERIFY(waitForContacts(picker));
        }
        QVERIFY(picker->show());
        QVERIFY(waitForContacts(picker));
        QCOMPARE(picker->state(), QStringLiteral("Contacts"));
        QCOMPARE(picker->sourceText(), source);
        QCOMPARE(picker->contacts()->total(), count);
        picker->cancel();
    }

    // 100 contacts with 30 KB photos: the sheet says it is reading, then lists
    // them; opening it again reads nothing until the file changes.
    void largeFileIsReadOnceInTheBackground()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("big.vcf");
        write(path, generatedVcf(100, 30 * 1024));
        QVERIFY(QFileInfo(path).size() > 4 * 1000 * 1000);
        qputenv("QUORVEL_CONTACTS", path.toUtf8());
        ContactPicker *picker = ContactPicker::getInstance();
        // The counter belongs to the shared picker and may already include reads by earlier tests,
        // so only differences from this value are compared.
        const int before = picker->fileReads();

        QVERIFY(picker->show());
        // Checked straight after show(), before the event loop has run: the read must not have
        // blocked the call, and its answer can't have been delivered yet.
        QCOMPARE(picker->state(), QStringLiteral("Loading"));
        QVERIFY(picker->pending());
        QVERIFY(waitForContacts(picker));
        QCOMPARE(picker->state(), QStringLiteral("Contacts"));
        QCOMPARE(picker->contacts()->total(), 100);
        QCOMPARE(picker->fileReads(), before + 1);
        picker->cancel();

        QVERIFY(picker->show());
        QVERIFY(waitForContacts(picker));
        QCOMPARE(picker->contacts()->total(), 100);
        // The count has not moved since the first showing, so the 100 contacts came from what was
        // kept in memory.
        QCOMPARE(picker->fileReads(), before + 1);
        picker->cancel();

        {
            // The inner block closes the file, which flushes the new card to disk before show()
            // looks at it.
            QFile file(path);
            QVERIFY(file.open(QIODevice::Append));
            file.write(card("Late", "+44 2"));
        }
        QVERIFY(picker->show());
        QVERIFY(waitForContacts(picker));
        QCOMPARE(picker->contacts()->total(), 101);
        // One more read for the changed file: two in all over three showings.
        QCOMPARE(picker->fileReads(), before + 2);
        picker->cancel();
    }

    // A file opened while an older read runs: only the newer answer shows.
    void newerRequestWins()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("big.vcf");
        write(path, generatedVcf(100, 30 * 1024));
        qputenv("QUORVEL_CONTACTS", path.toUtf8());
        ContactPicker *picker = ContactPicker::getInstance();
        // Created before the first request, so that it would also count a finish signal from the
        // older read.
        QSignalSpy finished(picker, &ContactPicker::loadFinished);
        QVERIFY(picker->show());
        // No event loop runs between show() and this call, so the large file's answer can't have
        // been handled before the newer request is made.
        QVERIFY(picker->openFile(fixture("v21.vcf")));
        QVERIFY(waitForContacts(picker));
        QCOMPARE(picker->sourceText(), QStringLiteral("From v21.vcf"));
        QCOMPARE(picker->contacts()->total(), 3);
        QTest::qWait(50); // the older answer, had it been posted, lands now
        // Two loads were started but one finish is reported: the older one ends without a signal.
        QCOMPARE(finished.count(), 1);
        QCOMPARE(picker->sourceText(), QStringLiteral("From v21.vcf"));
        picker->cancel();
    }
};

QTEST_GUILESS_MAIN(TestContactSources)
#include "tst_contactsources.moc"
