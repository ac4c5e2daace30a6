/*
 * Composes, loads and stores alert 5, whose whole content, message included, lives in the
 * inherited m_form. load() copies the first stored row into the form, setCommand() turns the form
 * into the command text, and storeSet() writes the same form to the store. The rows last read are
 * kept in m_rows, where other code can tell from an empty list that no alert is stored.
 */
#include "RecurringAlertsViewModel.h"

#include "commands/Commands.h"
#include "utils/Variables.h"

RecurringAlertsViewModel::RecurringAlertsViewModel(QObject *parent)
    : ScheduledAlertViewModel(parent)
{
    // Lets the form obtain the full command text, whose head and serial it does not know.
    m_form->setComposer([this] { return setCommand(); });
}

QVariantList RecurringAlertsViewModel::arrayRecurringAlerts() const
{
    return toVariantList(m_rows);
}

void RecurringAlertsViewModel::load()
{
    if (!db())
        return;
    db()->getRecurringAlerts(deviceId(), [this](const StatementResult &result) {
        // Assigned and announced even when empty, so views drop a deleted alert; the form is then
        // left as it was.
        m_rows = result.rows;
        emit rowsChanged();
        if (m_rows.isEmpty())
            return;
        fillForm(m_rows.first());
    });
}

QString RecurringAlertsViewModel::setCommand() const
{
    // A single alert takes the "once" head and leaves the interval out; a repeating one carries
    // the interval inside the head, so the parts that follow are the same for both.
    const QString head = m_form->isSingle() ? QStringLiteral(" alert 5 once ")
                                            : QStringLiteral(" alert 5 recur every") + m_form->intervalPart();
    return Commands::commandText(Variables::getInstance()->serial(),
                                 {head, m_form->startPart(), m_form->recipientsClause(),
                                  m_form->quotaClause(), m_form->messageClause()});
}

QString RecurringAlertsViewModel::deleteCommand() const
{
    return Commands::commandText(Variables::getInstance()->serial(),
                                 {QStringLiteral(" delete alert 5")});
}

void RecurringAlertsViewModel::storeSet(UtilDB &db, UtilDB::ResultFn ok, UtilDB::ErrorFn err)
{
    const AlertForm::Recipients r = m_form->storedRecipients();
    db.insertRecurringAlerts(deviceId(), m_form->storedStartDate(), m_form->storedStartTime(),
                             m_form->storedMonths(), m_form->storedDays(), r.phone1, r.name1,
                             r.phone2, r.name2, r.phone3, r.name3, m_form->storedMessage(),
                             m_form->storedQuota(), std::move(ok), std::move(err));
}

void RecurringAlertsViewModel::storeDelete(UtilDB &db, UtilDB::ResultFn ok, UtilDB::ErrorFn err)
{
    db.deleteRecurringAlerts(deviceId(), std::move(ok), std::move(err));
}
