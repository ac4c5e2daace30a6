/*
 * Checks the form that the three alert screens share: the command clauses it builds, its checks,
 * its stored values, its schedule pickers, its length counter and its contact picking. The static
 * helpers are tested with plain texts, and the rest mainly on a bare AlertForm from newForm(),
 * whose warnings are collected in adverts. Only recipientNumbersAreCleaned opens the real screens
 * and uses the test store, through sendWithNumber(). A function whose name ends in _data supplies
 * the rows that its namesake without the ending fetches by column name.
 */
#include "FakeAddressBook.h"
#include "AlertTests.h"
#include "store/UtilDB.h"
#include "views/AlertForm.h"
#include "views/AuxTriggeredAlertsViewModel.h"
#include "views/PaygBalanceAlertsViewModel.h"
#include "views/RecurringAlertsViewModel.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// A stored row with these columns, in this order.
StoreRow storedRow(const QList<QPair<QString, QVariant>> &columns)
{
    QStringList names;
    QVariantList values;
    // Names and values go into two parallel lists, so both must grow together for each value to
    // stay under its own column.
    for (const auto &[name, value] : columns) {
        names << name;
        values << value;
    }
    return StoreRow(names, values);
}

// Opens one alert screen, types `typed` into number k (the numbers before
// it plain) and sends: the refusal shown and the rows then stored.
template <typename ViewModel>
QList<StoreRow> sendWithNumber(int k, const QString &typed, QString *refusal,
                               void (UtilDB::*read)(const QString &, UtilDB::ResultFn, UtilDB::ErrorFn))
{
    auto vm = opened<ViewModel>();
    AlertForm *form = vm->form();
    form->setNumber(1, QStringLiteral("0711"));
    // A blank number 2 before number 3 would be refused as a gap in the sequence, before the
    // refusal this call is after. For k = 1 the plain number set above is simply overwritten.
    if (k == 3)
        form->setNumber(2, QStringLiteral("0722"));
    form->setNumber(k, typed);
    form->setName(k, QStringLiteral("Named"));
    form->setMessage(QStringLiteral("Hi"));
    vm->send();
    *refusal = vm->msgText();
    // The rows are read for device 7, the one clearStore() makes current, so the caller has to run
    // that first.
    return rowsOf(read, QStringLiteral("7"));
}

} // namespace

// QObject has to stay the first base class, as moc requires. AlertFixture adds the store and the
// hand-off spy for the one test that sends from real screens.
class TestAlertForm : public QObject, AlertFixture
{
    Q_OBJECT
    QStringList adverts;

    AlertForm *newForm()
    {
        // The test object is the form's parent, so forms are freed with it and the captured `this`
        // outlives the callback.
        auto *form = new AlertForm([this](const QString &t) { adverts << t; }, this);
        return form;
    }

private slots:
    // Qt Test calls this before each data row as well as before each plain test, so warnings never
    // carry over from one to the next.
    void init() { adverts.clear(); }

    void recipientsClause_data()
    {
        QTest::addColumn<QString>("n1");
        QTest::addColumn<QString>("n2");
        QTest::addColumn<QString>("n3");
        QTest::addColumn<QString>("clause");
        QTest::addColumn<int>("count");
        QTest::newRow("one") << "0711" << "" << "" << " send 0711" << 1;
        QTest::newRow("two") << "0711" << "0722" << "" << " send 0711 send 0722" << 2;
        QTest::newRow("three") << "0711" << "0722" << "0733" << " send 0711 send 0722 send 0733" << 3;
        // The clause copies a number as typed: the blank in front of "07 11" gives two blanks
        // after "send". Cleaning is a separate step, tested with the screens below.
        QTest::newRow("spaces kept") << " 07 11" << "+44" << "" << " send  07 11 send +44" << 2;
    }
    void recipientsClause()
    {
        QFETCH(QString, n1);
        QFETCH(QString, n2);
        QFETCH(QString, n3);
        QFETCH(QString, clause);
        QFETCH(int, count);
        QCOMPARE(AlertForm::recipientsClause(n1, n2, n3), clause);
        // Number 1 isn't passed because it always counts as one, so two blank texts give a count
        // of 1.
        QCOMPARE(AlertForm::recipientCount(n2, n3), count);
    }

    void quotaAndMessageClauses()
    {
        // An empty quota leaves the clause out, while "0" is a quota and is written. The message
        // clause is written even when the message is empty.
        QCOMPARE(AlertForm::quotaClause(""), QString());
        QCOMPARE(AlertForm::quotaClause("0"), QString(" quota 0"));
        QCOMPARE(AlertForm::quotaClause("12"), QString(" quota 12"));
        QCOMPARE(AlertForm::messageClause(""), QString(" msg "));
        QCOMPARE(AlertForm::messageClause("Gate open"), QString(" msg Gate open"));
    }

    void wholeNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("value");
        QTest::newRow("empty") << "" << qint64(0);
        QTest::newRow("letters") << "abc" << qint64(0);
        // The text has to be a number as a whole: "12ab" gives 0, not 12.
        QTest::newRow("digits then letters") << "12ab" << qint64(0);
        QTest::newRow("leading zero") << "03" << qint64(3);
        QTest::newRow("24") << "24" << qint64(24);
        // Too many digits give the largest value instead of wrapping or falling to 0, so such an
        // entry still exceeds an upper limit.
        QTest::newRow("huge saturates") << "99999999999999999999999" << std::numeric_limits<qint64>::max();
    }
    void wholeNumber()
    {
        QFETCH(QString, text);
        QFETCH(qint64, value);
        QCOMPARE(AlertForm::wholeNumber(text), value);
    }

    void intervalPart_data()
    {
        QTest::addColumn<QString>("months");
        QTest::addColumn<QString>("days");
        QTest::addColumn<QString>("part");
        QTest::addColumn<bool>("single");
        QTest::newRow("both empty") << "" << "" << "" << true;
        QTest::newRow("both zero") << "0" << "00" << "" << true;
        // The parsed number decides whether months are used, but the text is printed as typed, so
        // "03" keeps its zero.
        QTest::newRow("months as typed") << "03" << "" << " 03 months  next " << false;
        QTest::newRow("months win over days") << "2" << "10" << " 2 months  next " << false;
        QTest::newRow("days only") << "0" << "10" << " 10 days  next " << false;
        // Text that is no number counts as 0 months, so the 7 days are used, just as with "0" and
        // "10" above.
        QTest::newRow("months no number") << "x" << "7" << " 7 days  next " << false;
    }
    void intervalPart()
    {
        QFETCH(QString, months);
        QFETCH(QString, days);
        QFETCH(QString, part);
        QFETCH(bool, single);
        QCOMPARE(AlertForm::intervalPart(months, days), part);
        QCOMPARE(AlertForm::isSingle(months, days), single);
    }

    void startPartUsesDateOfOneAndTimeOfOther_data()
    {
        QTest::addColumn<QTime>("time");
        QTest::addColumn<QString>("part");
        // The hour 0 is printed as 24 and the date stays the same: 00:15 with 4 March gives
        // "04/03/2025 24:15", not 3 March.
        QTest::newRow("after midnight prints 24") << QTime(0, 15) << "04/03/2025 24:15";
        QTest::newRow("23:59") << QTime(23, 59) << "04/03/2025 23:59";
        QTest::newRow("morning") << QTime(9, 5) << "04/03/2025 09:05";
    }
    void startPartUsesDateOfOneAndTimeOfOther()
    {
        QFETCH(QTime, time);
        QFETCH(QString, part);
        // Each value carries a half that must be ignored, 17:42 here and 1 January 2001 below, so
        // using the wrong one would change the result.
        const QDateTime date(QDate(2025, 3, 4), QTime(17, 42));
        const QDateTime timeValue(QDate(2001, 1, 1), time);
        QCOMPARE(AlertForm::startPart(date, timeValue), part);
    }

    void lengthLimit_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("160 accepted") << QString(160, 'a') << "";
        QTest::newRow("161") << QString(161, 'a')
                             << "Reduce message length 1 characters. Max SMS length is 160 characters";
        QTest::newRow("200") << QString(200, 'a')
                             << "Reduce message length 40 characters. Max SMS length is 160 characters";
        // Letters of the SMS alphabet count one, its extension signs two.
        QTest::newRow("alphabet letter counts one") << QString(159, 'a') + QString::fromUtf8("\xC3\xA9") << "";
        QTest::newRow("euro sign counts two") << QString(159, 'a') + QString::fromUtf8("\xE2\x82\xAC")
                                              << "Reduce message length 1 characters. Max SMS length is 160 characters";
        // One character outside the alphabet: the text goes as UCS-2, 70 to a message.
        const QString ucs2 = " with a character outside the SMS alphabet";
        QTest::newRow("UCS-2, 70 accepted") << QString(69, 'a') + QString::fromUtf8("\xC5\x82") << "";
        QTest::newRow("UCS-2, 71") << QString(70, 'a') + QString::fromUtf8("\xC5\x82")
                                   << "Reduce message length 1 characters. Max SMS length is 70 characters" + ucs2;
        // A character outside the basic plane counts as two.
        QTest::newRow("UCS-2, surrogate pair makes 71") << QString(69, 'a') + QString::fromUtf8("\xF0\x9F\x98\x80")
                                                        << "Reduce message length 1 characters. Max SMS length is 70 characters" + ucs2;
        // One character outside the alphabet changes the limit for the whole text: 120 + 1 = 121
        // characters are 51 over 70, though they would fit within 160.
        QTest::newRow("UCS-2, 121") << QString(120, 'a') + QString::fromUtf8("\xC5\x82")
                                    << "Reduce message length 51 characters. Max SMS length is 70 characters" + ucs2;
    }
    void lengthLimit()
    {
        QFETCH(QString, text);
        QFETCH(QString, message);
        QCOMPARE(AlertForm::lengthMessage(text), message);
    }

    void checksRunInOrder_data()
    {
        QTest::addColumn<QString>("n1");
        QTest::addColumn<QString>("n2");
        QTest::addColumn<QString>("n3");
        QTest::addColumn<QString>("months");
        QTest::addColumn<int>("textLength");
        QTest::addColumn<QString>("message");
        const QString first = "First dial number is mandatory";
        const QString months = "Recurring interval can not be greater than 24 months";
        const QString sequence = "Blank numbers in the dialling sequence are not allowed";
        const QString screen = "screen check";
        // Most rows break several rules at once and expect only the first message. This one has no
        // number 1, too many months, a gap before number 3 and 200 characters.
        QTest::newRow("number 1 before all") << "" << "" << "3" << "25" << 200 << first;
        QTest::newRow("months before sequence") << "1" << "" << "3" << "25" << 200 << months;
        // Blank numbers after the last one in use are no gap; only a blank followed by a number is
        // refused. Both limits, 24 and 160, are themselves allowed.
        QTest::newRow("24 months accepted") << "1" << "" << "" << "24" << 160 << "";
        QTest::newRow("sequence before screen check") << "1" << "" << "3" << "24" << 200 << sequence;
        // "BAD" never reaches the form: the test sets empty months instead and makes the screen's
        // own check fail.
        QTest::newRow("screen check before limit") << "1" << "2" << "" << "BAD" << 200 << screen;
        QTest::newRow("limit last") << "1" << "2" << "3" << "" << 161
                                    << "Reduce message length 1 characters. Max SMS length is 160 characters";
        QTest::newRow("all pass") << "1" << "2" << "3" << "" << 160 << "";
    }
    void checksRunInOrder()
    {
        QFETCH(QString, n1);
        QFETCH(QString, n2);
        QFETCH(QString, n3);
        QFETCH(QString, months);
        QFETCH(int, textLength);
        QFETCH(QString, message);
        AlertForm *form = newForm();
        form->setFirstNumber(n1);
        form->setSecondNumber(n2);
        form->setThirdNumber(n3);
        form->setMonths(months == "BAD" ? "" : months);
        const auto screenCheck = [&] { return months == "BAD" ? QString("screen check") : QString(); };
        // The interval check and the screen's check are handed in as functions; checkSet() runs
        // the first between its number 1 and sequence checks, and the second just before the
        // length check.
        QCOMPARE(form->checkSet(QString(textLength, 'x'), [form] { return form->monthsCheck(); },
                                screenCheck),
                 message);
    }

    void storedRecipientsFollowTheCount_data()
    {
        QTest::addColumn<QStringList>("numbers");
        QTest::addColumn<QStringList>("stored");
        QTest::newRow("one, names 2 and 3 typed")
            << QStringList{"111", "", ""} << QStringList{"111", "A", "", "", "", ""};
        QTest::newRow("two, name 3 typed")
            << QStringList{"111", "222", ""} << QStringList{"111", "A", "222", "B", "", ""};
        QTest::newRow("three")
            << QStringList{"111", "222", "333"} << QStringList{"111", "A", "222", "B", "333", "C"};
    }
    void storedRecipientsFollowTheCount()
    {
        QFETCH(QStringList, numbers);
        QFETCH(QStringList, stored);
        AlertForm *form = newForm();
        // All three names are typed in every row, so a name whose number is blank has to be
        // dropped: with two numbers, "C" is stored as an empty text.
        const QStringList names = {"A", "B", "C"};
        for (int k = 1; k <= 3; ++k) {
            form->setNumber(k, numbers[k - 1]);
            form->setName(k, names[k - 1]);
        }
        const AlertForm::Recipients r = form->storedRecipients();
        const QStringList values = {r.phone1, r.name1, r.phone2, r.name2, r.phone3, r.name3};
        QCOMPARE(values, stored);
        // The columns are NOT NULL: a null text would be bound as NULL.
        for (const QString &v : values)
            QVERIFY(!v.isNull());
        // Message and quota were never set on this form, and even then they have to come out empty
        // rather than null.
        QVERIFY(!form->storedMessage().isNull());
        QVERIFY(!form->storedQuota().isNull());
    }

    void storedScheduleIsParsedAndRoundTrips()
    {
        AlertForm *form = newForm();
        form->setMonths("03");
        form->setDays("");
        // The store gets the parsed number, so "03" becomes "3" and an empty field "0", unlike the
        // command text, which keeps "03".
        QCOMPARE(form->storedMonths(), QString("3"));
        QCOMPARE(form->storedDays(), QString("0"));

        form->setDateStart(QDateTime(QDate(2025, 3, 4), QTime(17, 42, 0)));
        form->setTimeStart(QDateTime(QDate(2024, 12, 31), QTime(0, 15, 0)));
        // The row's 10 days differ from the first form's empty field, so the second form can only
        // have them from the row.
        const StoreRow row = storedRow({{"startDate", form->storedStartDate()},
                                        {"startTime", form->storedStartTime()},
                                        {"months", 3}, {"days", 10}});
        // Only the start of the stored text is compared; what follows "GMT" is left open.
        QVERIFY(row.value("startDate").toString().startsWith("Tue Mar 4 17:42:00 GMT"));

        AlertForm *other = newForm();
        const auto stored = row.as<RecurringAlertRow>();
        other->fillSchedule(stored.startDate, stored.startTime, stored.months, stored.days);
        // Whole date-times are compared, so the halves that the command doesn't use, 17:42 here
        // and 31 December 2024 below, must survive storing too.
        QCOMPARE(other->dateStart(), form->dateStart());
        QCOMPARE(other->timeStart(), form->timeStart());
        QCOMPARE(other->months(), QString("3"));
        QCOMPARE(other->days(), QString("10"));
        QCOMPARE(other->startPart(), QString("04/03/2025 24:15"));
    }

    void unparsableStoredDateLeavesPicker()
    {
        AlertForm *form = newForm();
        const QDateTime before = form->dateStart();
        // Neither "yesterday" nor the empty text can be read as a date. The date picker has to
        // keep its earlier value, and the time picker has to stay valid.
        form->fillSchedule("yesterday", "", "0", "0");
        QCOMPARE(form->dateStart(), before);
        QVERIFY(form->timeStart().isValid());
    }

    void pickersKeepTheOtherHalf()
    {
        AlertForm *form = newForm();
        form->setDateStart(QDateTime(QDate(2025, 3, 4), QTime(17, 42)));
        form->setTimeStart(QDateTime(QDate(2025, 1, 1), QTime(8, 0)));
        form->pickStartDate(2026, 1, 1);
        form->pickStartTime(0, 30);
        // Picking a date keeps the 17:42 that was there, and picking a time keeps 1 January 2025.
        // Months count from 1 here, as in QDate.
        QCOMPARE(form->dateStart(), QDateTime(QDate(2026, 1, 1), QTime(17, 42)));
        QCOMPARE(form->timeStart(), QDateTime(QDate(2025, 1, 1), QTime(0, 30)));
        form->pickStartDate(2025, 2, 30); // no such day: unchanged
        QCOMPARE(form->dateStart().date(), QDate(2026, 1, 1));
    }

    void lengthFollowsEveryEdit()
    {
        AlertForm *form = newForm();
        QString extra;
        form->setComposer([&] { return QString("SN") + form->recipientsClause() + form->messageClause() + extra; });
        // The spy is made after setComposer(), so a signal from setting the composer isn't in the
        // count checked below.
        QSignalSpy spy(form, &AlertForm::lengthChanged);
        // With number 1 empty the clause is still " send ", followed by " msg ", hence the two
        // blanks: 2 + 6 + 5 = 13 characters.
        QCOMPARE(form->commandLength(), QString("SN send  msg ").size());
        form->setFirstNumber("0711");
        form->setMessage(QString(150, 'm'));
        // "SN" is 2, " send 0711" is 10, " msg " is 5 and the message 150, which makes 167.
        QCOMPARE(form->commandLength(), 2 + 10 + 5 + 150);
        QCOMPARE(form->lengthText(), QString("167 / 160"));
        QVERIFY(form->overLimit());
        extra = "xyz"; // a screen's own field
        // The form can't notice a change to a variable that its composer captured, so the screen
        // has to ask for a new count.
        form->refreshLength();
        QCOMPARE(form->commandLength(), 170);
        // One signal for each of the two edits and one for the refresh.
        QCOMPARE(spy.count(), 3);
        // One character outside the alphabet: the counter and its limit are UCS-2's.
        form->setMessage(QString(10, 'm') + QString::fromUtf8("\xC5\x82"));
        // The fixed part is now 2 + 10 + 5 plus the 3 of "xyz", so 20; with 11 message characters
        // that makes 31. The 51 characters set next reach 70 with the first 50 of them counted.
        QCOMPARE(form->lengthText(), QString("31 / 70"));
        QVERIFY(form->ucs2());
        QVERIFY(!form->overLimit());
        form->setMessage(QString(49, 'm') + QString::fromUtf8("\xC5\x82"));
        QCOMPARE(form->lengthText(), QString("70 / 70"));
        QVERIFY(!form->overLimit());
        form->setMessage(form->message() + "m");
        QCOMPARE(form->lengthText(), QString("71 / 70"));
        QVERIFY(form->overLimit());
        // Extension signs count two, as the phone sends them.
        form->setMessage("[]");
        // Both brackets are extension signs: 20 + 2 * 2 = 24. With the odd letter gone, the limit
        // is back at 160.
        QCOMPARE(form->lengthText(), QString("24 / 160"));
        QVERIFY(!form->ucs2());
    }

    void addressBookFillsTargetsOneToThree_data()
    {
        QTest::addColumn<int>("option");
        QTest::newRow("first") << 1;
        QTest::newRow("second") << 2;
        QTest::newRow("third") << 3;
    }
    void addressBookFillsTargetsOneToThree()
    {
        QFETCH(int, option);
        FakeAddressBook book;
        AlertForm *form = newForm();
        form->setName(option, "old");
        form->picking()->pick(option);
        // Cleaning drops blanks, brackets, dash and dot, and also the "(0)" after the country
        // code. The contact's name replaces "old", and the other two targets stay empty.
        book.reportContact("Ann", "Lee", {"+44 (0)7700-900.123"});
        for (int k = 1; k <= 3; ++k) {
            QCOMPARE(form->number(k), k == option ? QString("+447700900123") : QString());
            QCOMPARE(form->name(k), k == option ? QString("Ann Lee") : QString());
        }
    }

    void fourthTargetGoesToTheScreen()
    {
        FakeAddressBook book;
        AlertForm *form = newForm();
        QString number, name;
        // Number and name come as pointers, and a null one means that this value isn't being set,
        // so each is checked before use.
        form->setExtraTarget([&](int option, const QString *n, const QString *m) {
            QCOMPARE(option, 4);
            if (n) number = *n;
            if (m) name = *m;
        });
        form->picking()->pick(4);
        book.reportContact("Bal", "Ance", {"150", "0800 1"});
        // A contact with two numbers sets nothing until one of them is selected.
        QCOMPARE(name, QString());
        QCOMPARE(form->picking()->arrayPhones().size(), 2);
        // The position counts from 0, so this takes "0800 1", which arrives cleaned as "08001".
        // The form's own number 1 must not be touched.
        form->picking()->select(1);
        QCOMPARE(number, QString("08001"));
        QCOMPARE(name, QString("Bal Ance"));
        QCOMPARE(form->firstNumber(), QString());
    }

    void pickerThatCannotShowWarns()
    {
        FakeAddressBook book;
        book.canShow = false;
        AlertForm *form = newForm();
        form->picking()->pick(2);
        // Comparing the whole list also proves that the warning was given just once.
        QCOMPARE(adverts, QStringList{"Access to contacts list no allowed by user"});
    }

    // The device reads a recipient up to its first blank: each screen sends
    // and stores the cleaned number, or refuses it naming the field.
    void recipientNumbersAreCleaned_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<int>("k");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("sent");
        QTest::addColumn<QString>("refusal");
        const QString letterO = "\"O\" can not be sent in a number";
        for (const char *screen : {"aux", "recurring", "payg"}) {
            // Returns the row with its screen column already filled, so each line below goes on
            // with k. The screen's name is part of the tag, which keeps the tags distinct across
            // the three passes.
            const auto row = [screen](const char *input) -> QTestData & {
                return QTest::newRow(qPrintable(QString("%1, %2").arg(screen, input))) << QString(screen);
            };
            row("country code and blanks") << 1 << "+44 7700 900777" << "+447700900777" << "";
            row("brackets and dash") << 1 << "(0207) 946-0002" << "02079460002" << "";
            row("dot and blank") << 1 << "07700.900 333" << "07700900333" << "";
            row("plain") << 1 << "07700900444" << "07700900444" << "";
            row("letter O") << 1 << "07700 9OO888" << "" << "First number: " + letterO;
            row("letter O in number 3") << 3 << "07700 9OO888" << "" << "Third number: " + letterO;
        }
        QTest::newRow("recurring, number 2 cleaned") << "recurring" << 2 << " 0722 333-444 " << "0722333444" << "";
    }
    void recipientNumbersAreCleaned()
    {
        QFETCH(QString, screen);
        QFETCH(int, k);
        QFETCH(QString, typed);
        QFETCH(QString, sent);
        QFETCH(QString, refusal);
        // Each data row needs an empty store and outbox, or the single row and single hand-off
        // expected below would include those of earlier rows.
        clearStore();
        QString shown;
        QList<StoreRow> rows;
        if (screen == "aux")
            rows = sendWithNumber<AuxTriggeredAlertsViewModel>(k, typed, &shown, &UtilDB::getAuxInputAlerts);
        else if (screen == "recurring")
            rows = sendWithNumber<RecurringAlertsViewModel>(k, typed, &shown, &UtilDB::getRecurringAlerts);
        else
            rows = sendWithNumber<PaygBalanceAlertsViewModel>(k, typed, &shown, &UtilDB::getPaygBalanceAlerts);
        QCOMPARE(shown, refusal);
        if (!refusal.isEmpty()) {
            QVERIFY(handOffs.isEmpty());
            QVERIFY(rows.isEmpty());
            return;
        }
        QCOMPARE(handOffs.bodies().size(), 1);
        const QString body = handOffs.bodies().first();
        // The blank after the number matters: it shows that the recipient ends there, with nothing
        // left over from what was typed.
        QVERIFY2(body.contains(" send " + sent + " "), qPrintable(body));
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.first().value(QString("phone%1").arg(k)).toString(), sent);
        QCOMPARE(rows.first().value(QString("name%1").arg(k)).toString(), QString("Named"));
    }

    void fillFromRowAndClear()
    {
        AlertForm *form = newForm();
        form->setMessage("keep");
        // A null message pointer stands for a row that has no message, so the typed one is kept.
        form->fillFromRow(AlertRecipients{"1", "A", "2", "B", "", ""}, nullptr, "5");
        QCOMPARE(form->message(), QString("keep")); // a row without a message column
        QCOMPARE(form->secondName(), QString("B"));
        QCOMPARE(form->quota(), QString("5"));
        form->clear();
        // The fields are joined into one text, so a single field left filled would make the
        // comparison fail. It also shows that clear() empties the message that fillFromRow() kept.
        QCOMPARE(form->firstNumber() + form->firstName() + form->secondNumber() + form->message()
                     + form->quota(),
                 QString());
    }
};

// Runs the tests with a QCoreApplication, so no display is needed. The moc include after it is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestAlertForm)
#include "tst_alertform.moc"
