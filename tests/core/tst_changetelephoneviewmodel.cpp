/*
 * Drives the call button screen's view model against a temporary store and a record of handed-over
 * messages, and checks the form, the stored row and the command text together. A typical test
 * opens a view model, picks an entry, types the slots with fill(), calls update() or remove(),
 * then compares through slotValues(), storedButton() and handOffs. init() resets the store and the
 * record before each test. Button names are the second subject: nameRules() tries the rules
 * without a view model, and later tests take them through the names form into the store.
 */
#include "FakeAddressBook.h"
#include "TestSupport.h"
#include "sms/SmsAne.h"
#include "store/UtilDB.h"
#include "views/CallButtonNames.h"
#include "views/ChangeTelephoneViewModel.h"

#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <memory>

using CallButtonNames::Name;

namespace {
// One slot as the tests write it: number, name, rings, boxes ("101" = 1 and 3).
struct Slot
{
    // The number comes before the name here, while slotValues() and storedButton() give the name
    // first, so values copied from one to the other have to be swapped.
    QString number;
    QString name;
    QString rings;
    QString boxes;
};
} // namespace
// Test data columns and QFETCH need their types known to the meta type system. The macros have to
// stand outside the namespace.
Q_DECLARE_METATYPE(Slot)
Q_DECLARE_METATYPE(QList<Slot>)

using VM = ChangeTelephoneViewModel;

class TestChangeTelephoneViewModel : public QObject
{
    Q_OBJECT
    TempStore store;
    HandOffs handOffs;

    // A sequence shorter than three is padded with the values of an untouched slot: no number, no
    // name, 20 rings, no boxes. All three slots are written, so nothing from an earlier pick is
    // left in the form.
    static void fill(ChangeTelephoneViewModel &vm, const QList<Slot> &sequence)
    {
        for (int s = 1; s <= 3; ++s) {
            const Slot in = sequence.value(s - 1, Slot{"", "", "20", "000"});
            CallButtonSlot *target = vm.slot(s);
            target->setNumber(in.number);
            target->setName(in.name);
            target->setRings(in.rings);
            // Box p is character p - 1, so "101" ticks 1 and 3. In a text that is too short the
            // missing boxes are off, since mid() past the end gives an empty string.
            for (int p = 1; p <= 3; ++p)
                target->setPeriod(p, in.boxes.mid(p - 1, 1) == "1");
        }
    }

    // The boxes are folded back into the notation of Slot: on, off, on reads "101".
    static QStringList slotValues(ChangeTelephoneViewModel &vm, int s)
    {
        CallButtonSlot *slot = vm.slot(s);
        return {slot->name(), slot->number(), slot->rings(),
                QString::number(slot->period1()) + QString::number(slot->period2())
                    + QString::number(slot->period3())};
    }

    // The stored columns name1 .. period3_3 of one button.
    static QStringList storedButton(int position)
    {
        // Stays empty when the button has no row, which is how the tests show that nothing was
        // stored or that a delete worked. A row gives 18 values, six for each of the three slots.
        QStringList values;
        UtilDB db;
        db.getCallButton("4", QString::number(position), [&](const StatementResult &r) {
            if (r.rows.isEmpty())
                return;
            for (int s = 1; s <= 3; ++s) {
                for (const QString &c : {"name%1", "dial%1", "rings%1"}) {
                    // NULL is spelled out, so that a column without a value does not pass for an
                    // empty text.
                    const QVariant v = r.rows[0].value(c.arg(s));
                    values << (v.isNull() ? QString("NULL") : v.toString());
                }
                for (int p = 1; p <= 3; ++p)
                    values << r.rows[0].value(QString("period%1_%2").arg(s).arg(p)).toString();
            }
        });
        return values;
    }

    // Each name reads number, bar, letter. The bar stays when the letter is empty, as in "2|", and
    // a NULL letter reads "2|NULL".
    static QStringList storedNames()
    {
        QStringList names;
        UtilDB db;
        db.getButtonNames("4", [&](const StatementResult &r) {
            for (const StoreRow &row : r.rows)
                names << row.value("number").toString() + "|"
                             + (row.value("letter").isNull() ? QString("NULL")
                                                             : row.value("letter").toString());
        });
        return names;
    }

    // Names are keyed by a position counted from 0, call buttons by one counted from 1: name 2 and
    // button 3 belong to the same entry. A list shorter than ten leaves the other names as they
    // are.
    static void storeNames(const QList<Name> &names)
    {
        UtilDB db;
        for (int k = 0; k < names.size(); ++k)
            db.updateButtonName("4", QString::number(k), names[k].number, names[k].letter);
    }

    // Gives later statements on the table a real database error. The tests call it after opening
    // the view model, so that loading still works and only the step under test fails.
    static void dropTable(const char *table)
    {
        storeConnection()
            .exec(QString("DROP TABLE ") + table);
    }

    // value() past the end gives an empty string, so short lists still make ten rows.
    static QList<Name> typedNames(const QStringList &numbers, const QStringList &letters)
    {
        QList<Name> typed;
        for (int k = 0; k < 10; ++k)
            typed << Name{numbers.value(k), letters.value(k)};
        return typed;
    }

    static QStringList texts(const QList<Name> &names)
    {
        QStringList out;
        for (const Name &n : names)
            out << n.text();
        return out;
    }

    static QStringList defaultTexts()
    {
        return {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
    }

private slots:
    void init()
    {
        // These values come back in the expected results: the commands start with 820001, and the
        // hand-off carries 07000111222.
        store.clear(4, "820001", "07000111222");
        handOffs.clear();
    }

    void opensWithDefaults()
    {
        auto vm = opened<VM>();
        QCOMPARE(vm->helpTopic(), QString("CallButton"));
        QCOMPARE(vm->buttonEntries(),
                 QStringList({"Button 1", "Button 2", "Button 3", "Button 4", "Button 5",
                              "Button 6", "Button 7", "Button 8", "Button 9", "Button 10",
                              "Change..."}));
        QCOMPARE(vm->selectedIndex(), 0);
        // 20 rings is the default of an unused slot, not a stored value; fill() pads with the
        // same.
        for (int s = 1; s <= 3; ++s)
            QCOMPARE(slotValues(*vm, s), QStringList({"", "", "20", "000"}));
        QCOMPARE(handOffs.bodies(), QStringList());
    }

    void opensWithStoredNamesAndButtonOne()
    {
        UtilDB db;
        // Position 0 is the first button, so its entry becomes "Button 12B". An empty letter adds
        // nothing, as "Button 300" shows.
        db.updateButtonName("4", "0", "12", "B");
        db.updateButtonName("4", "9", "300", "");
        db.updateButtonName("5", "1", "99", "Z");   // another device
        // After device and button the arguments run name, number, rings and three periods, once
        // for each slot. The screen opens on button 1, so this row appears without a pick.
        db.insertCallButton("4", "1", "Ann", "0711", "5", "1", "0", "1", "Bob", "0722", "7", "0",
                            "1", "0", "", "", "20", "0", "0", "0");
        auto vm = opened<VM>();
        QCOMPARE(vm->buttonEntries().first(), QString("Button 12B"));
        // Device 5 has the name 99Z at this very position; the default text shows that it was not
        // taken for device 4.
        QCOMPARE(vm->buttonEntries().at(1), QString("Button 2"));
        QCOMPARE(vm->buttonEntries().at(9), QString("Button 300"));
        QCOMPARE(vm->buttonEntries().last(), QString("Change..."));
        QCOMPARE(slotValues(*vm, 1), QStringList({"Ann", "0711", "5", "101"}));
        QCOMPARE(slotValues(*vm, 2), QStringList({"Bob", "0722", "7", "010"}));
        QCOMPARE(slotValues(*vm, 3), QStringList({"", "", "20", "000"}));
    }

    void pickingAButtonWithNothingStoredClearsTheForm()
    {
        UtilDB db;
        db.insertCallButton("4", "3", "Ann", "0711", "5", "1", "1", "1", "Bob", "0722", "7", "1",
                            "1", "1", "Cy", "0733", "9", "1", "1", "1");
        auto vm = opened<VM>();
        // Entries count from 0 and stored buttons from 1, so entry 2 loads the row of button 3.
        vm->pickEntry(2);
        QCOMPARE(vm->selectedIndex(), 2);
        QCOMPARE(slotValues(*vm, 3), QStringList({"Cy", "0733", "9", "111"}));
        // Button 5 has no row. The slots must fall back to their defaults, or the numbers of
        // button 3 could be saved under button 5.
        vm->pickEntry(4);
        for (int s = 1; s <= 3; ++s)
            QCOMPARE(slotValues(*vm, s), QStringList({"", "", "20", "000"}));
    }

    void validation_data()
    {
        QTest::addColumn<QList<Slot>>("sequence");
        QTest::addColumn<QString>("message");
        const QString first = "First dial number is mandatory";
        const QString rings = "Num of rings is mandatory";
        const QString blank = "Blank numbers in the dialling sequence are not allowed";
        QTest::newRow("nothing") << QList<Slot>{} << first;
        QTest::newRow("rings 1 empty") << QList<Slot>{{"0711", "", "", "000"}} << rings;
        QTest::newRow("rings 1 letters") << QList<Slot>{{"0711", "", "abc", "000"}} << rings;
        // Rings are cut to a whole number before they are tested: 0.9 becomes 0 and is refused,
        // while 1.5 further down becomes 1 and passes.
        QTest::newRow("rings 1 cut to 0") << QList<Slot>{{"0711", "", "0.9", "000"}} << rings;
        // Several rules are broken at once: no first number, 0 rings and a gap. Only the message
        // of the first check may appear.
        QTest::newRow("first check wins") << QList<Slot>{{"", "", "0", "000"}, {"", "", "", "000"},
                                                         {"0733", "", "0", "000"}} << first;
        QTest::newRow("gap, good rings")
            << QList<Slot>{{"0711", "", "5", "000"}, {"", "", "5", "000"}, {"0733", "", "5", "000"}}
            << blank;
        // The gap is reported ahead of the bad rings in slot 3, so the order of these two checks
        // is fixed as well.
        QTest::newRow("gap, bad rings")
            << QList<Slot>{{"0711", "", "5", "000"}, {"", "", "0", "000"}, {"0733", "", "x", "000"}}
            << blank;
        QTest::newRow("rings 2 is 0, no third")
            << QList<Slot>{{"0711", "", "5", "000"}, {"0722", "", "0", "000"}} << rings;
        QTest::newRow("rings 3 empty")
            << QList<Slot>{{"0711", "", "5", "000"}, {"0722", "", "5", "000"}, {"0733", "", "", "000"}}
            << rings;
        // Rings matter only beside a number: "zz" in slot 2 is ignored because that slot is not
        // dialled.
        QTest::newRow("empty slot's rings not tested")
            << QList<Slot>{{"0711", "", "3", "000"}, {"", "", "zz", "000"}, {"", "", "", "000"}}
            << QString();
        QTest::newRow("99 and 1.5 accepted")
            << QList<Slot>{{"0711", "", "99", "000"}, {"0722", "", "1.5", "000"}} << QString();
        QTest::newRow("no upper limit")
            << QList<Slot>{{"0711", "", "100000", "000"}} << QString();
    }
    void validation()
    {
        QFETCH(QList<Slot>, sequence);
        QFETCH(QString, message);
        auto vm = opened<VM>();
        QSignalSpy advert(vm.get(), &ViewModelBase::calloutMessageAdvert);
        fill(*vm, sequence);
        vm->update();
        // An empty message marks a sequence that must be accepted: no warning, and one command
        // handed over.
        if (message.isEmpty()) {
            QCOMPARE(advert.count(), 0);
            QCOMPARE(handOffs.bodies().size(), 1);
            return;
        }
        QCOMPARE(advert.count(), 1);
        QCOMPARE(vm->msgText(), message);
        // A refusal has to come before both effects, so neither a command nor a row may exist.
        QCOMPARE(handOffs.bodies(), QStringList());
        QCOMPARE(storedButton(1), QStringList());
    }

    void setCommandAndRow_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QList<Slot>>("sequence");
        QTest::addColumn<QString>("body");
        QTest::addColumn<QStringList>("row");
        // The row lists six values for each slot in the order of storedButton(). Unused slots are
        // stored as empty texts with 20 rings, not as NULL.
        QTest::newRow("only number 1, no box")
            << 0 << QList<Slot>{{"0711", "Ann", "5", "000"}}
            << "820001 button 1 dial 0711 ring 5"
            << QStringList{"Ann", "0711", "5", "0", "0", "0", "", "", "20", "0", "0", "0",
                           "", "", "20", "0", "0", "0"};
        // The periods part appears only for a slot with a ticked box, here slot 1 but not slot 2.
        // Two spaces stand before its first digit, and the comparison is exact.
        QTest::newRow("boxes 1 and 3, two sequence")
            << 1 << QList<Slot>{{"0711", "Ann", "5", "101"}, {"+44722", "Bob", "3", "000"}}
            << "820001 button 2 dial 0711 ring 5 periods  1 3 dial +44722 ring 3"
            << QStringList{"Ann", "0711", "5", "1", "0", "1", "Bob", "+44722", "3", "0", "0", "0",
                           "", "", "20", "0", "0", "0"};
        // The space before 0711 is gone from both the command and the row. 1.5 survives in the
        // INTEGER column because SQLite converts a value there only when nothing is lost.
        QTest::newRow("three sequence, all boxes, rings as typed, number without spaces")
            << 9
            << QList<Slot>{{" 0711", "A", "05", "111"}, {"0722", "B", "2", "010"},
                           {"0733", "C", "1.5", "001"}}
            << "820001 button 10 dial 0711 ring 05 periods  1 2 3 dial 0722 ring 2 periods  2"
               " dial 0733 ring 1.5 periods  3"
            // The INTEGER column keeps 05 as 5.
            << QStringList{"A", "0711", "5", "1", "1", "1", "B", "0722", "2", "0", "1", "0",
                           "C", "0733", "1.5", "0", "0", "1"};
        // Without a number a slot is dropped whole: the name, the 4 rings and the three boxes are
        // missing from the command, and the row holds the defaults in their place.
        QTest::newRow("slot 3 without slot 2's gap is unused")
            << 0 << QList<Slot>{{"0711", "Ann", "5", "000"}, {"", "Gone", "4", "111"}}
            << "820001 button 1 dial 0711 ring 5"
            << QStringList{"Ann", "0711", "5", "0", "0", "0", "", "", "20", "0", "0", "0",
                           "", "", "20", "0", "0", "0"};
    }
    void setCommandAndRow()
    {
        QFETCH(int, index);
        QFETCH(QList<Slot>, sequence);
        QFETCH(QString, body);
        QFETCH(QStringList, row);
        auto vm = opened<VM>();
        QSignalSpy message(vm.get(), &ViewModelBase::calloutMessage);
        // Picking loads the button into the form or clears it, so it has to come before fill(), or
        // the typed values would be lost.
        vm->pickEntry(index);
        fill(*vm, sequence);
        vm->update();
        QCOMPARE(handOffs.bodies(), QStringList({body}));
        QCOMPARE(handOffs.first().at(1).toString(), QString("07000111222"));
        QCOMPARE(storedButton(index + 1), row);
        // Success is announced through calloutMessage, while the refusals in validation() use
        // calloutMessageAdvert.
        QCOMPARE(message.count(), 1);
        QCOMPARE(vm->msgText(), QString("Button Updated"));
        // The form keeps its contents.
        QCOMPARE(vm->slot1()->number(), sequence[0].number);
    }

    // The two commands address the same button differently. Entry 1 is named 7B and stored as
    // button 2: setting it says "button 7B", deleting it says "button 2".
    void setByNameDeleteByPosition()
    {
        UtilDB db;
        db.updateButtonName("4", "1", "7", "B");
        auto vm = opened<VM>();
        QCOMPARE(vm->buttonEntries().at(1), QString("Button 7B"));
        vm->pickEntry(1);
        fill(*vm, {{"0711", "", "5", "000"}});
        vm->update();
        // Attached after update(), so that only the message of remove() is counted.
        QSignalSpy message(vm.get(), &ViewModelBase::calloutMessage);
        vm->remove();
        QCOMPARE(handOffs.bodies(), QStringList({"820001 button 7B dial 0711 ring 5",
                                        "820001 delete button 2"}));
        QCOMPARE(storedButton(2), QStringList());
        QCOMPARE(message.count(), 1);
        QCOMPARE(vm->msgText(), QString("Button Deleted"));
        QCOMPARE(vm->slot1()->number(), QString("0711"));
    }

    // The delete command goes out even when the store has no row for the button; only the
    // confirmation depends on one.
    void deleteOfNothingStoredShowsNoMessage()
    {
        auto vm = opened<VM>();
        QSignalSpy message(vm.get(), &ViewModelBase::calloutMessage);
        QSignalSpy advert(vm.get(), &ViewModelBase::calloutMessageAdvert);
        vm->pickEntry(5);
        vm->remove();
        QCOMPARE(handOffs.bodies(), QStringList({"820001 delete button 6"}));
        QCOMPARE(message.count(), 0);
        QCOMPARE(advert.count(), 0);
    }

    // The command is handed over even though the row cannot be written. The user then sees the
    // database's own error text, recognised here by the table name in it, and the form is kept.
    void failedSetShowsTheStoreDetail()
    {
        auto vm = opened<VM>();
        dropTable("call_buttons");
        QSignalSpy message(vm.get(), &ViewModelBase::calloutMessage);
        fill(*vm, {{"0711", "Ann", "5", "000"}});
        vm->update();
        QCOMPARE(handOffs.bodies().size(), 1);
        QCOMPARE(message.count(), 1);
        QVERIFY2(vm->msgText().contains("call_buttons"), qPrintable(vm->msgText()));
        QCOMPARE(vm->slot1()->number(), QString("0711"));
    }

    // As with a failed set, the command still goes out, but the error comes through
    // calloutMessageAdvert and not calloutMessage.
    void failedDeleteShowsTheStoreDetail()
    {
        auto vm = opened<VM>();
        dropTable("call_buttons");
        QSignalSpy advert(vm.get(), &ViewModelBase::calloutMessageAdvert);
        vm->remove();
        QCOMPARE(handOffs.bodies().size(), 1);
        QCOMPARE(advert.count(), 1);
        QVERIFY2(vm->msgText().contains("call_buttons"), qPrintable(vm->msgText()));
    }

    void changeClearsTheSelection()
    {
        UtilDB db;
        db.updateButtonName("4", "2", "33", "C");
        auto vm = opened<VM>();
        QSignalSpy names(vm.get(), &ChangeTelephoneViewModel::calloutNames);
        QSignalSpy closed(vm.get(), &ChangeTelephoneViewModel::calloutNamesClose);
        fill(*vm, {{"0711", "Ann", "5", "000"}});
        // The last entry is an action and not a button. It opens the names form and leaves the
        // selection at -1, while the typed slots stay as they are.
        vm->pickEntry(ChangeTelephoneViewModel::kChangeEntry);
        QCOMPARE(names.count(), 1);
        QCOMPARE(vm->selectedIndex(), -1);
        QCOMPARE(vm->nameNumbers(),
                 QStringList({"1", "2", "33", "4", "5", "6", "7", "8", "9", "10"}));
        QCOMPARE(vm->nameLetters(), QStringList({"", "", "C", "", "", "", "", "", "", ""}));
        QCOMPARE(vm->slot1()->number(), QString("0711"));

        // Saving the names does not bring a selection back, so both actions ask for a button, each
        // in its own words, and nothing is sent.
        vm->saveNames();
        QCOMPARE(closed.count(), 1);
        QCOMPARE(vm->selectedIndex(), -1);
        vm->update();
        QCOMPARE(vm->msgText(), QString("Please, select a button"));
        vm->remove();
        QCOMPARE(vm->msgText(), QString("Select a call button"));
        QCOMPARE(handOffs.bodies(), QStringList());

        vm->pickEntry(2);
        // The pick has cleared the form, since button 3 has nothing stored, so the slot is typed
        // again before update().
        fill(*vm, {{"0711", "Ann", "5", "000"}});
        vm->update();
        QCOMPARE(handOffs.bodies(), QStringList({"820001 button 33C dial 0711 ring 5"}));
    }

    // The view model is built directly and not through opened(), so no names are loaded yet. The
    // form must still get ten rows, all of them blank.
    void nameRowsAreEmptyBeforeTheNamesAreLoaded()
    {
        ChangeTelephoneViewModel vm;
        vm.pickEntry(ChangeTelephoneViewModel::kChangeEntry);
        QCOMPARE(vm.nameNumbers(), QStringList(10, QString()));
        QCOMPARE(vm.nameLetters(), QStringList(10, QString()));
    }

    // Each case has ten typed numbers, ten typed letters and ten expected names. An empty number,
    // one above 30000 or a repeated name falls back to the row's own position; if that number is
    // taken as well, a letter is added until the name is free.
    void nameRules_data()
    {
        QTest::addColumn<QStringList>("numbers");
        QTest::addColumn<QStringList>("letters");
        QTest::addColumn<QStringList>("names");
        const QStringList none(10, QString());
        QStringList d = defaultTexts();

        QTest::newRow("all empty") << none << none << d;
        QTest::newRow("row 4 empty")
            << QStringList{"11", "12", "13", "", "15", "16", "17", "18", "19", "20"} << none
            << QStringList{"11", "12", "13", "4", "15", "16", "17", "18", "19", "20"};
        QTest::newRow("only spaces") << QStringList{"  ", "2", "3", "4", "5", "6", "7", "8", "9", "10"}
                                     << none << d;
        // 30000 is the highest number kept. 30001 in row 1 and 99999 in row 10 fall back to 1 and
        // 10.
        QTest::newRow("30001 and 30000")
            << QStringList{"30001", "30000", "3", "4", "5", "6", "7", "8", "9", "99999"} << none
            << QStringList{"1", "30000", "3", "4", "5", "6", "7", "8", "9", "10"};
        QTest::newRow("30000.5 is above")
            << QStringList{"30000.5", "2", "3", "4", "5", "6", "7", "8", "9", "10"} << none << d;
        QTest::newRow("trimmed, upper case")
            << QStringList{" 12 ", "2", "3", "4", "5", "6", "7", "8", "9", "10"}
            << QStringList{" b ", "", "c", "", "", "", "", "", "", " "}
            << QStringList{"12B", "2", "3C", "4", "5", "6", "7", "8", "9", "10"};
        // Row 7 repeats the 5 of row 5 and gets its own 7 back, which makes the list equal to the
        // defaults.
        QTest::newRow("5 and 7 both 5")
            << QStringList{"1", "2", "3", "4", "5", "6", "5", "8", "9", "10"} << none << d;
        // Number and letter are compared together, so 5A and 5B do not clash with each other or
        // with the plain 5.
        QTest::newRow("same number, other letter")
            << QStringList{"5", "5", "3", "4", "5", "6", "7", "8", "9", "10"}
            << QStringList{"A", "B", "", "", "", "", "", "", "", ""}
            << QStringList{"5A", "5B", "3", "4", "5", "6", "7", "8", "9", "10"};
        // Row 1 keeps 9X; rows 2 and 3 fall back to 2 and 3 and lose their letter too. The 1 in
        // row 9 is free because row 1 no longer uses it.
        QTest::newRow("three alike: pass goes one by one")
            << QStringList{"9", "9", "9", "4", "5", "6", "7", "8", "1", "10"}
            << QStringList{"X", "X", "X", "", "", "", "", "", "", ""}
            << QStringList{"9X", "2", "3", "4", "5", "6", "7", "8", "1", "10"};
        // The pass alone leaves these repeated: a position's own number is
        // taken by an earlier position.
        QTest::newRow("earlier position takes a later one's number")
            << QStringList{"5", "2", "3", "4", "5", "6", "7", "8", "9", "10"} << none
            << QStringList{"5", "2", "3", "4", "5A", "6", "7", "8", "9", "10"};
        QTest::newRow("swap is kept")
            << QStringList{"2", "1", "3", "4", "5", "6", "7", "8", "9", "10"} << none
            << QStringList{"2", "1", "3", "4", "5", "6", "7", "8", "9", "10"};
        // Row 7 repeats the 9 of row 4 and falls back to 7, but row 2 already has 7, so it becomes
        // 7A.
        QTest::newRow("reset lands on an earlier name")
            << QStringList{"1", "7", "3", "9", "5", "6", "9", "8", "20", "10"} << none
            << QStringList{"1", "7", "3", "9", "5", "6", "7A", "8", "20", "10"};
        // Row 3 repeats row 1, and its own number is that same 3. 3A belongs to row 2, so the next
        // letter gives 3B.
        QTest::newRow("letter A taken too")
            << QStringList{"3", "3", "3", "4", "5", "6", "7", "8", "9", "10"}
            << QStringList{"", "A", "", "", "", "", "", "", "", ""}
            << QStringList{"3", "3A", "3B", "4", "5", "6", "7", "8", "9", "10"};
        // 007 becomes 7 before names are compared, so row 2 clashes and falls back to 2, and row 7
        // finds its own number taken and becomes 7A. The 0 in row 10 is kept.
        QTest::newRow("leading zeros as stored")
            << QStringList{"007", "7", "3", "4", "5", "6", "7", "8", "9", "0"} << none
            << QStringList{"7", "2", "3", "4", "5", "6", "7A", "8", "9", "0"};
        QTest::newRow("text numbers stay as typed")
            << QStringList{"abc", "-4", "3", "4", "5", "6", "7", "8", "9", "10"} << none
            << QStringList{"abc", "-4", "3", "4", "5", "6", "7", "8", "9", "10"};
    }
    void nameRules()
    {
        QFETCH(QStringList, numbers);
        QFETCH(QStringList, letters);
        QFETCH(QStringList, names);
        const QList<Name> result = CallButtonNames::fromTyped(typedNames(numbers, letters));
        QCOMPARE(texts(result), names);
        // Ten different names is the rule behind all the cases. Testing the expected list also
        // catches a new data row that breaks it.
        QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), 10);
    }

    void savingNamesWritesTenRowsAndRebuildsTheList()
    {
        auto vm = opened<VM>();
        vm->pickEntry(ChangeTelephoneViewModel::kChangeEntry);
        // Rows of the names form count from 1. The edits cover four rules: trimming with upper
        // case, an empty number, a repeat of row 5 and a number above 30000.
        vm->setNameNumber(1, " 12 ");
        vm->setNameLetter(1, " b ");
        vm->setNameNumber(4, "");
        vm->setNameNumber(7, "5");
        vm->setNameNumber(10, "30001");
        vm->saveNames();
        // The corrected names are stored, not the typed ones, and a missing letter is stored as
        // empty text and not as NULL.
        QCOMPARE(storedNames(), QStringList({"12|B", "2|", "3|", "4|", "5|", "6|", "7|", "8|",
                                             "9|", "10|"}));
        QCOMPARE(vm->buttonEntries().first(), QString("Button 12B"));
        QCOMPARE(vm->buttonEntries().at(6), QString("Button 7"));
        QCOMPARE(vm->buttonEntries().last(), QString("Change..."));
        QCOMPARE(handOffs.bodies(), QStringList());   // names are never sent

        // A new screen reads them back.
        auto again = opened<VM>();
        QCOMPARE(again->buttonEntries(), vm->buttonEntries());
    }

    void failedNameWritesKeepTheList()
    {
        // Gives the first entry a name that differs from its default, so a list rebuilt from
        // defaults after the failure would be noticed.
        storeNames({{"11", ""}});
        auto vm = opened<VM>();
        dropTable("button_names");
        QSignalSpy advert(vm.get(), &ViewModelBase::calloutMessageAdvert);
        QSignalSpy closed(vm.get(), &ChangeTelephoneViewModel::calloutNamesClose);
        vm->pickEntry(ChangeTelephoneViewModel::kChangeEntry);
        vm->setNameNumber(2, "22");
        vm->saveNames();
        // At least one warning is required; how many of the failing writes report is left open.
        QVERIFY(advert.count() >= 1);
        QVERIFY2(vm->msgText().contains("button_names"), qPrintable(vm->msgText()));
        // The list still shows what was loaded on opening: 11 is kept and the typed 22 does not
        // appear. The names form closes even so.
        QCOMPARE(vm->buttonEntries().at(0), QString("Button 11"));
        QCOMPARE(vm->buttonEntries().at(1), QString("Button 2"));
        QCOMPARE(closed.count(), 1);
    }

    void addressBookFillsTheTargetSlot()
    {
        // Declared before the view model, so it is destroyed after it.
        FakeAddressBook book;
        auto vm = opened<VM>();
        vm->picking()->pick(2);
        QCOMPARE(book.pickerShown, 1);
        // A contact with a single number fills the slot at once. Spaces, the hyphen and the
        // bracketed 0 are dropped from the number, and both parts of the name are joined.
        book.reportContact("Ann", "Lee", {"+44 (0)7700-900123"});
        QCOMPARE(vm->slot2()->number(), QString("+447700900123"));
        QCOMPARE(vm->slot2()->name(), QString("Ann Lee"));
        QCOMPARE(vm->slot1()->number(), QString());

        QSignalSpy phones(vm->picking(), &NumberPicking::calloutPhones);
        vm->picking()->pick(3);
        // With two numbers the choice is put to the user, and the slot stays empty, name included,
        // until select() is called.
        book.reportContact("Bob", "Ray", {"0711 111", "0722 222"});
        QCOMPARE(phones.count(), 1);
        QCOMPARE(vm->slot3()->name(), QString());
        QCOMPARE(vm->slot3()->number(), QString());
        // The index counts from 0, so 1 takes the second number. The earlier pick in slot 2 must
        // not change.
        vm->picking()->select(1);
        QCOMPARE(vm->slot3()->number(), QString("0722222"));
        QCOMPARE(vm->slot3()->name(), QString("Bob Ray"));
        QCOMPARE(vm->slot2()->number(), QString("+447700900123"));
    }
};

QTEST_GUILESS_MAIN(TestChangeTelephoneViewModel)
#include "tst_changetelephoneviewmodel.moc"
