#pragma once

#include "sms/SmsComposer.h"

#include <QString>
#include <QStringList>
#include <functional>

// Sends through the phone's modem, only once the user pressed SEND in the
// app's own confirmation: of one message, or of a whole list (then each of
// its texts goes without asking again, until one fails).
class ModemComposer : public SmsComposer
{
    Q_OBJECT
public:
    using SmsComposer::SmsComposer;

    QString open(const QString &number, const QString &body) override;
    // The confirmation is up, or a message is on its way to the modem.
    bool launching() const override { return m_confirming || m_sending; }

    // What the confirmation shows: the recipient and the exact texts.
    bool confirming() const { return m_confirming; }
    QString number() const { return m_number; }
    QStringList texts() const { return m_texts; }

    // SEND and its cancel.
    void confirm();
    void cancel();

    // Asks once for the whole list; `confirmed` runs after SEND, and the
    // list's texts to this number then go without asking (in that order).
    void confirmList(const QString &number, const QStringList &texts, std::function<void()> confirmed);
    // Whatever the list had left is asked for again; a list's confirmation
    // still up goes (its screen is gone).
    void dropList();
    // Texts of a confirmed list still to go.
    bool listPending() const { return !m_approved.isEmpty(); }

signals:
    void confirmingChanged();
    // The modem took the message of `ticket`: its object path.
    void accepted(quint64 ticket, const QString &number, const QString &body, const QString &path);

private:
    void setConfirming(bool confirming);
    void sendNow(quint64 ticket, const QString &number, const QString &body);

    bool m_confirming = false;
    bool m_sending = false;
    quint64 m_waiting = 0;
    QString m_number;
    QStringList m_texts;
    std::function<void()> m_listConfirmed;
    QString m_approvedNumber;
    QStringList m_approved;
};
