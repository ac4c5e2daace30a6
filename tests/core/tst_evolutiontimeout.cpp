/*
 * Runs a private dbus-daemon on which one object owns the address book service names and swallows
 * calls, then checks how the contact picker copes. initTestCase starts the daemon, points the
 * process's session bus address at it and registers the silent object, so it has to finish before
 * the picker is touched. The test then opens the picker repeatedly and reads the shared call
 * counter to prove that only the first attempt reached the bus. Contacts must come from the
 * fixture vCard each time.
 */
#include "PickerSupport.h"
#include "TestSupport.h"
#include "contacts/ContactPicker.h"
#include "contacts/ContactSources.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusVirtualObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <atomic>

namespace {

// Owns the data server's names and takes every call without ever answering.
class SilentService : public QDBusVirtualObject
{
public:
    std::atomic<int> calls{0};
    bool handleMessage(const QDBusMessage &, const QDBusConnection &) override
    {
        ++calls;
        // True tells QtDBus the message was dealt with, so it sends no reply itself. False would
        // produce an immediate error reply, and the caller would never reach its timeout.
        return true;
    }
    QString introspect(const QString &) const override { return QString(); }
};

} // namespace

// A data server that never answers, on a private bus: one timeout, then the
// other sources for the rest of the run.
class TestEvolutionTimeout : public QObject
{
    Q_OBJECT
    TempStore store;
    // Declared before bus and so destroyed after it: the directory with the config and socket
    // outlasts the daemon.
    QTemporaryDir dir;
    QProcess bus;
    SilentService silent;

private slots:
    void initTestCase()
    {
        const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        if (daemon.isEmpty())
            QSKIP("dbus-daemon is not installed (Debian package dbus-daemon)");
        QVERIFY(dir.isValid());
        // No service directories: nothing on this bus but the stand-in.
        QFile config(dir.filePath("bus.conf"));
        QVERIFY(config.open(QIODevice::WriteOnly));
        config.write("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
                     " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                     "<busconfig><type>session</type><listen>unix:dir=" + dir.path().toUtf8()
                     + "</listen><auth>EXTERNAL</auth><policy context=\"default\">"
                       "<allow send_destination=\"*\" eavesdrop=\"true\"/><allow eavesdrop=\"true\"/>"
                       "<allow own=\"*\"/></policy></busconfig>\n");
        config.close();
        // With --nofork the daemon stays this QProcess's child, so cleanup can stop it; the
        // address it prints on stdout is read below.
        bus.start(daemon, {"--config-file=" + config.fileName(), "--nofork", "--nopidfile", "--print-address=1"});
        QVERIFY2(bus.waitForStarted(10000), qPrintable(bus.errorString()));
        QVERIFY(bus.waitForReadyRead(10000));
        const QByteArray address = bus.readLine().trimmed();
        QVERIFY(!address.isEmpty());
        // Qt connects to the session bus once and keeps that connection, so this must come before
        // its first use.
        qputenv("DBUS_SESSION_BUS_ADDRESS", address);
        qputenv("XDG_DATA_HOME", dir.filePath("data").toUtf8());

        QDBusConnection standIn = QDBusConnection::connectToBus(QString::fromUtf8(address), "stand-in");
        QVERIFY(standIn.isConnected());
        QVERIFY(standIn.registerService("org.gnome.evolution.dataserver.Sources5"));
        QVERIFY(standIn.registerService("org.gnome.evolution.dataserver.AddressBook10"));
        QVERIFY(standIn.registerVirtualObject("/", &silent, QDBusConnection::SubPath));
    }

    void timesOutOnceThenFallsBack()
    {
        qputenv("QUORVEL_CONTACTS", QFINDTESTDATA("fixtures/v30.vcf").toUtf8());
        ContactPicker *picker = ContactPicker::getInstance();
        auto face = connect(picker, &ContactPicker::pickerRequested, this, [] {});
        for (int tap = 1; tap <= 3; ++tap) {
            QVERIFY(picker->show());
            QVERIFY(waitForContacts(picker));
            QCOMPARE(picker->state(), QStringLiteral("Contacts"));
            QCOMPARE(picker->sourceText(), QStringLiteral("From v30.vcf"));
            picker->cancel();
            // The first call went unanswered; nothing was asked after it.
            QCOMPARE(silent.calls.load(), 1);
        }
        // Asked directly, without the picker, the source still reports Missing and the count stays
        // 1.
        QCOMPARE(ContactSources::readEvolution().status, VCard::Status::Missing);
        QCOMPARE(silent.calls.load(), 1);
        disconnect(face);
    }

    void cleanupTestCase()
    {
        QDBusConnection::disconnectFromBus("stand-in");
        // Not running if initTestCase skipped for want of a daemon.
        if (bus.state() != QProcess::NotRunning) {
            bus.terminate();
            if (!bus.waitForFinished(5000))
                bus.kill();
        }
    }
};

QTEST_GUILESS_MAIN(TestEvolutionTimeout)
#include "tst_evolutiontimeout.moc"
