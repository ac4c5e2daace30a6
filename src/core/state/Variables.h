/*
 * Exposes one shared object as notifying properties, so that QML bindings and C++ code see the
 * same values. C++ reaches it through getInstance(), the QML engine through create(), and both
 * return the same pointer. QML can write the properties except connection, which has no WRITE
 * accessor and is set from C++ alone.
 */
#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// The current device, its relay names and the app-wide store connection.
class Variables : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(qint64 device_id READ device_id WRITE setDevice_id NOTIFY device_idChanged)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QString serial READ serial WRITE setSerial NOTIFY serialChanged)
    Q_PROPERTY(QString phone READ phone WRITE setPhone NOTIFY phoneChanged)
    Q_PROPERTY(int sms READ sms WRITE setSms NOTIFY smsChanged)
    Q_PROPERTY(QString relay1 READ relay1 WRITE setRelay1 NOTIFY relay1Changed)
    Q_PROPERTY(QString relay2 READ relay2 WRITE setRelay2 NOTIFY relay2Changed)
    Q_PROPERTY(QString relay3 READ relay3 WRITE setRelay3 NOTIFY relay3Changed)
    Q_PROPERTY(QString connection READ connection NOTIFY connectionChanged)

public:
    static Variables *getInstance();
    // A QML singleton with a static create() of this signature is obtained through it, which is
    // what allows the constructor to be private.
    static Variables *create(QQmlEngine *, QJSEngine *);

    qint64 device_id() const { return m_device_id; }
    QString name() const { return m_name; }
    QString serial() const { return m_serial; }
    QString phone() const { return m_phone; }
    int sms() const { return m_sms; }
    // "Relay 1" to "Relay 3", in the user's language: the names a new device starts with.
    static QString defaultRelayName(int relay);

    QString relay1() const { return m_relay1; }
    QString relay2() const { return m_relay2; }
    QString relay3() const { return m_relay3; }
    // Name of the QSqlDatabase connection every statement runs on.
    QString connection() const { return m_connection; }

    void setDevice_id(qint64 v);
    void setName(const QString &v);
    void setSerial(const QString &v);
    void setPhone(const QString &v);
    void setSms(int v);
    void setRelay1(const QString &v);
    void setRelay2(const QString &v);
    void setRelay3(const QString &v);
    // Not a property writer: QML can read the connection name but not replace it.
    void setConnection(const QString &v);

    // Access by number for code that has a relay index of 1 to 3 instead of a property name.
    QString relayName(int relay) const;
    void setRelayName(int relay, const QString &name);

    // Back to the values of a first start (used by tests).
    void reset();

signals:
    void device_idChanged();
    void nameChanged();
    void serialChanged();
    void phoneChanged();
    void smsChanged();
    void relay1Changed();
    void relay2Changed();
    void relay3Changed();
    void connectionChanged();

private:
    // Private, so that getInstance() remains the only way to make one.
    Variables() = default;

    // 0 until a device is set, and again after reset().
    qint64 m_device_id = 0;
    QString m_name;
    QString m_serial;
    QString m_phone;
    // reset() repeats this starting value; change both together.
    int m_sms = 1;
    // Translated once, when the object is constructed. A language installed later does not alter
    // the stored names, so install it before the first getInstance().
    QString m_relay1 = defaultRelayName(1);
    QString m_relay2 = defaultRelayName(2);
    QString m_relay3 = defaultRelayName(3);
    QString m_connection;
};
