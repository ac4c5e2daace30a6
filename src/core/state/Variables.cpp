/*
 * Holds one set of current values for C++ and QML. The setters store a value and emit its signal
 * only when it differs, so repeated writes do not wake bindings. reset() and setRelayName() go
 * through the same setters and therefore notify as well.
 */
#include "Variables.h"

#include <QQmlEngine>

// Created on first use and not deleted here, so the pointer stays usable until the process ends.
Variables *Variables::getInstance()
{
    static Variables *instance = new Variables;
    return instance;
}

Variables *Variables::create(QQmlEngine *, QJSEngine *)
{
    Variables *v = getInstance();
    // C++ keeps ownership, or the engine could delete the object that getInstance() still hands
    // out.
    QQmlEngine::setObjectOwnership(v, QQmlEngine::CppOwnership);
    return v;
}

void Variables::setDevice_id(qint64 v)
{
    if (m_device_id == v)
        return;
    m_device_id = v;
    emit device_idChanged();
}

void Variables::setSms(int v)
{
    if (m_sms == v)
        return;
    m_sms = v;
    emit smsChanged();
}

static bool assign(QString &member, const QString &v)
{
    // QString treats null and empty as equal, so nullness is compared separately: going from null
    // to "" counts as a change.
    if (member == v && member.isNull() == v.isNull())
        return false;
    member = v;
    return true;
}

void Variables::setName(const QString &v) { if (assign(m_name, v)) emit nameChanged(); }
void Variables::setSerial(const QString &v) { if (assign(m_serial, v)) emit serialChanged(); }
void Variables::setPhone(const QString &v) { if (assign(m_phone, v)) emit phoneChanged(); }
void Variables::setRelay1(const QString &v) { if (assign(m_relay1, v)) emit relay1Changed(); }
void Variables::setRelay2(const QString &v) { if (assign(m_relay2, v)) emit relay2Changed(); }
void Variables::setRelay3(const QString &v) { if (assign(m_relay3, v)) emit relay3Changed(); }
void Variables::setConnection(const QString &v) { if (assign(m_connection, v)) emit connectionChanged(); }

QString Variables::relayName(int relay) const
{
    switch (relay) {
    case 1: return m_relay1;
    case 2: return m_relay2;
    case 3: return m_relay3;
    }
    // A number outside 1 to 3 gives a null string; setRelayName() ignores such a number.
    return {};
}

void Variables::setRelayName(int relay, const QString &name)
{
    switch (relay) {
    case 1: setRelay1(name); break;
    case 2: setRelay2(name); break;
    case 3: setRelay3(name); break;
    }
}

void Variables::reset()
{
    // The connection name is not reset, so statements can still find their database.
    setDevice_id(0);
    setName({});
    setSerial({});
    setPhone({});
    setSms(1);
    setRelay1(defaultRelayName(1));
    setRelay2(defaultRelayName(2));
    setRelay3(defaultRelayName(3));
}

QString Variables::defaultRelayName(int relay)
{
    //: The name a relay has until the user renames it; %1 is 1, 2 or 3
    return tr("Relay %1").arg(relay);
}
