#pragma once

#include "ScheduledAlertViewModel.h"

#include <QVariantList>

// Alert 5: a message sent once, or every so many months or days, from a
// start date and time.
class RecurringAlertsViewModel : public ScheduledAlertViewModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList arrayRecurringAlerts READ arrayRecurringAlerts NOTIFY rowsChanged)

public:
    explicit RecurringAlertsViewModel(QObject *parent = nullptr);

    QString helpTopic() const override { return QStringLiteral("RecurringAlerts"); }

    QVariantList arrayRecurringAlerts() const;

    void load() override;

    QString setCommand() const override;
    QString deleteCommand() const override;

signals:
    void rowsChanged();

protected:
    void storeSet(UtilDB &db, UtilDB::ResultFn ok, UtilDB::ErrorFn err) override;
    void storeDelete(UtilDB &db, UtilDB::ResultFn ok, UtilDB::ErrorFn err) override;

private:
    QList<StoreRow> m_rows;
};
