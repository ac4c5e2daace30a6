/*
 * Checks the form for alerts on auxiliary inputs: which inputs a serial offers, the SMS built from
 * the form, the row stored for it, and how a stored row comes back into the form. Picking an input
 * loads its row or the reset values, and send() then hands off a set or delete command and updates
 * the store. An input must therefore be picked before the form is filled, since picking drops
 * unsent edits. The fixture provides the opened view model, the default serial and the recorder of
 * hand-offs that the tests share.
 */
#include "AlertTests.h"
#include "sms/SmsAne.h"
#include "store/UtilDB.h"
#include "views/AuxTriggeredAlertsViewModel.h"

#include <QLocale>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <memory>

using VM = AuxTriggeredAlertsViewModel;

// QObject has to be the first base class, as moc requires it. AlertFixture is inherited privately
// and supplies the store, opened() and handOffs.
class TestAuxAlertsViewModel : public QObject, AlertFixture
{
    Q_OBJECT

    static QList<StoreRow> storedRows() { return rowsOf(&UtilDB::getAuxInputAlerts, "7"); }

    // Sets only the part held by form(); input, trigger and delay belong to the view model and
    // stay as they were. Call it after pickInput(), which would otherwise overwrite these values.
    static void fill(AuxTriggeredAlertsViewModel &vm, const QStringList &numbers, const QString &quota,
                     const QString &message)
    {
        fillNumbers(vm.form(), numbers);
        vm.form()->setQuota(quota);
        vm.form()->setMessage(message);
    }

private slots:
    // Runs before each test function and data row. The tests compare complete lists of rows and
    // hand-offs, so leftovers from an earlier row would fail them.
    void init() { clearStore(); }

    // The serial is compared as a number: 820000 and above has four inputs, lower ones two. Text
    // that is no number, or is empty, falls back to two. Leading zeros don't matter, and a serial
    // of 23 digits must still count as large instead of failing to convert.
    void inputsBySerial_data()
    {
        QTest::addColumn<QString>("serial");
        QTest::addColumn<QStringList>("labels");
        const QStringList two = {"Aux 1", "Aux 2"};
        const QStringList four = {"Aux 1", "Aux 2", "Aux 3", "Aux 4"};
        QTest::newRow("819999") << "819999" << two;
        QTest::newRow("820000") << "820000" << four;
        QTest::newRow("no number") << "82000A" << two;
        QTest::newRow("empty") << "" << two;
        QTest::newRow("leading zero") << "0820000" << four;
        QTest::newRow("longer than any integer") << "99999999999999999999999" << four;
    }
    void inputsBySerial()
    {
        QFETCH(QString, serial);
        QFETCH(QStringList, labels);
        Variables::getInstance()->setSerial(serial);
        auto vm = opened<VM>();
        QCOMPARE(vm->inputLabels(), labels);
        QCOMPARE(vm->inputIndex(), 0);
        QCOMPARE(vm->triggerLabels(), QStringList({"When normally open contacts go closed",
                                                   "When normally closed contacts go open"}));
    }

    void setCommandText_data()
    {
        QTest::addColumn<int>("input");
        QTest::addColumn<QStringList>("numbers");
        QTest::addColumn<int>("trigger");
        QTest::addColumn<QList<int>>("delay");
        QTest::addColumn<QString>("quota");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("text");
        // The delay 0, 0, 10 is what a fresh form shows. An empty quota leaves out the whole quota
        // clause.
        QTest::newRow("defaults, one number")
            << 0 << QStringList{"0711"} << 0 << QList<int>{0, 0, 10} << "" << "Door forced"
            << "820001 alert 1 aux 1 send 0711 trigger closed delay 10 msg Door forced";
        // Indexes count from 0 but the command from 1, so input 2 becomes "alert 3 aux 3". A quota
        // of "0" is a real value and is sent, unlike an empty one.
        QTest::newRow("aux 3, three numbers, open, quota 0")
            << 2 << QStringList{"0711", "0722", "0733"} << 1 << QList<int>{0, 0, 1} << "0" << "x"
            << "820001 alert 3 aux 3 send 0711 send 0722 send 0733 trigger open delay 1 quota 0 msg x";
        // The delay is sent in seconds: 1 * 3600 + 2 * 60 + 5 = 3725. A blank third number adds no
        // send clause, while an empty message still leaves "msg " with its trailing space.
        QTest::newRow("aux 4, 1h 2m 5s, empty message")
            << 3 << QStringList{"0711", "0722", ""} << 0 << QList<int>{1, 2, 5} << "12" << ""
            << "820001 alert 4 aux 4 send 0711 send 0722 trigger closed delay 3725 quota 12 msg ";
    }
    void setCommandText()
    {
        QFETCH(int, input);
        QFETCH(QStringList, numbers);
        QFETCH(int, trigger);
        QFETCH(QList<int>, delay);
        QFETCH(QString, quota);
        QFETCH(QString, message);
        QFETCH(QString, text);
        auto vm = opened<VM>();
        vm->pickInput(input);
        fill(*vm, numbers, quota, message);
        vm->setTriggerIndex(trigger);
        vm->setHours(delay[0]);
        vm->setMinutes(delay[1]);
        vm->setSeconds(delay[2]);
        // The length shown to the user counts the whole command, not just the message, and must be
        // right before send() is called.
        QCOMPARE(vm->form()->commandLength(), text.size());
        vm->send();
        QCOMPARE(vm->msgText(), QString());
        QCOMPARE(handOffs.bodies(), QStringList{text});
        QCOMPARE(handOffs.first().at(1).toString(), QString("07000111222"));

        const QList<StoreRow> rows = storedRows();
        QCOMPARE(rows.size(), 1);
        const StoreRow &row = rows.first();
        QCOMPARE(row.value("alert").toInt(), input + 1);
        QCOMPARE(row.value("input").toInt(), input + 1);
        QCOMPARE(row.value("trigger").toInt(), trigger);
        QCOMPARE(row.value("triggerDelay").toInt(), delay[0] * 3600 + delay[1] * 60 + delay[2]);
        QCOMPARE(row.value("message").toString(), message);
        QCOMPARE(row.value("dailyQuota").toString(), quota);
        // value() returns an empty string past the end of the list, so rows with a single number
        // can be checked with the same line.
        QCOMPARE(row.value("phone2").toString(), numbers.value(1));
        // A name is stored only if its number is filled in. The form itself still shows "Name 3"
        // afterwards, as the last check confirms.
        QCOMPARE(row.value("name3").toString(), numbers.value(2).isEmpty() ? QString() : QString("Name 3"));
        QCOMPARE(vm->arrayAuxInputAlerts().size(), 1);
        // The form is not refilled or cleared after a set.
        QCOMPARE(vm->form()->message(), message);
        QCOMPARE(vm->form()->thirdName(), QString("Name 3"));
    }

    // Each of the first three rows also breaks the later rules, so the message reveals the order
    // of the checks: first number, gaps in the sequence, delay, then length.
    void failedChecks_data()
    {
        QTest::addColumn<QStringList>("numbers");
        QTest::addColumn<QList<int>>("delay");
        QTest::addColumn<int>("messageLength");
        QTest::addColumn<QString>("failure");
        QTest::newRow("number 1 first") << QStringList{"", "", "3"} << QList<int>{0, 0, 0} << 300
                                        << "First dial number is mandatory";
        QTest::newRow("sequence before delay") << QStringList{"1", "", "3"} << QList<int>{0, 0, 0} << 300
                                               << "Blank numbers in the dialling sequence are not allowed";
        QTest::newRow("delay before limit") << QStringList{"1"} << QList<int>{0, 0, 0} << 300
                                            << "The smallest trigger delay is one second";
        QTest::newRow("161 characters") << QStringList{"1"} << QList<int>{0, 0, 1} << -161
                                        << "Reduce message length 1 characters. Max SMS length is 160 characters";
    }
    void failedChecks()
    {
        QFETCH(QStringList, numbers);
        QFETCH(QList<int>, delay);
        QFETCH(int, messageLength);
        QFETCH(QString, failure);
        auto vm = opened<VM>();
        // The message stays empty at first so that setCommand() returns just the fixed part. For
        // number "1" and a delay of 1 that is 55 characters, and the filler has to be 161 - 55 =
        // 106. The delay must be set before measuring, since its digits count too.
        fill(*vm, numbers, "", "");
        vm->setHours(delay[0]);
        vm->setMinutes(delay[1]);
        vm->setSeconds(delay[2]);
        // A negative length asks for a command of exactly that many characters.
        if (messageLength < 0)
            vm->form()->setMessage(QString(-messageLength - vm->setCommand().size(), 'm'));
        else
            vm->form()->setMessage(QString(messageLength, 'm'));
        QSignalSpy advert(vm.get(), &ViewModelBase::calloutMessageAdvert);
        vm->send();
        checkRefused(*vm, advert, handOffs, storedRows(), failure);
        // A failed comparison inside a helper returns from the helper only, so without this check
        // the test would carry on after a failure.
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(vm->form()->firstNumber(), numbers.value(0)); // form kept
    }

    // The limit is inclusive. With number "0711" and the default delay of 10 the fixed part has 59
    // characters, so 101 characters of message make exactly 160.
    void exactly160IsSent()
    {
        auto vm = opened<VM>();
        fill(*vm, {"0711"}, "", "");
        vm->form()->setMessage(QString(160 - vm->setCommand().size(), 'm'));
        QCOMPARE(vm->form()->lengthText(), QString("160 / 160"));
        QVERIFY(!vm->form()->overLimit());
        vm->send();
        QCOMPARE(handOffs.bodies().size(), 1);
        QCOMPARE(handOffs.bodies().first().size(), 160);
        QCOMPARE(storedRows().size(), 1);
    }

    void setAndDeleteTouchOnlyTheirInput()
    {
        auto vm = opened<VM>();
        // Inputs 1 and 3 get the numbers "111" and "311", which makes it visible below whose row
        // and whose form remain.
        for (int input : {0, 2}) {
            vm->pickInput(input);
            fill(*vm, {QString::number(input + 1) + "11"}, "", "m");
            vm->send();
        }
        QCOMPARE(storedRows().size(), 2);
        vm->pickInput(2);
        // Clearing the set choice turns the next send() into a delete for the picked input.
        vm->form()->setSetSelected(false);
        vm->send();
        QCOMPARE(handOffs.bodies().last(), QString("820001 delete alert 3"));
        const QList<StoreRow> rows = storedRows();
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.first().value("input").toInt(), 1);
        QCOMPARE(vm->arrayAuxInputAlerts().size(), 1);
        // The form is not cleared by a delete.
        QCOMPARE(vm->form()->firstNumber(), QString("311"));
    }

    void storedAlertFillsTheForm()
    {
        UtilDB db;
        db.insertAuxInputAlerts("7", "2", "2", "1", "3725", "p1", "n1", "p2", "n2", "", "", "msg", "4");
        // A row for another device on input 1. The blank form checked below shows that rows are
        // filtered by device and not by input alone.
        db.insertAuxInputAlerts("8", "1", "1", "0", "99", "other", "device", "", "", "", "", "", "");
        auto vm = opened<VM>();
        // Input 1 has no row for this device: the reset values.
        QCOMPARE(vm->form()->firstNumber(), QString());
        QCOMPARE(vm->triggerIndex(), 0);
        // Packs hours, minutes and seconds into one number, so 10 stands for 0 h, 0 min, 10 s.
        // delaySeconds() alone couldn't show how the time is split over the three lists.
        QCOMPARE(vm->hours() * 10000 + vm->minutes() * 100 + vm->seconds(), 10);
        QCOMPARE(vm->delaySeconds(), 10);

        // The stored 3725 seconds are split back into 1 h 2 min 5 s, the reverse of the sum made
        // when sending.
        vm->pickInput(1);
        QCOMPARE(vm->hours(), 1);
        QCOMPARE(vm->minutes(), 2);
        QCOMPARE(vm->seconds(), 5);
        QCOMPARE(vm->triggerIndex(), 1);
        QCOMPARE(vm->form()->firstNumber(), QString("p1"));
        QCOMPARE(vm->form()->secondName(), QString("n2"));
        QCOMPARE(vm->form()->message(), QString("msg"));
        QCOMPARE(vm->form()->quota(), QString("4"));
        QVERIFY(vm->delayNote().isEmpty());

        // Unsent edits go when another input is picked.
        vm->form()->setMessage("edited");
        vm->pickInput(0);
        QCOMPARE(vm->form()->message(), QString());
        QCOMPARE(vm->form()->secondName(), QString());
        QCOMPARE(vm->delaySeconds(), 10);
    }

    // The inner block destroys the first view model, so the trigger seen by the second one can
    // come only from the store. It opens on input 1 with trigger 0, and the stored 1 appears once
    // input 2 is picked.
    void triggerSurvivesReopening()
    {
        {
            auto vm = opened<VM>();
            vm->pickInput(1);
            fill(*vm, {"1"}, "", "");
            vm->setTriggerIndex(1);
            vm->send();
        }
        auto vm = opened<VM>();
        QCOMPARE(vm->triggerIndex(), 0);
        vm->pickInput(1);
        QCOMPARE(vm->triggerIndex(), 1);
    }

    // The lists end at 99 h 59 min 59 s, which is 356400 + 3540 + 59 = 359999 seconds. Larger
    // values are clamped to that and negative ones to 0. 99999999999 doesn't fit in 32 bits, so it
    // also tests the conversion.
    void storedDelayBeyondTheLists_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("shown");
        QTest::newRow("longest shown as is") << "359999" << 359999;
        QTest::newRow("longer is clamped") << "360000" << 359999;
        QTest::newRow("far longer") << "99999999999" << 359999;
        QTest::newRow("negative") << "-5" << 0;
    }
    void storedDelayBeyondTheLists()
    {
        QFETCH(QString, stored);
        QFETCH(int, shown);
        UtilDB db;
        db.insertAuxInputAlerts("7", "1", "1", "0", stored, "p1", "", "", "", "", "", "", "");
        auto vm = opened<VM>();
        QCOMPARE(vm->delaySeconds(), shown);
        QVERIFY(vm->hours() <= AuxTriggeredAlertsViewModel::kMaxHours);
        // The note must appear exactly when the shown delay differs from the stored one. It quotes
        // the stored value, formatted for the locale, so the user learns what was replaced.
        QCOMPARE(vm->delayNote().isEmpty(), QString::number(shown) == stored);
        if (!vm->delayNote().isEmpty()) {
            QVERIFY(vm->delayNote().contains(QLocale().toString(stored.toLongLong())));
            // Touching the lists means the user has seen what is sent.
            vm->setSeconds(vm->seconds() == 0 ? 1 : 0);
            QVERIFY(vm->delayNote().isEmpty());
        }
    }

    // The table is dropped after the view model has opened, so loading works and only the write
    // fails. The SMS is still handed off once, the warning carries the database's error text with
    // the table name, and the form keeps its content.
    void failedWriteShowsDetailAndKeepsForm()
    {
        auto vm = opened<VM>();
        {
            // The query lives in its own block so that it is finished before send() uses the
            // store.
            QSqlQuery q(storeConnection());
            QVERIFY(q.exec("DROP TABLE auxInputAlerts"));
        }
        fill(*vm, {"0711"}, "", "keep me");
        QSignalSpy advert(vm.get(), &ViewModelBase::calloutMessageAdvert);
        vm->send();
        QCOMPARE(handOffs.bodies().size(), 1);
        QCOMPARE(advert.count(), 1);
        QVERIFY2(vm->msgText().contains("auxInputAlerts"), qPrintable(vm->msgText()));
        QCOMPARE(vm->form()->message(), QString("keep me"));
    }
};

QTEST_GUILESS_MAIN(TestAuxAlertsViewModel)
#include "tst_auxalertsviewmodel.moc"
