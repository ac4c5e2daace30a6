/*
 * Plants symbolic links, loose modes and foreign owners around the store file data.db and the
 * DeviceSelected.ini record, then checks what opening and writing them does to the disk. The
 * environment variable QUORVEL_DATA_DIR decides which directory is under test, and both UtilDB and
 * DeviceSelected follow it. Link targets and foreign folders live in a second temporary directory,
 * so anything that changes there shows that a write got through. init() rebuilds this state before
 * each test and each data row, because the tests leave links and a changed variable behind.
 */
#include "TestSupport.h"
#include "state/DataDir.h"
#include "state/DeviceSelected.h"
#include "views/MainViewModel.h"

#include <sys/stat.h>
#include <unistd.h>

// Links and modes in the private storage directory: the door codes never go
// where a link points, and what is ours stays owner-only.
class TestDataDir : public QObject
{
    Q_OBJECT
    TempStore store;
    QTemporaryDir elsewhere;

    static int modeOf(const QString &path)
    {
        // lstat describes a link itself instead of what it points to. The mask keeps the sticky
        // bit along with the permission bits, so a folder set to 01777 compares as 01777. A
        // missing path gives -1, which equals no real mode.
        struct stat st;
        return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
    }
    static void chmodTo(const QString &path, int mode)
    {
        QCOMPARE(::chmod(QFile::encodeName(path).constData(), mode_t(mode)), 0);
    }
    static QByteArray contents(const QString &path)
    {
        QFile f(path);
        // The marker keeps a file that can't be opened apart from an empty one, and the refusal
        // test compares against it to show that no data.db was created.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    static void writeFile(const QString &path, const QByteArray &bytes)
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    QString recordPath() const { return store.path() + QStringLiteral("/DeviceSelected.ini"); }

private slots:
    void init()
    {
        // Set again each time because othersStoreOrFolderIsRefused() leaves the variable pointing
        // at its own folder.
        qputenv("QUORVEL_DATA_DIR", store.path().toUtf8());
        QFile::remove(store.dbPath()); // a dangling link too
        QFile::remove(recordPath());
        store.clear();
        // removeRecursively() deletes the directory as well as what it holds, so it has to be made
        // again before a test can put a target in it.
        QDir(elsewhere.path()).removeRecursively();
        QVERIFY(QDir().mkpath(elsewhere.path()));
    }

    void linkedStoreIsNotOpened_data()
    {
        QTest::addColumn<bool>("dangling");
        QTest::newRow("link to a file") << false;
        QTest::newRow("dangling link") << true;
    }
    void linkedStoreIsNotOpened()
    {
        QFETCH(bool, dangling);
        const QString target = elsewhere.filePath(QStringLiteral("target.db"));
        if (!dangling) {
            // An empty file with mode 0644 shows two kinds of interference later: a size above 0
            // means something was written through the link, and another mode means it was changed
            // through the link.
            writeFile(target, "");
            chmodTo(target, 0644);
        }
        // In the dangling row the target doesn't exist, and a plain open for writing would create
        // it through the link. The later existence check therefore expects a target only in the
        // other row.
        QVERIFY(QFile::link(target, store.dbPath()));

        MainViewModel vm;
        QSignalSpy adverts(&vm, &ViewModelBase::calloutMessageAdvert);
        vm.start();
        QCOMPARE(adverts.size(), 1);
        QVERIFY2(vm.msgText().contains(QLatin1String("data.db is a link")), qPrintable(vm.msgText()));

        // A device added: refused too, and nothing reached the target.
        vm.addNewDevice();
        vm.setName(QStringLiteral("Gate"));
        vm.setSerial(QStringLiteral("S5"));
        vm.setPhone(QStringLiteral("+447700900005"));
        vm.confirmForm();
        // The spy still holds the advert from start(), so a count of at least 2 means that
        // confirming the form raised one of its own.
        QVERIFY(adverts.size() >= 2);
        QCOMPARE(QFileInfo::exists(target), !dangling);
        if (!dangling) {
            QCOMPARE(QFileInfo(target).size(), 0);
            QCOMPARE(modeOf(target), 0644);
        }
        QVERIFY(QFileInfo(store.dbPath()).isSymLink());
        QVERIFY(!QFileInfo::exists(recordPath()));
    }

    void existingStoreAndDirectoryBecomeOwnerOnly()
    {
        { UtilDB create; }
        // The block above has closed the store again, so the modes are loosened between two
        // openings and the second opening alone must bring them back to 0600 and 0700.
        chmodTo(store.dbPath(), 0644);
        chmodTo(store.path(), 0755);
        UtilDB reopened;
        QVERIFY(reopened.openError().isEmpty());
        QCOMPARE(modeOf(store.dbPath()), 0600);
        QCOMPARE(modeOf(store.path()), 0700);
    }

    void linkedRecordIsNotWritten()
    {
        const QString target = elsewhere.filePath(QStringLiteral("other.ini"));
        writeFile(target, "[Other]\nkey=kept\n");
        chmodTo(target, 0644);
        QVERIFY(QFile::link(target, recordPath()));

        QStringList errors;
        // write() returns the reason for a failure, or an empty string on success. It also hands
        // the reason to the callback, and the checks below want it reported exactly once and in
        // the same words.
        const QString failure = DeviceSelected::write({{QStringLiteral("device_id"), 3}},
                                                      [&](const StoreError &e) { errors << e.detail; });
        QVERIFY(!failure.isEmpty());
        QCOMPARE(errors, QStringList{failure});
        QCOMPARE(contents(target), QByteArray("[Other]\nkey=kept\n"));
        QCOMPARE(modeOf(target), 0644);
        QVERIFY(QFileInfo(recordPath()).isSymLink());
    }

    void recordIsReplacedWholeAndOwnerOnly()
    {
        QVERIFY(DeviceSelected::write({{QStringLiteral("device_id"), 3}, {QStringLiteral("sms"), 0}}).isEmpty());
        // Loosened between the two writes, so the 0600 checked at the end has to come from the
        // second one.
        chmodTo(recordPath(), 0644);
        QVERIFY(DeviceSelected::write({{QStringLiteral("device_id"), 4}}).isEmpty());
        const QVariantMap read = DeviceSelected::read();
        QCOMPARE(read.value(QStringLiteral("device_id")).toInt(), 4);
        QCOMPARE(read.value(QStringLiteral("sms")).toInt(), 0);
        QCOMPARE(modeOf(recordPath()), 0600);
        // No temporary file left beside it.
        QCOMPARE(QDir(store.path()).entryList({QStringLiteral("DeviceSelected.ini*")}, QDir::Files),
                 QStringList{QStringLiteral("DeviceSelected.ini")});
    }

    // What another user can change is not opened: the reason is on the
    // screen, and nothing is written there. A shared sticky folder is used.
    void othersStoreOrFolderIsRefused_data()
    {
        QTest::addColumn<int>("folderMode");
        QTest::addColumn<bool>("folderOurs");
        QTest::addColumn<int>("fileMode"); // 0: no data.db yet
        QTest::addColumn<bool>("fileOurs");
        QTest::addColumn<QString>("refusal");
        // The folder is judged before the file's owner: the first row is wrong on both counts and
        // expects this text. A folder of mode 0755 gives others no write access, so the last
        // refusal row gets as far as the owner text.
        const QString folder = QStringLiteral("data.db is in a folder that other users can change");
        const QString owner = QStringLiteral("data.db belongs to another user");
        QTest::newRow("another's 0666 store in another's 0777 folder") << 0777 << false << 0666 << false << folder;
        QTest::newRow("another's 0777 folder, no store yet") << 0777 << false << 0 << true << folder;
        QTest::newRow("another's 0775 folder") << 0775 << false << 0600 << true << folder;
        QTest::newRow("another's 0644 store in our folder") << 0700 << true << 0644 << false << owner;
        QTest::newRow("another's 0600 store in another's 0755 folder") << 0755 << false << 0600 << false << owner;
        QTest::newRow("shared sticky folder, no store yet") << 01777 << false << 0 << true << QString();
    }
    void othersStoreOrFolderIsRefused()
    {
        QFETCH(int, folderMode);
        QFETCH(bool, folderOurs);
        QFETCH(int, fileMode);
        QFETCH(bool, fileOurs);
        QFETCH(QString, refusal);
        // Only root may chown a file to another user, so without it the rows can't be set up and
        // are skipped instead of failing.
        if (::geteuid() != 0)
            QSKIP("needs root to give the folder or the store to another user");
        // A folder of its own each time: the warning comes once per folder.
        static int folders = 0;
        const QString dir = elsewhere.filePath(QStringLiteral("shared%1").arg(++folders));
        const QString db = dir + QStringLiteral("/data.db");
        QVERIFY(QDir().mkpath(dir));
        QByteArray planted;
        if (fileMode) {
            // A whole store, with a device of its own.
            qputenv("QUORVEL_DATA_DIR", store.path().toUtf8());
            {
                // The block closes the store before its bytes are read, so the copy planted in the
                // other folder is a complete database.
                UtilDB seed;
                seed.insertDevice(QStringLiteral("Planted"), QStringLiteral("P1"), QStringLiteral("+447700900666"));
            }
            planted = contents(store.dbPath());
            writeFile(db, planted);
            chmodTo(db, fileMode);
            if (!fileOurs)
                QCOMPARE(::chown(QFile::encodeName(db).constData(), 65534, 65534), 0);
        }
        if (!folderOurs)
            QCOMPARE(::chown(QFile::encodeName(dir).constData(), 65534, 65534), 0);
        chmodTo(dir, folderMode);
        // Switched only after the planting is done, so the view model below is the first to open
        // anything in this folder.
        qputenv("QUORVEL_DATA_DIR", dir.toUtf8());
        // 022 picks the write bits of group and others: 0777 and 0775 leave some set, 0755 leaves
        // none. QTest fails the row if an announced message never comes, so it is announced just
        // for foreign folders with such a bit.
        if (!folderOurs && (folderMode & 022))
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("can be written by other users")));

        MainViewModel vm;
        QSignalSpy adverts(&vm, &ViewModelBase::calloutMessageAdvert);
        vm.start();
        QCOMPARE(adverts.size(), refusal.isEmpty() ? 0 : 1);
        if (refusal.isEmpty()) {
            QVERIFY(vm.db()->openError().isEmpty());
            QCOMPARE(modeOf(db), 0600);
            // The shared folder keeps its 01777 while the new store in it gets 0600. This differs
            // from the store's own directory, which is narrowed to 0700 in the test above.
            QCOMPARE(modeOf(dir), folderMode);
            return;
        }
        QVERIFY2(vm.msgText().startsWith(refusal), qPrintable(vm.msgText()));
        QCOMPARE(contents(db), fileMode ? planted : QByteArray("<missing>"));
        if (fileMode)
            QCOMPARE(modeOf(db), fileMode);
        QCOMPARE(modeOf(dir), folderMode);
        // A refusal over the owner concerns data.db alone, but a refused folder must also keep out
        // the record.
        if (refusal.contains(QLatin1String("folder"))) {
            // Nor is the selected device written there.
            QVERIFY(!DeviceSelected::write({{QStringLiteral("device_id"), 3}}).isEmpty());
            QVERIFY(!QFileInfo::exists(dir + QStringLiteral("/DeviceSelected.ini")));
        }
    }
};

QTEST_GUILESS_MAIN(TestDataDir)
#include "tst_datadir.moc"
