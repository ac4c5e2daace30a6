#pragma once

#include "ScheduledAlertViewModel.h"

#include <QStringList>
#include <QVariantList>

// Alert 6: the prepaid balance enquiry the device runs once or on a
// schedule, with the network list that fills the usual command and number.
class PaygBalanceAlertsViewModel : public ScheduledAlertViewModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList networkLabels READ networkLabels CONSTANT)
    Q_PROPERTY(int networkIndex READ networkIndex NOTIFY balanceChanged)
    Q_PROPERTY(QString balanceCommand READ balanceCommand WRITE setBalanceCommand NOTIFY balanceChanged)
    Q_PROPERTY(QString balanceNumber READ balanceNumber WRITE setBalanceNumber NOTIFY balanceChanged)
    Q_PROPERTY(QString balanceName READ balanceName WRITE setBalanceName NOTIFY balanceChanged)
    // False when the command goes to the network as a code and the number is
    // not sent.
    Q_PROPERTY(bool balanceNumberSent READ balanceNumberSent NOTIFY balanceChanged)
    Q_PROPERTY(QVariantList arrayPaygBalanceAlerts READ arrayPaygBalanceAlerts NOTIFY rowsChanged)

public:
    struct Network
    {
        int id;
        QString label;
        QString command;
        QString number;
    };
    static const QList<Network> &networks();

    explicit PaygBalanceAlertsViewModel(QObject *parent = nullptr);

    QString helpTopic() const override { return QStringLiteral("PaygBalanceAlerts"); }

    QStringList networkLabels() const;
    int networkIndex() const { return m_networkIndex; }
    QString balanceCommand() const { return m_balanceCommand; }
    QString balanceNumber() const { return m_balanceNumber; }
    QString balanceName() const { return m_balanceName; }
    bool balanceNumberSent() const;
    // The balance number as it is sent and stored: cleaned, or as typed
    // while it is refused.
    QString sentBalanceNumber() const;
    QVariantList arrayPaygBalanceAlerts() const;

    void setBalanceCommand(const QString &v);
    void setBalanceNumber(const QString &v);
    void setBalanceName(const QString &v);

    // A pick in listNetworks: overwrites the balance command and number.
    Q_INVOKABLE void pickNetwork(int index);
    void load() override;

    // " msg " + the balance command, and "/" + the number unless the command
    // starts with "#" or "*".
    static QString balanceMessageClause(const QString &command, const QString &number);
    // A command that starts with "#" or "*" is a network code: no number.
    static bool sendsNumber(const QString &command);

    QString setCommand() const override;
    QString deleteCommand() const override;

signals:
    void balanceChanged();
    void rowsChanged();

protected:
    QString screenCheck() const override;
    void storeSet(UtilDB &db, UtilDB::ResultFn ok, UtilDB::ErrorFn err) override;
    void storeDelete(UtilDB &db, UtilDB::ResultFn ok, UtilDB::ErrorFn err) override;

private:
    void setBalanceField(QString &field, const QString &value);

    int m_networkIndex = -1;
    QString m_balanceCommand;
    QString m_balanceNumber;
    QString m_balanceName;
    QList<StoreRow> m_rows;
};
