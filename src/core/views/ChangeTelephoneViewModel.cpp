/*
 * Edits the dialling sequence of a call button, up to three numbers, and the names of the ten
 * buttons. Picking a list entry either loads that button's row into the three slots or opens the
 * names for editing. Updating and removing work on the selected button and pair a device command
 * with the matching store change, whereas saving names writes to the store alone; a name reaches
 * the device as part of a later set command. The store must be opened by start() before anything
 * is loaded.
 */
#include "ChangeTelephoneViewModel.h"

#include "commands/Commands.h"
#include "state/Variables.h"

using CallButtonNames::Name;

namespace {
QString flag(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

// The store binds a null text as NULL; the rows keep empty texts.
QString text(const QString &value)
{
    return value.isNull() ? QStringLiteral("") : value;
}

// The columns of one slot of a call button's row.
struct SlotColumns
{
    // Pointers to members let loading and storing loop over the slots, although each slot has its
    // own column names in the row.
    QString CallButtonRow::*name, CallButtonRow::*dial, CallButtonRow::*rings;
    QString CallButtonRow::*period[3];
};
// Array indexes are one below the slot and profile numbers: slot 2, profile 3 is
// kSlotColumns[1].period[2], the column period2_3.
const SlotColumns kSlotColumns[3] = {
    {&CallButtonRow::name1, &CallButtonRow::dial1, &CallButtonRow::rings1,
     {&CallButtonRow::period1_1, &CallButtonRow::period1_2, &CallButtonRow::period1_3}},
    {&CallButtonRow::name2, &CallButtonRow::dial2, &CallButtonRow::rings2,
     {&CallButtonRow::period2_1, &CallButtonRow::period2_2, &CallButtonRow::period2_3}},
    {&CallButtonRow::name3, &CallButtonRow::dial3, &CallButtonRow::rings3,
     {&CallButtonRow::period3_1, &CallButtonRow::period3_2, &CallButtonRow::period3_3}},
};

CallButtonRow buttonKey(int position)
{
    // The id here is the position, counted from 1, while the rows that hold the names count from
    // 0: the third button is 3 here and 2 there.
    CallButtonRow row;
    row.device_id = Variables::getInstance()->device_id();
    row.button_id = QString::number(position);
    return row;
}

QStringList entriesFor(const QList<Name> &names)
{
    // The names come first, so that a list index is also the index of the button's name.
    QStringList entries;
    for (const Name &name : names)
        //: A call button in the list, %1 its name on the panel, e.g. "7B".
        entries << ChangeTelephoneViewModel::tr("Button %1").arg(name.text());
    //: The last list entry: opens the button names to change them.
    entries << ChangeTelephoneViewModel::tr("Change...");
    return entries;
}
} // namespace

ChangeTelephoneViewModel::ChangeTelephoneViewModel(QObject *parent)
    : ViewModelBase(parent),
      m_picking(
          [this](int option, const QString *number, const QString *name) {
              if (option < 1 || option > 3)
                  return;
              // A null pointer leaves its field as it is, so a pick can supply the number, the
              // name or both.
              if (number)
                  slot(option)->setNumber(*number);
              if (name)
                  slot(option)->setName(*name);
          },
          [this](const QString &text) { showAdvert(text); })
{
    // The list shows default names until start() reads the stored ones. m_names is not filled
    // here, which pickEntry() and setCommandText() allow for.
    m_entries = entriesFor(CallButtonNames::defaults());
    for (int k = 0; k < CallButtonNames::kButtons; ++k) {
        // One place for each button, so the setters can index by row once the row is known to be
        // in range.
        m_nameNumbers << QString();
        m_nameLetters << QString();
    }
}

void ChangeTelephoneViewModel::start()
{
    openStore();
    loadButton(1);
    loadNames();
}

bool ChangeTelephoneViewModel::buttonSelected() const
{
    // Opening the names sets the index to -1, and update() and remove() then only ask for a button
    // to be selected.
    return m_selectedIndex >= 0 && m_selectedIndex < CallButtonNames::kButtons;
}

void ChangeTelephoneViewModel::setSelectedIndex(int index)
{
    if (m_selectedIndex == index)
        return;
    m_selectedIndex = index;
    emit selectedIndexChanged();
}

void ChangeTelephoneViewModel::loadButton(int position)
{
    const std::optional<CallButtonRow> row = store()->find(buttonKey(position));
    // A button without a row gets cleared slots; otherwise the numbers of the button shown before
    // could be sent under this one.
    if (!row) {
        for (CallButtonSlot &s : m_slots)
            s.clear();
        return;
    }
    for (int s = 1; s <= 3; ++s) {
        CallButtonSlot *target = slot(s);
        const SlotColumns &c = kSlotColumns[s - 1];
        target->setNumber(*row.*c.dial);
        target->setName(*row.*c.name);
        target->setRings(*row.*c.rings);
        // Empty text converts to 0, so a flag that was not stored leaves its box unticked.
        for (int p = 1; p <= 3; ++p)
            target->setPeriod(p, (*row.*c.period[p - 1]).toInt() == 1);
    }
}

void ChangeTelephoneViewModel::loadNames()
{
    // Starting from the defaults gives a name to each button that has no stored row.
    QList<Name> names = CallButtonNames::defaults();
    for (const ButtonNameRow &row : store()->rows<ButtonNameRow>(deviceId())) {
        const int index = row.button_id.toInt();
        // The list has places 0 to 9 only, so a row with an id outside that range is skipped.
        if (index < 0 || index >= names.size())
            continue;
        names[index] = Name{row.number, row.letter};
    }
    setNames(names);
}

void ChangeTelephoneViewModel::setNames(const QList<Name> &names)
{
    m_names = names;
    const QStringList entries = entriesFor(names);
    // The signal depends on the visible texts alone; m_names is replaced in either case, because
    // the set command reads it too.
    if (entries != m_entries) {
        m_entries = entries;
        emit buttonEntriesChanged();
    }
}

void ChangeTelephoneViewModel::pickEntry(int index)
{
    if (index >= 0 && index < CallButtonNames::kButtons) {
        setSelectedIndex(index);
        loadButton(index + 1);
        return;
    }
    if (index != kChangeEntry)
        return;
    // No button is selected while the names are being edited, so a command cannot go to the one
    // picked before.
    setSelectedIndex(-1);
    // The typed rows start from the current names, which drops text left over from an edit that
    // was not saved.
    for (int k = 0; k < CallButtonNames::kButtons; ++k) {
        m_nameNumbers[k] = m_names.isEmpty() ? QString() : m_names[k].number;
        m_nameLetters[k] = m_names.isEmpty() ? QString() : m_names[k].letter;
    }
    emit nameRowsChanged();
    emit calloutNames();
}

void ChangeTelephoneViewModel::setNameNumber(int row, const QString &text)
{
    // The range test must come first, as it guards the index row - 1 in the comparison.
    if (row < 1 || row > CallButtonNames::kButtons || m_nameNumbers[row - 1] == text)
        return;
    m_nameNumbers[row - 1] = text;
    emit nameRowsChanged();
}

void ChangeTelephoneViewModel::setNameLetter(int row, const QString &text)
{
    if (row < 1 || row > CallButtonNames::kButtons || m_nameLetters[row - 1] == text)
        return;
    m_nameLetters[row - 1] = text;
    emit nameRowsChanged();
}

void ChangeTelephoneViewModel::saveNames()
{
    QList<Name> typed;
    for (int k = 0; k < CallButtonNames::kButtons; ++k)
        typed << Name{m_nameNumbers[k], m_nameLetters[k]};
    const QList<Name> names = CallButtonNames::fromTyped(typed);

    // The list shows the new names only when every one of them was kept.
    int written = 0;
    for (int k = 0; k < names.size(); ++k) {
        ButtonNameRow row;
        row.device_id = deviceId();
        // Counted from 0, as loadNames() reads it back.
        row.button_id = QString::number(k);
        row.number = text(names[k].number);
        row.letter = text(names[k].letter);
        // An insert or replace: a button without a row gets one.
        store()->insert(row, [&](const StatementResult &) { ++written; }, storeError());
    }
    // The counter is a local captured by reference and read straight after the loop, so this
    // relies on insert() calling back before it returns.
    if (written == names.size())
        setNames(names);
    // The callout closes even when a write failed; the list then keeps the names it had.
    emit calloutNamesClose();
}

QString ChangeTelephoneViewModel::validate() const
{
    // The first problem found is returned, and an empty text lets the command go on. Gaps and ring
    // counts come before the check of the numbers themselves.
    const CallButtonSlot &one = m_slots[0];
    const CallButtonSlot &two = m_slots[1];
    const CallButtonSlot &three = m_slots[2];
    if (!one.filled())
        return tr("First dial number is mandatory");
    //: Rings: how many times the number rings before the next is dialled.
    const QString ringsMandatory = tr("Num of rings is mandatory");
    if (!one.ringsValid())
        return ringsMandatory;
    // usedSlots() stops at the first empty slot, so with only the first and third filled, the
    // third number would be left out of the command.
    if (!two.filled() && three.filled())
        return tr("Blank numbers in the dialling sequence are not allowed");
    // The ring count of an empty slot is ignored, as that slot is not sent.
    if (two.filled() && !two.ringsValid())
        return ringsMandatory;
    if (two.filled() && three.filled() && !three.ringsValid())
        return ringsMandatory;
    // QT_TR_NOOP only marks the texts for translation. The static array is filled once, so tr() is
    // applied at each use to follow the current language.
    static const char *const fields[] = {QT_TR_NOOP("First dial number"), QT_TR_NOOP("Second dial number"),
                                         QT_TR_NOOP("Third dial number")};
    for (int s = 0; s < 3; ++s) {
        const QString refused = m_slots[s].numberError(tr(fields[s]));
        if (!refused.isEmpty())
            return refused;
    }
    return {};
}

int ChangeTelephoneViewModel::usedSlots() const
{
    // The first slot counts as used without a test, because validate() refuses an empty one.
    if (!m_slots[1].filled())
        return 1;
    return m_slots[2].filled() ? 3 : 2;
}

QString ChangeTelephoneViewModel::setCommandText() const
{
    // Falls back to the default name when m_names has no entry at this index.
    const Name name = m_names.value(m_selectedIndex, CallButtonNames::defaultName(position()));
    QStringList pieces = {QStringLiteral(" button "), name.text()};
    for (int s = 0; s < usedSlots(); ++s)
        pieces << m_slots[s].clause();
    return Commands::commandText(Variables::getInstance()->serial(), pieces);
}

QString ChangeTelephoneViewModel::deleteCommandText() const
{
    // The delete command names the button by position, not by its panel name: a third button
    // called 7B gives " delete button 3".
    return Commands::commandText(Variables::getInstance()->serial(),
                                 {QStringLiteral(" delete button "), QString::number(position())});
}

void ChangeTelephoneViewModel::update()
{
    if (!buttonSelected()) {
        showAdvert(tr("Please, select a button"));
        return;
    }
    Command c;
    c.validate = [this] { return validate(); };
    c.compose = [this] { return setCommandText(); };
    c.store = [this](UtilDB &db, UtilDB::ResultFn ok, UtilDB::ErrorFn) {
        CallButtonRow row = buttonKey(position());
        const int used = usedSlots();
        // Unused slots are written as well, with empty texts, the default rings and "0" flags, so
        // no number from an earlier, longer sequence stays in the row.
        for (int s = 0; s < 3; ++s) {
            const CallButtonSlot &slot = m_slots[s];
            const SlotColumns &c = kSlotColumns[s];
            const bool inUse = s < used;
            row.*c.name = text(inUse ? slot.name() : QString());
            // Stored in the form that is sent, so the next load shows the number without the
            // separators that were typed.
            row.*c.dial = text(inUse ? slot.sentNumber() : QString());
            row.*c.rings = inUse ? text(slot.rings()) : QString::fromLatin1(CallButtonSlot::kDefaultRings);
            const bool periods[] = {slot.period1(), slot.period2(), slot.period3()};
            for (int p = 0; p < 3; ++p)
                row.*c.period[p] = flag(inUse && periods[p]);
        }
        // This screen shows a failed write in its result callout.
        db.insert(row, std::move(ok), [this](const StoreError &error) { showMessage(error.detail); });
    };
    c.confirmation = tr("Button Updated");
    confirm(c);
}

void ChangeTelephoneViewModel::remove()
{
    if (!buttonSelected()) {
        showAdvert(tr("Select a call button"));
        return;
    }
    Command c;
    // No validate step is set, because the command contains only the position and the contents of
    // the slots do not matter.
    c.compose = [this] { return deleteCommandText(); };
    c.store = [this](UtilDB &db, UtilDB::ResultFn ok, UtilDB::ErrorFn err) {
        // Removes the dialling row only; the button's name has a row of its own and stays.
        db.remove(buttonKey(position()), std::move(ok), std::move(err));
    };
    c.confirmation = tr("Button Deleted");
    confirm(c);
}
