#include "ChangePinsViewModel.h"

#include "commands/Commands.h"
#include "utils/Variables.h"

namespace {
const QString kSelect = QStringLiteral("SelectPinCode");
const QString kStates[] = {QStringLiteral("AddPin"), QStringLiteral("ChangeCode"),
                           QStringLiteral("DeletePin")};
const QString kPinMandatory = QStringLiteral("Field PIN is mandatory");
const QString kNewCodeMandatory = QStringLiteral("New code is mandatory");
} // namespace

ChangePinsViewModel::ChangePinsViewModel(QObject *parent) : ViewModelBase(parent)
{
    showForm(Add);
}

QString ChangePinsViewModel::helpTopic() const
{
    return state() == kSelect ? QStringLiteral("PINList") : QStringLiteral("ChangePIN");
}

void ChangePinsViewModel::setCode(const QString &v)
{
    if (m_code == v)
        return;
    m_code = v;
    emit formChanged();
}

void ChangePinsViewModel::setNewCode(const QString &v)
{
    if (m_newCode == v)
        return;
    m_newCode = v;
    emit formChanged();
}

void ChangePinsViewModel::setPinCode(const QString &v)
{
    if (m_pinCode == v)
        return;
    m_pinCode = v;
    emit formChanged();
}

void ChangePinsViewModel::setCommand(int command)
{
    if (command < Add || command > Delete)
        return;
    showForm(command);
}

void ChangePinsViewModel::showForm(int command)
{
    if (m_command != command) {
        m_command = command;
        emit commandChanged();
    }
    setState(kStates[command - 1]);
}

void ChangePinsViewModel::setBack(int back)
{
    if (m_back == back)
        return;
    m_back = back;
    emit backChanged();
}

void ChangePinsViewModel::setSelectedIndex(int index)
{
    if (m_selectedIndex == index)
        return;
    m_selectedIndex = index;
    emit selectedIndexChanged();
}

UtilDB *ChangePinsViewModel::store()
{
    if (!db())
        openStore();
    return db();
}

void ChangePinsViewModel::start()
{
    showForm(Add);
    openStore();
    m_relays.setRelayNames(readRelayNames(true));
    reload();
}

void ChangePinsViewModel::reload()
{
    store()->getPinCodes(deviceId(), [this](const StatementResult &result) {
        m_rows.setRows(result.rows);
        setSelectedIndex(-1);
        setBack(0);
        if (result.rows.isEmpty())
            showForm(Add);
        else
            setState(kSelect);
    });
}

QString ChangePinsViewModel::storedWord(int k) const
{
    // Never a null text: the store would bind it as NULL.
    return m_relays.relay(k) > 0 ? m_relays.word(k) : QStringLiteral("");
}

QString ChangePinsViewModel::commandText() const
{
    const QString serial = Variables::getInstance()->serial();
    switch (m_command) {
    case Add:
        return Commands::commandText(serial, {QStringLiteral(" pin "), m_code,
                                              m_relays.relayClause(), m_relays.periodsClause()});
    case ChangeCode:
        return Commands::commandText(serial, {QStringLiteral(" pin "), m_code,
                                              QStringLiteral(" change to "), m_newCode,
                                              m_relays.periodsClause()});
    case Delete:
        return Commands::commandText(serial, {QStringLiteral(" delete PIN "), m_code});
    }
    return {};
}

void ChangePinsViewModel::send()
{
    Command c;
    c.compose = [this] { return commandText(); };
    c.reload = [this] { reload(); };
    // No field is reset and no confirmation is shown on this screen.
    switch (m_command) {
    case Add:
        c.validate = [this] { return m_code.isEmpty() ? kPinMandatory : QString(); };
        c.limitReached = [this] { return m_rows.count() >= kMaxCodes; };
        c.store = [this](UtilDB &db, UtilDB::ResultFn ok, UtilDB::ErrorFn err) {
            db.insertPinCode(deviceId(), m_code, storedWord(1), storedWord(2), storedWord(3),
                             std::move(ok), std::move(err));
        };
        break;
    case ChangeCode:
        c.validate = [this] {
            if (m_newCode.isEmpty())
                return kNewCodeMandatory;
            return m_code.isEmpty() ? kPinMandatory : QString();
        };
        c.store = [this](UtilDB &db, UtilDB::ResultFn ok, UtilDB::ErrorFn err) {
            db.updateCodePinCode(deviceId(), m_code, m_newCode, std::move(ok), std::move(err));
        };
        break;
    case Delete:
        c.validate = [this] { return m_code.isEmpty() ? kPinMandatory : QString(); };
        // Keyed by the code the command names, not the row selected earlier.
        c.store = [this](UtilDB &db, UtilDB::ResultFn ok, UtilDB::ErrorFn err) {
            db.deletePinCode(deviceId(), m_code, std::move(ok), std::move(err));
        };
        break;
    default:
        return;
    }
    confirm(c);
}

void ChangePinsViewModel::selectCode(int index)
{
    const StoreRow row = m_rows.row(index);
    if (row.isEmpty())
        return;
    setSelectedIndex(index);
    showForm(Add);
    setBack(1);
    const QString code = row.value(QStringLiteral("pin_code")).toString();
    setPinCode(code);
    setCode(code);
    m_relays.setFromWords(row.value(QStringLiteral("relay1")).toString(),
                          row.value(QStringLiteral("relay2")).toString(),
                          row.value(QStringLiteral("relay3")).toString());
}

void ChangePinsViewModel::addNew()
{
    showForm(Add);
    setBack(1);
    setPinCode({});
    setCode({});
    // Relay lists only: the profile boxes keep their ticks.
    m_relays.setRelay(1, Commands::kDefaultRelay1);
    m_relays.setRelay(2, Commands::kDefaultRelay2);
    m_relays.setRelay(3, Commands::kDefaultRelay3);
}

void ChangePinsViewModel::goBack()
{
    if (m_back == 0)
        emit popRequested();
    else
        reload();
}
