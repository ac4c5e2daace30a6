/*
 * Checks the sequence of texts that sets up a replacement device from the rows stored for the old
 * one. compose() turns the rows into ordered items, and a ReplacementViewModel walks through them
 * with send() and skip(), keeping its place in the store so that a later view model can resume.
 * The tests seed rows through SeededRows or plant them with raw SQL, then compare composed texts,
 * the outbox file and the history. The outbox composer of the shared SmsAne bridge stands behind
 * the sends, so a test that swaps it has to put it back.
 */
#include "SeededRows.h"
#include "TestSupport.h"
#include "sms/SmsComposer.h"
#include "commands/Commands.h"
#include "views/AuthorisedIncomingCallsViewModel.h"
#include "views/AuxTriggeredAlertsViewModel.h"
#include "views/ChangePinsViewModel.h"
#include "views/ChangeTelephoneViewModel.h"
#include "views/PaygBalanceAlertsViewModel.h"
#include "views/RecurringAlertsViewModel.h"
#include "views/ReplacementViewModel.h"
#include "views/StoredRowCheck.h"
#include "views/SettingsViewModel.h"
#include "views/TimeProfilesViewModel.h"
#include "views/TradeButtonViewModel.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlError>
#include <QSqlQuery>

using namespace SeededRows;

namespace {

// Plants rows without going through a screen or an insert method. A failing statement marks the
// test as failed but returns only from this helper, so the calling test runs on.
void sql(const QString &statement)
{
    UtilDB schema; // the tables, on a fresh store
    QSqlQuery q(storeConnection());
    QVERIFY2(q.exec(statement), qPrintable(q.lastError().text() + ": " + statement));
}

} // namespace

class TestReplacement : public QObject
{
    Q_OBJECT
    TempStore store;

    QStringList outboxBodies() const { return SeededRows::outboxBodies(store); }

    // Counts the history rows entered under this screen's name. The start value of -1 keeps a
    // callback that never ran apart from a true count of 0.
    int historyFromReplacement()
    {
        int total = -1;
        UtilDB db;
        db.numSmsSent(kDevice.toLongLong(), {}, "ReplacementView",
                      [&](const StatementResult &r) { total = r.rows.value(0).value("total").toInt(); });
        return total;
    }

private slots:
    void init() { store.clear(5, "812345", "07000111222"); }

    // One data row per seeded kind, so a kind added to kKinds is tested here without further work.
    void sameTextAsItsScreen_data()
    {
        QTest::addColumn<QString>("kind");
        for (const QString &kind : kKinds)
            QTest::newRow(qPrintable(kind)) << kind;
    }

    void sameTextAsItsScreen()
    {
        QFETCH(QString, kind);
        seed(kind);
        // Composed before the screen sends, so that the text rests on the seeded row alone. The
        // size check also guards first(), which must not be called on an empty list.
        const QStringList composed = texts(ReplacementViewModel::compose());
        QCOMPARE(composed.size(), 1);

        sendOnScreen(kind);
        const QStringList sent = outboxBodies();
        QCOMPARE(sent.size(), 1);
        QCOMPARE(composed.first(), sent.first());
    }

    void orderProfilesFirstAlertsLast()
    {
        // Seeded back to front: the order is the sequence's own, not the store's.
        for (int i = int(kKinds.size()) - 1; i >= 0; --i)
            seed(kKinds[i]);
        // A second profile, to show the order among rows of one screen too. It is stored under "1"
        // and comes out as "profile 2" in the text.
        UtilDB().insertProfiles(kDevice, "1", "0", "", "0", "", "0", "", "0", "", "1", "1", "1", "1",
                                "1", "0", "0");
        QStringList screens;
        for (const auto &item : ReplacementViewModel::compose())
            screens << item.screen;
        const QStringList expected = {"SettingsView", "TimeProfilesView", "TimeProfilesView",
                                      "AuthorisedIncomingCallsView", "AuthorisedIncomingCallsView",
                                      "ChangePinsView", "ChangeTelephoneView", "TradeButtonView",
                                      "AuxTriggeredAlertsView", "RecurringAlertsView",
                                      "PaygBalanceAlertsView"};
        QCOMPARE(screens, expected);
        // Both profiles share a screen name, so the list above cannot tell them apart; their texts
        // can.
        const QStringList all = texts(ReplacementViewModel::compose());
        QVERIFY(all[1].startsWith("812345 profile 1"));
        QVERIFY(all[2].startsWith("812345 profile 2"));
    }

    void newSerialStartsEveryText()
    {
        for (const QString &kind : kKinds)
            seed(kind);
        // Alert 3 needs the four inputs of a serial from 820000 up.
        UtilDB().insertAuxInputAlerts(kDevice, "3", "3", "0", "5", "07700900130", "", "", "", "", "", "",
                                      "1");
        // Alert 3 is left out for serial 812345 and included for 830001, which is why the second
        // list is longer by exactly one.
        const QStringList old = texts(ReplacementViewModel::compose());
        const QStringList renewed = texts(ReplacementViewModel::compose("830001"));
        QCOMPARE(renewed.size(), old.size() + 1);
        for (const QString &text : renewed)
            QVERIFY2(text.startsWith("830001 "), qPrintable(text));
        // Shows that the one extra text is the alert for input 3 and not a duplicate of another.
        QVERIFY(renewed.filter(" alert 3 aux 3").size() == 1);
        // The device's own serial is back for every other screen.
        QCOMPARE(Variables::getInstance()->serial(), QString("812345"));
    }

    void sendsThroughHistoryAndResumes()
    {
        for (const QString &kind : kKinds)
            seed(kind);
        QStringList expected;
        {
            // Sends item 0, skips item 1 and sends item 2, then ends with the block. Whatever the
            // next view model knows about the run must therefore come from the store.
            ReplacementViewModel vm;
            vm.start();
            expected = texts(vm.commands());
            QCOMPARE(vm.state(), QString("Review"));
            QCOMPARE(vm.progressText(), QString("1 of %1").arg(expected.size()));
            QVERIFY(vm.send());
            vm.skip();
            QVERIFY(vm.send());
            // The state is "Review" until something has been sent and "Sending" from then on,
            // while items remain.
            QCOMPARE(vm.state(), QString("Sending"));
            QCOMPARE(vm.items().value(1).toMap().value("status").toString(), QString("skipped"));
            QSignalSpy pop(&vm, &ViewModelBase::popRequested);
            vm.stop();
            QCOMPARE(pop.size(), 1);
        }
        QCOMPARE(outboxBodies(), (QStringList{expected[0], expected[2]}));
        // The skipped command leaves no history row, so three steps make only two entries.
        QCOMPARE(historyFromReplacement(), 2);

        // Another screen's hand-off in between does not move the place.
        sendOnScreen("trade button");
        ReplacementViewModel again;
        again.start();
        // Positions count from 0 and the progress text from 1: two sends and one skip give
        // position 3, shown as "4 of" the total.
        QCOMPARE(again.position(), 3);
        QCOMPARE(again.progressText(), QString("4 of %1").arg(expected.size()));
        // The serial is locked once a run has begun, since the texts already sent carry it.
        QVERIFY(!again.serialEditable());

        // The skip is remembered with the place.
        QCOMPARE(again.items().value(1).toMap().value("status").toString(), QString("skipped"));
        QCOMPARE(again.items().value(2).toMap().value("status").toString(), QString("done"));

        // Items with an attention text go only when send() is told so, hence the argument. A
        // send() that returned false would leave the position unchanged, and the check then ends
        // the test instead of looping forever.
        while (again.position() < again.count())
            QVERIFY(again.send(!again.nextAttention().isEmpty()));
        QCOMPARE(again.state(), QString("Done"));
        // At the end there is nothing left to hand off, so a further send() must refuse.
        QVERIFY(!again.send());
        again.restart();
        QCOMPARE(again.position(), 0);
        QCOMPARE(again.state(), QString("Review"));

        // Started over stays started over, whatever History holds.
        ReplacementViewModel third;
        // The history rows of the finished run are still stored; the restart has to outweigh them,
        // or this view model would open at the end again.
        third.start();
        QCOMPARE(third.position(), 0);
        QVERIFY(third.serialEditable());
    }

    void skipsAtTheEndAreNotOfferedAgain()
    {
        seed("pulse time");
        seed("trade button");
        {
            // Pulse time comes before the trade button in the sequence, so the skip falls on the
            // last item and brings the run to its end.
            ReplacementViewModel vm;
            vm.start();
            QVERIFY(vm.send());
            vm.skip();
        }
        ReplacementViewModel again;
        again.start();
        QCOMPARE(again.state(), QString("Done"));
        QCOMPARE(again.items().value(1).toMap().value("status").toString(), QString("skipped"));
    }

    // Three outcomes are covered. A refused row can't be sent at all, a row with only an attention
    // text goes after an explicit yes, and a row with neither goes at once.
    void storedValuesTheirScreensRefuse_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("plant");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QString>("attention");
        const QString pin = "INSERT INTO pin_codes VALUES (5, '%1', 'pulse', '', '', 0, 0, 0)";
        QTest::newRow("pulse time with a fraction")
            << "settings" << "INSERT INTO settings VALUES (5, 1, '240.9')" << true << "whole number";
        QTest::newRow("PIN with a newline and a command")
            << "pin_codes" << pin.arg("12\n812345 delete PIN 1111")
            << true << "PIN";
        QTest::newRow("PIN of letters") << "pin_codes" << pin.arg("abcd") << true << "PIN";
        // The expected part leaves out the first letter, so it matches whether the text writes the
        // word with a capital or not.
        QTest::newRow("authorised words")
            << "authorised" << "INSERT INTO authorised VALUES (5, 'call me', 'Ann', 1, '', '', '', 0, 0, 0, 0)"
            << true << "umber";
        QTest::newRow("alert message of 400 characters")
            << "auxInputAlerts"
            << "INSERT INTO auxInputAlerts VALUES (5, 1, 1, 1, 5, '07700900127', 'Cy', '', '', '', '', '"
                   + QString(400, 'm') + "', '1')"
            << true << "160";
        QTest::newRow("recurring alert with a garbage date")
            << "recurringAlerts"
            << "INSERT INTO recurringAlerts VALUES (5, 'not a date', '" + stamp(2000, 1, 1, 9, 15)
                   + "', 1, 0, '07700900128', 'Di', '', '', '', '', 'Service due', '1')"
            << true << "start date";
        // Leaves out the profile columns, unlike the rows above, which store 0 in them: "not
        // known" must be told apart from "none".
        QTest::newRow("PIN of unknown profiles")
            << "pin_codes" << "INSERT INTO pin_codes (device_id, pin_code, relay1) VALUES (5, '4821', 'pulse')"
            << false << "Time profiles unknown";
        QTest::newRow("authorised naming a profile not stored")
            << "authorised" << "INSERT INTO authorised VALUES (5, '07700900123', 'Ann', 1, '', '', '', 0, 0, 1, 0)"
            << false << "time profile 2";
        QTest::newRow("good PIN") << "pin_codes" << pin.arg("4821") << false << "";
    }

    void storedValuesTheirScreensRefuse()
    {
        QFETCH(QString, table);
        QFETCH(QString, plant);
        QFETCH(bool, refused);
        QFETCH(QString, attention);
        sql(plant);
        ReplacementViewModel vm;
        vm.start();
        QCOMPARE(vm.count(), 1);
        const QVariantMap first = vm.items().value(0).toMap();
        QCOMPARE(first.value("refused").toBool(), refused);
        const QString said = first.value("attention").toString();
        // An empty expectation needs its own branch, because contains() with an empty string is
        // true for any text.
        QVERIFY2(attention.isEmpty() ? said.isEmpty() : said.contains(attention), qPrintable(said));

        // Never sent unasked; a refused one not even when asked.
        QCOMPARE(vm.send(), attention.isEmpty());
        // For a refused row both calls return false and the outbox stays empty. With only an
        // attention text the plain call returns false, send(true) returns true and one text is
        // written. A good row has already gone with the plain call.
        if (!attention.isEmpty()) {
            QVERIFY(outboxBodies().isEmpty());
            QCOMPARE(vm.send(true), !refused);
        }
        QCOMPARE(outboxBodies().size(), refused ? 0 : 1);

        // The same check for one stored row, as the backup import will ask it.
        const TableShape *shape = nullptr;
        // The planted table is looked up by name among the known shapes; the check after the loop
        // stops the test before a null shape is dereferenced.
        for (const TableShape *t : TableShape::all()) {
            if (t->name() == table)
                shape = t;
        }
        QVERIFY(shape);
        StoreRow row;
        UtilDB().getPageAfter(*shape, 5, {}, 0, 10, [&row](const StatementResult &r) { row = r.rows.value(0); });
        // Only a refusal is reported here, in the same words as on the screen. A row that merely
        // needs attention gives an empty string.
        QCOMPARE(StoredRowCheck::refusal(*shape, row), refused ? said : QString());
    }

    void aHistoryEntryCannotPlantASerial()
    {
        seed("PIN code");
        // The planted text holds 83, a line feed, then 0001. Read with the line feed dropped it
        // would pass for serial 830001, so the view model must not take a new serial from it.
        sql("INSERT INTO sms_sent (device_id, date, phone, sms, pending, screen) VALUES (5, '', '', "
            "'83' || char(10) || '0001 pin 4321 relay 1 latch relay 3 pulse', 0, 'ReplacementView')");
        ReplacementViewModel vm;
        vm.start();
        QCOMPARE(vm.newSerial(), QString());
        QVERIFY(vm.commands().value(0).text.startsWith("812345 pin 4321"));
        // A space and a letter among the digits: the serial is refused with a reason, and even a
        // confirmed send stays blocked.
        vm.setNewSerial("83 00x1");
        QVERIFY(!vm.serialRefusal().isEmpty());
        QVERIFY(!vm.send(true));
        QVERIFY(outboxBodies().isEmpty());
    }

    void pinProfilesAreReplayed()
    {
        // The PIN is stored before either profile, yet comes third, because profiles lead the
        // sequence. Its two set flags become "periods  1 2", double space included, and no
        // attention is raised since both profiles are stored.
        UtilDB().insertPinCode(kDevice, "4821", "pulse", "latch", "", "1", "1", "0");
        seed("time profile");
        UtilDB().insertProfiles(kDevice, "1", "0", "", "0", "", "0", "", "0", "", "1", "1", "1", "1", "1", "0", "0");
        const QList<ReplacementViewModel::Item> items = ReplacementViewModel::compose();
        QCOMPARE(items.size(), 3);
        QCOMPARE(items[2].text, QString("812345 pin 4821 relay 1 pulse relay 2 latch periods  1 2"));
        QVERIFY(items[2].attention.isEmpty());
    }

    void resumesTheNewSerial()
    {
        seed("time profile");
        seed("PIN code");
        {
            ReplacementViewModel vm;
            vm.start();
            // The blanks around the serial are trimmed: " 830001 " is used as "830001".
            vm.setNewSerial(" 830001 ");
            QCOMPARE(vm.serial(), QString("830001"));
            QVERIFY(vm.send());
        }
        ReplacementViewModel again;
        again.start();
        // One send was made, so the resumed run stands at position 1, and the PIN text still to
        // come carries the new serial, not 812345.
        QCOMPARE(again.newSerial(), QString("830001"));
        QCOMPARE(again.position(), 1);
        QVERIFY(again.commands().value(1).text.startsWith("830001 pin 4321"));
    }

    void failedHandOffKeepsThePlace()
    {
        seed("PIN code");
        ReplacementViewModel vm;
        vm.start();
        // A directory is no outbox: the hand-off fails.
        SmsAne::getInstance()->setComposer(std::make_unique<OutboxComposer>(store.path()));
        // The result is kept and checked only after the composer is restored: a failing check
        // returns at once and would leave the shared bridge pointing at a directory for later
        // tests.
        const bool sent = vm.send();
        SmsAne::getInstance()->setComposer(std::make_unique<OutboxComposer>(store.outboxPath()));
        QVERIFY(!sent);
        QCOMPARE(vm.position(), 0);
        // A failed hand-off must leave no history row, or the run would count a text that never
        // went out.
        QCOMPARE(historyFromReplacement(), 0);
    }

    void nothingStored()
    {
        ReplacementViewModel vm;
        vm.start();
        QCOMPARE(vm.count(), 0);
        // With no rows there is no first item to review, so the state is "Empty" and not "Done",
        // and send() refuses.
        QCOMPARE(vm.state(), QString("Empty"));
        QVERIFY(!vm.send());
    }
};

QTEST_GUILESS_MAIN(TestReplacement)
#include "tst_replacement.moc"
