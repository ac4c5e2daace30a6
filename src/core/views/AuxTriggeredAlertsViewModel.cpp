/*
 * Edits the alert of one auxiliary input at a time and sends it to the device as a set or delete
 * command. Starting opens the store, requests the rows, builds the input labels from the serial
 * and picks the first input; a pick resets the form and refills it from the cached rows. Sending
 * packs the compose, store and reload steps into a Command for confirm(). Trigger and delay edits
 * refresh the form's length, because both are part of the composed text.
 */
#include "AuxTriggeredAlertsViewModel.h"

#include "commands/Commands.h"
#include "state/Variables.h"

#include <QtGlobal>

AuxTriggeredAlertsViewModel::AuxTriggeredAlertsViewModel(QObject *parent)
    : ViewModelBase(parent),
      m_form(new AlertForm([this](const QString &text) { showAdvert(text); }, this))
{
    // The trigger and delay clauses live here and not in the form, so the form asks this object
    // for the full command text.
    m_form->setComposer([this] { return setCommand(); });
}

QStringList AuxTriggeredAlertsViewModel::triggerLabels() const
{
    // By index: 0 is sent as " trigger closed", 1 as " trigger open".
    return {tr("When normally open contacts go closed"), tr("When normally closed contacts go open")};
}

QVariantList AuxTriggeredAlertsViewModel::arrayAuxInputAlerts() const
{
    return toVariantList(m_rows);
}

void AuxTriggeredAlertsViewModel::setTriggerIndex(int index)
{
    // Any index but 1 counts as 0, so -1 and 2 both select the closed trigger.
    index = index == 1 ? 1 : 0;
    if (m_trigger == index)
        return;
    m_trigger = index;
    emit delayChanged();
    m_form->refreshLength();
}

void AuxTriggeredAlertsViewModel::setHours(int v)
{
    v = qBound(0, v, kMaxHours);
    if (m_hours == v)
        return;
    m_hours = v;
    delayEdited();
}

void AuxTriggeredAlertsViewModel::setMinutes(int v)
{
    v = qBound(0, v, 59);
    if (m_minutes == v)
        return;
    m_minutes = v;
    delayEdited();
}

void AuxTriggeredAlertsViewModel::setSeconds(int v)
{
    v = qBound(0, v, 59);
    if (m_seconds == v)
        return;
    m_seconds = v;
    delayEdited();
}

void AuxTriggeredAlertsViewModel::delayEdited()
{
    // The user now sees and sends what the lists show.
    m_delayNote.clear();
    emit delayChanged();
    m_form->refreshLength();
}

void AuxTriggeredAlertsViewModel::setDelay(qint64 seconds)
{
    // The longest delay is 99:59:59, or 359999 seconds. A stored 400000 is shown as that with a
    // note, while 3725 splits into 1, 2 and 5 without one; a negative delay becomes 0, also with a
    // note.
    const qint64 longest = qint64(kMaxHours) * 3600 + 59 * 60 + 59;
    const qint64 shown = qBound<qint64>(0, seconds, longest);
    m_hours = int(shown / 3600);
    m_minutes = int(shown % 3600 / 60);
    m_seconds = int(shown % 60);
    m_delayNote = shown == seconds
        ? QString()
        : tr("The stored delay of %L1 seconds cannot be shown here; the lists show %L2 seconds, "
             "and that is what will be sent.")
              .arg(seconds)
              .arg(shown);
    emit delayChanged();
    m_form->refreshLength();
}

int AuxTriggeredAlertsViewModel::inputCountForSerial(const QString &serial)
{
    return AlertForm::wholeNumber(serial) >= 820000 ? 4 : 2;
}

void AuxTriggeredAlertsViewModel::start()
{
    openStore();
    // Requested before the pick below, which fills the form from m_rows.
    readRows();
    QStringList labels;
    const int count = inputCountForSerial(Variables::getInstance()->serial());
    for (int n = 1; n <= count; ++n)
        //: Auxiliary input %1 of the device.
        labels << tr("Aux %1").arg(n);
    if (labels != m_inputLabels) {
        m_inputLabels = labels;
        emit inputLabelsChanged();
    }
    pickInput(0);
}

void AuxTriggeredAlertsViewModel::readRows()
{
    if (!db())
        return;
    db()->getAll<AuxInputAlertRow>(deviceId(), [this](const StatementResult &result) {
        m_rows = result.rows;
        emit rowsChanged();
    });
}

void AuxTriggeredAlertsViewModel::pickInput(int index)
{
    // Index 0 passes even while there are no labels.
    if (index < 0 || index >= qMax(1, int(m_inputLabels.size())))
        return;
    // Only the signal depends on a change. Picking the current input again still reloads the form,
    // which start() needs because the index is 0 from the beginning.
    if (m_inputIndex != index) {
        m_inputIndex = index;
        emit inputIndexChanged();
    }
    searchForProfile(index + 1);
}

void AuxTriggeredAlertsViewModel::searchForProfile(int n)
{
    m_form->clear();
    // Defaults come first, so an input without a stored row shows the closed trigger and 10
    // seconds, and nothing remains of the input shown before.
    m_trigger = 0;
    setDelay(kDefaultSeconds);
    for (const AuxInputAlertRow &row : rowsAs<AuxInputAlertRow>(m_rows)) {
        // The loop does not stop at a match: if several rows carry this alert number, the trigger
        // and delay of the last one stand.
        if (row.alert.toInt() != n)
            continue;
        m_form->fillFromRow(row, &row.message, row.dailyQuota, [this](const QString &text, const QString &caption) {
            return shown(text, caption);
        });
        m_trigger = row.trigger.toInt() == 1 ? 1 : 0;
        setDelay(AlertForm::wholeNumber(row.triggerDelay));
    }
    showCutNotes();
    emit delayChanged();
    m_form->refreshLength();
}

QString AuxTriggeredAlertsViewModel::setCommand() const
{
    // Alert and input share one number, and arg() replaces both markers: input index 2 gives "
    // alert 3 aux 3".
    const int n = alertNumber();
    return Commands::commandText(
        Variables::getInstance()->serial(),
        {QStringLiteral(" alert %1 aux %1").arg(n), m_form->recipientsClause(),
         m_trigger == 0 ? QStringLiteral(" trigger closed") : QStringLiteral(" trigger open"),
         QStringLiteral(" delay ") + QString::number(delaySeconds()), m_form->quotaClause(),
         m_form->messageClause()});
}

QString AuxTriggeredAlertsViewModel::deleteCommand() const
{
    return Commands::commandText(Variables::getInstance()->serial(),
                                 {QStringLiteral(" delete alert %1").arg(alertNumber())});
}

void AuxTriggeredAlertsViewModel::send()
{
    if (m_form->setSelected())
        sendSet();
    else
        sendDelete();
}

void AuxTriggeredAlertsViewModel::sendSet()
{
    Command command;
    // The three lists can all stand at 0, which the setters accept, so a zero delay is refused
    // here.
    command.validate = [this] {
        return m_form->checkSet(setCommand(), {}, [this] {
            return delaySeconds() == 0 ? tr("The smallest trigger delay is one second") : QString();
        });
    };
    command.compose = [this] { return setCommand(); };
    command.store = [this](UtilDB &db, UtilDB::ResultFn ok, UtilDB::ErrorFn err) {
        AuxInputAlertRow row = deviceRow<AuxInputAlertRow>();
        // Assigned through the base part, so only the recipient columns are overwritten and the
        // rest stays as deviceRow() made it.
        static_cast<AlertRecipients &>(row) = m_form->storedRecipients();
        // Both columns are needed: searchForProfile() matches on alert, while sendDelete() keys on
        // input.
        row.alert = row.input = QString::number(alertNumber());
        row.trigger = QString::number(m_trigger);
        row.triggerDelay = QString::number(delaySeconds());
        row.message = m_form->storedMessage();
        row.dailyQuota = m_form->storedQuota();
        db.insert(row, std::move(ok), std::move(err));
    };
    command.reload = [this] { readRows(); };
    confirm(command);
}

void AuxTriggeredAlertsViewModel::sendDelete()
{
    Command command;
    command.compose = [this] { return deleteCommand(); };
    command.store = [this](UtilDB &db, UtilDB::ResultFn ok, UtilDB::ErrorFn err) {
        AuxInputAlertRow key = deviceRow<AuxInputAlertRow>();
        key.input = QString::number(alertNumber());
        db.remove(key, std::move(ok), std::move(err));
    };
    command.reload = [this] { readRows(); };
    confirm(command);
}
