#include "RecurringAlertsViewModel.h"

#include "commands/Commands.h"
#include "state/Variables.h"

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
    db()->get(deviceRow<RecurringAlertRow>(), [this](const StatementResult &result) {
        m_rows = result.rows;
        emit rowsChanged();
        if (m_rows.isEmpty())
            return;
        const auto row = m_rows.first().as<RecurringAlertRow>();
        fillForm(row, &row.message);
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
    RecurringAlertRow row = storedForm<RecurringAlertRow>();
    row.message = m_form->storedMessage();
    db.insert(row, std::move(ok), std::move(err));
}

void RecurringAlertsViewModel::storeDelete(UtilDB &db, UtilDB::ResultFn ok, UtilDB::ErrorFn err)
{
    db.remove(deviceRow<RecurringAlertRow>(), std::move(ok), std::move(err));
}
