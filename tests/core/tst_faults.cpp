#include "TestSupport.h"
#include "../faults/StoreLook.h"
#include "com/sms/ane/SmsAne.h"
#include "utils/StoreTables.h"
#include "utils/UtilDB.h"
#include "views/AuthorisedIncomingCallsViewModel.h"
#include "views/AuxTriggeredAlertsViewModel.h"
#include "views/ChangePinsViewModel.h"
#include "views/ChangeTelephoneViewModel.h"
#include "views/MainViewModel.h"
#include "views/PaygBalanceAlertsViewModel.h"
#include "views/RecurringAlertsViewModel.h"
#include "views/RenameRelaysViewModel.h"
#include "views/SettingsViewModel.h"
#include "views/TimeProfilesViewModel.h"
#include "views/TradeButtonViewModel.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <csignal>
#include <fcntl.h>
#include <linux/capability.h>
#include <linux/fs.h>
#include <memory>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

// The store's file and directory broken in the ways a phone breaks them.
// In each: the screens keep running, tell the user with the store's own
// words, and no byte of what was there is lost or rewritten.

namespace {

// chattr +i / -i without the tool: needs CAP_LINUX_IMMUTABLE and a file
// system that has the flag.
bool setImmutable(const QString &path, bool on)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK);
    if (fd < 0)
        return false;
    int flags = 0;
    bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (ok) {
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        ok = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return ok;
}

class Immutable
{
public:
    explicit Immutable(const QString &path) : m_path(path), m_on(setImmutable(path, true)) {}
    ~Immutable()
    {
        if (m_on)
            setImmutable(m_path, false);
    }
    bool on() const { return m_on; }

private:
    QString m_path;
    bool m_on;
};

// Root writes through any file mode; for as long as this lives, this thread
// (the one the store runs on) obeys file modes like any app would.
class ObeyFileModes
{
public:
    ObeyFileModes()
    {
        if (::geteuid() != 0)
            return;
        m_header.version = _LINUX_CAPABILITY_VERSION_3;
        m_header.pid = 0;
        if (::syscall(SYS_capget, &m_header, m_saved) != 0)
            return;
        __user_cap_data_struct reduced[2] = {m_saved[0], m_saved[1]};
        reduced[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        m_dropped = ::syscall(SYS_capset, &m_header, reduced) == 0;
    }
    ~ObeyFileModes()
    {
        if (m_dropped)
            ::syscall(SYS_capset, &m_header, m_saved);
    }
    bool ok() const { return ::geteuid() != 0 || m_dropped; }

private:
    __user_cap_header_struct m_header{};
    __user_cap_data_struct m_saved[2]{};
    bool m_dropped = false;
};

// A file or directory made read-only the way a data row names it: "immutable"
// (the flag) or "mode" (its permissions, obeyed), until release().
class ReadOnly
{
public:
    ReadOnly(const QString &how, const QString &path, QFileDevice::Permissions mode) : m_path(path)
    {
        if (how == QLatin1String("immutable")) {
            m_immutable = std::make_unique<Immutable>(path);
            if (!m_immutable->on())
                m_unavailable = "no immutable flag here (needs CAP_LINUX_IMMUTABLE and ext4 or alike)";
        } else {
            m_modes = std::make_unique<ObeyFileModes>();
            if (!m_modes->ok())
                m_unavailable = "cannot drop CAP_DAC_OVERRIDE";
            else
                QFile::setPermissions(path, mode);
        }
    }
    // Why it cannot be done here; null when it was.
    const char *unavailable() const { return m_unavailable; }
    void release(QFileDevice::Permissions mode)
    {
        m_immutable.reset();
        m_modes.reset();
        QFile::setPermissions(m_path, mode);
    }

private:
    QString m_path;
    std::unique_ptr<Immutable> m_immutable;
    std::unique_ptr<ObeyFileModes> m_modes;
    const char *m_unavailable = nullptr;
};

// A file-size limit, as a full disk: writes past it fail with EFBIG instead
// of killing the process.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &m_saved);
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_saved;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_handler);
    }

private:
    rlimit m_saved{};
    void (*m_handler)(int) = SIG_DFL;
};

// A second connection to the file that holds a write transaction, as
// another instance of the app would.
class LockHolder
{
public:
    LockHolder(const QString &path, const QString &mode)
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kName);
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
        if (db.open()) {
            QSqlQuery q(db);
            m_held = q.exec(QStringLiteral("BEGIN ") + mode)
                && q.exec(QStringLiteral("INSERT INTO devices (name, serial, phone, sms) "
                                         "VALUES ('Held', 'S9', '+9', 1)"));
        }
    }
    ~LockHolder()
    {
        {
            QSqlDatabase db = QSqlDatabase::database(kName, false);
            if (db.isOpen())
                QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
            db.close();
        }
        QSqlDatabase::removeDatabase(kName);
    }
    bool held() const { return m_held; }

private:
    static inline const QString kName = QStringLiteral("another-instance");
    bool m_held = false;
};

QByteArray randomBytes(int size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (char &c : bytes)
        c = char(QRandomGenerator::global()->generate());
    return bytes;
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), qint64(bytes.size()));
}

// Two devices with relay names, an authorised number and a PIN code.
void seed()
{
    { UtilDB schema; }
    StoreLook::withConnection(UtilDB::filePath(), [](QSqlDatabase &db) {
        QSqlQuery q(db);
        for (const char *s : {
                 "INSERT INTO devices VALUES (7, 'Home', 'S1', '+447700900001', 1)",
                 "INSERT INTO devices VALUES (8, 'Shed', 'S8', '+447700900008', 1)",
                 "INSERT INTO relays VALUES (7, 1, 'Gate'), (7, 2, 'Door'), (7, 3, 'Light')",
                 "INSERT INTO authorised VALUES (7, '+447700900999', 'Ann', 2, 'pulse', '', '', 0, 0, 0, 0)",
                 "INSERT INTO pin_codes (device_id, pin_code, relay1, relay2, relay3) VALUES (7, '1234', 'pulse', '', '')"}) {
            if (!q.exec(QString::fromLatin1(s)))
                qFatal("seed: %s", qPrintable(q.lastError().text()));
        }
    });
}

struct Told
{
    int adverts = 0;
    int messages = 0;
    QString text;
};

// Runs what the user does and reports what the screen told them.
Told watch(ViewModelBase &vm, const std::function<void()> &what)
{
    QSignalSpy adverts(&vm, &ViewModelBase::calloutMessageAdvert);
    QSignalSpy messages(&vm, &ViewModelBase::calloutMessage);
    what();
    return {int(adverts.size()), int(messages.size()), vm.msgText()};
}

// The registry's add form, filled and confirmed.
Told addDevice(MainViewModel &vm, const QString &name = QStringLiteral("Garage"))
{
    return watch(vm, [&] {
        vm.addNewDevice();
        vm.setName(name);
        vm.setSerial(QStringLiteral("S5"));
        vm.setPhone(QStringLiteral("+447700900005"));
        vm.confirmForm();
    });
}

// One screen: how to make it, and the one user action that writes.
struct Screen
{
    const char *name;
    std::function<ViewModelBase *()> make;
    std::function<void(ViewModelBase *)> write;
};

QList<Screen> screens()
{
    return {
        {"MainView", [] { return new MainViewModel; },
         [](ViewModelBase *vm) { addDevice(*static_cast<MainViewModel *>(vm)); }},
        {"AuthorisedIncomingCallsView", [] { return new AuthorisedIncomingCallsViewModel; },
         [](ViewModelBase *b) {
             auto *vm = static_cast<AuthorisedIncomingCallsViewModel *>(b);
             vm->setCommand(AuthorisedIncomingCallsViewModel::RejectCall);
             vm->setNumber(QStringLiteral("+447700900123"));
             vm->send();
         }},
        {"ChangePinsView", [] { return new ChangePinsViewModel; },
         [](ViewModelBase *b) {
             auto *vm = static_cast<ChangePinsViewModel *>(b);
             vm->setCommand(ChangePinsViewModel::Add);
             vm->setCode(QStringLiteral("5678"));
             vm->send();
         }},
        {"ChangeTelephoneView", [] { return new ChangeTelephoneViewModel; },
         [](ViewModelBase *b) {
             auto *vm = static_cast<ChangeTelephoneViewModel *>(b);
             vm->pickEntry(0);
             vm->slot(1)->setNumber(QStringLiteral("+447700900111"));
             vm->update();
         }},
        {"TimeProfilesView", [] { return new TimeProfilesViewModel; },
         [](ViewModelBase *b) {
             auto *vm = static_cast<TimeProfilesViewModel *>(b);
             vm->pickProfile(0);
             vm->setDay(0, true);
             vm->send();
         }},
        {"TradeButtonView", [] { return new TradeButtonViewModel; },
         [](ViewModelBase *b) { static_cast<TradeButtonViewModel *>(b)->send(); }},
        {"RenameRelaysView", [] { return new RenameRelaysViewModel; },
         [](ViewModelBase *b) {
             auto *vm = static_cast<RenameRelaysViewModel *>(b);
             vm->setRelay(1, QStringLiteral("Front"));
             vm->setRelay(2, QStringLiteral("Back"));
             vm->setRelay(3, QStringLiteral("Lamp"));
             vm->save();
         }},
        {"SettingsView", [] { return new SettingsViewModel; },
         [](ViewModelBase *b) {
             auto *vm = static_cast<SettingsViewModel *>(b);
             vm->pickRelay(0);
             vm->typeTime(QStringLiteral("5"));
             vm->send();
         }},
        {"AuxTriggeredAlertsView", [] { return new AuxTriggeredAlertsViewModel; },
         [](ViewModelBase *b) {
             auto *vm = static_cast<AuxTriggeredAlertsViewModel *>(b);
             vm->form()->setFirstNumber(QStringLiteral("+447700900111"));
             vm->send();
         }},
        {"RecurringAlertsView", [] { return new RecurringAlertsViewModel; },
         [](ViewModelBase *b) {
             auto *vm = static_cast<RecurringAlertsViewModel *>(b);
             vm->form()->setFirstNumber(QStringLiteral("+447700900111"));
             vm->send();
         }},
        {"PaygBalanceAlertsView", [] { return new PaygBalanceAlertsViewModel; },
         [](ViewModelBase *b) {
             auto *vm = static_cast<PaygBalanceAlertsViewModel *>(b);
             vm->pickNetwork(0);
             vm->form()->setFirstNumber(QStringLiteral("+447700900111"));
             vm->send();
         }},
    };
}

} // namespace

class TestFaults : public QObject
{
    Q_OBJECT
    TempStore store;

    QString db() const { return store.dbPath(); }

    // A broken store shown on opening and on the user's write, by every
    // screen; the file under it is not touched.
    void everyScreenTellsAndKeepsTheFile(const QString &path, const QString &words)
    {
        const QByteArray before = StoreLook::sha256(path);
        for (const Screen &s : screens()) {
            std::unique_ptr<ViewModelBase> vm(s.make());
            const Told opened = watch(*vm, [&] { vm->start(); });
            QVERIFY2(opened.adverts >= 1, s.name);
            QVERIFY2(opened.text.contains(words), qPrintable(QStringLiteral("%1: %2").arg(s.name, opened.text)));
            const Told wrote = watch(*vm, [&] { s.write(vm.get()); });
            // The call buttons screen shows store errors in its result callout.
            QVERIFY2(wrote.adverts + wrote.messages >= 1, s.name);
            QVERIFY2(wrote.text.contains(words), qPrintable(QStringLiteral("%1: %2").arg(s.name, wrote.text)));
        }
        QCOMPARE(StoreLook::sha256(path), before);
    }

private slots:
    void init()
    {
        qputenv("QUORVEL_DATA_DIR", store.path().toUtf8());
        store.clear(7, QStringLiteral("S1"), QStringLiteral("+447700900001"));
    }

    void cleanup()
    {
        // Never leave a flag that stops the temporary directory going.
        setImmutable(store.path(), false);
        setImmutable(db(), false);
        QFile::setPermissions(store.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                | QFileDevice::ExeOwner);
        qputenv("QUORVEL_DATA_DIR", store.path().toUtf8());
        QDir(db()).removeRecursively();
    }

    // The directory cannot be made: it would lie under a regular file.
    void directoryCannotBeMade()
    {
        const QString file = store.path() + QStringLiteral("/plain-file");
        writeFile(file, "not a directory\n");
        qputenv("QUORVEL_DATA_DIR", (file + QStringLiteral("/data")).toUtf8());
        const QByteArray before = StoreLook::sha256(file);

        MainViewModel vm;
        const Told opened = watch(vm, [&] { vm.start(); });
        QCOMPARE(opened.adverts, 1);
        qInfo("opening: %s", qPrintable(opened.text));
        QVERIFY(!opened.text.isEmpty());
        QCOMPARE(vm.state(), QStringLiteral("AddFirstDevice"));

        QSignalSpy pushed(&vm, &ViewModelBase::pushRequested);
        const Told added = addDevice(vm);
        QCOMPARE(added.adverts, 1);
        qInfo("adding: %s", qPrintable(added.text));
        QVERIFY(!added.text.isEmpty());
        QCOMPARE(pushed.size(), 0);
        QCOMPARE(vm.name(), QStringLiteral("Garage")); // the form keeps what was typed
        QCOMPARE(StoreLook::sha256(file), before);
    }

    // The directory exists with the store in it, but nothing can be created
    // there: reads work, and each write says why it failed.
    void directoryIsReadOnly_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("immutable directory") << "immutable";
        QTest::newRow("mode 0500") << "mode";
    }

    void directoryIsReadOnly()
    {
        QFETCH(QString, how);
        seed();
        const QStringList rows = StoreLook::snapshot(db());
        const QByteArray before = StoreLook::sha256(db());

        ReadOnly readOnly(how, store.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        if (readOnly.unavailable())
            QSKIP(readOnly.unavailable());

        MainViewModel vm;
        const Told opened = watch(vm, [&] { vm.start(); });
        QCOMPARE(opened.adverts, 0);
        QCOMPARE(vm.state(), QStringLiteral("SelectDevice"));
        QCOMPARE(vm.devices()->count(), 2);

        const Told added = addDevice(vm);
        QCOMPARE(added.adverts, 1);
        qInfo("adding: %s", qPrintable(added.text));
        QVERIFY(!added.text.isEmpty());

        readOnly.release(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QCOMPARE(StoreLook::sha256(db()), before);
        QCOMPARE(StoreLook::snapshot(db()), rows);
    }

    void dataDbIsADirectory()
    {
        QVERIFY(QDir(store.path()).mkpath(QStringLiteral("data.db/inside")));
        writeFile(db() + QStringLiteral("/inside/keep.txt"), "kept\n");

        MainViewModel vm;
        const Told opened = watch(vm, [&] { vm.start(); });
        QCOMPARE(opened.adverts, 1);
        qInfo("opening: %s", qPrintable(opened.text));
        QVERIFY(!opened.text.isEmpty());
        const Told added = addDevice(vm);
        QCOMPARE(added.adverts, 1);
        QVERIFY(!added.text.isEmpty());

        AuthorisedIncomingCallsViewModel calls;
        QVERIFY(watch(calls, [&] { calls.start(); }).adverts >= 1);
        calls.setNumber(QStringLiteral("+447700900123"));
        const Told sent = watch(calls, [&] { calls.send(); });
        QCOMPARE(sent.adverts, 1);
        qInfo("sending: %s", qPrintable(sent.text));
        QCOMPARE(calls.number(), QStringLiteral("+447700900123"));

        QVERIFY(QFileInfo(db()).isDir());
        QFile kept(db() + QStringLiteral("/inside/keep.txt"));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("kept\n"));
    }

    // Not a database: every screen says so and the file stays byte for byte.
    void dataDbIsNotADatabase_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("words");
        QTest::newRow("random bytes") << "random" << "not a database";
        QTest::newRow("text file") << "text" << "not a database";
        QTest::newRow("header kept, pages random") << "damaged" << "malformed";
    }

    void dataDbIsNotADatabase()
    {
        QFETCH(QString, kind);
        QFETCH(QString, words);
        if (kind == QLatin1String("random")) {
            writeFile(db(), randomBytes(64 * 1024));
        } else if (kind == QLatin1String("text")) {
            writeFile(db(), QByteArray("device list\nHome S1 +447700900001\n").repeated(50));
        } else {
            seed();
            QFile f(db());
            QVERIFY(f.open(QIODevice::ReadOnly));
            QByteArray bytes = f.readAll();
            f.close();
            const int page = 4096;
            QVERIFY(bytes.size() > page);
            bytes = bytes.left(page) + randomBytes(int(bytes.size()) - page);
            writeFile(db(), bytes);
        }
        everyScreenTellsAndKeepsTheFile(db(), words);
    }

    // The schema is sound but the devices table's page is not: the registry
    // must say so rather than show an empty list that invites adding the
    // devices again; and nothing is written into the damaged file.
    void damagedTableIsNotShownAsEmpty()
    {
        seed();
        const QStringList root = StoreLook::rows(db(), "SELECT rootpage FROM sqlite_master WHERE name = 'devices'");
        QCOMPARE(root.size(), 1);
        const int page = 4096;
        {
            QFile f(db());
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.seek(qint64(root[0].toInt() - 1) * page));
            f.write(randomBytes(page));
        }
        const QByteArray before = StoreLook::sha256(db());

        MainViewModel vm;
        const Told opened = watch(vm, [&] { vm.start(); });
        qInfo("opening: %d warning(s) %s; state %s", opened.adverts, qPrintable(opened.text),
              qPrintable(vm.state()));
        const Told added = addDevice(vm);
        qInfo("adding: %d warning(s) %s", added.adverts, qPrintable(added.text));
        QCOMPARE(added.adverts, 1);
        QCOMPARE(StoreLook::sha256(db()), before);
        QCOMPARE(opened.adverts, 1);
    }

    // As root a file's mode does not stop writes: the immutable flag does,
    // and so does dropping the capability that overrides modes.
    void dataDbIsReadOnly_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("immutable file") << "immutable";
        QTest::newRow("mode 0400") << "mode";
    }

    void dataDbIsReadOnly()
    {
        QFETCH(QString, how);
        seed();
        const QStringList rows = StoreLook::snapshot(db());
        const QByteArray before = StoreLook::sha256(db());

        ReadOnly readOnly(how, db(), QFileDevice::ReadOwner);
        if (readOnly.unavailable())
            QSKIP(readOnly.unavailable());

        for (const Screen &s : screens()) {
            std::unique_ptr<ViewModelBase> vm(s.make());
            // Read-only still reads: the screen opens with its rows.
            QCOMPARE(watch(*vm, [&] { vm->start(); }).adverts, 0);
            const Told wrote = watch(*vm, [&] { s.write(vm.get()); });
            QVERIFY2(wrote.adverts + wrote.messages >= 1, s.name);
            QVERIFY2(wrote.text.contains(QLatin1String("readonly")),
                     qPrintable(QStringLiteral("%1: %2").arg(s.name, wrote.text)));
        }
        MainViewModel registry;
        registry.start();
        QCOMPARE(registry.devices()->count(), 2);

        readOnly.release(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QCOMPARE(StoreLook::sha256(db()), before);
        QCOMPARE(StoreLook::snapshot(db()), rows);
    }

    // Another instance in the middle of a write: a write of ours waits for
    // the busy timeout, then says the store is locked; nothing is half
    // written, and once the other one is done a retry goes through.
    void anotherInstanceHoldsAWrite_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::newRow("reserved (BEGIN IMMEDIATE)") << "IMMEDIATE";
        QTest::newRow("exclusive (BEGIN EXCLUSIVE)") << "EXCLUSIVE";
    }

    void anotherInstanceHoldsAWrite()
    {
        QFETCH(QString, mode);
        seed();
        const QStringList rows = StoreLook::snapshot(db());
        MainViewModel vm;
        vm.start();
        QCOMPARE(vm.devices()->count(), 2);

        {
            LockHolder other(db(), mode);
            QVERIFY(other.held());
            QElapsedTimer waited;
            waited.start();
            const Told added = addDevice(vm);
            qInfo("%s held: the add waited %lld ms, then: %s", qPrintable(mode), waited.elapsed(),
                  qPrintable(added.text));
            QCOMPARE(added.adverts, 1);
            QVERIFY2(added.text.contains(QLatin1String("locked")), qPrintable(added.text));
        }
        QCOMPARE(StoreLook::snapshot(db()), rows);

        const Told retried = watch(vm, [&] { vm.confirmForm(); });
        QCOMPARE(retried.adverts, 0);
        QCOMPARE(StoreLook::rows(db(), "SELECT count(*) FROM devices WHERE name = 'Garage'"),
                 QStringList{"1"});
    }

    // Opening while another instance holds the exclusive lock: the first
    // schema statement waits out the busy timeout once and the open stops.
    void openingUnderAnExclusiveLock()
    {
        seed();
        LockHolder other(db(), QStringLiteral("EXCLUSIVE"));
        QVERIFY(other.held());
        MainViewModel vm;
        QElapsedTimer waited;
        waited.start();
        const Told opened = watch(vm, [&] { vm.start(); });
        qInfo("opening under an exclusive lock took %lld ms, then: %s", waited.elapsed(),
              qPrintable(opened.text));
        QCOMPARE(opened.adverts, 1);
        QVERIFY2(opened.text.contains(QLatin1String("locked")), qPrintable(opened.text));
    }

    // The disk fills in the middle of a write (a file-size limit does it):
    // the write fails whole, says why, and the file is as it was.
    void diskFillsMidWrite_data()
    {
        QTest::addColumn<int>("headroom");
        QTest::newRow("store cannot grow") << 0;
        QTest::newRow("journal cannot be written") << -1;
    }

    void diskFillsMidWrite()
    {
        QFETCH(int, headroom);
        seed();
        const QStringList rows = StoreLook::snapshot(db());
        const QByteArray before = StoreLook::sha256(db());
        MainViewModel vm;
        vm.start();
        QCOMPARE(vm.devices()->count(), 2);

        Told added;
        {
            FileSizeLimit full(headroom < 0 ? 0 : rlim_t(QFileInfo(db()).size()));
            // Big enough to need new pages.
            added = addDevice(vm, QStringLiteral("G").repeated(20000));
        }
        qInfo("adding on a full disk: %s", qPrintable(added.text));
        QCOMPARE(added.adverts, 1);
        QVERIFY(!added.text.isEmpty());
        QCOMPARE(StoreLook::sha256(db()), before);
        QCOMPARE(StoreLook::snapshot(db()), rows);
        QVERIFY2(!QFile::exists(db() + QStringLiteral("-journal")), "a journal was left behind");

        // With room again the same form goes through.
        QCOMPARE(watch(vm, [&] { vm.confirmForm(); }).adverts, 0);
        QCOMPARE(StoreLook::rows(db(), "SELECT count(*) FROM devices").value(0), QStringLiteral("3"));
    }

    // Adding a device also writes its three relay names: when those writes
    // fail the user must hear of it like any other failed write.
    void failedRelayNamesOfANewDeviceAreShown()
    {
        seed();
        MainViewModel vm;
        vm.start();
        StoreLook::withConnection(db(), [](QSqlDatabase &c) { QSqlQuery(c).exec("DROP TABLE relays"); });
        const Told added = addDevice(vm);
        qInfo("adding with the relay names failing: %d warning(s) %s", added.adverts, qPrintable(added.text));
        QCOMPARE(added.adverts, 1);
    }

    // The first start on a full disk: the schema cannot be written. The user
    // must hear of it then, not on some later screen.
    void firstStartOnAFullDisk()
    {
        Told opened;
        {
            FileSizeLimit full(8 * 1024);
            MainViewModel vm;
            opened = watch(vm, [&] { vm.start(); });
        }
        qInfo("first start on a full disk: %d warning(s) %s; tables made: %lld", opened.adverts,
              qPrintable(opened.text), qint64(StoreLook::tables(db()).size()));
        QCOMPARE(opened.adverts, 1);

        // With room again the store is completed, nothing half made in the way.
        MainViewModel again;
        QCOMPARE(watch(again, [&] { again.start(); }).adverts, 0);
        QCOMPARE(StoreLook::tables(db()).size(), TableShape::all().size());
        QCOMPARE(addDevice(again).adverts, 0);
    }
};

QTEST_GUILESS_MAIN(TestFaults)
#include "tst_faults.moc"
