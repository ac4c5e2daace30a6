#include "TestSupport.h"
#include "sms/SmsAne.h"
#include "commands/Commands.h"
#include "store/UtilDB.h"
#include "views/TimeProfilesViewModel.h"

#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <memory>

using VM = TimeProfilesViewModel;

// The store and the recorded hand-offs are members shared by all the tests, so init() has to empty
// both. The tests use "3" as the first key of the profiles table, matching the 3 given to
// store.clear().
class TestTimeProfilesViewModel : public QObject
{
    Q_OBJECT
    TempStore store;
    HandOffs handOffs;

    // The order here is relied on by position: the tick strings, and the values, flags and texts
    // arrays in setCommandAndRow(), all run start time, end time, start date, end date.
    static QList<TimeProfileLimit *> limits(TimeProfilesViewModel &vm)
    {
        return {vm.startTime(), vm.endTime(), vm.startDate(), vm.endDate()};
    }

    // ticks: four limits then seven days, e.g. "1100" + "1111100".
    static void tick(TimeProfilesViewModel &vm, const QString &limitTicks, const QString &dayTicks)
    {
        const auto all = limits(vm);
        // Each limit is set either way, so no earlier tick survives. A string that is too short
        // unticks the remainder, because mid() past the end yields an empty string.
        for (int i = 0; i < 4; ++i)
            all[i]->setTicked(limitTicks.mid(i, 1) == "1");
        for (int d = 0; d < 7; ++d)
            vm.setDay(d, dayTicks.mid(d, 1) == "1");
    }

    // Reads the form back in the layout that tick() takes, so the two can be compared directly:
    // ticking "1100" and "1111100" reads back as "11001111100".
    static QString ticks(TimeProfilesViewModel &vm)
    {
        QString out;
        for (TimeProfileLimit *limit : limits(vm))
            out += limit->ticked() ? "1" : "0";
        for (int d = 0; d < 7; ++d)
            out += vm.day(d) ? "1" : "0";
        return out;
    }

    // Returns an empty map when no row has this number, which the delete test uses as proof of
    // removal. The callback fills a local by reference, so this depends on getProfiles() calling
    // it before returning.
    static QVariantMap storedRow(int num)
    {
        QVariantMap row;
        UtilDB db;
        db.getProfiles("3", [&](const StatementResult &r) {
            for (const StoreRow &each : r.rows) {
                if (each.value("num").toInt() == num)
                    row = each.toMap();
            }
        });
        return row;
    }

    // Takes an ISO date and an HH:mm time and gives a local date-time with zero seconds.
    static QDateTime at(const QString &date, const QString &time)
    {
        return QDateTime(QDate::fromString(date, Qt::ISODate), QTime::fromString(time, "HH:mm"));
    }

private slots:
    // Qt Test calls this before each test function and before each data row. The number 820001
    // reappears at the start of every expected body, and 07000111222 as the second argument of a
    // hand-off.
    void init()
    {
        store.clear(3, "820001", "07000111222");
        handOffs.clear();
    }

    void opensOnProfileOne()
    {
        auto vm = opened<VM>();
        QCOMPARE(vm->helpTopic(), QString("TimeProfiles"));
        QCOMPARE(vm->profileEntries(),
                 QStringList({"TIME PROFILE 1", "TIME PROFILE 2", "TIME PROFILE 3"}));
        // The index counts from 0 while profile numbers count from 1, so index 0 is profile 1.
        QCOMPARE(vm->selectedIndex(), 0);
        QCOMPARE(ticks(*vm), QString("00000000000"));
        QVERIFY(vm->rows().isEmpty());
    }

    void timeTexts_data()
    {
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("text");
        // Only the hour 0 is rewritten, as 24; the minutes stay as they are and noon is left
        // alone.
        QTest::newRow("00:15") << "00:15" << "24:15";
        QTest::newRow("00:00") << "00:00" << "24:00";
        QTest::newRow("09:05") << "09:05" << "09:05";
        QTest::newRow("12:00") << "12:00" << "12:00";
        QTest::newRow("23:59") << "23:59" << "23:59";
    }
    void timeTexts()
    {
        QFETCH(QString, time);
        QFETCH(QString, text);
        auto vm = opened<VM>();
        const QTime t = QTime::fromString(time, "HH:mm");
        vm->startTime()->setTime(t.hour(), t.minute());
        QCOMPARE(vm->startTime()->text(), text);
        // The 24 exists only in the text: for 00:15 hours() still gives 0 while text() gives
        // "24:15".
        QCOMPARE(vm->startTime()->hours(), t.hour());
        tick(*vm, "1000", "0000000");
        vm->send();
        // The message carries the display text, so midnight goes out as 24:00 and not 00:00.
        QCOMPARE(handOffs.bodies(), QStringList({"820001 profile 1 start " + text}));
    }

    void setCommandAndRow_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("limitTicks");
        QTest::addColumn<QString>("dayTicks");
        QTest::addColumn<QString>("body");
        // Index 1 addresses profile 2. The two spaces after "days" are part of the expected body,
        // as the comparison is exact.
        QTest::newRow("office hours")
            << 1 << "1100" << "1111100"
            << "820001 profile 2 start 09:05 end 17:30 days  mo tu we th fr";
        QTest::newRow("nothing ticked") << 2 << "0000" << "0000000" << "820001 profile 3";
        // Both start limits use the same word, so only their format and order tell them apart: the
        // time comes first, then the date.
        QTest::newRow("time before date")
            << 0 << "1010" << "0000000" << "820001 profile 1 start 09:05 start 03/03/2025";
        QTest::newRow("everything")
            << 0 << "1111" << "1111111"
            << "820001 profile 1 start 09:05 end 17:30 start 03/03/2025 end 01/01/2026"
               " days  mo tu we th fr sa su";
        QTest::newRow("end date and weekend")
            << 2 << "0001" << "0000011" << "820001 profile 3 end 01/01/2026 days  sa su";
        QTest::newRow("Monday and Friday") << 0 << "0000" << "1000100"
                                           << "820001 profile 1 days  mo fr";
    }
    void setCommandAndRow()
    {
        QFETCH(int, index);
        QFETCH(QString, limitTicks);
        QFETCH(QString, dayTicks);
        QFETCH(QString, body);
        auto vm = opened<VM>();
        QSignalSpy message(vm.get(), &ViewModelBase::calloutMessage);
        QSignalSpy advert(vm.get(), &ViewModelBase::calloutMessageAdvert);
        vm->pickProfile(index);
        // The time limits carry a date and the date limits carry a time. The body shows just the
        // relevant half, but the stored text is compared with the whole value.
        const QDateTime values[] = {at("2024-05-06", "09:05"), at("2024-05-06", "17:30"),
                                    at("2025-03-03", "08:00"), at("2026-01-01", "23:59")};
        const auto all = limits(*vm);
        for (int i = 0; i < 4; ++i)
            all[i]->setValue(values[i]);
        tick(*vm, limitTicks, dayTicks);
        vm->send();

        QCOMPARE(handOffs.bodies(), QStringList({body}));
        QCOMPARE(handOffs.first().at(1).toString(), QString("07000111222"));
        // Success is silent: neither signal may fire. The message text is printed if one does.
        QVERIFY2(message.count() + advert.count() == 0, qPrintable(vm->msgText()));

        const QVariantMap row = storedRow(index + 1);
        QVERIFY(!row.isEmpty());
        const char *const flags[] = {"startTimeChk", "endTimeChk", "startDateChk", "endDateChk"};
        const char *const texts[] = {"startTime", "endTime", "startDate", "endDate"};
        for (int i = 0; i < 4; ++i) {
            const bool on = limitTicks.mid(i, 1) == "1";
            // An unticked limit is stored as "0" with an empty text, even though its picker was
            // given a value above.
            QCOMPARE(row.value(flags[i]).toString(), on ? QString("1") : QString("0"));
            QCOMPARE(row.value(texts[i]).toString(),
                     on ? Commands::storedDateTime(values[i]) : QString());
        }
        const char *const days[] = {"mondayChk", "tuesdayChk", "wednesdayChk", "thursdayChk",
                                    "fridayChk", "saturdayChk", "sundayChk"};
        for (int d = 0; d < 7; ++d)
            QCOMPARE(row.value(days[d]).toString(), dayTicks.mid(d, 1));
        // Reloaded and the form kept.
        QCOMPARE(vm->rows().size(), 1);
        QCOMPARE(ticks(*vm), limitTicks + dayTicks);
    }

    void storedFormRoundTrip()
    {
        auto vm = opened<VM>();
        vm->pickProfile(1);
        vm->startTime()->setValue(at("2025-03-03", "00:15"));
        vm->endTime()->setValue(at("2025-07-14", "23:59"));
        vm->startDate()->setValue(at("2024-02-29", "06:00"));
        vm->endDate()->setValue(at("2025-12-31", "00:00"));
        tick(*vm, "1111", "0101010");
        vm->send();

        const QString stored = storedRow(2).value("startTime").toString();
        // The day of the month is not padded, and the offset is matched as any sign and four
        // digits so that the test passes in whatever time zone it runs.
        QVERIFY2(QRegularExpression("^Mon Mar 3 00:15:00 GMT[+-]\\d{4} 2025$").match(stored).hasMatch(),
                 qPrintable(stored));
        QCOMPARE(Commands::parseStoredDateTime(stored), at("2025-03-03", "00:15"));

        // Another profile and back: the values just set.
        vm->pickProfile(0);
        // Nothing is stored for profile 1, so the ticks clear. This shows that the ones seen after
        // going back come from the stored row and are not left over.
        QCOMPARE(ticks(*vm), QString("00000000000"));
        vm->pickProfile(1);
        QCOMPARE(ticks(*vm), QString("11110101010"));

        // A new screen reads the same back.
        auto again = opened<VM>();
        again->pickProfile(1);
        QCOMPARE(ticks(*again), QString("11110101010"));
        QCOMPARE(again->startTime()->value(), at("2025-03-03", "00:15"));
        QCOMPARE(again->endTime()->value(), at("2025-07-14", "23:59"));
        QCOMPARE(again->startDate()->value(), at("2024-02-29", "06:00"));
        QCOMPARE(again->endDate()->value(), at("2025-12-31", "00:00"));
        QCOMPARE(again->startTime()->text(), QString("24:15"));
        QCOMPARE(again->startDate()->text(), QString("29/02/2024"));
    }

    void clearLimitsKeepTheirPickers()
    {
        UtilDB db;
        // After the two keys come a flag and text pair for each limit, then seven day flags from
        // Monday. This row has only the end time, Monday and Sunday set, hence "01001000001"
        // below.
        db.insertProfiles("3", "1", "0", "", "1", Commands::storedDateTime(at("2025-01-02", "18:45")),
                          "0", "", "0", "", "1", "0", "0", "0", "0", "0", "1");
        auto vm = opened<VM>();
        QCOMPARE(ticks(*vm), QString("01001000001"));
        QCOMPARE(vm->endTime()->text(), QString("18:45"));

        // These values are set without ticks and never sent, so they exist only in the pickers.
        vm->startTime()->setValue(at("2025-06-01", "07:10"));
        vm->startDate()->setValue(at("2025-06-01", "00:00"));
        vm->pickProfile(2);   // nothing stored
        QCOMPARE(ticks(*vm), QString("00000000000"));
        QCOMPARE(vm->startTime()->text(), QString("07:10"));
        QCOMPARE(vm->endTime()->text(), QString("18:45"));
        QCOMPARE(vm->startDate()->text(), QString("01/06/2025"));

        vm->pickProfile(0);   // profile 1 has its start time clear
        // The stored start time is empty, so loading the row leaves the picker at 07:10 and does
        // not reset it.
        QCOMPARE(vm->startTime()->text(), QString("07:10"));
    }

    void unreadableStoredTimeShowsAsNotSet()
    {
        UtilDB db;
        // The start time is flagged as set but its text cannot be parsed. The load must drop that
        // tick and still take the end time and Monday from the same row.
        db.insertProfiles("3", "1", "1", "garbage", "1", Commands::storedDateTime(at("2025-01-02", "18:45")),
                          "0", "", "0", "", "1", "0", "0", "0", "0", "0", "0");
        // Built by hand and not with opened(), so that the spy is connected before start() loads
        // the rows and raises the message.
        auto vm = std::make_unique<VM>();
        QSignalSpy advert(vm.get(), &ViewModelBase::calloutMessageAdvert);
        vm->start();
        QCOMPARE(ticks(*vm), QString("01001000000"));
        QCOMPARE(vm->endTime()->text(), QString("18:45"));
        QCOMPARE(advert.size(), 1);
        QVERIFY2(vm->msgText().contains("start time of time profile 1 could not be read"),
                 qPrintable(vm->msgText()));
        // What is sent then leaves the start out rather than a default 08:00.
        QVERIFY(!vm->setCommandText().contains(" start "));
    }

    void pickerEditsKeepTheOtherHalf()
    {
        auto vm = opened<VM>();
        vm->startDate()->setValue(at("2025-03-03", "10:20"));
        vm->startDate()->setDate(2026, 2, 28);
        QCOMPARE(vm->startDate()->value(), at("2026-02-28", "10:20"));
        vm->startDate()->setDate(2026, 2, 30);   // no such day: ignored
        QCOMPARE(vm->startDate()->value(), at("2026-02-28", "10:20"));
        vm->startTime()->setValue(at("2025-03-03", "10:20"));
        // Changing the time keeps the date half, just as setDate() kept 10:20 above.
        vm->startTime()->setTime(0, 5);
        QCOMPARE(vm->startTime()->value(), at("2025-03-03", "00:05"));
    }

    void deleteSendsAndReloads()
    {
        UtilDB db;
        db.insertProfiles("3", "3", "0", "", "0", "", "0", "", "0", "", "1", "1", "1", "1", "1",
                          "0", "0");
        auto vm = opened<VM>();
        QCOMPARE(vm->rows().size(), 1);
        vm->pickProfile(2);
        QCOMPARE(ticks(*vm), QString("00001111100"));
        QSignalSpy message(vm.get(), &ViewModelBase::calloutMessage);
        vm->remove();
        // The number sent comes from the picked index, 2, plus one.
        QCOMPARE(handOffs.bodies(), QStringList({"820001 delete profile 3"}));
        QCOMPARE(storedRow(3), QVariantMap());
        QCOMPARE(vm->rows().size(), 0);
        QCOMPARE(message.count(), 0);
        QCOMPARE(ticks(*vm), QString("00001111100"));   // the form keeps its contents

        // Nothing stored: sent all the same, still no message.
        vm->remove();
        // The hand-offs add up within a test, so 2 means the second delete was sent too.
        QCOMPARE(handOffs.bodies().size(), 2);
        QCOMPARE(message.count(), 0);
    }

    void failedWriteShowsTheStoreDetail()
    {
        UtilDB db;
        db.insertProfiles("3", "1", "0", "", "0", "", "0", "", "0", "", "1", "0", "0", "0", "0",
                          "0", "0");
        auto vm = opened<VM>();
        // Dropped only after opening, so the rows are already loaded and it is the later write
        // that fails.
        storeConnection().exec("DROP TABLE profiles");
        QSignalSpy advert(vm.get(), &ViewModelBase::calloutMessageAdvert);
        vm->send();
        // The message is handed off even though the store write fails; the failure is reported
        // separately, through the advert signal.
        QCOMPARE(handOffs.bodies().size(), 1);
        QCOMPARE(advert.count(), 1);
        // The table name is looked for because the database's own error detail should reach the
        // user.
        QVERIFY2(vm->msgText().contains("profiles"), qPrintable(vm->msgText()));
        QCOMPARE(vm->rows().size(), 1);   // the loaded rows stay
        vm->remove();
        // Both counts include the earlier send(), so remove() adds one hand-off and one advert.
        QCOMPARE(handOffs.bodies().size(), 2);
        QCOMPARE(advert.count(), 2);
    }
};

// Runs with a core application only, so no display is needed. The moc include below is required
// because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestTimeProfilesViewModel)
#include "tst_timeprofilesviewmodel.moc"
