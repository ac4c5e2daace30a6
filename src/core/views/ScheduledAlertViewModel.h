#pragma once

#include "AlertForm.h"
#include "ViewModelBase.h"

#include <QtQml/qqmlregistration.h>

// An alert that runs once or on a schedule from a start date: one stored
// row per device, set or deleted with the form's operation radios.
class ScheduledAlertViewModel : public ViewModelBase
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(AlertForm *form READ form CONSTANT)

public:
    AlertForm *form() const { return m_form; }

    void start() override;
    // btnSendCommand: set or delete, as the operation radios say.
    Q_INVOKABLE void send();
    // Reads the stored alert and fills the form from its first row.
    virtual void load() = 0;

    virtual QString setCommand() const = 0;
    virtual QString deleteCommand() const = 0;

protected:
    // The subclass hands the form its setCommand once it is built.
    explicit ScheduledAlertViewModel(QObject *parent);

    // The screen's own check of a set, after the dialling sequence.
    virtual QString screenCheck() const { return {}; }
    virtual void storeSet(UtilDB &db, UtilDB::ResultFn ok, UtilDB::ErrorFn err) = 0;
    virtual void storeDelete(UtilDB &db, UtilDB::ResultFn ok, UtilDB::ErrorFn err) = 0;

    // Fills the form from a stored row; on opening, long texts are cut
    // with a note (after a send the form already shows what was typed).
    // A RecurringAlertRow or PaygBalanceAlertRow; message when the row has one.
    template<typename Row>
    void fillForm(const Row &row, const QString *message)
    {
        m_form->fillSchedule(row.startDate, row.startTime, row.months, row.days);
        m_form->fillFromRow(row, message, row.dailyQuota, [this](const QString &text, const QString &caption) {
            return loaded(text, caption);
        });
        showCutNotes();
    }
    QString loaded(const QString &text, const QString &caption);
    // The current device's row with the form's schedule, recipients and quota.
    template<typename Row>
    Row storedForm() const
    {
        Row row = deviceRow<Row>();
        static_cast<AlertRecipients &>(row) = m_form->storedRecipients();
        row.startDate = m_form->storedStartDate();
        row.startTime = m_form->storedStartTime();
        row.months = m_form->storedMonths();
        row.days = m_form->storedDays();
        row.dailyQuota = m_form->storedQuota();
        return row;
    }

    AlertForm *m_form;

private:
    bool m_opening = false;
};
