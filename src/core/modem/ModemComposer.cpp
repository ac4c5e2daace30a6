/*
 * Holds a message back until the user confirms it, then hands it to ModemLink and turns the answer
 * into the signals of its ticket. open() parks a single message, confirm() sends it and cancel()
 * refuses it. A list goes another way: confirm() moves its texts to m_approved, and the open()
 * calls that follow take them from the front without a new confirmation. An m_waiting of 0 means
 * that no single message waits for SEND.
 */
#include "ModemComposer.h"

#include "ModemLink.h"

QString ModemComposer::open(const QString &number, const QString &body)
{
    const quint64 ticket = this->ticket();
    // With "A" and "B" approved, open() with "A" to the same number sends it and leaves "B". Asked
    // for "B" first, or for another number, it drops the whole approval and asks the user.
    if (!m_approved.isEmpty() && number == m_approvedNumber && m_approved.first() == body) {
        m_approved.removeFirst();
        emit launched(ticket);
        sendNow(ticket, number, body);
        return {};
    }
    m_approved.clear();
    // A confirmation still up for another message: that one was not sent.
    if (m_confirming && m_waiting)
        emit refused(std::exchange(m_waiting, 0), tr("Nothing was sent or saved: another message was sent first."));
    m_waiting = ticket;
    m_number = number;
    m_texts = QStringList{body};
    m_listConfirmed = {};
    setConfirming(true);
    // The outcome comes later, as with a launch.
    emit launched(ticket);
    return {};
}

void ModemComposer::setConfirming(bool confirming)
{
    if (m_confirming == confirming)
        return;
    m_confirming = confirming;
    emit confirmingChanged();
    emit launchingChanged();
}

void ModemComposer::confirmList(const QString &number, const QStringList &texts, std::function<void()> confirmed)
{
    if (m_confirming && m_waiting)
        emit refused(std::exchange(m_waiting, 0), tr("Nothing was sent or saved: another message was sent first."));
    m_waiting = 0;
    m_number = number;
    m_texts = texts;
    m_listConfirmed = std::move(confirmed);
    setConfirming(true);
}

void ModemComposer::dropList()
{
    m_approved.clear();
    if (!m_listConfirmed)
        return;
    m_listConfirmed = {};
    if (!m_waiting)
        setConfirming(false);
}

void ModemComposer::confirm()
{
    if (!m_confirming)
        return;
    setConfirming(false);
    if (m_listConfirmed) {
        m_approvedNumber = m_number;
        m_approved = m_texts;
        // The approval is stored first, since the callback may call open() at once. The exchange
        // empties the member before the call, so a list set up by the callback is not wiped
        // afterwards.
        std::exchange(m_listConfirmed, {})();
        return;
    }
    sendNow(std::exchange(m_waiting, 0), m_number, m_texts.value(0));
}

void ModemComposer::cancel()
{
    if (!m_confirming)
        return;
    m_listConfirmed = {};
    // For a list this is 0: no ticket was launched for it, so there is none to refuse.
    const quint64 ticket = std::exchange(m_waiting, 0);
    setConfirming(false);
    if (ticket)
        emit refused(ticket, tr("Nothing was sent or saved: sending was cancelled. The form keeps what you entered."));
}

void ModemComposer::sendNow(quint64 ticket, const QString &number, const QString &body)
{
    m_sending = true;
    emit launchingChanged();
    ModemLink::getInstance()->send(number, body, [this, ticket, number, body](const QString &path,
                                                                              const QString &error) {
        m_sending = false;
        if (path.isEmpty()) {
            // The rest of a list waits for the user again.
            m_approved.clear();
            //: %1: the modem's reason
            emit refused(ticket, tr("The modem did not send the message, so nothing was saved.\n%1").arg(error));
        } else {
            emit accepted(ticket, number, body, path);
            // Said with the screen's confirmation, as an SMS app's launch is.
            emit status(QStringLiteral("SMS_APP_SENT"),
                        tr("Sent through this phone's modem; History shows whether it was delivered."));
            emit opened(ticket);
        }
        emit launchingChanged();
    });
}
