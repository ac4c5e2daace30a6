/*
 * Finds a modem that can handle text messages through ModemManager on the system bus, reads the
 * messages it holds or receives, sends new ones and passes on their delivery states. start() asks
 * for the service's objects, found() picks the modem, subscribes to its signals and lists its
 * messages, and the status becomes Ready once that list has come. The calls are asynchronous:
 * their callbacks compare the m_generation they captured with the current one, which stop()
 * raises, to tell answers of an earlier connection from those of this one. When the service or the
 * modem changes, lookAgain() runs the whole sequence anew.
 */
#include "ModemLink.h"

#include "state/AppSetup.h"
#include "state/DataDir.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusError>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QSettings>

namespace {

const QString kService = QStringLiteral("org.freedesktop.ModemManager1");
const QString kRoot = QStringLiteral("/org/freedesktop/ModemManager1");
const QString kMessaging = QStringLiteral("org.freedesktop.ModemManager1.Modem.Messaging");
const QString kSms = QStringLiteral("org.freedesktop.ModemManager1.Sms");
const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");
const QString kObjectManager = QStringLiteral("org.freedesktop.DBus.ObjectManager");

// MMSmsState and MMSmsPduType values.
constexpr uint kStateReceiving = 2;
constexpr uint kStateReceived = 3;
constexpr uint kPduStatusReport = 3;
// MMSmsDeliveryState: no report (yet).
constexpr uint kDeliveryUnknown = 0x100;

QString settingsPath()
{
    return AppSetup::dataFile(QStringLiteral("Modem.ini"));
}

// A denial can come from the bus policy, from the modem service or from PolicyKit, each with its
// own error name. The service's name is compared by its end, so the error domain in front of it
// does not matter.
bool refused(const QDBusError &error)
{
    return error.type() == QDBusError::AccessDenied
           || error.name().endsWith(QLatin1String(".Unauthorized"))
           || error.name() == QLatin1String("org.freedesktop.PolicyKit1.Error.NotAuthorized");
}

// An error without a message still gives the user its name instead of a blank reason.
QString errorText(const QDBusError &error)
{
    return error.message().isEmpty() ? error.name() : error.message();
}

// The reasons are only marked for translation here; delivery() translates them with tr(), so the
// context in the marks has to stay "ModemLink". A null reason means that the state alone says
// enough.
struct DeliveryWord
{
    uint code;
    const char *state;
    const char *reason;
};

// GSM status report codes as the modem service passes them on.
const DeliveryWord kDeliveryWords[] = {
    {0x00, "delivered", nullptr},
    {0x01, "delivered", QT_TRANSLATE_NOOP("ModemLink", "passed on by the service centre, not confirmed")},
    {0x02, "delivered", QT_TRANSLATE_NOOP("ModemLink", "replaced by the service centre")},
    {0x20, "trying", QT_TRANSLATE_NOOP("ModemLink", "network congestion")},
    {0x21, "trying", QT_TRANSLATE_NOOP("ModemLink", "the device's phone is busy")},
    {0x22, "trying", QT_TRANSLATE_NOOP("ModemLink", "no answer from the device's phone")},
    {0x23, "trying", QT_TRANSLATE_NOOP("ModemLink", "service rejected")},
    {0x24, "trying", QT_TRANSLATE_NOOP("ModemLink", "quality of service not available")},
    {0x25, "trying", QT_TRANSLATE_NOOP("ModemLink", "error in the device's phone")},
    {0x40, "failed", QT_TRANSLATE_NOOP("ModemLink", "remote procedure error")},
    {0x41, "failed", QT_TRANSLATE_NOOP("ModemLink", "incompatible destination")},
    {0x42, "failed", QT_TRANSLATE_NOOP("ModemLink", "connection rejected by the device's phone")},
    {0x43, "failed", QT_TRANSLATE_NOOP("ModemLink", "number not obtainable")},
    {0x44, "failed", QT_TRANSLATE_NOOP("ModemLink", "quality of service not available")},
    {0x45, "failed", QT_TRANSLATE_NOOP("ModemLink", "no interworking available")},
    {0x46, "failed", QT_TRANSLATE_NOOP("ModemLink", "validity period expired")},
    {0x47, "failed", QT_TRANSLATE_NOOP("ModemLink", "deleted by the sender")},
    {0x48, "failed", QT_TRANSLATE_NOOP("ModemLink", "deleted by the service centre")},
    {0x49, "failed", QT_TRANSLATE_NOOP("ModemLink", "the message does not exist")},
    {0x60, "failed", QT_TRANSLATE_NOOP("ModemLink", "network congestion, no more tries")},
    {0x61, "failed", QT_TRANSLATE_NOOP("ModemLink", "the device's phone is busy, no more tries")},
    {0x62, "failed", QT_TRANSLATE_NOOP("ModemLink", "no answer from the device's phone, no more tries")},
    {0x63, "failed", QT_TRANSLATE_NOOP("ModemLink", "service rejected, no more tries")},
    {0x64, "failed", QT_TRANSLATE_NOOP("ModemLink", "quality of service not available, no more tries")},
    {0x65, "failed", QT_TRANSLATE_NOOP("ModemLink", "error in the device's phone, no more tries")},
};

} // namespace

ModemLink::ModemLink(QObject *parent) : QObject(parent)
{
    // The bus finds the slots by their types' names, known only once registered.
    qRegisterMetaType<QDBusObjectPath>();
    qRegisterMetaType<QDBusMessage>();
}

ModemLink::~ModemLink() = default;

// The instance is made on the first call with qApp as its parent, so the application object must
// exist by then.
ModemLink *ModemLink::getInstance()
{
    static ModemLink *instance = new ModemLink(qApp);
    return instance;
}

// Read from the file on each call. A missing file or key reads as false, so sending stays off
// until setSendEnabled() turned it on.
bool ModemLink::sendEnabled()
{
    QSettings record(settingsPath(), QSettings::IniFormat);
    return record.value(QStringLiteral("Modem/send")).toBool();
}

void ModemLink::setSendEnabled(bool enabled)
{
    DataDir::writeIni(settingsPath(), QStringLiteral("Modem"), {{QStringLiteral("send"), enabled}});
}

// Turns a DeliveryState into a word for the program and a reason for the user; with no report yet,
// both stay empty. Codes outside the table are judged by range: 0x30 gives "trying" and 0x70 gives
// "failed", each with its hexadecimal code as the reason.
ModemLink::Delivery ModemLink::delivery(uint state)
{
    if (state == kDeliveryUnknown)
        return {};
    for (const DeliveryWord &word : kDeliveryWords) {
        if (word.code == state)
            return {QString::fromLatin1(word.state), word.reason ? tr(word.reason) : QString()};
    }
    //: %1: the network's status code in hexadecimal
    const QString code = tr("status code 0x%1").arg(state, 2, 16, QLatin1Char('0'));
    // Codes 0x20 to 0x3f: the service centre goes on trying.
    return {QString::fromLatin1(state >= 0x20 && state < 0x40 ? "trying" : "failed"), code};
}

void ModemLink::setStatus(Status status, const QString &reason)
{
    // The reason counts as well: going from one cause of Unavailable to another is signalled,
    // while repeating the same status and reason is not.
    if (m_status == status && m_reason == reason)
        return;
    m_status = status;
    m_reason = reason;
    emit statusChanged();
}

QDBusMessage ModemLink::call(const QString &path, const QString &interface, const QString &method) const
{
    return QDBusMessage::createMethodCall(kService, path, interface, method);
}

void ModemLink::stop()
{
    // The watcher holds a reference to the connection, and the bus library closes a connection
    // only once its references are gone, so the watcher goes first.
    m_serviceWatcher.reset();
    if (!m_connection.isEmpty())
        QDBusConnection::disconnectFromBus(m_connection);
    m_connection.clear();
    m_modem.clear();
    m_incomplete.clear();
    m_sent.clear();
    // Answers still under way now carry an old number, and their callbacks can tell that the
    // connection they were asked on has been given up.
    ++m_generation;
    setStatus(Status::Unknown);
}

void ModemLink::start()
{
    stop();
    // connectToBus() hands back the existing connection when a name is already in use. The number
    // raised by stop() makes the name new, and so the connection too.
    m_connection = QStringLiteral("quorvel-modem-%1").arg(m_generation);
    // The variable is read on each start (the bus library reads it only once).
    const QString address = qEnvironmentVariable("DBUS_SYSTEM_BUS_ADDRESS");
    QDBusConnection bus = address.isEmpty() ? QDBusConnection::connectToBus(QDBusConnection::SystemBus, m_connection)
                                            : QDBusConnection::connectToBus(address, m_connection);
    if (!bus.isConnected()) {
        setStatus(Status::Unavailable,
                  tr("Modem sending is not available: this system has no message bus for the modem service."));
        return;
    }
    setStatus(Status::Looking);
    // A modem shows its messaging only once it is ready, and the service may
    // start after the app: either means looking again.
    bus.connect(kService, kRoot, kObjectManager, QStringLiteral("InterfacesAdded"), this,
                SLOT(onObjectsChanged(QDBusObjectPath)));
    bus.connect(kService, kRoot, kObjectManager, QStringLiteral("InterfacesRemoved"), this,
                SLOT(onObjectsChanged(QDBusObjectPath)));
    m_serviceWatcher = std::make_unique<QDBusServiceWatcher>(kService, bus, QDBusServiceWatcher::WatchForOwnerChange);
    connect(m_serviceWatcher.get(), &QDBusServiceWatcher::serviceOwnerChanged, this, &ModemLink::onServiceChanged);
    const int generation = m_generation;
    // Asked after the subscriptions above, so a modem that turns up meanwhile is either in this
    // answer or announced by InterfacesAdded.
    auto *objects = new QDBusPendingCallWatcher(
        bus.asyncCall(call(kRoot, kObjectManager, QStringLiteral("GetManagedObjects"))), this);
    connect(objects, &QDBusPendingCallWatcher::finished, this, [this, objects, generation] {
        objects->deleteLater();
        if (generation == m_generation)
            found(objects->reply());
    });
}

QString ModemLink::unavailableFor(const QDBusError &error)
{
    // A call that got no reply is reported like a service that is not there.
    if (error.type() == QDBusError::ServiceUnknown || error.type() == QDBusError::NoReply
        || error.name().endsWith(QLatin1String(".NameHasNoOwner")))
        return tr("Modem sending is not available: the modem service is not running.");
    if (refused(error)) {
        //: %1: the modem service's own words
        return tr("Modem sending is not available: the modem service refused access (%1).").arg(errorText(error));
    }
    //: %1: the modem service's own words
    return tr("Modem sending is not available: %1").arg(errorText(error));
}

void ModemLink::found(const QDBusMessage &reply)
{
    if (reply.type() == QDBusMessage::ErrorMessage) {
        setStatus(Status::Unavailable, unavailableFor(QDBusError(reply)));
        return;
    }
    QString modem;
    const QDBusArgument objects = reply.arguments().value(0).value<QDBusArgument>();
    objects.beginMap();
    // Each entry pairs an object path with its interfaces and their properties. The first object
    // that offers messaging is taken; with two such modems, the later one in the answer is read
    // but not used.
    while (!objects.atEnd()) {
        QDBusObjectPath path;
        QMap<QString, QVariantMap> interfaces;
        objects.beginMapEntry();
        objects >> path >> interfaces;
        objects.endMapEntry();
        if (modem.isEmpty() && interfaces.contains(kMessaging))
            modem = path.path();
    }
    objects.endMap();
    if (modem.isEmpty()) {
        setStatus(Status::Unavailable, tr("Modem sending is not available: no modem with text messages was found."));
        return;
    }
    m_modem = modem;
    QDBusConnection bus(m_connection);
    bus.connect(kService, m_modem, kMessaging, QStringLiteral("Added"), this,
                SLOT(onAdded(QDBusObjectPath,bool)));
    // The empty path subscribes to the changes of all the service's objects, because each message
    // is an object of its own whose path is not known beforehand. onPropertiesChanged() sorts them
    // by interface and by the path of the signal.
    bus.connect(kService, QString(), kProperties, QStringLiteral("PropertiesChanged"), this,
                SLOT(onPropertiesChanged(QString,QVariantMap,QStringList,QDBusMessage)));
    // What arrived while the app was not running. Its answer comes after the
    // bus took the subscriptions above: only then is nothing missed.
    const int generation = m_generation;
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(call(m_modem, kMessaging, QStringLiteral("List"))), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher, generation] {
        watcher->deleteLater();
        QDBusPendingReply<QList<QDBusObjectPath>> list = *watcher;
        if (generation != m_generation)
            return;
        if (list.isError()) {
            setStatus(Status::Unavailable, unavailableFor(list.error()));
            return;
        }
        setStatus(Status::Ready);
        // Each start() lists the stored messages again, so received() can announce the same
        // message more than once while the app runs.
        for (const QDBusObjectPath &path : list.value())
            readMessage(path.path());
    });
}

void ModemLink::lookAgain()
{
    // Several signals can arrive for one event; those that come while a restart is queued are
    // folded into it. An empty m_connection means that nothing was started, or that stop() ended
    // it, and then a signal must not start it again.
    if (m_lookQueued || m_connection.isEmpty())
        return;
    m_lookQueued = true;
    // Not from inside the connection's own delivery: start() replaces it.
    QMetaObject::invokeMethod(this, [this] {
        m_lookQueued = false;
        // Checked once more, because stop() may have run between the queueing and this call.
        if (!m_connection.isEmpty())
            start();
    }, Qt::QueuedConnection);
}

// Serves both InterfacesAdded and InterfacesRemoved, taking only their first argument. While no
// modem is ready, a change to any object is a reason to look; afterwards only one to the modem in
// use is.
void ModemLink::onObjectsChanged(const QDBusObjectPath &path)
{
    // A ready modem stays in use until it goes.
    if (m_status != Status::Ready || path.path() == m_modem)
        lookAgain();
}

// Whether the service came, went or changed hands makes no difference here: the first call of
// start() finds out.
void ModemLink::onServiceChanged()
{
    lookAgain();
}

// Messages created on this side, such as those of send(), are announced too, with `received`
// false, and are not read.
void ModemLink::onAdded(const QDBusObjectPath &path, bool received)
{
    if (received)
        readMessage(path.path());
}

// Fetches all properties of one message and passes them to takeMessage(). If the call fails,
// nothing is announced.
void ModemLink::readMessage(const QString &path)
{
    QDBusMessage get = call(path, kProperties, QStringLiteral("GetAll"));
    get << kSms;
    const int generation = m_generation;
    auto *watcher = new QDBusPendingCallWatcher(QDBusConnection(m_connection).asyncCall(get), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher, generation, path] {
        watcher->deleteLater();
        QDBusPendingReply<QVariantMap> properties = *watcher;
        if (generation == m_generation && !properties.isError())
            takeMessage(path, properties.value());
    });
}

// A long text arrives in parts and stays in the receiving state until they are complete. Its path
// waits in m_incomplete until onPropertiesChanged() sees it received and has it read again; only
// then is it announced, with its whole text. Other states, such as those of sent messages, end
// here without a signal.
void ModemLink::takeMessage(const QString &path, const QVariantMap &properties)
{
    const uint state = properties.value(QStringLiteral("State")).toUInt();
    // A status report is a message object as well, but not a text that somebody wrote.
    if (properties.value(QStringLiteral("PduType")).toUInt() == kPduStatusReport)
        return;
    if (state == kStateReceiving) {
        m_incomplete.insert(path);
        return;
    }
    m_incomplete.remove(path);
    if (state != kStateReceived)
        return;
    emit received(properties.value(QStringLiteral("Number")).toString(),
                  properties.value(QStringLiteral("Text")).toString(),
                  properties.value(QStringLiteral("Timestamp")).toString());
}

void ModemLink::onPropertiesChanged(const QString &interface, const QVariantMap &changed, const QStringList &,
                                    const QDBusMessage &message)
{
    if (interface != kSms)
        return;
    const QString path = message.path();
    if (m_incomplete.contains(path) && changed.value(QStringLiteral("State")).toUInt() == kStateReceived)
        readMessage(path);
    // Looked up rather than read with a default: a missing value would turn into 0, which
    // delivery() takes for "delivered".
    const auto delivery = changed.constFind(QStringLiteral("DeliveryState"));
    if (m_sent.contains(path) && delivery != changed.constEnd())
        emit deliveryChanged(path, delivery->toUInt());
}

// Sends in two steps: Create makes the message object in the modem, then Send puts it on the
// network. `done` gets the object's path and an empty error on success, or an empty path and the
// reason.
void ModemLink::send(const QString &number, const QString &text, SendDone done)
{
    if (!ready()) {
        // Never before the caller has returned.
        QMetaObject::invokeMethod(this, [this, done] {
            done({}, m_reason.isEmpty() ? tr("The modem is not ready.") : m_reason);
        }, Qt::QueuedConnection);
        return;
    }
    QDBusConnection bus(m_connection);
    QDBusMessage create = call(m_modem, kMessaging, QStringLiteral("Create"));
    // Without the report request the network is not asked for a status report, and
    // deliveryChanged() would have no result to pass on.
    create << QVariantMap{{QStringLiteral("number"), number},
                          {QStringLiteral("text"), text},
                          {QStringLiteral("delivery-report-request"), true}};
    const int generation = m_generation;
    auto *created = new QDBusPendingCallWatcher(bus.asyncCall(create), this);
    connect(created, &QDBusPendingCallWatcher::finished, this, [this, created, generation, done] {
        created->deleteLater();
        QDBusPendingReply<QDBusObjectPath> reply = *created;
        // The new object belongs to a connection that has been given up, so the second step is not
        // tried.
        if (generation != m_generation) {
            done({}, tr("The modem went away before the message was sent."));
            return;
        }
        if (reply.isError()) {
            done({}, errorText(reply.error()));
            return;
        }
        const QString path = reply.value().path();
        QDBusConnection bus(m_connection);
        auto *sent = new QDBusPendingCallWatcher(
            bus.asyncCall(call(path, kSms, QStringLiteral("Send")), kSendTimeoutMs), this);
        connect(sent, &QDBusPendingCallWatcher::finished, this, [this, sent, generation, path, done] {
            sent->deleteLater();
            if (sent->isError()) {
                // The unsent message is not left in the modem's list.
                if (generation == m_generation) {
                    QDBusMessage remove = call(m_modem, kMessaging, QStringLiteral("Delete"));
                    remove << QVariant::fromValue(QDBusObjectPath(path));
                    // The answer is not waited for: whether or not the deletion works, the caller
                    // is told why the sending failed.
                    QDBusConnection(m_connection).asyncCall(remove);
                }
                done({}, errorText(sent->error()));
                return;
            }
            // A success is reported even after a restart, because the message has gone out. Its
            // path is kept for delivery reports only when it belongs to the current connection,
            // since stop() emptied m_sent.
            if (generation == m_generation)
                m_sent.insert(path);
            done(path, {});
        });
    });
}
