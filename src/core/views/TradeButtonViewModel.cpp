/*
 * Shows and sends the device's single trade-button setting: an action index and a period box per
 * relay. start() opens the store before it reads the relay names and the stored row, since both
 * come from there. send() builds a set or delete Command, as m_commandSet says, and passes it to
 * confirm(), with load() as the step that shows the stored result.
 */
#include "TradeButtonViewModel.h"

#include "commands/Commands.h"
#include "state/Variables.h"

namespace {
// Loops over relays 1 to Relays::kCount use index k - 1 here, so kCount must not exceed these
// three entries.
QString TradeButtonRow::*const kRelayColumns[] = {&TradeButtonRow::relay1, &TradeButtonRow::relay2,
                                                  &TradeButtonRow::relay3};
QString TradeButtonRow::*const kProfileColumns[] = {
    &TradeButtonRow::profile1, &TradeButtonRow::profile2, &TradeButtonRow::profile3,
    &TradeButtonRow::profile4, &TradeButtonRow::profile5, &TradeButtonRow::profile6,
    &TradeButtonRow::profile7, &TradeButtonRow::profile8, &TradeButtonRow::profile9};
} // namespace

TradeButtonViewModel::TradeButtonViewModel(QObject *parent) : ViewModelBase(parent) {}

void TradeButtonViewModel::setCommandSet(bool set)
{
    if (m_commandSet == set)
        return;
    m_commandSet = set;
    emit commandSetChanged();
}

void TradeButtonViewModel::start()
{
    openStore();
    m_relays.setRelayNames(readRelayNames(true));
    load();
}

void TradeButtonViewModel::load()
{
    if (!db())
        return;
    // With no stored row, for instance after a delete, the form keeps its current choices.
    const std::optional<TradeButtonRow> row = db()->find(deviceRow<TradeButtonRow>());
    if (!row)
        return;
    const int actions = Commands::relayActions().size();
    for (int k = 1; k <= Relays::kCount; ++k) {
        bool ok = false;
        int index = (*row.*kRelayColumns[k - 1]).toInt(&ok);
        // Text that is no number, or an index outside -1 to actions - 1, becomes -1, so a bad
        // stored value cannot select an action that does not exist.
        if (!ok || index < -1 || index >= actions)
            index = -1;
        m_relays.setRelay(k, index);
        m_relays.setChk(k, (*row.*kProfileColumns[k - 1]).toInt() == 1);
    }
}

QString TradeButtonViewModel::setCommand() const
{
    // Here the periods clause comes before the relay clause.
    return Commands::commandText(Variables::getInstance()->serial(),
                                 {QStringLiteral(" trade "), m_relays.periodsClause(),
                                  m_relays.relayClause()});
}

QString TradeButtonViewModel::deleteCommand() const
{
    return Commands::commandText(Variables::getInstance()->serial(),
                                 {QStringLiteral(" delete trade ")});
}

void TradeButtonViewModel::send()
{
    Command command;
    if (m_commandSet) {
        command.compose = [this] { return setCommand(); };
        command.store = [this](UtilDB &db, UtilDB::ResultFn ok, UtilDB::ErrorFn err) {
            TradeButtonRow row = deviceRow<TradeButtonRow>();
            // All nine profile columns get a value; those past the relay count stay "0", and the
            // loop below fills the first ones from the relay boxes.
            for (int p = 0; p < 9; ++p)
                row.*kProfileColumns[p] = QStringLiteral("0");
            for (int k = 1; k <= Relays::kCount; ++k) {
                row.*kRelayColumns[k - 1] = QString::number(m_relays.relay(k));
                row.*kProfileColumns[k - 1] = m_relays.chk(k) ? QStringLiteral("1") : QStringLiteral("0");
            }
            db.insert(row, std::move(ok), std::move(err));
        };
    } else {
        command.compose = [this] { return deleteCommand(); };
        command.store = [this](UtilDB &db, UtilDB::ResultFn ok, UtilDB::ErrorFn err) {
            db.remove(deviceRow<TradeButtonRow>(), std::move(ok), std::move(err));
        };
    }
    command.reload = [this] { load(); };
    confirm(command);
}
