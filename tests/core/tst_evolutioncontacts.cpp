/*
 * Reads contacts from a real Evolution Data Server over D-Bus, first directly and then through the
 * picker. initTestCase() builds a temporary home, starts a private dbus-daemon in it, connects
 * this process to that bus and has seed() store three cards. The order matters: the directories
 * and the bus address must be in the environment before the first use of the session bus. If the
 * programs are not installed, or the server refuses the cards, the tests are skipped rather than
 * failed.
 */
#include "PickerSupport.h"
#include "TestSupport.h"
#include "contacts/ContactPicker.h"
#include "contacts/ContactSources.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

// A real Evolution Data Server, started by D-Bus activation on a private
// session bus whose home and data directories are temporary.
class TestEvolutionContacts : public QObject
{
    Q_OBJECT
    TempStore store;
    QTemporaryDir home;
    QProcess bus;
    // Filled when seeding fails. Both tests look at it first, so a server that does not work here
    // leads to a skip.
    QString skipReason;

    // Blocks for up to 30 seconds, as the first call may have to wait for a service to start.
    // Failures come back as an error message, so callers must check type() before using the
    // arguments.
    static QDBusMessage call(const QString &service, const QString &path, const QString &interface,
                             const QString &method, const QVariantList &args = {})
    {
        QDBusMessage message = QDBusMessage::createMethodCall(service, path, interface, method);
        message.setArguments(args);
        return QDBusConnection::sessionBus().call(message, QDBus::Block, 30000);
    }

    // The full service name ends in a suffix that differs between installations, so it is found by
    // its prefix. Activatable names are searched because the factory need not be running yet.
    // Gives an empty string when there is none.
    static QString factoryName()
    {
        const QStringList names = QDBusConnection::sessionBus().interface()->activatableServiceNames().value();
        for (const QString &name : names) {
            if (name.startsWith(QLatin1String("org.gnome.evolution.dataserver.AddressBook")))
                return name;
        }
        return QString();
    }

    // Adds the cards to the address book every user has.
    static QString seed(const QStringList &cards)
    {
        // The result is empty on success and the D-Bus error text otherwise.
        const QString ds = QStringLiteral("org.gnome.evolution.dataserver.");
        const QDBusMessage opened = call(factoryName(), QStringLiteral("/org/gnome/evolution/dataserver/AddressBookFactory"),
                                         ds + "AddressBookFactory", QStringLiteral("OpenAddressBook"),
                                         {QStringLiteral("system-address-book")});
        if (opened.type() != QDBusMessage::ReplyMessage)
            return opened.errorMessage();
        // The factory answers with an object path and a service name, and the calls that follow go
        // there rather than to the factory.
        const QString path = opened.arguments().at(0).toString();
        const QString service = opened.arguments().at(1).toString();
        // The book has to be opened before contacts can be created in it.
        QDBusMessage reply = call(service, path, ds + "AddressBook", QStringLiteral("Open"));
        if (reply.type() != QDBusMessage::ReplyMessage)
            return reply.errorMessage();
        // D-Bus checks argument types exactly. A plain 0 would be sent as a signed integer, so the
        // flags are made unsigned here.
        reply = call(service, path, ds + "AddressBook", QStringLiteral("CreateContacts"),
                     {cards, QVariant::fromValue(uint(0))});
        return reply.type() == QDBusMessage::ReplyMessage ? QString() : reply.errorMessage();
    }

private slots:
    void initTestCase()
    {
        // A QSKIP in initTestCase() skips the whole class, so the tests below never run without a
        // bus.
        const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        if (daemon.isEmpty())
            QSKIP("dbus-daemon is not installed (Debian package dbus-daemon)");
        if (QDir(QStringLiteral("/usr/share/dbus-1/services"))
                .entryList({QStringLiteral("org.gnome.evolution.dataserver.AddressBook*.service")})
                .isEmpty())
            QSKIP("Evolution Data Server is not installed (Debian package evolution-data-server)");

        QVERIFY(home.isValid());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        const QStringList dirs{"XDG_DATA_HOME=data", "XDG_CONFIG_HOME=config", "XDG_CACHE_HOME=cache",
                               "XDG_RUNTIME_DIR=run"};
        env.insert(QStringLiteral("HOME"), home.path());
        for (const QString &dir : dirs) {
            // "XDG_DATA_HOME=data" splits into the variable name and the folder "data" under the
            // temporary home.
            const QString name = dir.section('=', 0, 0);
            const QString path = home.filePath(dir.section('=', 1));
            QVERIFY(QDir().mkpath(path));
            env.insert(name, path);
            // Set in this process too, so that plasmaFolder() and the services started by the bus
            // use the same directories.
            qputenv(name.toUtf8(), path.toUtf8());
        }
        // The runtime directory must be accessible to its owner alone, as the XDG base directory
        // rules demand.
        QFile::setPermissions(home.filePath("run"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        // Keeps settings in memory, so the services neither read nor change the user's own.
        env.insert(QStringLiteral("GSETTINGS_BACKEND"), QStringLiteral("memory"));
        env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
        // The services the bus starts inherit its environment: they see only the temporary home.
        bus.setProcessEnvironment(env);
        // Warnings on standard error stay out of standard output, where the first line has to be
        // the bus address.
        bus.setProcessChannelMode(QProcess::SeparateChannels);
        // With --nofork the daemon stays a direct child, so cleanupTestCase() can stop it through
        // this QProcess.
        bus.start(daemon, {"--session", "--nofork", "--nopidfile", "--print-address=1"});
        QVERIFY2(bus.waitForStarted(10000), qPrintable(bus.errorString()));
        QVERIFY(bus.waitForReadyRead(10000));
        const QByteArray address = bus.readLine().trimmed();
        QVERIFY(!address.isEmpty());
        // Qt connects to the session bus on first use and keeps that connection, so the address
        // must be set before sessionBus() is called.
        qputenv("DBUS_SESSION_BUS_ADDRESS", address);
        QVERIFY(QDBusConnection::sessionBus().isConnected());
        QVERIFY2(!factoryName().isEmpty(), "the address-book factory is activatable on the private bus");

        // The cards cover a contact with two numbers written in different styles, a name with an
        // accent and an apostrophe, and one with an e-mail address but no number.
        const QString error = seed({
            QStringLiteral("BEGIN:VCARD\r\nVERSION:3.0\r\nN:Smith;Anne;;;\r\nFN:Anne Smith\r\n"
                           "TEL;TYPE=CELL:+44 (0) 7700-900.123\r\nTEL;TYPE=HOME:01632 960001\r\nEND:VCARD"),
            QStringLiteral("BEGIN:VCARD\r\nVERSION:3.0\r\nN:O'Brien;Se\u00e1n;;;\r\nFN:Se\u00e1n O'Brien\r\n"
                           "TEL:+353 87 123 4567\r\nEND:VCARD"),
            QStringLiteral("BEGIN:VCARD\r\nVERSION:3.0\r\nN:Mail;Only;;;\r\nFN:Only Mail\r\n"
                           "EMAIL:only@example.com\r\nEND:VCARD"),
        });
        if (!error.isEmpty())
            skipReason = QStringLiteral("Evolution Data Server did not take the contacts: ") + error;
    }

    void readsTheAddressBooks()
    {
        if (!skipReason.isEmpty())
            QSKIP(qPrintable(skipReason));
        const VCard::Result result = ContactSources::readEvolution();
        QCOMPARE(result.status, VCard::Status::Ok);
        QStringList got;
        // A contact without numbers ends in a bare bar, as in "Only|Mail|".
        for (const Contact &c : result.contacts)
            got << c.firstName + '|' + c.lastName + '|' + c.numbers.join(';');
        // The server promises no order, so the list is sorted before it is compared.
        got.sort();
        QCOMPARE(got, (QStringList{u"Anne|Smith|+44 (0) 7700-900.123;01632 960001"_qs,
                                   u"Only|Mail|"_qs, u"Seán|O'Brien|+353 87 123 4567"_qs}));
    }

    // Before the Plasma folder and the file, and said so in the sheet.
    void pickerShowsThemFirst()
    {
        if (!skipReason.isEmpty())
            QSKIP(qPrintable(skipReason));
        const QString folder = ContactSources::plasmaFolder();
        // The folder gets a card with a number and QUORVEL_CONTACTS names a file, so both
        // lower-ranking sources could be shown if the first were passed over.
        QVERIFY(QDir().mkpath(folder));
        QFile plasma(folder + "/p.vcf");
        QVERIFY(plasma.open(QIODevice::WriteOnly));
        plasma.write("BEGIN:VCARD\r\nVERSION:3.0\r\nN:Plasma;Pat;;;\r\nTEL:+44 1\r\nEND:VCARD\r\n");
        plasma.close();
        qputenv("QUORVEL_CONTACTS", QFINDTESTDATA("fixtures/v30.vcf").toUtf8());

        ContactPicker *picker = ContactPicker::getInstance();
        auto face = connect(picker, &ContactPicker::pickerRequested, this, [] {});
        QVERIFY(picker->show());
        QCOMPARE(picker->state(), QStringLiteral("Loading"));
        // Allows a full minute, since the answer comes from another process.
        QVERIFY(waitForContacts(picker, 60000));
        QCOMPARE(picker->state(), QStringLiteral("Contacts"));
        QCOMPARE(picker->sourceText(), QStringLiteral("From your phone's contacts (Evolution)"));
        // Two of the three seeded contacts: the one without a phone number is not offered.
        QCOMPARE(picker->contacts()->total(), 2);
        picker->cancel();
        disconnect(face);
    }

    void cleanupTestCase()
    {
        // If the class was skipped before the daemon started, there is nothing to stop.
        if (bus.state() != QProcess::NotRunning) {
            // The data server leaves with its bus.
            bus.terminate();
            // The daemon gets five seconds to leave by itself before it is killed.
            if (!bus.waitForFinished(5000))
                bus.kill();
        }
    }
};

QTEST_GUILESS_MAIN(TestEvolutionContacts)
#include "tst_evolutioncontacts.moc"
