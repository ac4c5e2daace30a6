#pragma once

#include "ModemComposer.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <memory>

class QQmlEngine;
class QJSEngine;
class UtilDB;

// The modem as the app uses it: replies from stored devices recorded, the
// user's setting to send through it, the confirmation the face shows, and
// what became of each message it sent.
class ModemService : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Modem)
    QML_SINGLETON
    Q_PROPERTY(bool sendEnabled READ sendEnabled WRITE setSendEnabled NOTIFY sendEnabledChanged)
    Q_PROPERTY(bool available READ available NOTIFY availableChanged)
    // Why sending through the modem cannot be used; empty when it can, or
    // while the modem is still looked for.
    Q_PROPERTY(QString unavailableReason READ unavailableReason NOTIFY availableChanged)
    // The confirmation: shown while set, with the recipient and exact texts.
    Q_PROPERTY(bool confirming READ confirming NOTIFY confirmingChanged)
    Q_PROPERTY(QString confirmNumber READ confirmNumber NOTIFY confirmingChanged)
    Q_PROPERTY(QStringList confirmTexts READ confirmTexts NOTIFY confirmingChanged)

public:
    static ModemService *getInstance();
    static ModemService *create(QQmlEngine *, QJSEngine *);

    // Looks for the modem (again); the first getInstance() does it once.
    void restart();

    bool sendEnabled() const { return m_sendEnabled; }
    void setSendEnabled(bool enabled);
    bool available() const;
    QString unavailableReason() const;
    // The setting is on and the modem is there: hand-offs go through it.
    bool sending() const { return m_sendEnabled && available(); }

    bool confirming() const { return m_composer.confirming(); }
    QString confirmNumber() const { return m_composer.number(); }
    QStringList confirmTexts() const { return m_composer.texts(); }
    Q_INVOKABLE void confirmSend() { m_composer.confirm(); }
    Q_INVOKABLE void cancelSend() { m_composer.cancel(); }

    ModemComposer *composer() { return &m_composer; }

signals:
    void sendEnabledChanged();
    void availableChanged();
    void confirmingChanged();
    // A reply of this device was recorded.
    void replyRecorded(qint64 deviceId);
    // A sent message's state changed in the store.
    void sendStateChanged(qint64 smsId);
    // Whether hand-offs go through the modem changed.
    void sendingChanged();

private:
    explicit ModemService(QObject *parent = nullptr);
    UtilDB &store();
    void onReceived(const QString &number, const QString &text, const QString &timestamp);
    void onAccepted(const QString &body, const QString &path);
    void onDelivery(const QString &path, uint state);
    void updateSending();

    ModemComposer m_composer;
    std::unique_ptr<UtilDB> m_db;
    bool m_sendEnabled = false;
    bool m_sending = false;
    // Sent messages of this run: path -> history entry.
    QHash<QString, qint64> m_sent;
};
