/*
 * Checks the functions that build command texts and the ones that write and read stored
 * date-times. The clause tests fix exact wording and spacing, since the pieces are joined without
 * any clean-up. The date tests switch the process time zone through TZ and tzset(), and expect the
 * wall-clock fields to survive being written in one zone and read in another. Time zone and
 * default locale are shared by the whole process, so the tests that change them put them back at
 * the end.
 */
#include "commands/Commands.h"

#include <QtTest>

using namespace Commands;

class TestCommands : public QObject
{
    Q_OBJECT
private slots:
    void relayActionList()
    {
        const auto &actions = relayActions();
        QCOMPARE(actions.size(), 5);
        const QStringList labels = {"No action", "Pulse", "Latch", "Unlatch", "Toggle"};
        const QStringList words = {"no action", "pulse", "latch", "unlatch", "toggle"};
        for (int i = 0; i < actions.size(); ++i) {
            // The id must equal the list index, because relay choices are passed around as plain
            // indexes and relayIndexForWord() returns one.
            QCOMPARE(actions[i].id, i);
            QCOMPARE(actions[i].label, labels[i]);
            QCOMPARE(actions[i].word, words[i]);
            QCOMPARE(relayIndexForWord(words[i]), i);
        }
        QCOMPARE(kDefaultRelay1, 1);
        QCOMPARE(kDefaultRelay2, 0);
        QCOMPARE(kDefaultRelay3, 0);
    }

    void wordFallsBackToNoAction_data()
    {
        QTest::addColumn<QString>("word");
        QTest::newRow("empty") << "";
        // The match is exact, including case: "Pulse" is the label and "pulse" the word, so the
        // label gives index 0.
        QTest::newRow("label not word") << "Pulse";
        QTest::newRow("unknown") << "open";
        QTest::newRow("trailing space") << "pulse ";
    }
    void wordFallsBackToNoAction()
    {
        QFETCH(QString, word);
        QCOMPARE(relayIndexForWord(word), 0);
    }

    void relayClauseText_data()
    {
        QTest::addColumn<int>("r1");
        QTest::addColumn<int>("r2");
        QTest::addColumn<int>("r3");
        QTest::addColumn<QString>("clause");
        QTest::newRow("all no action") << 0 << 0 << 0 << "";
        // An index of -1, the usual value for no selection, must be treated like "No action" and
        // not used to look up the list.
        QTest::newRow("nothing selected") << -1 << -1 << -1 << "";
        // Index 1 is pulse and index 4 is toggle. Relay 2 has index 0 and is left out entirely,
        // while relay 3 keeps its own number. The clause starts with a space so it can be appended
        // directly.
        QTest::newRow("1 pulse, 3 toggle") << 1 << 0 << 4 << " relay 1 pulse relay 3 toggle";
        QTest::newRow("only relay 2") << 0 << 2 << 0 << " relay 2 latch";
        QTest::newRow("all set") << 3 << 1 << 2 << " relay 1 unlatch relay 2 pulse relay 3 latch";
    }
    void relayClauseText()
    {
        QFETCH(int, r1);
        QFETCH(int, r2);
        QFETCH(int, r3);
        QFETCH(QString, clause);
        QCOMPARE(relayClause(r1, r2, r3), clause);
    }

    void periodsClauseText_data()
    {
        QTest::addColumn<bool>("p1");
        QTest::addColumn<bool>("p2");
        QTest::addColumn<bool>("p3");
        QTest::addColumn<QString>("clause");
        QTest::newRow("none") << false << false << false << "";
        // Two spaces follow "periods": the word carries a trailing space and each number brings a
        // leading one. With no box ticked the word itself is left out too.
        QTest::newRow("all") << true << true << true << " periods  1 2 3";
        QTest::newRow("1 and 3") << true << false << true << " periods  1 3";
        QTest::newRow("only 2") << false << true << false << " periods  2";
    }
    void periodsClauseText()
    {
        QFETCH(bool, p1);
        QFETCH(bool, p2);
        QFETCH(bool, p3);
        QFETCH(QString, clause);
        QCOMPARE(periodsClause(p1, p2, p3), clause);
    }

    void timeAndDateTexts_data()
    {
        QTest::addColumn<QTime>("time");
        QTest::addColumn<QString>("text");
        // The hour after midnight is written as 24, so 00:15 becomes 24:15; the other hours keep
        // their usual two digits.
        QTest::newRow("00:15") << QTime(0, 15) << "24:15";
        QTest::newRow("00:30") << QTime(0, 30) << "24:30";
        QTest::newRow("00:00") << QTime(0, 0) << "24:00";
        QTest::newRow("09:05") << QTime(9, 5) << "09:05";
        QTest::newRow("12:00") << QTime(12, 0) << "12:00";
        // Seconds are dropped and not rounded, otherwise this would turn into the next minute.
        QTest::newRow("23:59") << QTime(23, 59, 59) << "23:59";
    }
    void timeAndDateTexts()
    {
        QFETCH(QTime, time);
        QFETCH(QString, text);
        QCOMPARE(timeText(time), text);
        QCOMPARE(dateText(QDate(2026, 1, 1)), QStringLiteral("01/01/2026"));
        // 4 March tells day and month apart: the day comes first, with a leading zero.
        QCOMPARE(dateText(QDate(2025, 3, 4)), QStringLiteral("04/03/2025"));
        QCOMPARE(dateText(QDate(2025, 12, 31)), QStringLiteral("31/12/2025"));
    }

    void storedDateTimeForm()
    {
        // A fixed offset makes the expected text independent of the machine's zone.
        qputenv("TZ", "UTC-01:00");
        // Makes the C library read the changed TZ. The sign in a POSIX zone text is reversed, so
        // UTC-01:00 is one hour ahead of UTC and the stored text shows GMT+0100.
        tzset();
        const QDateTime moment(QDate(2025, 3, 3), QTime(9, 5, 0), Qt::LocalTime);
        QCOMPARE(storedDateTime(moment), QStringLiteral("Mon Mar 3 09:05:00 GMT+0100 2025"));
        QCOMPARE(parseStoredDateTime(QStringLiteral("Mon Mar 3 09:05:00 GMT+0100 2025")), moment);
        qunsetenv("TZ");
        tzset();
    }

    // Written in London, read after the phone moved zone: the device's clock
    // did not move, so the wall-clock fields come back as they were written.
    void storedDateTimeKeepsWallClockAcrossZoneChange_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::newRow("London") << QByteArray("Europe/London");
        QTest::newRow("Kathmandu +0545") << QByteArray("Asia/Kathmandu");
        QTest::newRow("Chatham +1345") << QByteArray("Pacific/Chatham");
        QTest::newRow("Honolulu -1000") << QByteArray("Pacific/Honolulu");
        QTest::newRow("St Johns -0330") << QByteArray("America/St_Johns");
    }
    void storedDateTimeKeepsWallClockAcrossZoneChange()
    {
        QFETCH(QByteArray, zone);
        qputenv("TZ", "Europe/London");
        tzset();
        // One winter and one summer moment, so the texts carry different offsets, +0000 and +0100.
        // A reader that applied the offset would shift at least one of them in the zones below.
        const QStringList written = {storedDateTime(QDateTime(QDate(2025, 1, 15), QTime(8, 0))),
                                     storedDateTime(QDateTime(QDate(2025, 7, 1), QTime(18, 0)))};
        QCOMPARE(written[0], QStringLiteral("Wed Jan 15 08:00:00 GMT+0000 2025"));
        QCOMPARE(written[1], QStringLiteral("Tue Jul 1 18:00:00 GMT+0100 2025"));
        qputenv("TZ", zone);
        tzset();
        // Parsed under the new zone. The offset in the text must not move the time: 08:00 written
        // in London reads 08:00 in Kathmandu, not 13:45.
        const QDateTime start = parseStoredDateTime(written[0]);
        const QDateTime end = parseStoredDateTime(written[1]);
        QCOMPARE(timeText(start.time()), QStringLiteral("08:00"));
        QCOMPARE(dateText(start.date()), QStringLiteral("15/01/2025"));
        QCOMPARE(timeText(end.time()), QStringLiteral("18:00"));
        QCOMPARE(dateText(end.date()), QStringLiteral("01/07/2025"));
        // Written again in the new zone, it still names the same fields.
        QVERIFY(storedDateTime(start).startsWith(QLatin1String("Wed Jan 15 08:00:00 GMT")));
        // Writing in the new zone may give a different offset, so only the time of day is compared
        // after this second round trip.
        QCOMPARE(parseStoredDateTime(storedDateTime(end)).time(), QTime(18, 0));
        qunsetenv("TZ");
        tzset();
    }

    // A wall-clock time that a spring-forward change skips in the phone's
    // zone is still a time the device can be given.
    void skippedLocalTimeIsKept_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QTime>("time");
        QTest::addColumn<QString>("stored");
        // In each row the clocks jump forward over the given time: London goes from 01:00 to 02:00
        // that night, so 01:30 does not occur. The stored offset is the one in force before the
        // change, here +0000, and likewise -0500 and -0400 in the other rows.
        QTest::newRow("London 01:30") << QByteArray("Europe/London") << QDate(2025, 3, 30)
                                      << QTime(1, 30) << "Sun Mar 30 01:30:00 GMT+0000 2025";
        QTest::newRow("New York 02:15") << QByteArray("America/New_York") << QDate(2025, 3, 9)
                                        << QTime(2, 15) << "Sun Mar 9 02:15:00 GMT-0500 2025";
        QTest::newRow("Santiago midnight") << QByteArray("America/Santiago") << QDate(2025, 9, 7)
                                           << QTime(0, 0) << "Sun Sep 7 00:00:00 GMT-0400 2025";
    }
    void skippedLocalTimeIsKept()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QDate, date);
        QFETCH(QTime, time);
        QFETCH(QString, stored);
        qputenv("TZ", zone);
        tzset();
        // wallClock() must give a valid value with exactly the picked fields. A plain local
        // QDateTime cannot be relied on here, because the local zone has no such time.
        const QDateTime picked = wallClock(date, time);
        QVERIFY(picked.isValid());
        QCOMPARE(picked.date(), date);
        QCOMPARE(picked.time(), time);
        QCOMPARE(storedDateTime(picked), stored);
        const QDateTime read = parseStoredDateTime(stored);
        // Compares the date and time fields, which are what must survive, and not the moment in
        // UTC.
        QVERIFY(sameWallClock(read, picked));
        QCOMPARE(storedDateTime(read), stored);
        // A time that exists is plain local time.
        QCOMPARE(wallClock(date, QTime(12, 0)).timeSpec(), Qt::LocalTime);
        // Later tests would otherwise run in this row's zone. The tzset() after it is needed too,
        // as changing the variable alone may leave the C library on the old zone.
        qunsetenv("TZ");
        tzset();
    }

    void storedDateTimeRoundTripsAcrossZones_data()
    {
        QTest::addColumn<QByteArray>("zone");
        // The zones cover no offset, daylight saving on both sides of the equator, and half-hour
        // offsets ahead of and behind UTC, where the minutes and the sign of the offset are easy
        // to get wrong.
        QTest::newRow("UTC") << QByteArray("UTC");
        QTest::newRow("London (DST)") << QByteArray("Europe/London");
        QTest::newRow("Kolkata +0530") << QByteArray("Asia/Kolkata");
        QTest::newRow("St Johns -0330") << QByteArray("America/St_Johns");
        QTest::newRow("Auckland") << QByteArray("Pacific/Auckland");
    }
    void storedDateTimeRoundTripsAcrossZones()
    {
        QFETCH(QByteArray, zone);
        qputenv("TZ", zone);
        tzset();
        const QList<QDateTime> moments = {
            QDateTime(QDate(2025, 1, 15), QTime(0, 0, 0)),
            QDateTime(QDate(2025, 7, 1), QTime(23, 59, 30)),
            QDateTime(QDate(2024, 2, 29), QTime(12, 30, 0)),
        };
        // The moments cover midnight, a time with seconds, and a leap day. Text to value and back
        // must reproduce the same text, so saving an unchanged entry does not alter it.
        for (const QDateTime &moment : moments) {
            const QString text = storedDateTime(moment);
            QVERIFY2(text.contains(QLatin1String(" GMT")), qPrintable(text));
            QCOMPARE(parseStoredDateTime(text), moment);
            QCOMPARE(storedDateTime(parseStoredDateTime(text)), text);
        }
        qunsetenv("TZ");
        tzset();
    }

    void storedDateTimeEnglishWhateverTheLocale()
    {
        // Under a German default, locale-based formatting would write German day and month names,
        // and parsing stored texts relies on the English ones.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const QString text = storedDateTime(QDateTime(QDate(2025, 3, 3), QTime(9, 5)));
        QVERIFY2(text.startsWith(QLatin1String("Mon Mar 3 09:05:00 GMT")), qPrintable(text));
        // The default locale applies to the whole process, so it is set to the C locale before
        // other tests run.
        QLocale::setDefault(QLocale::c());
    }

    void malformedStoredTextsAreInvalid_data()
    {
        QTest::addColumn<QString>("text");
        // Each later row breaks the stored form in a single way, so a failure points at the part
        // that was not checked. An invalid QDateTime is the only error signal callers get.
        QTest::newRow("empty") << "";
        QTest::newRow("date text") << "04/03/2025";
        QTest::newRow("bad month") << "Mon Foo 3 09:05:00 GMT+0100 2025";
        QTest::newRow("day 32") << "Mon Mar 32 09:05:00 GMT+0100 2025";
        QTest::newRow("hour 25") << "Mon Mar 3 25:05:00 GMT+0100 2025";
        QTest::newRow("no offset") << "Mon Mar 3 09:05:00 2025";
        QTest::newRow("offset too large") << "Mon Mar 3 09:05:00 GMT+9900 2025";
        QTest::newRow("trailing text") << "Mon Mar 3 09:05:00 GMT+0100 2025 x";
        // The text has the right shape, but QDate has no year 0, so the date itself is refused.
        QTest::newRow("year 0") << "Sat Jan 1 00:00:00 GMT+0000 0000";
    }
    void malformedStoredTextsAreInvalid()
    {
        QFETCH(QString, text);
        QVERIFY(!parseStoredDateTime(text).isValid());
    }

    void commandTextKeepsEverySpace()
    {
        // The pieces are joined as they are, with nothing trimmed or inserted. " 12345 " followed
        // by " trade " gives two spaces between the words, the empty piece adds nothing, and "
        // periods " followed by " 1" gives the double space seen in the periods clause.
        QCOMPARE(commandText(" 12345 ", {" trade ", "", " periods ", " 1"}),
                 QStringLiteral(" 12345  trade  periods  1"));
        // The trailing space of the last piece is kept as well.
        QCOMPARE(commandText("A1", {" delete trade "}), QStringLiteral("A1 delete trade "));
        QCOMPARE(commandText("", {}), QString());
    }
};

// No application object is created; these tests need neither an event loop nor a GUI.
QTEST_APPLESS_MAIN(TestCommands)
#include "tst_commands.moc"
