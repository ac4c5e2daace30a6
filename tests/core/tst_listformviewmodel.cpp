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
    QString listState;
    QString emptyState; // the first command's form
    int firstCommand;
    int deleteCommand;
    QString helpTopic;
    QString deletePrefix;   // the delete command before the key
    QString deletedMessage; // empty where the screen confirms nothing
    QStringList keys;       // keys of the rows seed() stores
    QStringList selectedFields; // fields() once the row of keys[0] is tapped
    std::function<std::unique_ptr<ListFormViewModel>()> make;
    std::function<void(const QString &key)> seed; // relay 1 "toggle"
    std::function<void(int rows)> fill;           // keys 1000, 1001, ...
    std::function<void(ListFormViewModel *, int)> select;
    std::function<void(ListFormViewModel *, const QString &)> setKey;
    std::function<QStringList(ListFormViewModel *)> fields;
    std::function<void(ListFormViewModel *)> send;
    std::function<QStringList()> stored;
    std::function<int(ListFormViewModel *)> listed; // rows the list model shows
};

Authorised *authorised(ListFormViewModel *vm) { return static_cast<Authorised *>(vm); }
Pins *pins(ListFormViewModel *vm) { return static_cast<Pins *>(vm); }

const Screen &screen(const QString &name)
{
    static const Screen a{
        "SelectAuthorised", "RejectCall", Authorised::RejectCall, Authorised::Delete, "Authorised",
        "S1 delete number ", "Authorised Number Deleted", {"+111", "+222"},
        {"+111", "Bob", "25"},
        [] { return std::make_unique<Authorised>(); },
        [](const QString &key) {
            seedAuthorised(key, "3", "toggle", "latch", "toggle", "25", "1", "1", "1", "Bob");
        },
        [](int rows) {
            UtilDB db;
            for (int i = 0; i < rows; ++i)
                db.insertAuthorised("7", QString::number(1000 + i), "", "1", "", "", "", "0", "0",
                                    "0", "0");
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
        [](ListFormViewModel *vm) { return authorised(vm)->authoriseds()->count(); },
    };
    static const Screen p{
        "SelectPinCode", "AddPin", Pins::Add, Pins::Delete, "ChangePIN",
        "S1 delete PIN ", "", {"1111", "2222"}, {"1111", "1111"},
        [] { return std::make_unique<Pins>(); },
        [](const QString &key) { seedPin(key, "toggle", "", ""); },
        [](int rows) {
            UtilDB db;
            for (int i = 0; i < rows; ++i)
                db.insertPinCode("7", QString::number(1000 + i), "pulse", "", "");
        },
        [](ListFormViewModel *vm, int i) { pins(vm)->selectCode(i); },
        [](ListFormViewModel *vm, const QString &key) {
            pins(vm)->setCode(key);
            pins(vm)->setNewCode("0001");
        },
        [](ListFormViewModel *vm) { return QStringList{pins(vm)->code(), pins(vm)->pin_code()}; },
        [](ListFormViewModel *vm) { pins(vm)->send(); },
        storedPinCodes,
        [](ListFormViewModel *vm) { return pins(vm)->pinCodes()->count(); },
    };
    return name == QLatin1String("authorised") ? a : p;
}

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
    void init()
    {
        store.clear(7, "S1", "+447700900001");
    }

    void firstVisitShowsTheEmptyForm_data() { addScreenRows(); }
    void firstVisitShowsTheEmptyForm()
    {
        QFETCH(QString, screen);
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
        HandOffs handed;
        QSignalSpy message(vm.get(), &ViewModelBase::calloutMessage);
        s.send(vm.get());
        QCOMPARE(handed.size(), 1);
        QCOMPARE(handed[0][2].toString(), s.deletePrefix + s.keys[0]);
        QVERIFY(s.stored().isEmpty());
        QCOMPARE(message.size(), s.deletedMessage.isEmpty() ? 0 : 1);
        if (!s.deletedMessage.isEmpty())
            QCOMPARE(vm->msgText(), s.deletedMessage);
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
        QTest::newRow("authorised 100, answer") << "authorised" << 100 << 3 << false << 100 << "1000" << "0771";
        QTest::newRow("authorised 100, authorise only") << "authorised" << 100 << 1 << true << 101 << "0771" << "";
        QTest::newRow("authorised 100, reject call") << "authorised" << 100 << 2 << true << 101 << "0771" << "";
        QTest::newRow("pins 99, add") << "pins" << 99 << 1 << true << 99 << "1000:pulse,,"
                                      << "1000";
        QTest::newRow("pins 100, add") << "pins" << 100 << 1 << false << 100 << "1000:pulse,,"
                                       << "1000";
        QTest::newRow("pins 100, change") << "pins" << 100 << 2 << true << 100 << "0001:pulse,,"
                                          << "1000";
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
        s.fill(rows);
        auto vm = s.make();
        vm->start();
        QCOMPARE(s.listed(vm.get()), rows);
        vm->setCommand(command);
        s.setKey(vm.get(), screen == QLatin1String("pins") ? "1000" : "0771");
        HandOffs handed;
        QSignalSpy memory(vm.get(), &ViewModelBase::calloutMemoryAdvert);
        QSignalSpy advert(vm.get(), &ViewModelBase::calloutMessageAdvert);
        s.send(vm.get());
        QCOMPARE(advert.size(), 0);
        QCOMPARE(handed.size(), accepted ? 1 : 0);
        QCOMPARE(memory.size(), accepted ? 0 : 1);
        const QStringList stored = s.stored();
        QCOMPARE(stored.size(), storedAfter);
        QCOMPARE(stored.first(), firstStored);
        QCOMPARE(s.fields(vm.get()).first(), keyAfter);
    }
};

QTEST_GUILESS_MAIN(TestListFormViewModel)
#include "tst_listformviewmodel.moc"
