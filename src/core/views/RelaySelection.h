#pragma once

#include "Relays.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// The relay-action lists (listRelay1..), the relays' names beside them
// (lblRelay1..) and the time-profile boxes (chk1..3) that several forms
// share. Indexes are positions in the relay-action list; -1 is no selection.
class RelaySelection : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int relay1 READ relay1 WRITE setRelay1 NOTIFY changed)
    Q_PROPERTY(int relay2 READ relay2 WRITE setRelay2 NOTIFY changed)
    Q_PROPERTY(int relay3 READ relay3 WRITE setRelay3 NOTIFY changed)
    Q_PROPERTY(bool chk1 READ chk1 WRITE setChk1 NOTIFY changed)
    Q_PROPERTY(bool chk2 READ chk2 WRITE setChk2 NOTIFY changed)
    Q_PROPERTY(bool chk3 READ chk3 WRITE setChk3 NOTIFY changed)
    // The selected action index of each relay, relay 1 first.
    Q_PROPERTY(QList<int> actions READ actions NOTIFY changed)
    Q_PROPERTY(QStringList relayNames READ relayNames NOTIFY relayNamesChanged)

public:
    explicit RelaySelection(QObject *parent = nullptr);

    int relay1() const { return m_relay[0]; }
    int relay2() const { return m_relay[1]; }
    int relay3() const { return m_relay[2]; }
    int relay(int k) const { return m_relay[k - 1]; }
    bool chk1() const { return m_chk[0]; }
    bool chk2() const { return m_chk[1]; }
    bool chk3() const { return m_chk[2]; }
    bool chk(int k) const { return m_chk[k - 1]; }
    QList<int> actions() const;
    QStringList relayNames() const { return m_names; }

    void setRelay1(int v) { setRelay(1, v); }
    void setRelay2(int v) { setRelay(2, v); }
    void setRelay3(int v) { setRelay(3, v); }
    Q_INVOKABLE void setRelay(int k, int index);
    void setChk1(bool v) { setChk(1, v); }
    void setChk2(bool v) { setChk(2, v); }
    void setChk3(bool v) { setChk(3, v); }
    void setChk(int k, bool ticked);
    void setRelayNames(const QStringList &names);

    // The word sent and stored for relay k ("no action" at index 0).
    QString word(int k) const;
    // Selects the entries whose words equal the stored words of a row's
    // relay1.. columns.
    void setFromWords(const QStringList &words);
    void setFromWords(const QString &w1, const QString &w2, const QString &w3)
    {
        setFromWords(QStringList{w1, w2, w3});
    }
    // A row with relay1..relay3 (PinCodeRow, AuthorisedRow).
    template<typename Row>
    void setFromRow(const Row &row)
    {
        setFromWords(row.relay1, row.relay2, row.relay3);
    }

    QString relayClause() const;
    QString periodsClause() const;

    // Each relay back to its default action; the boxes keep their ticks.
    void resetActions();
    // Default actions and no box ticked.
    Q_INVOKABLE void reset();

signals:
    void changed();
    void relayNamesChanged();

private:
    int m_relay[Relays::kCount];
    bool m_chk[3] = {false, false, false};
    QStringList m_names;
};
