/*
 * Turns the relay choices in m_relays into a set or delete command for the current device's trade
 * button, and shows the stored setting in them. start() opens the store first, since reading the
 * names and the setting needs it, then fills m_relays. send() packs text, write and reload as
 * callbacks into a Command, which confirm() runs; a set sends and stores the same m_relays, and
 * the reload reads the row back through load().
 */
#include "TradeButtonViewModel.h"

#include "commands/Commands.h"
#include "utils/Variables.h"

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
    db()->getTradeButton(deviceId(), [this](const StatementResult &result) {
        if (result.rows.isEmpty())
            return;
        const StoreRow &row = result.rows.first();
        const int actions = Commands::relayActions().size();
        for (int k = 1; k <= Relays::kCount; ++k) {
            bool ok = false;
            int index = row.value(QStringLiteral("relay%1").arg(k)).toInt(&ok);
            // Usable indexes run from -1 to the action count less one: with 4 actions, a stored 4,
            // -2 or non-numeric text becomes -1.
            if (!ok || index < -1 || index >= actions)
                index = -1;
            m_relays.setRelay(k, index);
            m_relays.setChk(k, row.value(QStringLiteral("profile%1").arg(k)).toInt() == 1);
        }
    });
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
            auto index = [this](int k) { return QString::number(m_relays.relay(k)); };
            auto flag = [this](int k) { return m_relays.chk(k) ? QStringLiteral("1") : QStringLiteral("0"); };
            const QString zero = QStringLiteral("0");
            // Arguments go by position: three action indexes, three profile flags, then six fixed
            // zeros.
            db.insertTradeButton(deviceId(), index(1), index(2), index(3), flag(1), flag(2), flag(3),
                                 zero, zero, zero, zero, zero, zero, std::move(ok), std::move(err));
        };
    } else {
        command.compose = [this] { return deleteCommand(); };
        command.store = [this](UtilDB &db, UtilDB::ResultFn ok, UtilDB::ErrorFn err) {
            db.deleteTradeButton(deviceId(), std::move(ok), std::move(err));
        };
    }
    // Runs only when the write affected a row. No confirmation text is set, so a success shows
    // just the note.
    command.reload = [this] { load(); };
    confirm(command);
}
