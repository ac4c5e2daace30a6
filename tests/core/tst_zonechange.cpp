/*
 * Checks that times picked in a view model survive a change of the process time zone as wall-clock
 * values, not as moments. Each zone test sends a time profile or an alert schedule under London
 * time, switches TZ, then opens a second view model and compares its fields and command text with
 * what was picked. The last test stays in London and picks a time that the spring clock change
 * skips. The cases share one store and one hand-off record, which init() resets along with the
 * zone.
 */
#include "TestSupport.h"
#include "commands/Commands.h"
#include "views/RecurringAlertsViewModel.h"
#include "views/TimeProfilesViewModel.h"

#include <ctime>

// The phone moves zone between writing and reading; the device's clock does not.
class TestZoneChange : public QObject
{
    Q_OBJECT
    TempStore store;
    HandOffs handOffs;

    static void setZone(const QByteArray &zone)
    {
        // The C library caches its zone rules, so the new TZ value needs tzset() to take effect in
        // the running process.
        qputenv("TZ", zone);
        tzset();
    }

private slots:
    // Runs before each data row, so a zone left behind by the previous row can't affect the next
    // write.
    void init()
    {
        setZone("Europe/London");
        store.clear(3, "820001", "07000111222");
        handOffs.clear();
    }
    void cleanupTestCase()
    {
        qunsetenv("TZ");
        tzset();
    }

    // Qt Test doesn't run slots ending in _data as tests. Converted as a moment, 08:00 in London
    // in January would read 13:45 in Kathmandu, 21:45 in Chatham and 00:00 in Los Angeles.
    void zones_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::newRow("Kathmandu") << QByteArray("Asia/Kathmandu");
        QTest::newRow("Chatham") << QByteArray("Pacific/Chatham");
        QTest::newRow("Los Angeles") << QByteArray("America/Los_Angeles");
    }

    void timeProfileReadsBackAsSet_data() { zones_data(); }
    void timeProfileReadsBackAsSet()
    {
        QFETCH(QByteArray, zone);
        {
            auto vm = opened<TimeProfilesViewModel>();
            vm->startTime()->setTicked(true);
            vm->startTime()->setDate(2025, 1, 15);
            vm->startTime()->setTime(8, 0);
            vm->endTime()->setTicked(true);
            vm->endTime()->setDate(2025, 1, 15);
            vm->endTime()->setTime(18, 0);
            vm->send();
        }
        setZone(zone);
        auto vm = opened<TimeProfilesViewModel>();
        QCOMPARE(vm->startTime()->hours(), 8);
        QCOMPARE(vm->startTime()->minutes(), 0);
        QCOMPARE(vm->endTime()->text(), QStringLiteral("18:00"));
        // The exact list comparison below must see only the second send.
        handOffs.clear();
        vm->send();
        QCOMPARE(handOffs.bodies(), QStringList{"820001 profile 1 start 08:00 end 18:00"});
    }

    void alertScheduleReadsBackAsSet_data() { zones_data(); }
    void alertScheduleReadsBackAsSet()
    {
        QFETCH(QByteArray, zone);
        {
            auto vm = opened<RecurringAlertsViewModel>();
            vm->form()->setFirstNumber(QStringLiteral("0711"));
            vm->form()->setMonths(QStringLiteral("1"));
            vm->form()->pickStartDate(2025, 3, 4);
            vm->form()->pickStartTime(9, 5);
            vm->send();
            QCOMPARE(handOffs.size(), 1);
        }
        setZone(zone);
        auto vm = opened<RecurringAlertsViewModel>();
        QCOMPARE(vm->form()->dateStart().date(), QDate(2025, 3, 4));
        QCOMPARE(vm->form()->timeStart().time(), QTime(9, 5));
        QVERIFY2(vm->setCommand().contains(QLatin1String(" next 04/03/2025 09:05 ")),
                 qPrintable(vm->setCommand()));
    }

    // 01:30 does not exist in London on 30 March 2025.
    void pickInSpringForwardGapIsSent()
    {
        auto vm = opened<TimeProfilesViewModel>();
        vm->startTime()->setTicked(true);
        vm->startTime()->setDate(2025, 3, 30);
        vm->startTime()->setTime(1, 30);
        QCOMPARE(vm->startTime()->text(), QStringLiteral("01:30"));
        // A later pick of the hour the gap jumps to is not taken for the same one.
        vm->startTime()->setTime(2, 30);
        // Carried across the gap, 01:30 becomes 02:30, so comparing resolved moments would miss
        // this change.
        QCOMPARE(vm->startTime()->text(), QStringLiteral("02:30"));
        vm->startTime()->setTime(1, 30);
        vm->send();
        // The end time was never ticked, so the body has no end part.
        QCOMPARE(handOffs.bodies(), QStringList{"820001 profile 1 start 01:30"});

        auto again = opened<TimeProfilesViewModel>();
        QCOMPARE(again->startTime()->text(), QStringLiteral("01:30"));
        QCOMPARE(again->startTime()->day(), 30);

        auto alert = opened<RecurringAlertsViewModel>();
        alert->form()->pickStartDate(2025, 3, 30);
        alert->form()->pickStartTime(1, 30);
        QVERIFY2(alert->setCommand().contains(QLatin1String(" 30/03/2025 01:30 ")),
                 qPrintable(alert->setCommand()));
    }
};

QTEST_GUILESS_MAIN(TestZoneChange)
#include "tst_zonechange.moc"
