#pragma once

#include "AlertForm.h"
#include "ViewModelBase.h"

#include <QVariantList>

// Alert 5: a message sent once, or every so many months or days, from a
// start date and time.
class RecurringAlertsViewModel : public ViewModelBase
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AlertForm *form READ form CONSTANT)
    Q_PROPERTY(QVariantList arrayRecurringAlerts READ arrayRecurringAlerts NOTIFY rowsChanged)

public:
    explicit RecurringAlertsViewModel(QObject *parent = nullptr);

    QString helpTopic() const override { return QStringLiteral("RecurringAlerts"); }

    AlertForm *form() const { return m_form; }
    QVariantList arrayRecurringAlerts() const;

    void start() override;
    Q_INVOKABLE void send();
    // Reads the stored alert and fills the form from its first row.
    void load();

    QString setCommand() const;
    QString deleteCommand() const;

signals:
    void rowsChanged();

private:
    AlertForm *m_form;
    QList<StoreRow> m_rows;
};
