/*
 * Checks how the rename screen's view model loads, validates and saves three relay names, against
 * a test store and the app-wide Variables. init() gives each test a store for device 3 and an
 * empty hand-off record. Rows are written before the view model is opened, because opening reads
 * them into the fields. save() then either refuses with an advert or writes the names and reports
 * with a plain message. What was saved is read back from the store, not taken from the view model.
 */
#include "TestSupport.h"
#include "sms/SmsAne.h"
#include "store/UtilDB.h"
#include "views/RenameRelaysViewModel.h"

#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <memory>

using VM = RenameRelaysViewModel;

class TestRenameRelaysViewModel : public QObject
{
    Q_OBJECT
    TempStore store;
    HandOffs handOffs;

    // Relay numbers start at 1 while the list starts at 0, so {"Gate", "Door"} becomes relay 1 =
    // Gate and relay 2 = Door. A short list leaves the later relays without a row, and an empty
    // one writes nothing.
    static void storeNames(const QString &device, const QStringList &names)
    {
        UtilDB db;
        for (int k = 1; k <= names.size(); ++k)
            db.insertRelay(device, QString::number(k), names[k - 1]);
    }

    // Rows come back as "1=Gate", so one list comparison covers number, name, order and stray
    // extra rows. The callback has to run before getRelays() returns, since the list is returned
    // straight after.
    static QStringList storedNames(const QString &device = QStringLiteral("3"))
    {
        QStringList names;
        UtilDB db;
        db.getRelays(device, [&](const StatementResult &r) {
            for (const StoreRow &row : r.rows)
                names << row.value("relay_id").toString() + "=" + row.value("name").toString();
        });
        return names;
    }

    static QStringList fields(const RenameRelaysViewModel &vm)
    {
        return {vm.relay1(), vm.relay2(), vm.relay3()};
    }

    static QStringList variables()
    {
        Variables *v = Variables::getInstance();
        return {v->relay1(), v->relay2(), v->relay3()};
    }

private slots:
    void init()
    {
        store.clear(3, "812345", "07000111222");
        handOffs.clear();
    }

    void opening_data()
    {
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QStringList>("variables");

        QTest::newRow("default names: empty fields")
            << QStringList{"Relay 1", "Relay 2", "Relay 3"} << QStringList{"", "", ""}
            << QStringList{"Relay 1", "Relay 2", "Relay 3"};
        QTest::newRow("own names")
            << QStringList{"Gate", "Door", "Light"} << QStringList{"Gate", "Door", "Light"}
            << QStringList{"Gate", "Door", "Light"};
        // A default name is blanked only in its own field: "Relay 2" in field 2 shows empty, while
        // "Relay 1" in field 3 counts as a name of its own.
        QTest::newRow("mixed, a default in the wrong place")
            << QStringList{"Gate", "Relay 2", "Relay 1"} << QStringList{"Gate", "", "Relay 1"}
            << QStringList{"Gate", "Relay 2", "Relay 1"};
        QTest::newRow("no rows: Variables left alone")
            << QStringList{} << QStringList{"", "", ""}
            << QStringList{"Old 1", "Old 2", "Old 3"};
    }

    void opening()
    {
        QFETCH(QStringList, stored);
        QFETCH(QStringList, fields);
        QFETCH(QStringList, variables);
        // Known old names, so that a value left alone can be told from one that was overwritten.
        for (int k = 1; k <= 3; ++k)
            Variables::getInstance()->setRelayName(k, QStringLiteral("Old %1").arg(k));
        storeNames("3", stored);
        // Rows of another device: "Other 1" in a field would mean that the device filter was lost.
        storeNames("4", {"Other 1", "Other 2", "Other 3"});
        auto vm = opened<VM>();
        // The class name is needed because the fetched locals fields and variables hide the
        // methods of the same names.
        QCOMPARE(TestRenameRelaysViewModel::fields(*vm), fields);
        QCOMPARE(TestRenameRelaysViewModel::variables(), variables);
    }

    void emptyFieldStopsTheSave_data()
    {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("message");

        QTest::newRow("all empty") << QStringList{"", "", ""} << "Field Relay 1 can not be empty";
        // The first empty field is the one named: field 3 is empty here too, but the message is
        // about Relay 2.
        QTest::newRow("second empty") << QStringList{"Gate", "", ""} << "Field Relay 2 can not be empty";
        QTest::newRow("third empty") << QStringList{"Gate", "Door", ""} << "Field Relay 3 can not be empty";
        QTest::newRow("only the first empty") << QStringList{"", "Door", "Light"} << "Field Relay 1 can not be empty";
    }

    void emptyFieldStopsTheSave()
    {
        QFETCH(QStringList, typed);
        QFETCH(QString, message);
        storeNames("3", {"Relay 1", "Relay 2", "Relay 3"});
        auto vm = opened<VM>();
        QSignalSpy adverts(vm.get(), &ViewModelBase::calloutMessageAdvert);
        QSignalSpy messages(vm.get(), &ViewModelBase::calloutMessage);
        for (int k = 1; k <= 3; ++k)
            vm->setRelay(k, typed[k - 1]);
        vm->save();
        QCOMPARE(adverts.size(), 1);
        QCOMPARE(messages.size(), 0);
        QCOMPARE(vm->msgText(), message);
        // Names typed into the filled fields must not reach the store either: with only "Gate"
        // typed, relay 1 still keeps its old name.
        QCOMPARE(storedNames(), QStringList({"1=Relay 1", "2=Relay 2", "3=Relay 3"}));
    }

    void saveWritesTheNamesAsTyped_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("typed");

        // Two spaces count as a name and are kept untrimmed, and both kinds of quote must reach
        // the store as typed.
        QTest::newRow("rows exist")
            << QStringList{"Relay 1", "Relay 2", "Relay 3"}
            << QStringList{"Gate", "  ", "Bob's \"door\""};
        QTest::newRow("rows missing are written")
            << QStringList{} << QStringList{"Gate", "Door", "Light"};
        QTest::newRow("one row missing")
            << QStringList{"Relay 1"} << QStringList{" Gate ", "Door", "Relay 3"};
    }

    void saveWritesTheNamesAsTyped()
    {
        QFETCH(QStringList, before);
        QFETCH(QStringList, typed);
        storeNames("3", before);
        auto vm = opened<VM>();
        // Taken after opening, because opening itself copies stored names into Variables; saving
        // must leave them alone.
        const QStringList varsBefore = variables();
        QSignalSpy messages(vm.get(), &ViewModelBase::calloutMessage);
        QSignalSpy adverts(vm.get(), &ViewModelBase::calloutMessageAdvert);
        for (int k = 1; k <= 3; ++k)
            vm->setRelay(k, typed[k - 1]);
        vm->save();
        QCOMPARE(storedNames(), QStringList({"1=" + typed[0], "2=" + typed[1], "3=" + typed[2]}));
        QCOMPARE(messages.size(), 1);
        QCOMPARE(adverts.size(), 0);
        QCOMPARE(vm->msgText(), QStringLiteral("Relays saved"));
        QCOMPARE(handOffs.size(), 0);
        QCOMPARE(variables(), varsBefore);
    }

    void theDefaultTypedAgainShowsEmptyNextTime()
    {
        storeNames("3", {"Gate", "Door", "Light"});
        {
            // This view model ends with the block, so the next one can learn the names only from
            // the store. Gate and Light are never typed here: save() writes them back from what
            // opening loaded.
            auto vm = opened<VM>();
            vm->setRelay2("Relay 2");
            vm->save();
        }
        auto vm = opened<VM>();
        QCOMPARE(fields(*vm), QStringList({"Gate", "", "Light"}));
    }

    void failedWriteShowsTheStoreDetail()
    {
        storeNames("3", {"Relay 1", "Relay 2", "Relay 3"});
        auto vm = opened<VM>();
        // Dropped after opening, so that loading works and only the write fails.
        storeConnection().exec("DROP TABLE relays");
        QSignalSpy messages(vm.get(), &ViewModelBase::calloutMessage);
        QSignalSpy adverts(vm.get(), &ViewModelBase::calloutMessageAdvert);
        vm->setRelay1("Gate");
        vm->setRelay2("Door");
        vm->setRelay3("Light");
        vm->save();
        QCOMPARE(messages.size(), 0);
        QCOMPARE(adverts.size(), 1);
        QVERIFY2(vm->msgText().contains("relays"), qPrintable(vm->msgText()));
        QVERIFY(vm->msgText() != QStringLiteral("Relays saved"));
        // What was typed stays for another try.
        QCOMPARE(fields(*vm), QStringList({"Gate", "Door", "Light"}));
    }
};

QTEST_GUILESS_MAIN(TestRenameRelaysViewModel)
#include "tst_renamerelaysviewmodel.moc"
