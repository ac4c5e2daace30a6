/*
 * Runs the PIN code screen: a list of stored codes and a form that adds, changes or deletes one by
 * a command to the device. send() builds a Command whose steps validate the fields, compose the
 * text and then bring the store into line. Rows are keyed by device and code, and a row may hold a
 * code in a form the present check would not produce, so lookups distinguish the text as typed
 * from its checked value. Selecting a row fills the form from it.
 */
#include "ChangePinsViewModel.h"

#include "commands/Commands.h"
#include "state/Variables.h"
#include "TypedNumber.h"

namespace {
QString pinMandatory()
{
    return ChangePinsViewModel::tr("Field PIN is mandatory");
}

TypedNumber::Checked checkedCode(const QString &typed)
{
    //: The field's caption: the keypad code.
    return TypedNumber::code(typed, ChangePinsViewModel::tr("PIN"));
}

TypedNumber::Checked checkedNewCode(const QString &typed)
{
    //: The field's caption: the code the PIN is changed to.
    return TypedNumber::code(typed, ChangePinsViewModel::tr("New code"));
}
} // namespace

ChangePinsViewModel::ChangePinsViewModel(QObject *parent)
    : ListFormViewModel(QStringLiteral("SelectPinCode"),
                        {QStringLiteral("AddPin"), QStringLiteral("ChangeCode"),
                         QStringLiteral("DeletePin")},
                        Add, &m_rows, parent)
{
    // Called in the body because m_rows is constructed after the base, which has so far been given
    // only its address.
    listRowsOf<PinCodeRow>();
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

bool ChangePinsViewModel::codeStored(const QString &code)
{
    return store()->find(key(code)).has_value();
}

QString ChangePinsViewModel::storedWord(int k) const
{
    // Never a null text: the store would bind it as NULL.
    return m_relays.relay(k) > 0 ? m_relays.word(k) : QStringLiteral("");
}

QString ChangePinsViewModel::storedPeriod(int k) const
{
    return m_relays.chk(k) ? QStringLiteral("1") : QStringLiteral("0");
}

bool ChangePinsViewModel::profilesKnown(const PinCodeRow &row)
{
    // storedPeriod() writes "1" or "0", so an empty column means the flag was not recorded. One
    // empty column is enough to treat all three as unknown.
    return !row.period1.isEmpty() && !row.period2.isEmpty() && !row.period3.isEmpty();
}

PinCodeRow ChangePinsViewModel::key(const QString &code)
{
    // Only the key columns are filled here; send() adds the others before it writes a row.
    PinCodeRow row;
    row.device_id = deviceId();
    row.pin_code = code;
    return row;
}

QString ChangePinsViewModel::addRefusal(const QString &code)
{
    // The empty field is caught before the check, so the message says that a PIN is mandatory.
    return code.isEmpty() ? pinMandatory() : checkedCode(code).error;
}

QString ChangePinsViewModel::storedCode()
{
    // The text as typed is tried first, to find a row written before codes were checked. Otherwise
    // the checked value is used, which is the key under which Add writes its rows.
    return codeStored(m_code) ? m_code : checkedCode(m_code).value;
}

QString ChangePinsViewModel::commandText() const
{
    const QString serial = Variables::getInstance()->serial();
    // The command names the checked value, while the store steps use storedCode(); for an older
    // row the two can differ.
    const QString code = checkedCode(m_code).value;
    switch (command()) {
    case Add:
        return Commands::commandText(serial, {QStringLiteral(" pin "), code,
                                              m_relays.relayClause(), m_relays.periodsClause()});
    // There is no relay clause here, in step with the store update for this command, which leaves
    // the relay words alone.
    case ChangeCode:
        return Commands::commandText(serial, {QStringLiteral(" pin "), code,
                                              QStringLiteral(" change to "),
                                              checkedNewCode(m_newCode).value,
                                              m_relays.periodsClause()});
    case Delete:
        return Commands::commandText(serial, {QStringLiteral(" delete PIN "), code});
    }
    return {};
}

void ChangePinsViewModel::send()
{
    Command c;
    // The steps read the form fields when they run, not when they are set up here, so the fields
    // must keep their values until the store step is done.
    c.compose = [this] { return commandText(); };
    c.reload = [this] { reload(); };
    // No field is reset and no confirmation is shown on this screen.
    switch (command()) {
    case Add:
        c.validate = [this] { return addRefusal(m_code); };
        c.limitReached = [this] { return m_rows.count() >= kMaxCodes; };
        c.store = [this](UtilDB &db, UtilDB::ResultFn ok, UtilDB::ErrorFn err) {
            PinCodeRow row = key(checkedCode(m_code).value);
            row.relay1 = storedWord(1);
            row.relay2 = storedWord(2);
            row.relay3 = storedWord(3);
            row.period1 = storedPeriod(1);
            row.period2 = storedPeriod(2);
            row.period3 = storedPeriod(3);
            db.insert(row, std::move(ok), std::move(err));
        };
        break;
    case ChangeCode:
        c.validate = [this] {
            // With both fields empty, the message is about the new code.
            if (m_newCode.isEmpty())
                return tr("New code is mandatory");
            if (m_code.isEmpty())
                return pinMandatory();
            const TypedNumber::Checked code = checkedCode(m_code);
            const TypedNumber::Checked newCode = checkedNewCode(m_newCode);
            // The new code becomes a store key, so it gets no exemption from the check, unlike the
            // old code below.
            if (!newCode.error.isEmpty())
                return newCode.error;
            // A code stored as typed before codes were checked can still be changed.
            if (!code.error.isEmpty() && !codeStored(m_code))
                return code.error;
            // The store keeps one row per code: the change could not be kept.
            if (newCode.value != code.value && codeStored(newCode.value))
                return tr("PIN %1 is already on this phone's list: delete it "
                          "before changing another code into it")
                    .arg(newCode.value);
            // Equal old and new codes are accepted, so the time profiles can be changed on their
            // own.
            return QString();
        };
        c.store = [this](UtilDB &db, UtilDB::ResultFn ok, UtilDB::ErrorFn err) {
            // The code and its time profiles; the relay words stay.
            PinCodeRow row = key(checkedNewCode(m_newCode).value);
            row.period1 = storedPeriod(1);
            row.period2 = storedPeriod(2);
            row.period3 = storedPeriod(3);
            // Only the listed columns are written, to the row found under the old code. The relay
            // fields of this row object are unset, so listing their columns would overwrite the
            // stored words.
            db.update(row, {&PinCodeRow::pin_code, &PinCodeRow::period1, &PinCodeRow::period2, &PinCodeRow::period3},
                      key(storedCode()), std::move(ok), std::move(err));
        };
        break;
    case Delete:
        c.validate = [this] {
            if (m_code.isEmpty())
                return pinMandatory();
            // A code that a row holds exactly as typed skips the check, so an older entry can
            // still be deleted.
            return codeStored(m_code) ? QString() : checkedCode(m_code).error;
        };
        // Keyed by the code the command names, not the row selected earlier.
        c.store = [this](UtilDB &db, UtilDB::ResultFn ok, UtilDB::ErrorFn err) {
            db.remove(key(storedCode()), std::move(ok), std::move(err));
        };
        break;
    default:
        return;
    }
    // The device may know a code this phone never recorded: it is still sent.
    const bool unknownCode = command() == ChangeCode && !m_code.isEmpty() && !codeStored(storedCode());
    // Decided before the command runs: once the row has moved to the new code, the old one would
    // look unknown even though it had been recorded.
    if (unknownCode) {
        // Copied into the callback, so the message names the code that was sent even if the field
        // is edited meanwhile.
        const QString code = checkedCode(m_code).value;
        c.handedOff = [this, code] {
            if (lastStoreOk())
                showMessage(tr("Sent. This phone had no record of PIN %1, so its list "
                               "is unchanged")
                                .arg(code));
        };
    }
    confirm(c);
}

void ChangePinsViewModel::selectCode(int index)
{
    if (!beginSelect(index))
        return;
    showForm(Add);
    const PinCodeRow entry = row(index).as<PinCodeRow>();
    const QString code = entry.pin_code;
    // Kept apart from the editable field, so pin_code still shows the selected code after the user
    // types another.
    setPinCode(code);
    setCode(code);
    m_relays.setFromRow(entry);
    // A code stored before its profiles were kept shows none ticked, and says so.
    const bool known = profilesKnown(entry);
    const QString periods[] = {entry.period1, entry.period2, entry.period3};
    // All three boxes are set, so a row with unknown profiles also removes the ticks left by an
    // earlier one.
    for (int k = 1; k <= 3; ++k)
        m_relays.setChk(k, known && periods[k - 1].toInt() == 1);
    setProfilesUnknown(!known);
}

void ChangePinsViewModel::setProfilesUnknown(bool unknown)
{
    if (m_profilesUnknown == unknown)
        return;
    m_profilesUnknown = unknown;
    emit formChanged();
}

void ChangePinsViewModel::clearForm()
{
    setPinCode({});
    setCode({});
    setProfilesUnknown(false);
    // Relay lists only: the profile boxes keep their ticks.
    m_relays.resetActions();
}
