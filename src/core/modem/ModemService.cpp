/*
 * Connects the modem link, the confirmation composer and the store, and presents them to QML as
 * one singleton. Received texts go to ModemReplies::record(), accepted messages become
 * ModemSendRow rows, and delivery reports update those rows. m_sent links the two last steps by
 * mapping a message's path to its history entry. The composer is attached to SmsAne only while the
 * setting is on and the modem is ready, which updateSending() keeps in step.
 */
#include "ModemService.h"

#include "ModemLink.h"
#include "ModemReplies.h"
#include "sms/SmsAne.h"
#include "state/Variables.h"
#include "store/UtilDB.h"

#include <QCoreApplication>
#include <QQmlEngine>

ModemService::ModemService(QObject *parent) : QObject(parent), m_sendEnabled(ModemLink::sendEnabled())
{
    // The connections are made before getInstance() calls restart(), so no status change from
    // starting the link is missed.
    ModemLink *link = ModemLink::getInstance();
    connect(link, &ModemLink::statusChanged, this, [this] {
        emit availableChanged();
        updateSending();
    });
    connect(link, &ModemLink::received, this, &ModemService::onReceived);
    connect(link, &ModemLink::deliveryChanged, this, &ModemService::onDelivery);
    connect(&m_composer, &ModemComposer::confirmingChanged, this, &ModemService::confirmingChanged);
    connect(&m_composer, &ModemComposer::accepted, this,
            [this](quint64, const QString &, const QString &body, const QString &path) { onAccepted(body, path); });
}

ModemService *ModemService::getInstance()
{
    static ModemService *instance = [] {
        auto *created = new ModemService(qApp);
        created->restart();
        return created;
    }();
    return instance;
}

ModemService *ModemService::create(QQmlEngine *, QJSEngine *)
{
    ModemService *instance = getInstance();
    // The instance is shared with C++ callers and has qApp as parent, so the QML engine must not
    // delete it.
    QQmlEngine::setObjectOwnership(instance, QQmlEngine::CppOwnership);
    return instance;
}

void ModemService::restart()
{
    // Forgetting the paths means later reports for messages sent before the restart are ignored.
    // Dropping the database makes store() create a new one on next use.
    m_sent.clear();
    m_db.reset();
    const bool enabled = ModemLink::sendEnabled();
    if (m_sendEnabled != enabled) {
        m_sendEnabled = enabled;
        emit sendEnabledChanged();
    }
    ModemLink::getInstance()->start();
}

UtilDB &ModemService::store()
{
    if (!m_db)
        m_db = std::make_unique<UtilDB>();
    return *m_db;
}

bool ModemService::available() const
{
    return ModemLink::getInstance()->ready();
}

QString ModemService::unavailableReason() const
{
    return ModemLink::getInstance()->unavailableReason();
}

void ModemService::setSendEnabled(bool enabled)
{
    if (m_sendEnabled == enabled)
        return;
    // Must be set before updateSending(), which reads it through sending().
    m_sendEnabled = enabled;
    ModemLink::setSendEnabled(enabled);
    emit sendEnabledChanged();
    updateSending();
}

void ModemService::updateSending()
{
    const bool now = sending();
    // Both the setting and the link status lead here, so work is done only when their combined
    // result flips.
    if (m_sending == now)
        return;
    m_sending = now;
    // A confirmation still open is cancelled before the composer is detached, since it could no
    // longer be sent through the modem.
    if (!now)
        m_composer.cancel();
    SmsAne::getInstance()->setSendingComposer(now ? &m_composer : nullptr);
    emit sendingChanged();
}

void ModemService::onReceived(const QString &number, const QString &text, const QString &timestamp)
{
    for (qint64 device : ModemReplies::record(store(), number, text, timestamp))
        emit replyRecorded(device);
}

void ModemService::onAccepted(const QString &body, const QString &path)
{
    // The history entry made for this hand-off, still marked pending.
    const qint64 device = Variables::getInstance()->device_id();
    const QList<SmsSentRow> newest = store().smsSentPage(device, 0, 20, {}, {});
    for (const SmsSentRow &entry : newest) {
        // Matching on both the pending mark and the exact body keeps an older, finished entry with
        // the same text from being taken. If none of the 20 rows fits, nothing is recorded and
        // later reports for this path are ignored.
        if (entry.pending != 1 || entry.sms != body)
            continue;
        ModemSendRow row;
        row.sms_id = entry.sms_id;
        row.device_id = device;
        row.path = path;
        row.state = QStringLiteral("sent");
        store().insert(row);
        m_sent.insert(path, entry.sms_id);
        emit sendStateChanged(entry.sms_id);
        return;
    }
}

void ModemService::onDelivery(const QString &path, uint state)
{
    const auto entry = m_sent.constFind(path);
    const ModemLink::Delivery delivery = ModemLink::delivery(state);
    // Paths not sent in this run, and states that carry no report yet, leave the stored row as it
    // is.
    if (entry == m_sent.constEnd() || delivery.state.isEmpty())
        return;
    ModemSendRow key;
    key.sms_id = *entry;
    // The full row is read first so that the update keeps its device and path and changes only
    // state and reason.
    std::optional<ModemSendRow> row = store().find(key);
    if (!row)
        return;
    row->state = delivery.state;
    row->reason = delivery.reason;
    store().update(*row);
    emit sendStateChanged(*entry);
}
