/*
 * Checks that the trade form sends the right command text, stores it as one row and shows a stored
 * row again. Each test opens a view model with opened<VM>(), usually changes its relays and
 * profiles and calls send(), then compares the hand-offs, the tradeButton rows and the form.
 * init() resets the store and the recorded hand-offs before each test function and data row, so
 * counts start from zero. Rows or names a test wants shown are inserted before the view model
 * opens, because opening loads them.
 */
#include "TestSupport.h"
#include "sms/SmsAne.h"
#include "store/UtilDB.h"
#include "views/TradeButtonViewModel.h"

#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <memory>

using VM = TradeButtonViewModel;

class TestTradeButtonViewModel : public QObject
{
    Q_OBJECT
    TempStore store;
    HandOffs handOffs;

    static QList<StoreRow> storedRows(const QString &device = QStringLiteral("5"))
    {
        return rowsOf(&UtilDB::getTradeButton, device);
    }

    // Joins the columns in a fixed order, relay1 to relay3 and then profile1 to profile9, so one
    // string comparison covers the row and a failure prints all of it.
    static QString storedValues(const StoreRow &row)
    {
        QStringList values;
        for (const char *column : {"relay1", "relay2", "relay3", "profile1", "profile2", "profile3",
                                   "profile4", "profile5", "profile6", "profile7", "profile8",
                                   "profile9"})
            values << row.value(column).toString();
        return values.join(',');
    }

private slots:
    void init()
    {
        store.clear(5, "812345", "07000111222");
        handOffs.clear();
    }

    // Texts are compared exactly, so doubled and trailing spaces count. Relay values 1 to 4 become
    // pulse, latch, unlatch and toggle, and 0 adds nothing: 2,3,4 gives "relay 1 latch relay 2
    // unlatch relay 3 toggle".
    void setSendsAndStores_data()
    {
        QTest::addColumn<QList<int>>("relays");
        QTest::addColumn<QList<bool>>("profiles");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("row");

        QTest::newRow("profile 1, relay 1 pulse")
            << QList<int>{1, 0, 0} << QList<bool>{true, false, false}
            << "812345 trade  periods  1 relay 1 pulse" << "1,0,0,1,0,0,0,0,0,0,0,0";
        QTest::newRow("nothing: ends with the space of trade")
            << QList<int>{0, 0, 0} << QList<bool>{false, false, false}
            << "812345 trade " << "0,0,0,0,0,0,0,0,0,0,0,0";
        QTest::newRow("every profile and relay: periods before relays")
            << QList<int>{2, 3, 4} << QList<bool>{true, true, true}
            << "812345 trade  periods  1 2 3 relay 1 latch relay 2 unlatch relay 3 toggle"
            << "2,3,4,1,1,1,0,0,0,0,0,0";
        QTest::newRow("relays only")
            << QList<int>{0, 4, 1} << QList<bool>{false, false, false}
            << "812345 trade  relay 2 toggle relay 3 pulse" << "0,4,1,0,0,0,0,0,0,0,0,0";
        QTest::newRow("profiles only")
            << QList<int>{0, 0, 0} << QList<bool>{false, true, true}
            << "812345 trade  periods  2 3" << "0,0,0,0,1,1,0,0,0,0,0,0";
        QTest::newRow("no selection is stored as -1 and sends nothing")
            << QList<int>{-1, 2, -1} << QList<bool>{false, false, true}
            << "812345 trade  periods  3 relay 2 latch" << "-1,2,-1,0,0,1,0,0,0,0,0,0";
    }

    void setSendsAndStores()
    {
        QFETCH(QList<int>, relays);
        QFETCH(QList<bool>, profiles);
        QFETCH(QString, text);
        QFETCH(QString, row);

        auto vm = opened<VM>();
        QVERIFY(vm->commandSet());
        // Both spies start after the form has opened, so they record only what comes later, up to
        // and including send().
        QSignalSpy messages(vm.get(), &ViewModelBase::calloutMessage);
        QSignalSpy adverts(vm.get(), &ViewModelBase::calloutMessageAdvert);
        // The view model numbers relays and profiles from 1, the test's lists from 0.
        for (int k = 1; k <= 3; ++k) {
            vm->relays()->setRelay(k, relays[k - 1]);
            vm->relays()->setChk(k, profiles[k - 1]);
        }
        vm->send();

        // Comparing the whole list also proves that one send() makes exactly one hand-off.
        QCOMPARE(handOffs.bodies(), QStringList{text});
        QCOMPARE(handOffs.first().at(1).toString(), QStringLiteral("07000111222"));
        const QList<StoreRow> rows = storedRows();
        QCOMPARE(rows.size(), 1);
        QCOMPARE(storedValues(rows.first()), row);
        // No confirmation, no warning, and the form shows what was sent.
        QCOMPARE(messages.size(), 0);
        QCOMPARE(adverts.size(), 0);
        for (int k = 1; k <= 3; ++k) {
            QCOMPARE(vm->relays()->relay(k), relays[k - 1]);
            QCOMPARE(vm->relays()->chk(k), profiles[k - 1]);
        }
    }

    // Relay 1 is never set here: the leading 1 in the expected row is the form's default. The
    // second send must leave one row with the new values, not add another.
    void aSecondSetReplacesTheRow()
    {
        auto vm = opened<VM>();
        vm->send();
        vm->relays()->setRelay(3, 2);
        vm->relays()->setChk(2, true);
        vm->send();
        const QList<StoreRow> rows = storedRows();
        QCOMPARE(rows.size(), 1);
        QCOMPARE(storedValues(rows.first()), QStringLiteral("1,0,2,0,1,0,0,0,0,0,0,0"));
    }

    void deleteSendsRemovesAndKeepsTheForm()
    {
        auto vm = opened<VM>();
        vm->relays()->setRelay(2, 3);
        vm->relays()->setChk(1, true);
        vm->send();
        QCOMPARE(storedRows().size(), 1);

        // With commandSet false the same send() hands off the delete text and removes the row,
        // while the form keeps its values.
        vm->setCommandSet(false);
        vm->send();
        QCOMPARE(handOffs.bodies().last(), QStringLiteral("812345 delete trade "));
        QVERIFY(storedRows().isEmpty());
        QCOMPARE(vm->relays()->relay(1), 1);
        QCOMPARE(vm->relays()->relay(2), 3);
        QVERIFY(vm->relays()->chk1());

        // Deleting what is not stored still hands the command off.
        vm->send();
        QCOMPARE(handOffs.bodies().size(), 3);
        QCOMPARE(handOffs.bodies().last(), QStringLiteral("812345 delete trade "));
    }

    // The six values are relay1 to relay3, then profile1 to profile3, as text.
    void openingShowsTheStoredSetting_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QList<int>>("relays");
        QTest::addColumn<QList<bool>>("profiles");

        QTest::newRow("stored indexes and profiles")
            << "5" << QStringList{"4", "-1", "2", "0", "1", "1"}
            << QList<int>{4, -1, 2} << QList<bool>{false, true, true};
        QTest::newRow("only 1 ticks a box")
            << "5" << QStringList{"0", "3", "1", "1", "2", "0"}
            << QList<int>{0, 3, 1} << QList<bool>{true, false, false};
        // The 9 turns into -1 for its own relay only; the 1 and 0 beside it still load.
        QTest::newRow("an index outside the list shows no selection")
            << "5" << QStringList{"9", "1", "0", "0", "0", "0"}
            << QList<int>{-1, 1, 0} << QList<bool>{false, false, false};
        // The row belongs to device 6 but the form opens for device 5, so relay 1 shows its
        // default 1 and no box is ticked.
        QTest::newRow("another device's row: the defaults")
            << "6" << QStringList{"4", "4", "4", "1", "1", "1"}
            << QList<int>{1, 0, 0} << QList<bool>{false, false, false};
    }

    void openingShowsTheStoredSetting()
    {
        QFETCH(QString, device);
        QFETCH(QStringList, values);
        QFETCH(QList<int>, relays);
        QFETCH(QList<bool>, profiles);
        {
            UtilDB db;
            db.insertTradeButton(device, values[0], values[1], values[2], values[3], values[4],
                                 values[5], "1", "1", "1", "1", "1", "1");
        }
        auto vm = opened<VM>();
        for (int k = 1; k <= 3; ++k) {
            QCOMPARE(vm->relays()->relay(k), relays[k - 1]);
            QCOMPARE(vm->relays()->chk(k), profiles[k - 1]);
        }
    }

    void openingCopiesTheRelayNames()
    {
        {
            UtilDB db;
            db.insertRelay("5", "1", "Gate");
            db.insertRelay("5", "2", "Door");
            db.insertRelay("5", "3", "Light");
        }
        auto vm = opened<VM>();
        QCOMPARE(vm->relays()->relayNames(), QStringList({"Gate", "Door", "Light"}));
        // Opening also puts the names into the shared Variables instance, not just into the form's
        // own list.
        QCOMPARE(Variables::getInstance()->relay2(), QStringLiteral("Door"));
    }

    void failedWriteShowsTheStoreDetail()
    {
        auto vm = opened<VM>();
        // The table goes only after the form has opened, so it is the write in send() that fails.
        // The command is still handed off, the advert names the table and the form keeps its
        // values.
        storeConnection().exec("DROP TABLE tradeButton");
        QSignalSpy adverts(vm.get(), &ViewModelBase::calloutMessageAdvert);
        vm->relays()->setRelay(3, 4);
        vm->send();
        QCOMPARE(handOffs.bodies(), QStringList{"812345 trade  relay 1 pulse relay 3 toggle"});
        QCOMPARE(adverts.size(), 1);
        QVERIFY2(vm->msgText().contains("tradeButton"), qPrintable(vm->msgText()));
        QCOMPARE(vm->relays()->relay(3), 4);

        // Deleting meets the same missing table, so a second advert follows.
        vm->setCommandSet(false);
        vm->send();
        QCOMPARE(adverts.size(), 2);
    }
};

QTEST_GUILESS_MAIN(TestTradeButtonViewModel)
#include "tst_tradebuttonviewmodel.moc"
