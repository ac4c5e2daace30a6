/*
 * Runs the authorised-callers view model without a GUI, from stored entries through the form to
 * the SMS text and the row that a send produces. The usual path is to seed the store, build the
 * view model, call start(), fill the form and call send(). Rows must be seeded before start(),
 * since the tests read the list straight after it. Spies and the HandOffs recorder are created
 * before the call they watch, because they see only what happens after their creation. Expected
 * texts and rows sit in the _data functions, so a change of command format or reset rule shows up
 * there.
 */
#include "FakeAddressBook.h"
#include "ListFormTests.h"
#include "sms/SmsAne.h"
#include "store/UtilDB.h"
#include "views/AuthorisedIncomingCallsViewModel.h"

#include <QSignalSpy>

using VM = AuthorisedIncomingCallsViewModel;

namespace {

// A stored entry as the columns the screen writes, in insertAuthorised order
// after device_id and phone.
// A column stored as NULL shows as "<null>".
QStringList entryColumns(const StoreRow &row)
{
    // A NULL QVariant turns into an empty string in toString(), so without the marker the
    // authorise-only rows, which expect "" in the relay columns, would also pass if NULL had been
    // written.
    QStringList values;
    for (const char *c : {"name", "mode", "relay1", "relay2", "relay3", "delay", "period1",
                          "period2", "period3"}) {
        const QVariant v = row.value(QLatin1String(c));
        values << (v.isNull() ? QStringLiteral("<null>") : v.toString());
    }
    return values;
}

} // namespace

// The store is a member, so it outlives the view models, which are locals of the test functions.
// Qt Test calls the private slots by itself, and pairs each X_data with the X that fetches its
// columns.
class TestAuthorisedViewModel : public QObject
{
    Q_OBJECT
    TempStore store;

private slots:
    // Qt Test calls init() before each test function and again before each data row, so a row
    // count of 1 after a send can't include entries from an earlier row.
    void init()
    {
        // These values come back in the expectations: 7 is the device id under which the relay
        // label is inserted, "S1" opens the command texts, and the phone number is the destination
        // of a hand-off.
        store.clear(7, "S1", "+447700900001");
    }

    void storedEntriesShowTheList()
    {
        // The arguments are phone, mode, the three relay actions, delay, three periods and name.
        // "+2" goes in before "+1", so the order checked below can't be mere insertion order.
        seedAuthorised("+2", "2", "pulse", "no action", "toggle");
        seedAuthorised("+1", "3", "no action", "latch", "no action", "15");
        VM vm;
        vm.start();
        QCOMPARE(vm.state(), QStringLiteral("SelectAuthorised"));
        QCOMPARE(vm.helpTopic(), QStringLiteral("AuthorisedList"));
        AuthorisedListModel *m = vm.authoriseds();
        QCOMPARE(m->count(), 2);
        // In phone order, with the renderer's caption and words.
        const QModelIndex first = m->index(0);
        QCOMPARE(first.data(AuthorisedListModel::PhoneRole).toString(), QStringLiteral("+1"));
        QCOMPARE(first.data(AuthorisedListModel::ModeCaptionRole).toString(),
                 QStringLiteral("answer after 15 (sec) or trigger relays"));
        QCOMPARE(first.data(AuthorisedListModel::Action2Role).toString(), QStringLiteral("latch"));
        QVERIFY(first.data(AuthorisedListModel::ShowsRelaysRole).toBool());
        const QModelIndex second = m->index(1);
        QCOMPARE(second.data(AuthorisedListModel::ModeCaptionRole).toString(),
                 QStringLiteral("Reject call and trigger relays"));
        QCOMPARE(second.data(AuthorisedListModel::Action3Role).toString(), QStringLiteral("toggle"));
        // The caption function can be called without a row. For mode 1 the delay plays no part in
        // the wording.
        QCOMPARE(AuthorisedListModel::modeCaption(1, "0"), QStringLiteral("Authorised"));
    }

    // A hostile store: rows and labels lay out a bounded text, the list
    // carries the action words per relay, the cut name is said.
    void longStoredTextsAreCut()
    {
        // The 5000 characters go into the delay because the mode 3 caption has the delay inside
        // it, which makes that caption long enough to be cut.
        seedAuthorised("+1", "3", "no action", "latch", "no action", QString(5000, 'd'));
        UtilDB db;
        // One character over the limit is the smallest name that has to be cut, so an off-by-one
        // in the limit check would show here.
        db.insertRelay("7", "1", QString(ViewModelBase::kShownLimit + 1, 'g'));
        VM vm;
        // Loading the names raises the warning inside start(), so a spy attached after that call
        // would count 0.
        QSignalSpy advert(&vm, &VM::calloutMessageAdvert);
        vm.start();
        QCOMPARE(vm.relays()->relayNames().first().size(), ViewModelBase::kShownLimit);
        QCOMPARE(advert.size(), 1);
        QVERIFY2(vm.msgText().contains("the name of relay 1"), qPrintable(vm.msgText()));
        const QModelIndex row = vm.authoriseds()->index(0);
        QCOMPARE(row.data(AuthorisedListModel::ModeCaptionRole).toString().size(),
                 StoreRowsModel::kRowTextLimit);
        // The action words are read through the role of RelayRowsModel and must arrive whole, even
        // though the caption of the same row was cut.
        QCOMPARE(row.data(RelayRowsModel::ActionsRole).toStringList(),
                 QStringList({"no action", "latch", "no action"}));
    }

    // Relay values are selection indexes: 0 is no action, 1 pulse, 2 latch, 3 unlatch, 4 toggle,
    // and -1 means nothing is selected. Commands are 1 authorise only, 2 reject and 3 answer. Each
    // text deletes the number before adding it, so the same message serves for new and already
    // stored numbers.
    void sendComposesAndStores_data()
    {
        QTest::addColumn<QString>("serial");
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("delay");
        QTest::addColumn<QList<int>>("relays");
        QTest::addColumn<QList<bool>>("profiles");
        QTest::addColumn<QString>("text");
        // name, mode, relay1..3, delay, period1..3
        QTest::addColumn<QStringList>("row");

        // Relays 2, 3, 4 and delay "9" are set on the form but belong to other modes, so neither
        // reaches the text. The row gets empty relay columns and delay 0. The two spaces after
        // "periods" are part of the expected format.
        QTest::newRow("authorise only, profile 2")
            << "S1" << 1 << "+447700900123" << "9" << QList<int>{2, 3, 4}
            << QList<bool>{false, true, false}
            << "S1 delete number +447700900123 number +447700900123 allow periods  2"
            << QStringList{"Ann", "1", "", "", "", "0", "0", "1", "0"};
        QTest::newRow("authorise only, no profile")
            << "S1" << 1 << "0771" << "" << QList<int>{1, 0, 0} << QList<bool>{false, false, false}
            << "S1 delete number 0771 number 0771 allow"
            << QStringList{"Ann", "1", "", "", "", "0", "0", "0", "0"};
        // A delay of "9" left on the form is dropped for a reject and stored as 0. A relay with no
        // action adds no clause to the text, yet its column holds the words "no action".
        QTest::newRow("reject, nothing set")
            << "S1" << 2 << "0771" << "9" << QList<int>{0, 0, 0} << QList<bool>{false, false, false}
            << "S1 delete number 0771 number 0771"
            << QStringList{"Ann", "2", "no action", "no action", "no action", "0", "0", "0", "0"};
        QTest::newRow("reject, relays 1 and 3, profiles 1 and 3")
            << "S1" << 2 << "0771" << "" << QList<int>{1, 0, 4} << QList<bool>{true, false, true}
            << "S1 delete number 0771 number 0771 relay 1 pulse relay 3 toggle periods  1 3"
            << QStringList{"Ann", "2", "pulse", "no action", "toggle", "0", "1", "0", "1"};
        // An index of -1 must give the same result as 0, both in the text and in the columns.
        QTest::newRow("reject, nothing selected")
            << "S1" << 2 << "0771" << "" << QList<int>{-1, -1, -1} << QList<bool>{false, false, false}
            << "S1 delete number 0771 number 0771"
            << QStringList{"Ann", "2", "no action", "no action", "no action", "0", "0", "0", "0"};
        // The indexes 3, 2, 1 run against the relay numbers, so a mix-up between relay position
        // and action index would change the text.
        QTest::newRow("answer, all relays, all profiles")
            << "S1" << 3 << "+1" << "15" << QList<int>{3, 2, 1} << QList<bool>{true, true, true}
            << "S1 delete number +1 number +1 delay 15 relay 1 unlatch relay 2 latch relay 3 pulse"
               " periods  1 2 3"
            << QStringList{"Ann", "3", "unlatch", "latch", "pulse", "15", "1", "1", "1"};
        // The delay column keeps the number of a padded delay; the text keeps it as
        // typed. The number loses its separators.
        QTest::newRow("answer, serial and delay as typed")
            << " S1 " << 3 << " 07 71 " << " 5 " << QList<int>{0, 0, 0}
            << QList<bool>{false, false, false}
            << " S1  delete number 0771 number 0771 delay  5 "
            << QStringList{"Ann", "3", "no action", "no action", "no action", "5", "0", "0", "0"};
    }
    void sendComposesAndStores()
    {
        QFETCH(QString, serial);
        QFETCH(int, command);
        QFETCH(QString, number);
        QFETCH(QString, delay);
        QFETCH(QList<int>, relays);
        QFETCH(QList<bool>, profiles);
        QFETCH(QString, text);
        QFETCH(QStringList, row);

        // The serial must be in place before the view model is built and started. The last data
        // row uses " S1 " to show that its spaces reach the text untrimmed.
        Variables::getInstance()->setSerial(serial);
        VM vm;
        vm.start();
        vm.setCommand(command);
        vm.setNumber(number);
        vm.setName("Ann");
        vm.setDelay(delay);
        setRelays(vm.relays(), relays, profiles);
        // Recording begins after the form is filled, so the single hand-off counted below stems
        // from send(). In a hand-off, index 1 is the destination and index 2 the text.
        HandOffs handed;
        QSignalSpy message(&vm, &VM::calloutMessage);
        vm.send();

        QCOMPARE(handed.size(), 1);
        QCOMPARE(handed[0][1].toString(), QStringLiteral("+447700900001"));
        QCOMPARE(handed[0][2].toString(), text);
        const auto rows = storedAuthoriseds();
        QCOMPARE(rows.size(), 1);
        // remove() edits a string in place, hence the copy. For " 07 71 " the stored phone is
        // "0771", the same form the text uses.
        QCOMPARE(rows[0].value("phone").toString(), QString(number).remove(' '));
        QCOMPARE(entryColumns(rows[0]), row);
        QCOMPARE(message.size(), 1);
        QCOMPARE(vm.msgText(), QStringLiteral("Authorised Number Added"));
        // A successful add leaves the form and returns to the list, where back() is 0. On an
        // opened form it is 1.
        QCOMPARE(vm.state(), QStringLiteral("SelectAuthorised"));
        QCOMPARE(vm.back(), 0);
    }

    // What a successful add clears depends on the command: authorise only keeps relays and delay,
    // reject resets the relays, and answer resets both. Number and name go in all three cases.
    void resetAfterAdding_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<bool>("relaysReset");
        QTest::addColumn<QString>("delayAfter");
        QTest::newRow("authorise only") << 1 << false << "12";
        QTest::newRow("reject call") << 2 << true << "12";
        QTest::newRow("answer") << 3 << true << "";
    }
    void resetAfterAdding()
    {
        QFETCH(int, command);
        QFETCH(bool, relaysReset);
        QFETCH(QString, delayAfter);
        VM vm;
        vm.start();
        vm.setCommand(command);
        vm.setNumber("0771");
        vm.setName("Ann");
        vm.setDelay("12");
        // The values 3 and 4 differ from the reset values, which are 1 for relay 1 and 0 for relay
        // 2, so a reset can't be mistaken for an untouched field.
        vm.relays()->setRelay(1, 3);
        vm.relays()->setRelay(2, 4);
        vm.relays()->setChk(2, true);
        vm.send();
        QVERIFY(vm.number().isEmpty());
        QVERIFY(vm.name().isEmpty());
        QCOMPARE(vm.delay(), delayAfter);
        QCOMPARE(vm.relays()->relay1(), relaysReset ? 1 : 3);
        QCOMPARE(vm.relays()->relay2(), relaysReset ? 0 : 4);
        QVERIFY(vm.relays()->chk2()); // profile ticks survive every reset
    }

    // The number is checked before the delay: with both missing, answer reports the number. Only
    // answer requires a delay, and delete needs a number just as the adding commands do.
    void validation_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("delay");
        QTest::addColumn<QString>("message");
        const QString number = "Field phone number is mandatory";
        QTest::newRow("authorise only, no number") << 1 << "" << "5" << number;
        QTest::newRow("reject, no number") << 2 << "" << "5" << number;
        QTest::newRow("answer, nothing") << 3 << "" << "" << number;
        QTest::newRow("answer, no delay") << 3 << "0771" << "" << "Answer delay is mandatory";
        QTest::newRow("delete, no number") << 4 << "" << "" << number;
    }
    void validation()
    {
        QFETCH(int, command);
        QFETCH(QString, number);
        QFETCH(QString, delay);
        QFETCH(QString, message);
        VM vm;
        vm.start();
        vm.setCommand(command);
        vm.setNumber(number);
        vm.setName("Ann");
        vm.setDelay(delay);
        // The state is taken after setCommand() and just before send(), so the comparison at the
        // end shows what the refused send did and nothing else.
        const QString state = vm.state();
        HandOffs handed;
        QSignalSpy advert(&vm, &VM::calloutMessageAdvert);
        vm.send();
        QCOMPARE(advert.size(), 1);
        QCOMPARE(vm.msgText(), message);
        // A refused send must stop before both effects: no SMS is handed off and no row is
        // written, so device and store can't drift apart.
        QCOMPARE(handed.size(), 0);
        QVERIFY(storedAuthoriseds().isEmpty());
        QCOMPARE(vm.name(), QStringLiteral("Ann")); // nothing reset
        QCOMPARE(vm.state(), state);
    }

    // The new entry replaces the old row as a whole instead of merging with it: mode 1 becomes 3
    // and period 1 goes from 1 to 0. "relay 1 pulse" appears without any setRelay() call because
    // addNew() preselects it. The blank name is stored as an empty string, not as NULL.
    void addingAStoredNumberReplacesItsEntry()
    {
        seedAuthorised("0771", "1", "", "", "", "0", "1", "0", "0");
        VM vm;
        vm.start();
        vm.addNew();
        vm.setCommand(VM::Answer);
        vm.setNumber("0771");
        vm.setDelay("20");
        HandOffs handed;
        vm.send();
        QCOMPARE(handed[0][2].toString(),
                 QStringLiteral("S1 delete number 0771 number 0771 delay 20 relay 1 pulse"));
        const auto rows = storedAuthoriseds();
        QCOMPARE(rows.size(), 1);
        QCOMPARE(entryColumns(rows[0]),
                 QStringList({"", "3", "pulse", "no action", "no action", "20", "0", "0", "0"}));
    }

    // The stored entry always has delay 25 and relays no action, latch, toggle, which are indexes
    // 0, 2, 4. Which of these overwrite the form depends on the mode, so mode 2 still shows "old"
    // as its delay.
    void tappingAnEntryOpensItsForm_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("state");
        QTest::addColumn<int>("command");
        QTest::addColumn<QList<int>>("relays");
        QTest::addColumn<QString>("delay");
        // The form held relays 3, 3, 3 and delay "old" before the tap.
        QTest::newRow("mode 1 keeps relays and delay")
            << "1" << "AuthoriseOnly" << 1 << QList<int>{3, 3, 3} << "old";
        QTest::newRow("mode 2 takes relays")
            << "2" << "RejectCall" << 2 << QList<int>{0, 2, 4} << "old";
        QTest::newRow("mode 3 takes relays and delay")
            << "3" << "Answer" << 3 << QList<int>{0, 2, 4} << "25";
    }
    void tappingAnEntryOpensItsForm()
    {
        QFETCH(QString, mode);
        QFETCH(QString, state);
        QFETCH(int, command);
        QFETCH(QList<int>, relays);
        QFETCH(QString, delay);
        seedAuthorised("+4477", mode, "no action", "latch", "toggle", "25", "1", "0", "1", "Bob");
        VM vm;
        vm.start();
        vm.setDelay("old");
        for (int k = 1; k <= 3; ++k)
            vm.relays()->setRelay(k, 3);
        // Profile 2 is ticked beforehand while the entry has periods 1, 0, 1. The checks below
        // thus show that ticks are replaced by the entry's periods, not added to them, whatever
        // the mode.
        vm.relays()->setChk(2, true);
        vm.setCommand(VM::Delete); // a radio chosen earlier does not stick
        vm.selectEntry(0);
        QCOMPARE(vm.state(), state);
        QCOMPARE(vm.command(), command);
        QCOMPARE(vm.back(), 1);
        QCOMPARE(vm.number(), QStringLiteral("+4477"));
        QCOMPARE(vm.name(), QStringLiteral("Bob"));
        QCOMPARE(vm.phone(), QStringLiteral("+4477"));
        QCOMPARE(vm.delay(), delay);
        QCOMPARE(QList<int>({vm.relays()->relay1(), vm.relays()->relay2(), vm.relays()->relay3()}),
                 relays);
        QVERIFY(vm.relays()->chk1());
        QVERIFY(!vm.relays()->chk2());
        QVERIFY(vm.relays()->chk3());
        QCOMPARE(vm.helpTopic(), QStringLiteral("Authorised"));
    }

    // Opening a mode 3 entry first fills every field, so the checks after addNew() show what it
    // clears. Number, name and ticks go and the relays return to pulse on relay 1 alone, but the
    // delay 25 stays. After a send, by contrast, the ticks are kept.
    void addButtonStartsAFreshEntry()
    {
        seedAuthorised("+4477", "3", "toggle", "latch", "toggle", "25", "1", "1", "1", "Bob");
        VM vm;
        vm.start();
        vm.selectEntry(0);
        vm.addNew();
        QCOMPARE(vm.state(), QStringLiteral("RejectCall"));
        QCOMPARE(vm.command(), int(VM::RejectCall));
        QCOMPARE(vm.back(), 1);
        QVERIFY(vm.number().isEmpty());
        QVERIFY(vm.name().isEmpty());
        QCOMPARE(vm.delay(), QStringLiteral("25"));
        QCOMPARE(vm.relays()->relayClause(), QStringLiteral(" relay 1 pulse"));
        QVERIFY(vm.relays()->periodsClause().isEmpty());
    }

    // A delete doesn't depend on a matching row: the SMS goes out although "+999" is not stored.
    // Neither message signal fires, the other entry stays, and the form keeps its state and
    // number.
    void deleteOfAnUnknownNumberIsHandedOffSilently()
    {
        seedAuthorised("+111", "1");
        VM vm;
        vm.start();
        vm.addNew();
        vm.setCommand(VM::Delete);
        vm.setNumber("+999");
        HandOffs handed;
        QSignalSpy message(&vm, &VM::calloutMessage);
        QSignalSpy advert(&vm, &VM::calloutMessageAdvert);
        vm.send();
        QCOMPARE(handed.size(), 1);
        QCOMPARE(message.size(), 0);
        QCOMPARE(advert.size(), 0);
        QCOMPARE(storedAuthoriseds().size(), 1);
        QCOMPARE(vm.state(), QStringLiteral("DeleteAuthorised"));
        QCOMPARE(vm.number(), QStringLiteral("+999"));
    }

    void addressBookFillsNumberAndName()
    {
        FakeAddressBook book;
        VM vm;
        vm.start();
        vm.picking()->pick();
        QCOMPARE(book.pickerShown, 1);
        // A contact with a single number fills the form at once. Cleaning drops the whole "(0)"
        // along with spaces, dash and dot, so "+44 (0) 7700-900.123" becomes "+447700900123".
        book.reportContact("Ann", "Lee", {"+44 (0) 7700-900.123"});
        QCOMPARE(vm.number(), QStringLiteral("+447700900123"));
        QCOMPARE(vm.name(), QStringLiteral("Ann Lee"));

        QSignalSpy phones(vm.picking(), &NumberPicking::calloutPhones);
        vm.picking()->pick();
        // With several numbers the user has to choose, so only calloutPhones fires and the form
        // keeps Ann's details until select() is called.
        book.reportContact("Bob", "", {"01", "02 2", "03"});
        QCOMPARE(phones.size(), 1);
        QCOMPARE(vm.name(), QStringLiteral("Ann Lee"));
        QCOMPARE(vm.number(), QStringLiteral("+447700900123"));
        // The index counts from 0, so 1 takes "02 2", cleaned to "022". The name changes at this
        // point too, and the empty last name leaves no trailing space after "Bob".
        vm.picking()->select(1);
        QCOMPARE(vm.number(), QStringLiteral("022"));
        QCOMPARE(vm.name(), QStringLiteral("Bob"));
    }

    // When the picker can't be shown, pick() reports it through the same advert signal as a failed
    // check, so the screen needs no separate path for it.
    void pickerThatCannotOpenWarns()
    {
        FakeAddressBook book;
        book.canShow = false;
        VM vm;
        vm.start();
        QSignalSpy advert(&vm, &VM::calloutMessageAdvert);
        vm.picking()->pick();
        QCOMPARE(advert.size(), 1);
        QCOMPARE(vm.msgText(), QStringLiteral("Access to contacts list no allowed by user"));
    }
};

// A QCoreApplication is enough here, so the test runs without a display. The moc output is
// included below because the Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestAuthorisedViewModel)
#include "tst_authorisedviewmodel.moc"
