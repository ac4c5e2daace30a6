/*
 * Drives the view model of the recurring alert screen through its form and compares the SMS text
 * handed over, the stored row and what the form shows afterwards. A test fills the form, calls
 * send() and reads the row back for device 7; others store a row first and check what opening
 * makes of it. The fixture supplies the store, the recorded hand-offs and the values that recur in
 * the expected texts, such as 820001 and the date 04/03/2025.
 */
#include "AlertTests.h"
#include "sms/SmsAne.h"
#include "commands/Commands.h"
#include "store/UtilDB.h"
#include "views/RecurringAlertsViewModel.h"

#include <QSignalSpy>
#include <memory>

using VM = RecurringAlertsViewModel;

// QObject has to be the first base class for moc; the fixture is a plain helper behind it.
class TestRecurringAlertsViewModel : public QObject, AlertFixture
{
    Q_OBJECT

    static QList<StoreRow> storedRows() { return rowsOf(&UtilDB::getRecurringAlerts, "7"); }

    // Blank months and days together mean an alert that is sent once.
    static void fill(AlertForm *form, const QStringList &numbers, const QString &months,
                     const QString &days, const QTime &time = QTime(9, 5))
    {
        fillNumbers(form, numbers);
        fillSchedule(form, months, days, time);
    }

private slots:
    void init() { clearStore(); }

    void setCommandText_data()
    {
        QTest::addColumn<QString>("months");
        QTest::addColumn<QString>("days");
        QTest::addColumn<QTime>("time");
        QTest::addColumn<QStringList>("numbers");
        QTest::addColumn<QString>("quota");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("storedMonths");
        QTest::addColumn<QString>("storedDays");
        QTest::newRow("once, both empty")
            << "" << "" << QTime(9, 5) << QStringList{"0711"} << ""
            << "820001 alert 5 once 04/03/2025 09:05 send 0711 msg Hi" << "0" << "0";
        // The hour after midnight is sent as 24, so 00:15 becomes 24:15. A quota of "0" is sent as
        // typed, while a blank one leaves the quota part out.
        QTest::newRow("once, both zero, after midnight")
            << "0" << "0" << QTime(0, 15) << QStringList{"0711", "0722"} << "0"
            << "820001 alert 5 once 04/03/2025 24:15 send 0711 send 0722 quota 0 msg Hi" << "0" << "0";
        // The text carries the months as typed, "03", while the row keeps the parsed number, "3".
        // Days behave the same way in the last row.
        QTest::newRow("months typed 03")
            << "03" << "" << QTime(23, 59) << QStringList{"0711"} << ""
            << "820001 alert 5 recur every 03 months  next 04/03/2025 23:59 send 0711 msg Hi" << "3" << "0";
        // When both are given, months decide the text, yet the 10 days are stored and so return to
        // the form.
        QTest::newRow("months 3 and days 10: months only sent")
            << "3" << "10" << QTime(9, 5) << QStringList{"0711", "0722", "0733"} << "2"
            << "820001 alert 5 recur every 3 months  next 04/03/2025 09:05 send 0711 send 0722 send 0733 quota 2 msg Hi"
            << "3" << "10";
        QTest::newRow("24 months accepted")
            << "24" << "" << QTime(9, 5) << QStringList{"0711"} << ""
            << "820001 alert 5 recur every 24 months  next 04/03/2025 09:05 send 0711 msg Hi" << "24" << "0";
        QTest::newRow("days only, leading zero kept")
            << "" << "010" << QTime(9, 5) << QStringList{"0711"} << ""
            << "820001 alert 5 recur every 010 days  next 04/03/2025 09:05 send 0711 msg Hi" << "0" << "10";
    }
    void setCommandText()
    {
        QFETCH(QString, months);
        QFETCH(QString, days);
        QFETCH(QTime, time);
        QFETCH(QStringList, numbers);
        QFETCH(QString, quota);
        QFETCH(QString, text);
        QFETCH(QString, storedMonths);
        QFETCH(QString, storedDays);
        auto vm = opened<VM>();
        fill(vm->form(), numbers, months, days, time);
        vm->form()->setQuota(quota);
        vm->form()->setMessage("Hi");
        // Checked before send(), because afterwards the form is filled again from the stored row
        // and "03" would have become "3".
        QCOMPARE(vm->form()->commandLength(), text.size());
        vm->send();
        QCOMPARE(vm->msgText(), QString());
        QCOMPARE(handOffs.bodies(), QStringList{text});

        const QList<StoreRow> rows = storedRows();
        QCOMPARE(rows.size(), 1);
        const StoreRow &row = rows.first();
        QCOMPARE(row.value("months").toString(), storedMonths);
        QCOMPARE(row.value("days").toString(), storedDays);
        QCOMPARE(row.value("message").toString(), QString("Hi"));
        QCOMPARE(row.value("dailyQuota").toString(), quota);
        // Both columns hold a full date and time. The text takes the day from startDate and the
        // hour from startTime, so the 13:30 here and the 1 February below are stored but never
        // sent.
        QCOMPARE(Commands::parseStoredDateTime(row.value("startDate").toString()),
                 QDateTime(QDate(2025, 3, 4), QTime(13, 30)));
        QCOMPARE(Commands::parseStoredDateTime(row.value("startTime").toString()),
                 QDateTime(QDate(2025, 2, 1), time));
        // value(2) gives an empty string when fewer than three numbers were entered, which is also
        // what an unused slot must hold.
        QCOMPARE(row.value("phone3").toString(), numbers.value(2));
        QCOMPARE(row.value("name2").toString(), numbers.size() > 1 ? QString("Name 2") : QString());

        // The form shows the row as stored: parsed months and days.
        QCOMPARE(vm->arrayRecurringAlerts().size(), 1);
        QCOMPARE(vm->form()->months(), storedMonths);
        QCOMPARE(vm->form()->days(), storedDays);
        QCOMPARE(vm->form()->thirdName(), numbers.size() > 2 ? QString("Name 3") : QString());
    }

    void failedChecks_data() { addScheduleFailureRows("161"); }
    void failedChecks()
    {
        QFETCH(QStringList, numbers);
        QFETCH(QString, months);
        QFETCH(int, length);
        QFETCH(QString, failure);
        auto vm = opened<VM>();
        fill(vm->form(), numbers, months, "");
        // setCommand() with a blank message gives the length of everything else, so the filler
        // brings the whole text to exactly the wanted length: 161 wanted and 71 used would give 90
        // letters. A length of 0 leaves the message blank.
        if (length > 0)
            vm->form()->setMessage(QString(length - vm->setCommand().size(), 'm'));
        QSignalSpy advert(vm.get(), &ViewModelBase::calloutMessageAdvert);
        vm->send();
        checkRefused(*vm, advert, handOffs, storedRows(), failure);
        // A failed check inside the helper returns only from the helper, so the test has to stop
        // itself here.
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(vm->form()->months(), months);
    }

    void exactly160IsSent()
    {
        auto vm = opened<VM>();
        fill(vm->form(), {"0711"}, "", "");
        // 160 is the longest text accepted; the failure rows above use 161 for the other side of
        // the limit.
        vm->form()->setMessage(QString(160 - vm->setCommand().size(), 'm'));
        vm->send();
        QCOMPARE(handOffs.bodies().size(), 1);
        QCOMPARE(handOffs.bodies().first().size(), 160);
    }

    void openingFillsFromTheStoredRow()
    {
        const QDateTime date(QDate(2026, 1, 1), QTime(7, 0));
        const QDateTime time(QDate(2025, 12, 31), QTime(0, 30));
        UtilDB db;
        // The row must be stored before the view model opens, since opening is what copies it into
        // the form.
        db.insertRecurringAlerts("7", Commands::storedDateTime(date), Commands::storedDateTime(time), "2",
                                 "10", "p1", "n1", "p2", "n2", "p3", "n3", "Service due", "1");
        auto vm = opened<VM>();
        AlertForm *f = vm->form();
        QCOMPARE(f->dateStart(), date);
        QCOMPARE(f->timeStart(), time);
        QCOMPARE(QStringList({f->months(), f->days(), f->firstNumber(), f->firstName(), f->secondNumber(),
                              f->secondName(), f->thirdNumber(), f->thirdName(), f->message(), f->quota()}),
                 QStringList({"2", "10", "p1", "n1", "p2", "n2", "p3", "n3", "Service due", "1"}));
        // Shows which stored halves are used: the day comes from date, and 00:30 from time is sent
        // as 24:30. The 2 months again win over the 10 days.
        QCOMPARE(vm->setCommand(),
                 QString("820001 alert 5 recur every 2 months  next 01/01/2026 24:30 send p1 send p2 send p3 quota 1 msg Service due"));
    }

    void aHugeStoredMessageOpensCut()
    {
        // One character over the limit is the smallest message that gets cut.
        const QString stored = QString(ViewModelBase::kShownLimit + 1, 'm');
        UtilDB db;
        db.insertRecurringAlerts("7", "", "", "1", "0", "p1", "n1", "", "", "", "", stored, "1");
        // Built by hand instead of with opened(), so that the spy is attached before start()
        // raises the warning.
        auto vm = std::make_unique<VM>();
        QSignalSpy advert(vm.get(), &ViewModelBase::calloutMessageAdvert);
        vm->start();
        QCOMPARE(vm->form()->message(), stored.left(ViewModelBase::kShownLimit));
        QCOMPARE(vm->form()->firstName(), QStringLiteral("n1"));
        QCOMPARE(advert.size(), 1);
        QVERIFY2(vm->msgText().contains("the message"), qPrintable(vm->msgText()));
    }

    void openingWithoutRowKeepsInitialForm()
    {
        auto vm = opened<VM>();
        AlertForm *f = vm->form();
        QVERIFY(vm->arrayRecurringAlerts().isEmpty());
        // The joined string is empty only if each of the five fields is.
        QCOMPARE(f->months() + f->days() + f->firstNumber() + f->message() + f->quota(), QString());
        // The start date defaults to the current time; two minutes of slack cover a slow run.
        QVERIFY(qAbs(f->dateStart().secsTo(QDateTime::currentDateTime())) < 120);
        QVERIFY(f->setSelected());
    }

    void deleteKeepsTheForm()
    {
        auto vm = opened<VM>();
        fill(vm->form(), {"0711"}, "3", "");
        vm->send();
        QCOMPARE(storedRows().size(), 1);
        vm->form()->setMessage("still here");
        // With the set option off, send() hands over the delete command and removes the row
        // instead of saving the form.
        vm->form()->setSetSelected(false);
        vm->send();
        QCOMPARE(handOffs.bodies().last(), QString("820001 delete alert 5"));
        QVERIFY(storedRows().isEmpty());
        QVERIFY(vm->arrayRecurringAlerts().isEmpty());
        // The text was typed after the save and is in no stored row, so it survives only if
        // deleting does not refill or clear the form.
        QCOMPARE(vm->form()->message(), QString("still here"));
        QCOMPARE(vm->form()->months(), QString("3"));
    }
};

QTEST_GUILESS_MAIN(TestRecurringAlertsViewModel)
#include "tst_recurringalertsviewmodel.moc"
