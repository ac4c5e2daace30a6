#include "ChangePinsViewModel.h"

#include "commands/Commands.h"
#include "utils/Variables.h"

namespace {
const QString kPinMandatory = QStringLiteral("Field PIN is mandatory");
const QString kNewCodeMandatory = QStringLiteral("New code is mandatory");
} // namespace

ChangePinsViewModel::ChangePinsViewModel(QObject *parent)
    : ListFormViewModel(QStringLiteral("SelectPinCode"),
                        {QStringLiteral("AddPin"), QStringLiteral("ChangeCode"),
                         QStringLiteral("DeletePin")},
                        Add, &m_rows, parent)
{
}

QString ChangePinsViewModel::helpTopic() const
{
    return listShown() ? QStringLiteral("PINList") : QStringLiteral("ChangePIN");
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

void ChangePinsViewModel::fetchRows(UtilDB &db, UtilDB::ResultFn done)
{
    db.getPinCodes(deviceId(), std::move(done));
}

bool ChangePinsViewModel::codeStored(const QString &code)
{
    bool found = false;
    store()->getPinCodes(deviceId(), [&](const StatementResult &result) {
        for (const StoreRow &row : result.rows)
            found = found || row.value(QStringLiteral("pin_code")).toString() == code;
    });
    return found;
}

QString ChangePinsViewModel::storedWord(int k) const
{
    // Never a null text: the store would bind it as NULL.
    return m_relays.relay(k) > 0 ? m_relays.word(k) : QStringLiteral("");
}

QString ChangePinsViewModel::commandText() const
{
    const QString serial = Variables::getInstance()->serial();
    switch (command()) {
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
    switch (command()) {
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
            if (m_code.isEmpty())
                return kPinMandatory;
            // The store keeps one row per code: the change could not be kept.
            if (m_newCode != m_code && codeStored(m_newCode))
                return QStringLiteral("PIN %1 is already on this phone's list: delete it "
                                      "before changing another code into it")
                    .arg(m_newCode);
            return QString();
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
    // The device may know a code this phone never recorded: it is still sent.
    const bool unknownCode = command() == ChangeCode && !m_code.isEmpty() && !codeStored(m_code);
    if (confirm(c) && unknownCode && lastStoreOk())
        showMessage(QStringLiteral("Sent. This phone had no record of PIN %1, so its list "
                                   "is unchanged")
                        .arg(m_code));
}

void ChangePinsViewModel::selectCode(int index)
{
    if (!beginSelect(index))
        return;
    showForm(Add);
    const StoreRow entry = row(index);
    const QString code = entry.value(QStringLiteral("pin_code")).toString();
    setPinCode(code);
    setCode(code);
    m_relays.setFromRow(entry);
}

void ChangePinsViewModel::clearForm()
{
    setPinCode({});
    setCode({});
    // Relay lists only: the profile boxes keep their ticks.
    m_relays.resetActions();
}
