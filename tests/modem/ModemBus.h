#pragma once

#include <QDBusConnection>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusMessage>
#include <QDBusReply>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

// A message bus of the test's own (never the system's), named as the system
// bus by DBUS_SYSTEM_BUS_ADDRESS, with the modem service stand-in on it.
class ModemBus
{
public:
    ~ModemBus() { stop(); }

    // Empty when it runs; otherwise why the test cannot.
    QString start(const QString &standinMode)
    {
        // A QProcess cannot start while its last one still runs, so a second start() clears both
        // first.
        stop();
        const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        if (daemon.isEmpty())
            return QStringLiteral("dbus-daemon is not installed");
        QFile config(m_dir.filePath(QStringLiteral("bus.conf")));
        if (!config.open(QIODevice::WriteOnly))
            return config.errorString();
        config.write(QStringLiteral(
            "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\" "
            "\"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
            "<busconfig><type>session</type><listen>unix:dir=%1</listen><auth>EXTERNAL</auth>"
            "<policy context=\"default\"><allow send_destination=\"*\" eavesdrop=\"true\"/>"
            "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>\n")
                         .arg(m_dir.path())
                         .toUtf8());
        config.close();
        // --nofork keeps the daemon a child that kill() can reach, and --print-address=1 makes it
        // write its address to standard output, where the first line is read below. The address
        // cannot be known earlier, because unix:dir lets the daemon pick the socket's name.
        m_daemon.start(daemon, {QStringLiteral("--config-file=") + config.fileName(), QStringLiteral("--nofork"),
                                QStringLiteral("--print-address=1")});
        if (!m_daemon.waitForStarted() || !m_daemon.waitForReadyRead(10000))
            return QStringLiteral("dbus-daemon did not start");
        m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
        qputenv("DBUS_SYSTEM_BUS_ADDRESS", m_address.toUtf8());
        // An empty mode leaves a bus with no modem service on it, a case of its own for the tests.
        if (standinMode.isEmpty())
            return {};
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), m_address);
        m_standin.setProcessEnvironment(env);
        // Errors of the script show in the test's own output, while its standard output stays
        // readable here for the line "ready".
        m_standin.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_standin.start(QStringLiteral("/usr/bin/python3"),
                        {QStringLiteral(QUORVEL_MODEM_STANDIN), QStringLiteral("--mode"), standinMode});
        if (!m_standin.waitForReadyRead(20000) || !m_standin.readLine().startsWith("ready"))
            return QStringLiteral("the modem stand-in did not start (python3-dbus missing?)");
        return {};
    }

    // A bus address where no bus listens.
    void startNone()
    {
        stop();
        qputenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=" + m_dir.filePath(QStringLiteral("none")).toUtf8());
    }

    void stop()
    {
        for (QProcess *p : {&m_standin, &m_daemon}) {
            if (p->state() != QProcess::NotRunning) {
                p->kill();
                p->waitForFinished();
            }
        }
        if (!m_control.isEmpty())
            QDBusConnection::disconnectFromBus(m_control);
        // The empty name makes the next control() connect again, to the new address.
        m_control.clear();
    }

    // A call to the stand-in's control object.
    QDBusMessage control(const QString &method, const QVariantList &args = {})
    {
        if (m_control.isEmpty()) {
            // Qt hands back the existing connection when a name is reused, so the count goes up
            // for every new one and is never reset.
            m_control = QStringLiteral("standin-control-%1").arg(++m_controls);
            QDBusConnection::connectToBus(m_address, m_control);
        }
        QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.ModemManager1"),
                                                           QStringLiteral("/standin"),
                                                           QStringLiteral("org.quorvel.Standin"), method);
        call.setArguments(args);
        return QDBusConnection(m_control).call(call);
    }

    // Each Create the stand-in answered: number, text, delivery-report-request.
    QList<QMap<QString, QString>> created()
    {
        QList<QMap<QString, QString>> out;
        const QDBusArgument arg = control(QStringLiteral("Created")).arguments().value(0).value<QDBusArgument>();
        arg.beginArray();
        while (!arg.atEnd()) {
            QMap<QString, QString> one;
            arg >> one;
            out << one;
        }
        arg.endArray();
        return out;
    }

    // The modem's message list, and the messages Send took.
    QList<QDBusObjectPath> messages()
    {
        QDBusMessage list = QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.ModemManager1"), QStringLiteral("/org/freedesktop/ModemManager1/Modem/0"),
            QStringLiteral("org.freedesktop.ModemManager1.Modem.Messaging"), QStringLiteral("List"));
        control(QStringLiteral("Sent")); // opens the control connection
        return qdbus_cast<QList<QDBusObjectPath>>(QDBusConnection(m_control).call(list).arguments().value(0));
    }
    QList<QDBusObjectPath> sent()
    {
        return qdbus_cast<QList<QDBusObjectPath>>(control(QStringLiteral("Sent")).arguments().value(0));
    }

private:
    // Holds bus.conf and the socket. Declared first, it is destroyed last, after both processes.
    QTemporaryDir m_dir;
    QProcess m_daemon, m_standin;
    QString m_address, m_control;
    int m_controls = 0;
};
