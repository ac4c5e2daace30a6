/*
 * Runs one set of tests against two view models, the authorised numbers and the PIN codes, through
 * the ListFormViewModel base they share. What differs between them, such as expected texts,
 * command numbers and typed calls, sits in a Screen record that a test looks up by the name in its
 * data row. A typical test seeds the temporary store, makes a view model from the record, calls
 * start() and then selects, edits and sends. Results are read back from the view model's state and
 * signals, from the captured hand-offs and from the store itself. Rows must be stored before
 * start(), because that call decides between the list and the empty form.
 */
#include "ListFormTests.h"
#include "views/AuthorisedIncomingCallsViewModel.h"
#include "views/ChangePinsViewModel.h"

#include <QSignalSpy>
#include <functional>

using Authorised = AuthorisedIncomingCallsViewModel;
using Pins = ChangePinsViewModel;

namespace {

// One list-and-form screen as the tests below drive it through the shared base.
struct Screen
{
    // The initialisers in screen() are positional, so a field added, removed or moved here needs
    // the same change in both records there.
    QString listState;
    QString emptyState; // the first command's form
    int firstCommand;
    int deleteCommand;
    int limitedCommand; // the command that adds a row, refused on a full list
    QString helpTopic;
    QString deletePrefix;   // the delete command before the key
    // When this is empty, the delete test expects no calloutMessage signal at all rather than a
    // signal with an empty text.
    QString deletedMessage; // empty where the screen confirms nothing
    QString refusedKey;     // how the message refusing a key that is not stored starts
    QStringList keys;       // keys of the rows seed() stores
    QStringList selectedFields; // fields() once the row of keys[0] is tapped
    std::function<std::unique_ptr<ListFormViewModel>()> make;
    std::function<void(const QString &key)> seed; // relay 1 "toggle"
    // Names the key's column in the rows fetched with read; the long-list test uses the two
    // together to learn the store's own order and hold the model against it.
    QString keyColumn;
    void (UtilDB::*read)(const QString &, UtilDB::ResultFn, UtilDB::ErrorFn); // the get of a device's rows
    std::function<void(const QString &device, const QStringList &keys)> fill;
    std::function<void(ListFormViewModel *, int)> select;
    // Also sets a second field, the delay "5" or the new code "0001", so that a following send()
    // has a filled form to work on.
    std::function<void(ListFormViewModel *, const QString &)> setKey;
    std::function<QStringList(ListFormViewModel *)> fields;
    std::function<void(ListFormViewModel *)> send;
    std::function<QStringList()> stored;
    std::function<StoreRowsModel *(ListFormViewModel *)> model;
};

// The casts are unchecked, so a view model may only be passed to callbacks of the same Screen
// record whose make() built it.
Authorised *authorised(ListFormViewModel *vm) { return static_cast<Authorised *>(vm); }
Pins *pins(ListFormViewModel *vm) { return static_cast<Pins *>(vm); }

// The records are function-local statics, built on the first call and kept until the program ends,
// so tests can hold the returned reference freely.
const Screen &screen(const QString &name)
{
    static const Screen a{
        "SelectAuthorised", "RejectCall", Authorised::RejectCall, Authorised::Delete, Authorised::Answer,
        "Authorised",
        "S1 delete number ", "Authorised Number Deleted", "Phone number: ", {"+111", "+222"},
        {"+111", "Bob", "25"},
        [] { return std::make_unique<Authorised>(); },
        [](const QString &key) {
            seedAuthorised(key, "3", "toggle", "latch", "toggle", "25", "1", "1", "1", "Bob");
        },
        "phone", &UtilDB::getAuthoriseds,
        [](const QString &device, const QStringList &keys) {
            UtilDB db;
            for (const QString &key : keys)
                db.insertAuthorised(device, key, "", "1", "", "", "", "0", "0", "0", "0");
        },
        [](ListFormViewModel *vm, int i) { authorised(vm)->selectEntry(i); },
        [](ListFormViewModel *vm, const QString &key) {
            authorised(vm)->setNumber(key);
            authorised(vm)->setDelay("5");
        },
        [](ListFormViewModel *vm) {
            return QStringList{authorised(vm)->number(), authorised(vm)->name(),
                               authorised(vm)->delay()};
        },
        [](ListFormViewModel *vm) { authorised(vm)->send(); },
        storedPhones,
        [](ListFormViewModel *vm) -> StoreRowsModel * { return authorised(vm)->authoriseds(); },
    };
    // Add is both the first command and the limited one here, whereas the other record uses
    // RejectCall and Answer. Tapping a row puts its PIN in both fields, hence "1111" twice in
    // selectedFields.
    static const Screen p{
        "SelectPinCode", "AddPin", Pins::Add, Pins::Delete, Pins::Add, "ChangePIN",
        "S1 delete PIN ", "", "PIN takes digits only", {"1111", "2222"}, {"1111", "1111"},
        [] { return std::make_unique<Pins>(); },
        [](const QString &key) { seedPin(key, "toggle", "", ""); },
        "pin_code", &UtilDB::getPinCodes,
        [](const QString &device, const QStringList &keys) {
            UtilDB db;
            for (const QString &key : keys)
                db.insertPinCode(device, key, "pulse", "", "");
        },
        [](ListFormViewModel *vm, int i) { pins(vm)->selectCode(i); },
        [](ListFormViewModel *vm, const QString &key) {
            pins(vm)->setCode(key);
            pins(vm)->setNewCode("0001");
        },
        [](ListFormViewModel *vm) { return QStringList{pins(vm)->code(), pins(vm)->pin_code()}; },
        [](ListFormViewModel *vm) { pins(vm)->send(); },
        storedPinCodes,
        [](ListFormViewModel *vm) -> StoreRowsModel * { return pins(vm)->pinCodes(); },
    };
    // Any name other than "authorised" yields the PIN record, so a misspelt name in a data row
    // would run the PIN tests instead of failing.
    return name == QLatin1String("authorised") ? a : p;
}

// Keys 1000, 1001, ...
QStringList numberedKeys(int rows)
{
    QStringList keys;
    for (int i = 0; i < rows; ++i)
        keys << QString::number(1000 + i);
    return keys;
}

// Shared by the _data slots that need no further columns; each test using it runs once per screen.
void addScreenRows()
{
    QTest::addColumn<QString>("screen");
    QTest::newRow("authorised") << "authorised";
    QTest::newRow("pins") << "pins";
}

} // namespace

class TestListFormViewModel : public QObject
{
    Q_OBJECT
    TempStore store;

private slots:
    // Qt Test calls this before each data row as well, so no row sees what an earlier one stored.
    // The 7 and "S1" set here reappear as the device id in the inserts and as the start of the
    // delete texts.
    void init()
    {
        store.clear(7, "S1", "+447700900001");
    }

    void firstVisitShowsTheEmptyForm_data() { addScreenRows(); }
    // With no rows there is no list to return to: back() is 0 and goBack() asks for the screen to
    // be popped at once.
    void firstVisitShowsTheEmptyForm()
    {
        QFETCH(QString, screen);
        // The local variable made by QFETCH hides the function of the same name, so the call needs
        // the leading :: to reach it.
        const Screen &s = ::screen(screen);
        auto vm = s.make();
        QSignalSpy pop(vm.get(), &ViewModelBase::popRequested);
        vm->start();
        QCOMPARE(vm->state(), s.emptyState);
        QCOMPARE(vm->command(), s.firstCommand);
        QCOMPARE(vm->helpTopic(), s.helpTopic);
        QCOMPARE(vm->back(), 0);
        vm->goBack();
        QCOMPARE(pop.size(), 1);
    }

    void relayNamesComeFromTheStore_data() { addScreenRows(); }
    void relayNamesComeFromTheStore()
    {
        QFETCH(QString, screen);
        const Screen &s = ::screen(screen);
        // Started before any relay is stored, so it must show the default names. The second view
        // model is made after the inserts and has to pick the names up in its own start().
        auto empty = s.make();
        empty->start();
        QCOMPARE(empty->relays()->relayNames(), QStringList({"Relay 1", "Relay 2", "Relay 3"}));

        UtilDB db;
        db.insertRelay("7", "1", "Gate");
        db.insertRelay("7", "2", "Door");
        db.insertRelay("7", "3", "Lights");
        s.seed(s.keys[0]);
        auto vm = s.make();
        vm->start();
        QCOMPARE(vm->state(), s.listState);
        QCOMPARE(vm->relays()->relayNames(), QStringList({"Gate", "Door", "Lights"}));
        QCOMPARE(Variables::getInstance()->relay1(), QStringLiteral("Gate"));
        QCOMPARE(Variables::getInstance()->relay2(), QStringLiteral("Door"));
    }

    void radioSwitchesOnlyTheState_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("state");
        QTest::newRow("authorised 1") << "authorised" << 1 << "AuthoriseOnly";
        QTest::newRow("authorised 2") << "authorised" << 2 << "RejectCall";
        QTest::newRow("authorised 3") << "authorised" << 3 << "Answer";
        QTest::newRow("authorised 4") << "authorised" << 4 << "DeleteAuthorised";
        QTest::newRow("pins 1") << "pins" << 1 << "AddPin";
        QTest::newRow("pins 2") << "pins" << 2 << "ChangeCode";
        QTest::newRow("pins 3") << "pins" << 3 << "DeletePin";
    }
    // Tapping a row loads the form; changing the command afterwards may change the state but must
    // leave the loaded fields and relay choice alone. The 4 is how the seeded "toggle" of relay 1
    // reads back.
    void radioSwitchesOnlyTheState()
    {
        QFETCH(QString, screen);
        QFETCH(int, command);
        QFETCH(QString, state);
        const Screen &s = ::screen(screen);
        s.seed(s.keys[0]);
        auto vm = s.make();
        vm->start();
        s.select(vm.get(), 0);
        vm->setCommand(command);
        QCOMPARE(vm->state(), state);
        QCOMPARE(vm->back(), 1);
        QCOMPARE(s.fields(vm.get()), s.selectedFields);
        QCOMPARE(vm->relays()->relay1(), 4);
    }

    void backReturnsToTheListFirst_data() { addScreenRows(); }
    // The first goBack() after a tap is used up by the return to the list, without a popRequested;
    // only the second one, with back() at 0 again, leaves the screen.
    void backReturnsToTheListFirst()
    {
        QFETCH(QString, screen);
        const Screen &s = ::screen(screen);
        s.seed(s.keys[0]);
        auto vm = s.make();
        vm->start();
        QSignalSpy pop(vm.get(), &ViewModelBase::popRequested);
        s.select(vm.get(), 0);
        vm->goBack();
        QCOMPARE(pop.size(), 0);
        QCOMPARE(vm->state(), s.listState);
        QCOMPARE(vm->back(), 0);
        vm->goBack();
        QCOMPARE(pop.size(), 1);
    }

    void deletingTheLastRowShowsTheEmptyForm_data() { addScreenRows(); }
    void deletingTheLastRowShowsTheEmptyForm()
    {
        QFETCH(QString, screen);
        const Screen &s = ::screen(screen);
        s.seed(s.keys[0]);
        auto vm = s.make();
        vm->start();
        s.select(vm.get(), 0);
        vm->setCommand(s.deleteCommand);
        // Created after the setup and before send(), so it holds just what this send hands off.
        // Argument 2 is the command text, for example "S1 delete number " + "+111".
        HandOffs handed;
        QSignalSpy message(vm.get(), &ViewModelBase::calloutMessage);
        s.send(vm.get());
        QCOMPARE(handed.size(), 1);
        QCOMPARE(handed[0][2].toString(), s.deletePrefix + s.keys[0]);
        QVERIFY(s.stored().isEmpty());
        QCOMPARE(message.size(), s.deletedMessage.isEmpty() ? 0 : 1);
        if (!s.deletedMessage.isEmpty())
            QCOMPARE(vm->msgText(), s.deletedMessage);
        // Removing the only row leaves nothing to list, so the view model must fall back to the
        // same form, command and back() value as on a first visit.
        QCOMPARE(vm->state(), s.emptyState);
        QCOMPARE(vm->command(), s.firstCommand);
        QCOMPARE(vm->back(), 0);
    }

    void deleteRemovesTheKeyItNames_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QStringList>("left");
        QTest::newRow("authorised") << "authorised" << QStringList{"+111"};
        QTest::newRow("pins") << "pins" << QStringList{"1111:toggle,,"};
    }
    // The row tapped is keys[0], but the form's key is then changed to keys[1]. The form decides:
    // "+222" or "2222" goes and the tapped row stays. One row is left, so the list is shown
    // instead of the empty form.
    void deleteRemovesTheKeyItNames()
    {
        QFETCH(QString, screen);
        QFETCH(QStringList, left);
        const Screen &s = ::screen(screen);
        s.seed(s.keys[0]);
        s.seed(s.keys[1]);
        auto vm = s.make();
        vm->start();
        s.select(vm.get(), 0);
        vm->setCommand(s.deleteCommand);
        s.setKey(vm.get(), s.keys[1]); // edited after the tap
        HandOffs handed;
        s.send(vm.get());
        QCOMPARE(handed[0][2].toString(), s.deletePrefix + s.keys[1]);
        QCOMPARE(s.stored(), left);
        QCOMPARE(vm->state(), s.listState);
    }

    // Only the command that adds a row is refused once the list is full.
    void onlyAddingIsLimited_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("command");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<int>("storedAfter");
        QTest::addColumn<QString>("firstStored");
        QTest::addColumn<QString>("keyAfter");
        // The form holds key 0771 (authorised, delay 5, no name) or 1000 to 0001 (pins).
        QTest::newRow("authorised 99, answer") << "authorised" << 99 << 3 << true << 100 << "0771" << "";
        // At 100 rows Answer is refused and the typed "0771" stays in the form. When a number is
        // accepted the form is cleared, so keyAfter is empty, and "0771" becomes the first stored
        // key because it sorts before "1000".
        QTest::newRow("authorised 100, answer") << "authorised" << 100 << 3 << false << 100 << "1000" << "0771";
        QTest::newRow("authorised 100, authorise only") << "authorised" << 100 << 1 << true << 101 << "0771" << "";
        QTest::newRow("authorised 100, reject call") << "authorised" << 100 << 2 << true << 101 << "0771" << "";
        // The added PIN 1000 is already stored, so the command is handed off but the count stays
        // at 99. The PIN form keeps its code after sending, accepted or not.
        QTest::newRow("pins 99, add") << "pins" << 99 << 1 << true << 99 << "1000:pulse,,"
                                      << "1000";
        QTest::newRow("pins 100, add") << "pins" << 100 << 1 << false << 100 << "1000:pulse,,"
                                       << "1000";
        // Changing 1000 to 0001 replaces a row instead of adding one, so a full list does not
        // block it; the new PIN sorts first.
        QTest::newRow("pins 100, change") << "pins" << 100 << 2 << true << 100 << "0001:pulse,,"
                                          << "1000";
        // Deleting 1000 leaves 99 rows with 1001 at the front.
        QTest::newRow("pins 100, delete") << "pins" << 100 << 3 << true << 99 << "1001:pulse,,"
                                          << "1000";
    }
    void onlyAddingIsLimited()
    {
        QFETCH(QString, screen);
        QFETCH(int, rows);
        QFETCH(int, command);
        QFETCH(bool, accepted);
        QFETCH(int, storedAfter);
        QFETCH(QString, firstStored);
        QFETCH(QString, keyAfter);
        const Screen &s = ::screen(screen);
        s.fill("7", numberedKeys(rows));
        auto vm = s.make();
        vm->start();
        QCOMPARE(s.model(vm.get())->count(), rows);
        vm->setCommand(command);
        s.setKey(vm.get(), screen == QLatin1String("pins") ? "1000" : "0771");
        HandOffs handed;
        QSignalSpy memory(vm.get(), &ViewModelBase::calloutMemoryAdvert);
        QSignalSpy advert(vm.get(), &ViewModelBase::calloutMessageAdvert);
        s.send(vm.get());
        QCOMPARE(advert.size(), 0);
        // A send ends in exactly one of two ways here: one hand-off, or one memory advert with
        // nothing handed off. The ordinary advert stays silent in both.
        QCOMPARE(handed.size(), accepted ? 1 : 0);
        QCOMPARE(memory.size(), accepted ? 0 : 1);
        const QStringList stored = s.stored();
        QCOMPARE(stored.size(), storedAfter);
        QCOMPARE(s.model(vm.get())->count(), storedAfter);
        QCOMPARE(stored.first(), firstStored);
        QCOMPARE(s.fields(vm.get()).first(), keyAfter);
    }

    // A long list is counted on opening and read a page at a time, in the
    // store's key order; the checks that look for a stored key read no page.
    void longListReadsPagesAsShown_data() { addScreenRows(); }
    void longListReadsPagesAsShown()
    {
        QFETCH(QString, screen);
        const Screen &s = ::screen(screen);
        // Stored out of key order; "7" + number sorts as text, not as number.
        QStringList keys;
        // 97 and 250 share no factor, so the 250 products give each remainder from 0 to 249 once,
        // in scattered order: "70", "797", "7194", "741" and so on.
        for (int i = 0; i < 250; ++i)
            keys << "7" + QString::number(i * 97 % 250);
        s.fill("7", keys);
        s.fill("8", keys.mid(0, 30)); // another device's rows
        s.fill("7", {"79 9"});        // stored before keys lost their separators
        QStringList inOrder;
        // The expected order is read from the store rather than sorted here, so the test does not
        // depend on knowing the collation. The 251 rows are the 250 keys plus "79 9"; the 30 of
        // device 8 must not show up.
        for (const StoreRow &row : rowsOf(s.read, "7"))
            inOrder << row.value(s.keyColumn).toString();
        QCOMPARE(inOrder.size(), 251);

        auto vm = s.make();
        vm->start();
        StoreRowsModel *model = s.model(vm.get());
        QCOMPARE(vm->state(), s.listState);
        QCOMPARE(model->count(), 251);
        // Opening the list may count rows but not load them; the first row() call below then costs
        // one page.
        QCOMPARE(model->pagesRead(), 0);
        QCOMPARE(model->row(0).value(s.keyColumn).toString(), inOrder.first());
        QCOMPARE(model->pagesRead(), 1);
        for (int i = 0; i < inOrder.size(); ++i)
            QCOMPARE(model->row(i).value(s.keyColumn).toString(), inOrder.at(i));
        // Valid indexes run from 0 to 250, so 251 is one past the end and must give an empty row.
        QVERIFY(model->row(251).isEmpty());

        // A row whose page is not read yet.
        auto fresh = s.make();
        fresh->start();
        // Selecting far down a list that has read nothing must load the page around row 200 alone,
        // not the pages before it.
        s.select(fresh.get(), 200);
        QCOMPARE(fresh->selectedIndex(), 200);
        QCOMPARE(s.fields(fresh.get()).first(), inOrder.at(200));
        QCOMPARE(s.model(fresh.get())->pagesRead(), 1);

        HandOffs handed;
        QSignalSpy advert(vm.get(), &ViewModelBase::calloutMessageAdvert);
        QSignalSpy memory(vm.get(), &ViewModelBase::calloutMemoryAdvert);
        // Taken after the full pass above, so that a page read during the refused delete would
        // show as a difference.
        const int read = model->pagesRead();
        vm->setCommand(s.deleteCommand);
        s.setKey(vm.get(), "79x");
        s.send(vm.get());
        QCOMPARE(advert.size(), 1);
        QVERIFY2(vm->msgText().startsWith(s.refusedKey), qPrintable(vm->msgText()));
        QCOMPARE(model->pagesRead(), read);

        // The list is far over the limit, so this is refused with the memory advert. The hand-off
        // count of 0 covers the refused delete before it too.
        vm->setCommand(s.limitedCommand);
        s.setKey(vm.get(), "0771");
        s.send(vm.get());
        QCOMPARE(memory.size(), 1);
        QCOMPARE(handed.size(), 0);
        QCOMPARE(model->count(), 251);

        // The key is matched exactly as stored, space included. A successful delete drops the
        // pages already read, so pagesRead() is back at 0 and the next reads see the new order.
        vm->setCommand(s.deleteCommand);
        s.setKey(vm.get(), "79 9");
        s.send(vm.get());
        QCOMPARE(handed.size(), 1);
        QCOMPARE(model->count(), 250);
        QCOMPARE(model->pagesRead(), 0);
        inOrder.removeOne("79 9"); // and "799" stays
        QCOMPARE(rowsOf(s.read, "7").size(), 250);
        for (int i : {0, 49, 50, 199, 249})
            QCOMPARE(model->row(i).value(s.keyColumn).toString(), inOrder.at(i));
        // Four reads fit pages of 50 rows: 0 and 49 share the first page, 50 is on the second, 199
        // on the fourth and 249 on the fifth, while the third is never asked for.
        QCOMPARE(model->pagesRead(), 4);
    }
};

QTEST_GUILESS_MAIN(TestListFormViewModel)
#include "tst_listformviewmodel.moc"
