/*
 * Checks the device search from the typed text to the list on the screen: what matches, how the
 * match is marked, how results are ordered, and that the search rows keep up with changes to the
 * devices table. The lower tests go through UtilDB by way of found(), while the last two drive
 * MainViewModel to cover selection and the remembered order. Some tests write to the store's
 * connection with plain SQL, so that devices change without UtilDB's methods. The store is cleared
 * before each test, and the expected ids and row numbers count from there.
 */
#include "TestSupport.h"
#include "utils/DeviceSearch.h"
#include "utils/DeviceSelected.h"
#include "utils/UtilDB.h"
#include "views/MainViewModel.h"

#include <QSqlError>
#include <QSqlQuery>

// Finding devices by name, serial or number, and the list's orders.
class TestDeviceSearch : public QObject
{
    Q_OBJECT
    TempStore store;

    // The tests rely on the insertion order: the devices get ids 1, 2 and 3, and a blank search in
    // stored order lists them that way.
    static void seed()
    {
        UtilDB db;
        db.insertDevice("Riverside car park", "820123", "+447700900123");
        db.insertDevice(QStringLiteral("Caf\u00e9 \u00c9lys\u00e9e"), "710001", "07700900456");
        db.insertDevice("Yard door", "X-99", "+353 87 123 4567");
    }

    static QStringList found(const QString &typed, DeviceSearch::Order order = DeviceSearch::Order::Stored)
    {
        UtilDB db;
        db.makeSearchTexts();
        QList<qint64> ids;
        // The search yields only ids. They are collected first and then looked up one at a time,
        // so the names come back in the order the search gave, which the ordering tests compare.
        db.findDevices(DeviceSearch::query(typed), order, [&](const StatementResult &r) {
            for (const StoreRow &row : r.rows)
                ids << row.id(QLatin1String("device_id"));
        });
        QStringList names;
        for (qint64 id : ids) {
            db.getDevicesById({id}, [&](const StatementResult &r) { names << r.rows.value(0).value("name").toString(); });
        }
        return names;
    }

    static QString name(MainViewModel &vm, int row)
    {
        return vm.devices()->data(vm.devices()->index(row), DeviceListModel::NameRole).toString();
    }

private slots:
    void init() { store.clear(); }

    void findsByNameSerialOrNumber_data()
    {
        const QString cafe = QStringLiteral("Caf\u00e9 \u00c9lys\u00e9e");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("part of a name") << "side car" << QStringList{"Riverside car park"};
        QTest::newRow("other case") << "RIVERSIDE" << QStringList{"Riverside car park"};
        QTest::newRow("without the accents") << "cafe ely" << QStringList{cafe};
        QTest::newRow("with the accents") << QStringLiteral("\u00e9lys\u00e9e") << QStringList{cafe};
        QTest::newRow("serial") << "x-9" << QStringList{"Yard door"};
        // Spaces in the typed text don't matter for a serial, so this finds 820123.
        QTest::newRow("serial with a space") << "820 123" << QStringList{"Riverside car park"};
        // A leading 0 also stands for a country code here, so the text matches +447700900123 as
        // well as the stored 07700900456. The next row shows that it doesn't work the other way:
        // typing +44 misses the number stored in national form.
        QTest::newRow("national form") << "07700 900" << QStringList{"Riverside car park", cafe};
        QTest::newRow("international form") << "+44 7700-900" << QStringList{"Riverside car park"};
        QTest::newRow("00 for +") << "00353 87" << QStringList{"Yard door"};
        QTest::newRow("written as stored") << "87 123 4" << QStringList{"Yard door"};
        // The first device's name ends in park and its serial starts with 820, so this would match
        // if the fields were simply joined.
        QTest::newRow("not across fields") << "park820" << QStringList{};
        QTest::newRow("nothing") << "zzz" << QStringList{};
        // In an SQL LIKE pattern an unescaped percent sign matches any text and would list all
        // three devices.
        QTest::newRow("wildcards are letters") << "%" << QStringList{};
        QTest::newRow("a quote") << "door' OR '1'='1" << QStringList{};
        QTest::newRow("blank is every device") << "  " << QStringList{"Riverside car park", cafe, "Yard door"};
    }
    void findsByNameSerialOrNumber()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, names);
        seed();
        QCOMPARE(found(typed), names);
    }

    void marksWhatWasFound_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("number");
        QTest::addColumn<QString>("marked");
        QTest::newRow("name") << "Riverside car park" << "CAR" << false << "Riverside <u>car</u> park";
        // The comparison ignores case and accents, but the result keeps the original letters, so
        // positions in the folded text have to lead back to the text as written.
        QTest::newRow("accented") << QStringLiteral("Caf\u00e9 \u00c9lys\u00e9e") << "ely" << false
                                  << QStringLiteral("Caf\u00e9 <u>\u00c9ly</u>s\u00e9e");
        // The match is found in the raw text and each piece is escaped afterwards. The mark
        // encloses the whole escaped ampersand and never splits it.
        QTest::newRow("escaped") << "A<b>&gate" << "&ga" << false << "A&lt;b&gt;<u>&amp;ga</u>te";
        // No match gives an empty string, not the unmarked text.
        QTest::newRow("absent") << "Yard" << "gate" << false << "";
        // Only digits are compared, yet the mark runs over the space between them in the number as
        // it is written.
        QTest::newRow("digits across spaces") << "+44 7700 900123" << "7700900" << true << "+44 <u>7700 900</u>123";
        // The typed 0 is dropped to match behind +44, so the mark covers 77009 and not the country
        // code.
        QTest::newRow("national form") << "+447700900123" << "07700 9" << true << "+44<u>77009</u>00123";
        QTest::newRow("number as text") << "+447700900123" << "door" << true << "";
    }
    void marksWhatWasFound()
    {
        QFETCH(QString, text);
        QFETCH(QString, typed);
        QFETCH(bool, number);
        QFETCH(QString, marked);
        const DeviceSearch::Query q = DeviceSearch::query(typed);
        QCOMPARE(number ? DeviceSearch::markedNumber(text, q) : DeviceSearch::markedText(text, q), marked);
    }

    // However a device is written, a search finds it as it is now.
    void searchFollowsEveryWrite()
    {
        seed();
        QCOMPARE(found("river"), QStringList{"Riverside car park"});
        {
            UtilDB db;
            db.modifyDevice(1, "Harbour gate", "820123", "+447700900123");
        }
        QCOMPARE(found("river"), QStringList{});
        QCOMPARE(found("harbour"), QStringList{"Harbour gate"});
        QSqlQuery q(storeConnection());
        QVERIFY2(q.exec("INSERT INTO devices VALUES (9, 'Mill lane', 'M1', '+441234', 1)"), qPrintable(q.lastError().text()));
        // The name changes again before any search has run, so the search must use the latest name
        // and not the one inserted.
        QVERIFY(q.exec("UPDATE devices SET name = 'Mill road' WHERE device_id = 9"));
        QCOMPARE(found("mill"), QStringList{"Mill road"});
        {
            UtilDB db;
            db.deleteDevice(9);
        }
        QCOMPARE(found("mill"), QStringList{});
        QVERIFY(q.exec("SELECT COUNT(*) FROM device_search"));
        QVERIFY(q.next());
        // Three devices were seeded and one was added and deleted, so 3 rows mean that the rename
        // replaced a row and the deletion removed one.
        QCOMPARE(q.value(0).toInt(), 3);
    }

    // A file from before the search gets its devices' rows when opened.
    void olderFileIsCompleted()
    {
        seed();
        {
            QSqlQuery q(storeConnection());
            // Dropping the table and its triggers and setting the version to 0 leaves a file
            // without the search. The UtilDB that found() opens next has to build it again and
            // fill in the devices already there.
            for (const char *sql : {"DROP TABLE device_search", "DROP TRIGGER device_search_add",
                                    "DROP TRIGGER device_search_stale", "DROP TRIGGER device_search_gone",
                                    "PRAGMA user_version = 0"})
                QVERIFY2(q.exec(QString::fromLatin1(sql)), sql);
        }
        QCOMPARE(found("door"), QStringList{"Yard door"});
    }

    void ordersByNameAndRecentUse()
    {
        seed();
        const QString cafe = QStringLiteral("Caf\u00e9 \u00c9lys\u00e9e");
        QCOMPARE(found("", DeviceSearch::Order::Name), (QStringList{cafe, "Riverside car park", "Yard door"}));
        {
            UtilDB db;
            // Device 3 is marked before device 1, so 1 must come first. The calls follow each
            // other directly, so the order has to hold even when hardly any time lies between
            // them.
            db.markDeviceUsed(3);
            db.markDeviceUsed(1);
        }
        // Never used: after the used ones, by name.
        QCOMPARE(found("", DeviceSearch::Order::Recent), (QStringList{"Riverside car park", "Yard door", cafe}));
        QCOMPARE(found("r", DeviceSearch::Order::Recent), (QStringList{"Riverside car park", "Yard door"}));
    }

    // The selected device stays selected through a search, and is where it
    // is listed when the search is cleared.
    void searchKeepsTheSelection()
    {
        UtilDB db;
        QSqlQuery q(storeConnection());
        // The recursive query counts from 1 to 300 and makes Site 1 to Site 300. Rows count from
        // 0, so row 200 is Site 201.
        QVERIFY(q.exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300) "
                       "INSERT INTO devices (name, serial, phone, sms) SELECT 'Site ' || i, 'S' || i, '+4470' || i, 1 FROM n"));
        MainViewModel vm;
        vm.start();
        QCOMPARE(vm.devices()->count(), 300);
        vm.selectDevice(200);
        QCOMPARE(name(vm, 200), "Site 201");

        vm.setSearch("site 20");
        // Site 20 and Site 200 to Site 209 match, which makes 11.
        QCOMPARE(vm.searchCount(), "11 of 300");
        QCOMPARE(vm.state(), "DeviceSelected");
        // The row number is looked up again because the selected device moves within the shorter
        // list.
        QCOMPARE(name(vm, vm.selectedIndex()), "Site 201");
        vm.setSearch("site 3");
        // Site 201 doesn't match this text, so no row is selected in the list, while the device
        // itself stays selected and keeps its name.
        QCOMPARE(vm.selectedIndex(), -1);
        QCOMPARE(vm.selectedName(), "Site 201");
        vm.setSearch("");
        QCOMPARE(vm.searchCount(), "");
        QCOMPARE(vm.devices()->count(), 300);
        QCOMPARE(vm.selectedIndex(), 200);
    }

    void orderIsRemembered()
    {
        seed();
        {
            // The block destroys the first view model, so the second has to get the order from
            // what was saved.
            MainViewModel vm;
            vm.start();
            vm.selectDevice(2);
            vm.setOrder(int(DeviceSearch::Order::Recent));
            QCOMPARE(name(vm, 0), "Yard door");
        }
        // With the selected device forgotten, the order and the device's recent use must still
        // come back without it.
        DeviceSelected::forget(3);
        MainViewModel again;
        again.start();
        QCOMPARE(again.order(), int(DeviceSearch::Order::Recent));
        QCOMPARE(name(again, 0), "Yard door");
    }
};

QTEST_GUILESS_MAIN(TestDeviceSearch)
#include "tst_devicesearch.moc"
