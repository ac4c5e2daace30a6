/*
 * Rebuilds the commands for everything stored for the current device, so they can be sent again
 * one by one, if wanted to another serial. compose() drives the other screens' view models and
 * collects their texts in a fixed order. m_position points at the next command, and m_status runs
 * parallel to m_items with one word for each. send() and skip() move on through advance(), while
 * setPosition() rebuilds the statuses from scratch. start() composes first and then lets resume()
 * find the place where an earlier run stopped.
 */
#include "ReplacementViewModel.h"

#include "AuthorisedIncomingCallsViewModel.h"
#include "AuxTriggeredAlertsViewModel.h"
#include "ChangePinsViewModel.h"
#include "ChangeTelephoneViewModel.h"
#include "HistoryViewModel.h"
#include "PaygBalanceAlertsViewModel.h"
#include "RecurringAlertsViewModel.h"
#include "SettingsViewModel.h"
#include "TimeProfilesViewModel.h"
#include "TradeButtonViewModel.h"
#include "utils/Variables.h"

#include <QSet>

namespace {

// resume() looks up the last sent text under this name, so it has to match the name this screen's
// texts are recorded with.
const QString kScreen = QStringLiteral("ReplacementView");

// The screens compose with the app-wide serial: lend them the new one.
class SerialOverride
{
public:
    // The old serial is saved before it is replaced. An empty serial means the device's own, and
    // nothing is overridden.
    explicit SerialOverride(const QString &serial)
        : m_saved(Variables::getInstance()->serial())
    {
        if (!serial.isEmpty())
            Variables::getInstance()->setSerial(serial);
    }
    // Restoring in the destructor covers every way out of the scope.
    ~SerialOverride() { Variables::getInstance()->setSerial(m_saved); }

private:
    const QString m_saved;
};

// Takes the store read as a member pointer. The answer is read right after the call, so the
// callback must have run by then; if it is not called, the result is false.
bool hasRows(void (UtilDB::*read)(const QString &, UtilDB::ResultFn, UtilDB::ErrorFn), UtilDB &db)
{
    bool any = false;
    (db.*read)(ViewModelBase::deviceId(), [&any](const StatementResult &r) { any = !r.rows.isEmpty(); },
               {});
    return any;
}

} // namespace

ReplacementViewModel::ReplacementViewModel(QObject *parent) : ViewModelBase(parent) {}

QList<ReplacementViewModel::Item> ReplacementViewModel::compose(const QString &serial)
{
    // Has to live until the last text is composed, since the view models below read the serial
    // from Variables.
    SerialOverride lend(serial);
    QList<Item> out;
    UtilDB db;
    const QString device = deviceId();

    {
        SettingsViewModel vm;
        vm.start();
        // The screen lists relays whether or not they have settings, so the stored relay numbers
        // are collected first and only those relays give a command.
        QSet<QString> stored;
        db.getSettings(device, [&stored](const StatementResult &r) {
            for (const StoreRow &row : r.rows)
                stored.insert(row.value(QStringLiteral("relay")).toString());
        });
        for (int i = 0; i < vm.relays().size(); ++i) {
            vm.pickRelay(i);
            if (stored.contains(vm.selectedRelayNumber()))
                out.append({vm.screenName(), vm.command()});
        }
    }
    {
        TimeProfilesViewModel vm;
        vm.start();
        QSet<int> stored;
        for (const StoreRow &row : vm.rows())
            stored.insert(row.value(QStringLiteral("num")).toInt());
        // Walks the profile numbers, not the rows, so the commands come out in ascending order and
        // once per profile. Profile p is entry p - 1 in the picker.
        for (int p = 1; p <= TimeProfilesViewModel::kProfiles; ++p) {
            if (!stored.contains(p))
                continue;
            vm.pickProfile(p - 1);
            out.append({vm.screenName(), vm.setCommandText()});
        }
    }
    {
        AuthorisedIncomingCallsViewModel vm;
        vm.start();
        // Each entry is selected in turn because the command text is composed from the current
        // selection.
        for (int i = 0; i < vm.authoriseds()->count(); ++i) {
            vm.selectEntry(i);
            out.append({vm.screenName(), vm.commandText()});
        }
    }
    {
        ChangePinsViewModel vm;
        vm.start();
        for (int i = 0; i < vm.pinCodes()->count(); ++i) {
            vm.selectCode(i);
            out.append({vm.screenName(), vm.commandText()});
        }
    }
    {
        ChangeTelephoneViewModel vm;
        vm.start();
        for (int b = 1; b <= CallButtonNames::kButtons; ++b) {
            bool stored = false;
            // The flag is declared inside the loop, so one button's result cannot carry over to
            // the next, and it is read as soon as the call returns.
            db.getCallButton(device, QString::number(b),
                             [&stored](const StatementResult &r) { stored = !r.rows.isEmpty(); });
            if (!stored)
                continue;
            vm.pickEntry(b - 1);
            out.append({vm.screenName(), vm.setCommandText()});
        }
    }
    // Checked before the view model is built, so a device without a stored trade button gives no
    // command made of form defaults.
    if (hasRows(&UtilDB::getTradeButton, db)) {
        TradeButtonViewModel vm;
        vm.start();
        out.append({vm.screenName(), vm.setCommand()});
    }
    {
        AuxTriggeredAlertsViewModel vm;
        vm.start();
        QSet<int> stored;
        for (const StoreRow &row : vm.rows())
            stored.insert(row.value(QStringLiteral("alert")).toInt());
        // An input the serial does not have cannot take its alert.
        for (int n = 1; n <= vm.inputLabels().size(); ++n) {
            if (!stored.contains(n))
                continue;
            vm.pickInput(n - 1);
            out.append({vm.screenName(), vm.setCommand()});
        }
    }
    {
        RecurringAlertsViewModel vm;
        vm.start();
        // The rows loaded by start() decide: with none, the form would hold only its initial
        // values.
        if (!vm.arrayRecurringAlerts().isEmpty())
            out.append({vm.screenName(), vm.setCommand()});
    }
    {
        PaygBalanceAlertsViewModel vm;
        vm.start();
        if (!vm.arrayPaygBalanceAlerts().isEmpty())
            out.append({vm.screenName(), vm.setCommand()});
    }
    return out;
}

QVariantList ReplacementViewModel::items() const
{
    QVariantList list;
    for (int i = 0; i < m_items.size(); ++i) {
        // Commands still to come after the next one have a null status, which QML sees as an empty
        // text.
        list << QVariantMap{{QStringLiteral("text"), m_items[i].text},
                            {QStringLiteral("caption"), HistoryViewModel::captionOf(m_items[i].screen)},
                            {QStringLiteral("status"), m_status.value(i)}};
    }
    return list;
}

QString ReplacementViewModel::countText() const
{
    if (m_items.isEmpty())
        return QStringLiteral("Nothing is stored for this device yet");
    return m_items.size() == 1 ? QStringLiteral("1 command")
                               : QStringLiteral("%1 commands").arg(m_items.size());
}

QString ReplacementViewModel::progressText() const
{
    if (m_items.isEmpty())
        return {};
    // With 5 commands, position 0 reads "1 of 5" and position 5 "All 5 done". Skipped commands
    // count as done here.
    if (m_position >= m_items.size())
        return QStringLiteral("All %1 done").arg(m_items.size());
    return QStringLiteral("%1 of %2").arg(m_position + 1).arg(m_items.size());
}

QString ReplacementViewModel::serial() const
{
    return m_newSerial.isEmpty() ? Variables::getInstance()->serial() : m_newSerial;
}

// The comparison uses the trimmed text, so added spaces alone do not recompose. A real change
// rebuilds every command, as each one contains the serial, and goes back to the first.
void ReplacementViewModel::setNewSerial(const QString &serial)
{
    const QString trimmed = serial.trimmed();
    if (!serialEditable() || trimmed == m_newSerial)
        return;
    m_newSerial = trimmed;
    emit newSerialChanged();
    recompose();
}

void ReplacementViewModel::recompose()
{
    m_items = compose(m_newSerial);
    setPosition(0);
}

void ReplacementViewModel::setPosition(int position)
{
    // The size itself is a valid position and means that no command is left.
    m_position = qBound(0, position, int(m_items.size()));
    m_status = QList<QString>(m_items.size());
    // Everything before the position becomes "done", so the difference between "sent" and
    // "skipped" is not kept across a call.
    for (int i = 0; i < m_position; ++i)
        m_status[i] = QStringLiteral("done");
    if (m_position < m_items.size())
        m_status[m_position] = QStringLiteral("next");
    updateState();
    emit itemsChanged();
}

// Needs m_position below the number of items, which send() and skip() check before they call it.
// Earlier statuses stay as they are.
void ReplacementViewModel::advance(const QString &status)
{
    m_status[m_position] = status;
    ++m_position;
    if (m_position < m_items.size())
        m_status[m_position] = QStringLiteral("next");
    updateState();
    emit itemsChanged();
}

void ReplacementViewModel::updateState()
{
    // The empty list is tested first, because position 0 would otherwise count as past the end and
    // read as "Done". "Review" lasts only while nothing has been handed off or skipped.
    if (m_items.isEmpty())
        setState(QStringLiteral("Empty"));
    else if (m_position >= m_items.size())
        setState(QStringLiteral("Done"));
    else if (m_position == 0 && !m_handedOff)
        setState(QStringLiteral("Review"));
    else
        setState(QStringLiteral("Sending"));
}

void ReplacementViewModel::start()
{
    openStore();
    m_items = compose(m_newSerial);
    resume();
}

void ReplacementViewModel::resume()
{
    QString last;
    store()->getSmsSentPage(Variables::getInstance()->device_id(), 0, 1, {}, kScreen,
                            [&last](const StatementResult &r) {
                                if (!r.rows.isEmpty())
                                    last = r.rows.first().value(QStringLiteral("sms")).toString();
                            });
    // Nothing was sent from this screen for the device, so the run starts at the first command.
    if (last.isEmpty()) {
        setPosition(0);
        return;
    }
    // The last text handed off names the serial the run was for: the
    // command after the serial tells which prefix that is.
    const QString deviceSerial = Variables::getInstance()->serial();
    int best = -1;
    for (int i = 0; i < m_items.size(); ++i) {
        const QString tail = m_items[i].text.mid(deviceSerial.size());
        // Compares only what follows the serial, so a text sent to another serial can still match.
        // The longest match wins, because a short command could also be the ending of a longer
        // one.
        if (last.endsWith(tail) && (best < 0 || tail.size() > m_items[best].text.size() - deviceSerial.size()))
            best = i;
    }
    if (best >= 0) {
        // What precedes the matched tail is the serial of that run. With device serial "1111",
        // item "1111 abc" and last text "2222 abc", the tail is 4 characters long, and 8 - 4
        // leaves "2222".
        const QString runSerial =
            last.left(last.size() - (m_items[best].text.size() - deviceSerial.size()));
        // An empty m_newSerial stands for the device's own serial, so a run for that serial is
        // stored as empty.
        const QString wanted = runSerial == deviceSerial ? QString() : runSerial;
        if (wanted != m_newSerial) {
            m_newSerial = wanted;
            emit newSerialChanged();
            // The search below compares whole texts, so the items must first carry the serial of
            // the earlier run.
            m_items = compose(m_newSerial);
        }
    }
    const int index = m_items.isEmpty() ? -1 : int(std::find_if(m_items.cbegin(), m_items.cend(),
                                                                [&last](const Item &item) {
                                                                    return item.text == last;
                                                                }) - m_items.cbegin());
    // When no text matches, the index equals the size, or is -1 for an empty list; both mean there
    // is nothing to resume, for instance because the stored data changed since.
    m_handedOff = index >= 0 && index < m_items.size();
    // Continues after the command last handed off: a match at index 2 makes index 3 the next one.
    setPosition(m_handedOff ? index + 1 : 0);
}

bool ReplacementViewModel::send()
{
    if (m_position >= m_items.size())
        return false;
    // The index is captured by value, so the composer keeps naming this command even if m_position
    // moves later.
    const int index = m_position;
    Command c;
    c.compose = [this, index] { return m_items[index].text; };
    // A refused confirmation leaves position and status untouched, so the same command can be
    // tried again.
    if (!confirm(c))
        return false;
    m_handedOff = true;
    advance(QStringLiteral("sent"));
    return true;
}

void ReplacementViewModel::skip()
{
    if (m_position >= m_items.size())
        return;
    // Leaves m_handedOff alone, since nothing was sent. resume() goes by the last sent text, so
    // skips made after it are offered again.
    advance(QStringLiteral("skipped"));
}

void ReplacementViewModel::stop()
{
    emit popRequested();
}

void ReplacementViewModel::restart()
{
    // Cleared before setPosition(), which derives the state: position 0 with the flag still set
    // would give "Sending" instead of "Review". The items and the new serial are kept.
    m_handedOff = false;
    setPosition(0);
}
