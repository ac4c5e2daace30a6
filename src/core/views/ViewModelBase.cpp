#include "ViewModelBase.h"

#include "com/sms/ane/SmsAne.h"
#include "commands/Commands.h"
#include "utils/Variables.h"

ViewModelBase::ViewModelBase(QObject *parent) : QObject(parent) {}

ViewModelBase::~ViewModelBase() = default;

QStringList ViewModelBase::relayActionLabels() const
{
    QStringList labels;
    for (const auto &action : Commands::relayActions())
        labels << action.label;
    return labels;
}

void ViewModelBase::setState(const QString &state)
{
    if (m_state == state)
        return;
    m_state = state;
    emit stateChanged();
}

void ViewModelBase::setMsgText(const QString &text)
{
    if (m_msgText == text)
        return;
    m_msgText = text;
    emit msgTextChanged();
}

void ViewModelBase::showMessage(const QString &text)
{
    setMsgText(text);
    emit calloutMessage();
}

void ViewModelBase::showAdvert(const QString &text)
{
    setMsgText(text);
    emit calloutMessageAdvert();
}

void ViewModelBase::openStore()
{
    m_db = std::make_unique<UtilDB>();
    if (!m_db->openError().isEmpty())
        showAdvert(m_db->openError());
}

UtilDB::ErrorFn ViewModelBase::storeError()
{
    m_lastStoreOk = true;
    return [this](const StoreError &error) {
        m_lastStoreOk = false;
        showAdvert(error.detail);
    };
}

QString ViewModelBase::deviceId()
{
    return QString::number(Variables::getInstance()->device_id());
}

QStringList ViewModelBase::readRelayNames(bool copyToVariables)
{
    QStringList names = {QStringLiteral("Relay 1"), QStringLiteral("Relay 2"),
                         QStringLiteral("Relay 3")};
    if (!m_db)
        return names;
    m_db->getRelays(deviceId(), [&](const StatementResult &result) {
        for (int i = 0; i < 3 && i < result.rows.size(); ++i)
            names[i] = result.rows[i].value(QStringLiteral("name")).toString();
        if (copyToVariables && !result.rows.isEmpty()) {
            for (int i = 0; i < 3; ++i)
                Variables::getInstance()->setRelayName(i + 1, names[i]);
        }
    });
    return names;
}

bool ViewModelBase::confirm(const Command &command)
{
    if (command.validate) {
        const QString failure = command.validate();
        if (!failure.isEmpty()) {
            showAdvert(failure);
            return false;
        }
    }
    if (command.limitReached && command.limitReached()) {
        emit calloutMemoryAdvert();
        return false;
    }
    const QString text = command.compose();
    SmsAne::getInstance()->openSMS(Variables::getInstance()->phone(), text);

    if (command.store) {
        if (!m_db)
            openStore();
        bool stored = false;
        UtilDB::ErrorFn onError = storeError();
        command.store(*m_db, [&](const StatementResult &result) {
            stored = true;
            if (result.rowsAffected < 1)
                return;
            if (command.reload)
                command.reload();
            if (!command.confirmation.isEmpty())
                showMessage(command.confirmation);
        }, onError);
        // A failed write keeps the form as typed so nothing is lost.
        if (!stored)
            return true;
    }
    if (command.reset)
        command.reset();
    return true;
}
