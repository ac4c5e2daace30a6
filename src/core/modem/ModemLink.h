#pragma once

#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QVariantMap>
#include <functional>
#include <memory>

class QDBusError;
class QDBusServiceWatcher;

// The phone's modem through the modem service on the system bus: the texts
// it receives and the ones the app sends through it. Without a bus, without
// the service, without a modem or when the service refuses, it stays
// unavailable and says why once.
class ModemLink : public QObject
{
    Q_OBJECT

public:
    enum class Status { Unknown, Looking, Ready, Unavailable };

    static ModemLink *getInstance();

    // Connects to the system bus named by the standard address variables and
    // looks for a modem; again after stop().
    void start();
    void stop();

    Status status() const { return m_status; }
    bool ready() const { return m_status == Status::Ready; }
    // Why modem sending is not available; empty when ready or still looking.
    QString unavailableReason() const { return m_reason; }

    // The user's setting: send through the modem (off unless turned on).
    static bool sendEnabled();
    static void setSendEnabled(bool enabled);

    // Creates one message with a delivery report requested and sends it.
    // `done` gets the message's object path, or the modem's reason it did not
    // send (then no message is left behind).
    using SendDone = std::function<void(const QString &path, const QString &error)>;
    void send(const QString &number, const QString &text, SendDone done);

    // "delivered", "trying", "failed" or "" (no report yet) for a
    // DeliveryState value, and the network's reason for the last two.
    struct Delivery
    {
        QString state;
        QString reason;
    };
    static Delivery delivery(uint state);

    static constexpr int kSendTimeoutMs = 120000;

signals:
    void statusChanged();
    // A complete text the modem received.
    void received(const QString &number, const QString &text, const QString &timestamp);
    // A sent message's delivery report arrived or changed.
    void deliveryChanged(const QString &path, uint deliveryState);

private slots:
    void onAdded(const QDBusObjectPath &path, bool received);
    void onPropertiesChanged(const QString &interface, const QVariantMap &changed, const QStringList &,
                             const QDBusMessage &message);
    // A modem (or its messaging) came or went, or the service did.
    void onObjectsChanged(const QDBusObjectPath &path);
    void onServiceChanged();

private:
    explicit ModemLink(QObject *parent = nullptr);
    ~ModemLink() override;
    void setStatus(Status status, const QString &reason = {});
    void found(const QDBusMessage &reply);
    static QString unavailableFor(const QDBusError &error);
    // Looks again, once control is back in the event loop.
    void lookAgain();
    void readMessage(const QString &path);
    void takeMessage(const QString &path, const QVariantMap &properties);
    QDBusMessage call(const QString &path, const QString &interface, const QString &method) const;

    QString m_connection;
    std::unique_ptr<QDBusServiceWatcher> m_serviceWatcher;
    bool m_lookQueued = false;
    int m_generation = 0;
    QString m_modem;
    Status m_status = Status::Unknown;
    QString m_reason;
    // Received texts still arriving in parts, and sent ones awaiting reports.
    QSet<QString> m_incomplete, m_sent;
};
