#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// One number of a call button's dialling sequence: the number dialled, who
// answers there, the ring count and the three time-profile boxes.
class CallButtonSlot : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString number READ number WRITE setNumber NOTIFY changed)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY changed)
    Q_PROPERTY(QString rings READ rings WRITE setRings NOTIFY changed)
    Q_PROPERTY(bool period1 READ period1 WRITE setPeriod1 NOTIFY changed)
    Q_PROPERTY(bool period2 READ period2 WRITE setPeriod2 NOTIFY changed)
    Q_PROPERTY(bool period3 READ period3 WRITE setPeriod3 NOTIFY changed)

public:
    static constexpr const char *kDefaultRings = "20";

    explicit CallButtonSlot(QObject *parent = nullptr);

    QString number() const { return m_number; }
    QString name() const { return m_name; }
    QString rings() const { return m_rings; }
    bool period1() const { return m_period[0]; }
    bool period2() const { return m_period[1]; }
    bool period3() const { return m_period[2]; }
    bool period(int k) const { return m_period[k - 1]; }

    void setNumber(const QString &v);
    void setName(const QString &v);
    void setRings(const QString &v);
    void setPeriod1(bool v) { setPeriod(1, v); }
    void setPeriod2(bool v) { setPeriod(2, v); }
    void setPeriod3(bool v) { setPeriod(3, v); }
    Q_INVOKABLE void setPeriod(int k, bool ticked);

    bool filled() const { return !m_number.isEmpty(); }
    // The number as dialled, separators dropped; the typed text when refused.
    QString sentNumber() const;
    // Why the typed number can not be sent, naming the field; empty when it can.
    QString numberError(const QString &field) const;
    // The ring count read as a number and cut to a whole number is at least 1.
    bool ringsValid() const;

    // Empty number and name, "20" rings, no box ticked.
    void clear();
    // " dial " number " ring " rings, then the periods clause.
    QString clause() const;

signals:
    void changed();

private:
    QString m_number;
    QString m_name;
    QString m_rings = QString::fromLatin1(kDefaultRings);
    bool m_period[3] = {false, false, false};
};
