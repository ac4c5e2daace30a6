/*
 * Runs commands through ViewModelBase::confirm() against a temporary store and checks which stages
 * ran, what the screen signalled and what the store then holds. The commands come from command(),
 * whose callbacks log their stages in a Trace, so the order of validation, limit check, text,
 * write, reload and reset can be compared as a list. The history table is read separately, because
 * the pipeline writes it itself and not through a callback. The store and the Variables and SmsAne
 * singletons outlive a single test, so init() resets the first two and a test that swaps the
 * composer has to put the outbox one back.
 */
#include "TestSupport.h"
#include "sms/SmsAne.h"
#include "sms/SmsComposer.h"
#include "views/RelaySelection.h"
#include "views/ViewModelBase.h"
#include "commands/Commands.h"

#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <sys/stat.h>

// A minimal screen brain that drives the shared confirm pipeline.
class ProbeViewModel : public ViewModelBase
{
public:
    // Lets a test choose the moment of opening. A spy meant to catch an opening failure must be
    // attached before this call.
    void open() { openStore(); }
};

class TestPipeline : public QObject
{
    Q_OBJECT
    TempStore store;

    // The callbacks made by command() keep a reference to this, so it must outlive the command,
    // including a sheet that is answered after confirm() has returned.
    struct Trace
    {
        QStringList steps;
    };

    // Rows come back oldest first, and the tests address columns by position: 0 device, 1 date, 2
    // phone, 3 text, 4 pending. A query that fails also gives an empty list, so a count of 0 alone
    // does not prove that the table could be read.
    static QList<QVariantList> history()
    {
        QList<QVariantList> rows;
        QSqlQuery q(storeConnection());
        q.exec("SELECT device_id, date, phone, sms, pending FROM sms_sent ORDER BY sms_id");
        while (q.next())
            rows.append({q.value(0), q.value(1), q.value(2), q.value(3), q.value(4)});
        return rows;
    }

    // A non-empty failure makes validation refuse the command, and full makes the limit check
    // refuse it. Both are captured by value and may be temporaries; only the Trace is captured by
    // reference.
    ViewModelBase::Command command(Trace &t, QString failure = {}, bool full = false)
    {
        ViewModelBase::Command c;
        c.validate = [&t, failure] { t.steps << "validate"; return failure; };
        c.limitReached = [&t, full] { t.steps << "limit"; return full; };
        c.compose = [&t] { t.steps << "compose"; return QStringLiteral("S1 pin 1234"); };
        // The step is logged before the insert, so "store" in a trace means that the write was
        // tried, not that it worked. The pipeline learns the result through ok and err, which is
        // why both are passed on unchanged.
        c.store = [&t](UtilDB &db, UtilDB::ResultFn ok, UtilDB::ErrorFn err) {
            t.steps << "store";
            db.insertPinCode("1", "1234", "pulse", "", "", ok, err);
        };
        c.reload = [&t] { t.steps << "reload"; };
        c.confirmation = QStringLiteral("PIN Added");
        c.reset = [&t] { t.steps << "reset"; };
        return c;
    }

private slots:
    void init()
    {
        // Tests here drop pin_codes and put a trigger on sms_sent, so each test and each data row
        // depends on starting from a fresh store.
        store.clear();
        Variables::getInstance()->setPhone("+447700900123");
    }

    void successRunsEveryStepInOrder()
    {
        ProbeViewModel vm;
        vm.open();
        HandOffs handed;
        QSignalSpy message(&vm, &ViewModelBase::calloutMessage);
        Trace t;
        QVERIFY(vm.confirm(command(t)));
        // Reload and reset come after the write, so the list is read again with the new row in it
        // and the form is cleared only once its data is stored.
        QCOMPARE(t.steps, QStringList({"validate", "limit", "compose", "store", "reload", "reset"}));
        QCOMPARE(handed.size(), 1);
        // In a recorded hand-off, index 1 is the number set in init() and index 2 the text
        // returned by compose.
        QCOMPARE(handed[0][1].toString(), QStringLiteral("+447700900123"));
        QCOMPARE(handed[0][2].toString(), QStringLiteral("S1 pin 1234"));
        QCOMPARE(message.size(), 1);
        QCOMPARE(vm.msgText(), QStringLiteral("PIN Added"));
    }

    void validationFailureStopsBeforeTheHandOff()
    {
        ProbeViewModel vm;
        vm.open();
        HandOffs handed;
        QSignalSpy advert(&vm, &ViewModelBase::calloutMessageAdvert);
        Trace t;
        // A refusal makes confirm() return false, and the string from validate becomes the message
        // shown, word for word.
        QVERIFY(!vm.confirm(command(t, "PIN Code is mandatory")));
        QCOMPARE(t.steps, QStringList({"validate"}));
        QCOMPARE(advert.size(), 1);
        QCOMPARE(vm.msgText(), QStringLiteral("PIN Code is mandatory"));
        QCOMPARE(handed.size(), 0);
    }

    void fullListOpensTheMemoryCallout()
    {
        ProbeViewModel vm;
        vm.open();
        QSignalSpy memory(&vm, &ViewModelBase::calloutMemoryAdvert);
        HandOffs handed;
        Trace t;
        // The empty failure lets validation pass, so it is the limit check that stops this
        // command. It has a signal of its own, apart from the one for validation errors.
        QVERIFY(!vm.confirm(command(t, {}, true)));
        QCOMPARE(t.steps, QStringList({"validate", "limit"}));
        QCOMPARE(memory.size(), 1);
        QCOMPARE(handed.size(), 0);
    }

    void failedWriteShowsTheDetailAndKeepsTheForm()
    {
        ProbeViewModel vm;
        vm.open();
        // Make the write fail on the engine: the table is gone.
        storeConnection().exec("DROP TABLE pin_codes");
        // The spies are attached after opening, so they count only what the command itself causes.
        QSignalSpy advert(&vm, &ViewModelBase::calloutMessageAdvert);
        QSignalSpy message(&vm, &ViewModelBase::calloutMessage);
        Trace t;
        // confirm() still returns true here, because the text was already handed off when the
        // write failed. The result of the write has to be read from lastStoreOk().
        QVERIFY(vm.confirm(command(t)));
        QCOMPARE(t.steps, QStringList({"validate", "limit", "compose", "store"}));
        QCOMPARE(advert.size(), 1);
        QVERIFY2(vm.msgText().contains("pin_codes"), qPrintable(vm.msgText()));
        QCOMPARE(message.size(), 0);
        QVERIFY(!vm.lastStoreOk());
    }

    // The write and its history entry are committed together: a commit the
    // file cannot take (a reader holds it) is a failed write, not a saved one,
    // and leaves the entry pending and the row unstored.
    void writeAndHistoryCommitTogetherOrNotAtAll()
    {
        ProbeViewModel vm;
        vm.open();
        QSqlDatabase reader = storeConnection();
        QSqlQuery hold(reader);
        // The reader starts once the history entry is written, just before
        // the command's own write.
        int statements = 0;
        // The hook wraps each piece of store work and must call run(), or the work would not
        // happen. Of the statements, number 1 is the history entry and number 2 the PIN insert;
        // later ones pass straight through because the count is compared with exactly 2.
        UtilDB::setWorkHook([&](UtilDB::Work work, const std::function<void()> &run) {
            if (work == UtilDB::Work::Statement && ++statements == 2) {
                // Reading inside an open transaction keeps SQLite's shared lock until the rollback
                // further down. The insert itself can still run, but its commit needs the readers
                // gone and reports "locked".
                reader.transaction();
                hold.exec("SELECT COUNT(*) FROM devices");
                hold.next();
            }
            run();
        });
        QSignalSpy advert(&vm, &ViewModelBase::calloutMessageAdvert);
        QSignalSpy message(&vm, &ViewModelBase::calloutMessage);
        Trace t;
        QVERIFY(vm.confirm(command(t)));
        // The hook is static and captures locals of this test by reference, so it has to be
        // removed before they go out of scope.
        UtilDB::setWorkHook({});
        // The SELECT is finished first, since an active query can keep a rollback from succeeding.
        hold.finish();
        reader.rollback();
        QCOMPARE(t.steps, QStringList({"validate", "limit", "compose", "store"}));
        QCOMPARE(advert.size(), 1);
        QVERIFY2(vm.msgText().contains("locked"), qPrintable(vm.msgText()));
        QCOMPARE(message.size(), 0);
        QVERIFY(!vm.lastStoreOk());
        // A failed commit must also be rolled back, or the next command would start inside the old
        // transaction.
        QVERIFY(!UtilDB::inTransaction());
        QCOMPARE(history().size(), 1);
        // The entry was committed on its own before the hand-off, so it survives with pending at 1
        // while the PIN row is gone.
        QCOMPARE(history()[0][4].toInt(), 1);
        QCOMPARE(rowsOf(&UtilDB::getPinCodes, "1").size(), 0);

        // Free again: the next command is stored and its entry settled.
        Trace again;
        QVERIFY(vm.confirm(command(again)));
        QVERIFY2(vm.lastStoreOk(), qPrintable(vm.msgText()));
        // The failed command's entry is still there, so the new one is second, at index 1.
        QCOMPARE(history().size(), 2);
        QCOMPARE(history()[1][4].toInt(), 0);
    }

    // A FIFO nobody reads used to block the UI thread for good; now, as any
    // unwritable outbox, it fails at once and nothing after the hand-off runs.
    void failedHandOffStoresNothingAndKeepsTheForm()
    {
        ProbeViewModel vm;
        vm.open();
        const QString fifo = store.path() + "/fifo";
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        SmsAne::getInstance()->setComposer(std::make_unique<OutboxComposer>(fifo));
        QSignalSpy advert(&vm, &ViewModelBase::calloutMessageAdvert);
        QSignalSpy message(&vm, &ViewModelBase::calloutMessage);
        QSignalSpy handed(&vm, &ViewModelBase::calloutHandedOff);
        Trace t;
        // The result is kept and checked only after the clean-up. A failing QVERIFY returns from
        // the test at once and would leave the shared composer pointing at the FIFO for the tests
        // that follow.
        const bool ok = vm.confirm(command(t));
        SmsAne::getInstance()->setComposer(std::make_unique<OutboxComposer>(store.outboxPath()));
        QFile::remove(fifo);
        QVERIFY(!ok);
        QCOMPARE(t.steps, QStringList({"validate", "limit", "compose"}));
        QCOMPARE(advert.size(), 1);
        QVERIFY2(vm.msgText().contains(fifo), qPrintable(vm.msgText()));
        QCOMPARE(message.size() + handed.size(), 0);
        UtilDB db;
        // Starting at -1 tells a callback that never came from a query that found 0 rows.
        int rows = -1;
        db.getPinCodes("1", [&](const StatementResult &r) { rows = r.rows.size(); }, {});
        QCOMPARE(rows, 0);
    }

    // With the in-app sheet nothing is stored until the user is done with it:
    // DONE confirms (the write, its history entry settled, the note, after the
    // sheet); closing it any other way cancels (nothing stored, no history
    // entry, the form kept, and the screen says so).
    void sheetOutcomeDecidesTheStore_data()
    {
        QTest::addColumn<QString>("confirmation");
        QTest::addColumn<bool>("stores");
        QTest::addColumn<bool>("done");
        QTest::addColumn<QString>("note");
        QTest::newRow("DONE, own confirmation") << "PIN Added" << true << true << ViewModelBase::savedNote();
        QTest::newRow("DONE, no confirmation") << "" << true << true << ViewModelBase::savedNote();
        QTest::newRow("DONE, stores nothing") << "" << false << true << ViewModelBase::sendNote();
        // The note is empty in the closed rows because the test returns before comparing it; a
        // cancelled sheet is checked against cancelledNote() instead.
        QTest::newRow("closed, own confirmation") << "PIN Added" << true << false << QString();
        QTest::newRow("closed, stores nothing") << "" << false << false << QString();
    }
    void sheetOutcomeDecidesTheStore()
    {
        QFETCH(QString, confirmation);
        QFETCH(bool, stores);
        QFETCH(bool, done);
        QFETCH(QString, note);
        ProbeViewModel vm;
        vm.open();
        SmsAne *sms = SmsAne::getInstance();
        sms->setComposer(std::make_unique<SheetComposer>());
        QSignalSpy message(&vm, &ViewModelBase::calloutMessage);
        QSignalSpy handed(&vm, &ViewModelBase::calloutHandedOff);
        Trace t;
        ViewModelBase::Command c = command(t);
        c.confirmation = confirmation;
        if (!stores)
            c.store = nullptr;
        bool followed = false;
        c.handedOff = [&followed] { followed = true; };
        // With a sheet, true means only that the command is under way. The steps end at compose,
        // and the sole trace in the store is the pending history entry.
        QVERIFY(vm.confirm(c));
        QCOMPARE(t.steps, QStringList({"validate", "limit", "compose"}));
        QVERIFY(sms->sheetShowing());
        QCOMPARE(message.size() + handed.size(), 0);
        QCOMPARE(rowsOf(&UtilDB::getPinCodes, "1").size(), 0);
        QCOMPARE(history().size(), 1);
        QCOMPARE(history()[0][4].toInt(), 1);
        // sheetClosed() follows in both cases. On its own it cancels the command; after
        // sheetDone() it must not undo what was confirmed.
        if (done)
            sms->sheetDone();
        sms->sheetClosed();
        sms->setComposer(std::make_unique<OutboxComposer>(store.outboxPath()));
        QCOMPARE(followed, done);
        QCOMPARE(rowsOf(&UtilDB::getPinCodes, "1").size(), done && stores ? 1 : 0);
        const QList<QVariantList> rows = history();
        // Cancelling removes the entry written before the sheet opened. After DONE it stays and is
        // settled to 0, even when the command has nothing to store.
        QCOMPARE(rows.size(), done ? 1 : 0);
        if (done)
            QCOMPARE(rows[0][4].toInt(), 0);
        if (!done) {
            QCOMPARE(t.steps, QStringList({"validate", "limit", "compose"}));
            QCOMPARE(message.size(), 1);
            QCOMPARE(handed.size(), 0);
            QCOMPARE(vm.msgText(), ViewModelBase::cancelledNote());
            return;
        }
        // Only the last step is compared, because the rows without a store callback never log
        // "store".
        QVERIFY(t.steps.endsWith("reset"));
        // Exactly one of the two signals is expected: "PIN Added" gives message 1 and handed 0, an
        // empty confirmation gives 0 and 1.
        QCOMPARE(message.size(), confirmation.isEmpty() ? 0 : 1);
        QCOMPARE(handed.size(), confirmation.isEmpty() ? 1 : 0);
        if (!confirmation.isEmpty())
            QCOMPARE(vm.msgText(), confirmation);
        QCOMPARE(vm.msgNote(), note);
    }

    // Each hand-off leaves a history entry, written before the composer
    // opens (pending while the screen's own write is to come) and confirmed
    // once that write succeeded; one that was not handed off leaves none.
    void historyRecordsEachHandOff_data()
    {
        QTest::addColumn<QString>("outcome");
        QTest::addColumn<int>("entries");
        QTest::addColumn<int>("pending");
        // The pending column is compared only where an entry exists, so its 0 in the "hand-off
        // fails" row is never looked at.
        QTest::newRow("stored") << "stored" << 1 << 0;
        QTest::newRow("screen stores nothing") << "no store" << 1 << 0;
        QTest::newRow("screen's write fails: not confirmed") << "write fails" << 1 << 1;
        QTest::newRow("hand-off fails: no entry") << "hand-off fails" << 0 << 0;
    }

    void historyRecordsEachHandOff()
    {
        QFETCH(QString, outcome);
        QFETCH(int, entries);
        QFETCH(int, pending);
        Variables::getInstance()->setDevice_id(7);
        ProbeViewModel vm;
        vm.open();
        Trace t;
        ViewModelBase::Command c = command(t);
        QList<QVariantList> seenByStore;
        // Replaces the logging callback in order to read the history at the moment the write is
        // due, when the entry must already be there and still pending.
        c.store = [&](UtilDB &db, UtilDB::ResultFn ok, UtilDB::ErrorFn err) {
            seenByStore = history();
            db.insertPinCode("1", "1234", "pulse", "", "", ok, err);
        };
        if (outcome == "no store")
            c.store = nullptr;
        if (outcome == "write fails")
            storeConnection().exec("DROP TABLE pin_codes");
        const QString fifo = store.path() + "/fifo";
        if (outcome == "hand-off fails") {
            QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
            SmsAne::getInstance()->setComposer(std::make_unique<OutboxComposer>(fifo));
        }
        // One second of slack on each side allows for a stored time without milliseconds:
        // 12:00:05.700 kept as 12:00:05 is still later than 12:00:04.700.
        const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
        // The return value is left alone because it differs between the outcomes; the history is
        // what counts here.
        vm.confirm(c);
        SmsAne::getInstance()->setComposer(std::make_unique<OutboxComposer>(store.outboxPath()));

        if (c.store && outcome != "hand-off fails") {
            // A kill between the hand-off and the screen's write still leaves it.
            QCOMPARE(seenByStore.size(), 1);
            QCOMPARE(seenByStore[0][4].toInt(), 1);
        }
        const QList<QVariantList> rows = history();
        QCOMPARE(rows.size(), entries);
        if (!entries)
            return;
        QCOMPARE(rows[0][0].toLongLong(), 7);
        QCOMPARE(rows[0][2].toString(), QStringLiteral("+447700900123"));
        QCOMPARE(rows[0][3].toString(), QStringLiteral("S1 pin 1234"));
        QCOMPARE(rows[0][4].toInt(), pending);
        const QDateTime when = Commands::parseStoredDateTime(rows[0][1].toString());
        QVERIFY2(when >= before && when <= QDateTime::currentDateTime().addSecs(1),
                 qPrintable(rows[0][1].toString()));
    }

    // The history's own failure is shown, and the command goes on all the same.
    void failedHistoryWriteWarnsAndNeverBlocks()
    {
        ProbeViewModel vm;
        vm.open();
        // The trigger makes inserts into sms_sent fail with a known text while the table itself
        // stays readable.
        storeConnection()
            .exec("CREATE TRIGGER full BEFORE INSERT ON sms_sent BEGIN SELECT RAISE(ABORT, 'history is full'); END");
        HandOffs handed;
        QSignalSpy advert(&vm, &ViewModelBase::calloutMessageAdvert);
        Trace t;
        QVERIFY(vm.confirm(command(t)));
        QCOMPARE(t.steps, QStringList({"validate", "limit", "compose", "store", "reload", "reset"}));
        QCOMPARE(handed.size(), 1);
        QCOMPARE(advert.size(), 1);
        // The history error is still in the message text after the command has run through to
        // reset, so the later success does not hide it.
        QVERIFY2(vm.msgText().contains("history is full"), qPrintable(vm.msgText()));
        QCOMPARE(rowsOf(&UtilDB::getPinCodes, "1").size(), 1);
    }

    void unopenableStoreIsShownOnOpening()
    {
        // A directory in place of the database file cannot be opened by SQLite. It is removed at
        // the end, so that the next test can create its file there.
        QDir(store.path()).mkdir("data.db");
        ProbeViewModel vm;
        QSignalSpy advert(&vm, &ViewModelBase::calloutMessageAdvert);
        vm.open();
        QCOMPARE(advert.size(), 1);
        QVERIFY(!vm.msgText().isEmpty());
        QDir(store.path()).rmdir("data.db");
    }

    void relayNamesComeFromTheStore()
    {
        ProbeViewModel vm;
        vm.open();
        Variables::getInstance()->setDevice_id(4);
        // No relay is stored for device 4 yet, so the default names come back.
        QCOMPARE(vm.readRelayNames(true), QStringList({"Relay 1", "Relay 2", "Relay 3"}));
        vm.db()->insertRelay("4", "1", "Gate");
        vm.db()->insertRelay("4", "2", "Door");
        vm.db()->insertRelay("4", "3", "Light");
        QCOMPARE(vm.readRelayNames(false), QStringList({"Gate", "Door", "Light"}));
        // Passing false only returns the names, so Variables still holds the default here. Passing
        // true copies them there as well, which is why relay3() is "Light" after the next call.
        QCOMPARE(Variables::getInstance()->relay1(), QStringLiteral("Relay 1"));
        vm.readRelayNames(true);
        QCOMPARE(Variables::getInstance()->relay3(), QStringLiteral("Light"));
    }

    void relaySelectionDefaultsAndWords()
    {
        RelaySelection s;
        QCOMPARE(s.relayClause(), QStringLiteral(" relay 1 pulse"));
        // Words become positions in the action list: "toggle" is 4, while an empty or unknown word
        // falls back to 0, "no action".
        s.setFromWords("", "toggle", "bogus");
        QCOMPARE(s.relay1(), 0);
        QCOMPARE(s.relay2(), 4);
        QCOMPARE(s.relay3(), 0);
        // Period 3 is ticked before period 1 to show that the clause lists them in ascending
        // order, not in order of ticking.
        s.setChk(3, true);
        s.setChk(1, true);
        QCOMPARE(s.periodsClause(), QStringLiteral(" periods  1 3"));
        QCOMPARE(s.word(1), QStringLiteral("no action"));
        s.reset();
        // Position 1 is pulse, so a reset selection gives " relay 1 pulse" again, not "no action"
        // for all three.
        QCOMPARE(s.relay1(), 1);
        QVERIFY(!s.chk1() && !s.chk3());
    }
};

QTEST_GUILESS_MAIN(TestPipeline)
#include "tst_pipeline.moc"
