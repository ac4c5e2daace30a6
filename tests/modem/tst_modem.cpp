#include "ModemBus.h"
#include "TestSupport.h"
#include "modem/ModemLink.h"
#include "modem/ModemService.h"
#include "views/HistoryViewModel.h"
#include "views/ReplacementViewModel.h"
#include "views/SettingsViewModel.h"

#include <QDBusArgument>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

// Milliseconds; an upper limit only, as the QTRY macros go on as soon as their condition holds.
constexpr int kWait = 20000;
const QString kDevicePhone = QStringLiteral("+447700900123");

QList<QVariantList> rows(const QString &sql) { return storeRows(sql); }

} // namespace

// Each test, and each row of a _data table, runs between init() and cleanup(). It begins with a
// cleared store and no bus, and starts the bus it needs itself.
class TestModem : public QObject
{
    Q_OBJECT
    TempStore store;
    ModemBus bus;

    ModemLink *link() { return ModemLink::getInstance(); }

    // The bus with the stand-in in `mode`, the service looking again.
    void startBus(const QString &mode = QStringLiteral("modem"))
    {
        const QString why = bus.start(mode);
        if (!why.isEmpty())
            QSKIP(qPrintable(why));
        ModemService::getInstance()->restart();
        // The search for a modem ends in ready or unavailable. Waiting for either lets callers
        // pass a mode without a modem too.
        QTRY_VERIFY_WITH_TIMEOUT(link()->status() != ModemLink::Status::Looking, kWait);
    }

    // Two commands to device 1, an hour apart, and one to device 2 (same number).
    void seedHistory()
    {
        UtilDB db;
        QVERIFY(db.openError().isEmpty());
        QSqlQuery q(storeConnection());
        // Device 1's number is stored with spaces while the sent rows below have it without, so
        // matching a reply cannot rest on equal text.
        QVERIFY(q.exec("INSERT INTO devices (device_id, name, serial, phone, sms) VALUES "
                       "(1, 'Gate', 'S1', '+44 7700 900123', 1), (2, 'Other', 'S2', '+447700900555', 1)"));
        // For device 1 the times make two spans: a reply between 10:00 and 11:00 belongs to
        // command 10, one after 11:00 to command 12. Device 2's command at 10:30 falls inside the
        // first span and must not take device 1's reply.
        QVERIFY(q.exec("INSERT INTO sms_sent (sms_id, device_id, date, phone, sms, pending, screen) VALUES "
                       "(10, 1, 'Sun Jan 3 10:00:00 GMT+0000 2027', '+447700900123', 'S1 first', 0, 'SettingsView'),"
                       "(11, 2, 'Sun Jan 3 10:30:00 GMT+0000 2027', '+447700900555', 'S2 other', 0, 'SettingsView'),"
                       "(12, 1, 'Sun Jan 3 11:00:00 GMT+0000 2027', '+447700900123', 'S1 second', 0, 'SettingsView')"));
    }

private slots:
    void init() { store.clear(1, QStringLiteral("S1"), kDevicePhone); }
    // Works from the top down: an open confirmation is dropped and the setting turned off while
    // the link still runs, and the link stops before the bus it listens on is killed.
    void cleanup()
    {
        ModemService::getInstance()->cancelSend();
        ModemService::getInstance()->setSendEnabled(false);
        link()->stop();
        bus.stop();
    }

    // With the setting on, a command waits for SEND in the app's own
    // confirmation, goes as exactly one message, and is stored only once
    // the modem took it; a cancel or a refused Send stores nothing.
    void confirmedCommandGoesOnce_data()
    {
        QTest::addColumn<bool>("pressSend");
        QTest::addColumn<QString>("failure"); // the stand-in's Send error
        QTest::newRow("sent") << true << "";
        QTest::newRow("Send refused") << true << "No network";
        QTest::newRow("cancelled") << false << "";
    }
    void confirmedCommandGoesOnce()
    {
        QFETCH(bool, pressSend);
        QFETCH(QString, failure);
        startBus();
        ModemService *modem = ModemService::getInstance();
        modem->setSendEnabled(true);
        // Needs both the setting and a ready modem; with the setting alone it stays false, as
        // withoutModemAsBefore() shows.
        QVERIFY(modem->sending());
        if (!failure.isEmpty()) {
            bus.control(QStringLiteral("FailNextSend"),
                        {QStringLiteral("org.freedesktop.ModemManager1.Error.Core.Failed"), failure});
        }
        HandOffs handOffs;
        auto vm = opened<SettingsViewModel>();
        QSignalSpy adverts(vm.get(), &ViewModelBase::calloutMessageAdvert);
        vm->typeTime(QStringLiteral("14"));
        vm->send();
        const QString text = QStringLiteral("S1 relay 1 strike 14");
        QVERIFY(modem->confirming());
        QCOMPARE(modem->confirmNumber(), kDevicePhone);
        QCOMPARE(modem->confirmTexts(), QStringList{text});
        QVERIFY(bus.created().isEmpty());
        QVERIFY(rows("SELECT 1 FROM settings").isEmpty());
        if (!pressSend) {
            modem->cancelSend();
            QVERIFY(bus.created().isEmpty());
            QVERIFY(rows("SELECT 1 FROM settings").isEmpty());
            QVERIFY(rows("SELECT 1 FROM sms_sent").isEmpty());
            // The typed value stays, so the user can send again without typing it anew.
            QCOMPARE(vm->time(), QStringLiteral("14"));
            return;
        }
        modem->confirmSend();
        // One message is made even when Send is refused, because creating it and sending it are
        // two calls on the bus.
        QTRY_COMPARE_WITH_TIMEOUT(bus.created().size(), 1, kWait);
        const auto created = bus.created();
        QCOMPARE(created[0].value("number").toUtf8(), kDevicePhone.toUtf8());
        QCOMPARE(created[0].value("text").toUtf8(), text.toUtf8());
        QCOMPARE(created[0].value("delivery-report-request"), QStringLiteral("1"));
        if (!failure.isEmpty()) {
            QTRY_COMPARE_WITH_TIMEOUT(adverts.size(), 1, kWait);
            QVERIFY2(vm->msgText().contains(failure), qPrintable(vm->msgText()));
            QVERIFY(rows("SELECT 1 FROM settings").isEmpty());
            QVERIFY(rows("SELECT 1 FROM sms_sent").isEmpty());
            QVERIFY(rows("SELECT 1 FROM modem_sends").isEmpty());
            QCOMPARE(vm->time(), QStringLiteral("14"));
            return;
        }
        QTRY_COMPARE_WITH_TIMEOUT(rows("SELECT relay, strike FROM settings"),
                                  (QList<QVariantList>{{qint64(1), qint64(14)}}), kWait);
        QCOMPARE(adverts.size(), 0);
        QTRY_VERIFY2_WITH_TIMEOUT(vm->msgNote().startsWith("Sent through this phone's modem"), qPrintable(vm->msgNote()), kWait);
        // Not the hand-off's word that it takes effect once sent.
        QVERIFY2(!vm->msgNote().contains(ViewModelBase::savedNote()), qPrintable(vm->msgNote()));
        QCOMPARE(rows("SELECT sms, pending FROM sms_sent"), (QList<QVariantList>{{text, qint64(0)}}));
        QCOMPARE(rows("SELECT state FROM modem_sends"), (QList<QVariantList>{{QStringLiteral("sent")}}));
        // The report, as the network gives it.
        const QString path = rows("SELECT path FROM modem_sends")[0][0].toString();
        bus.control(QStringLiteral("SetDelivery"), {QVariant::fromValue(QDBusObjectPath(path)), 0x43u});
        HistoryViewModel history;
        history.start();
        const QModelIndex entry = history.entries()->index(0);
        QCOMPARE(entry.data(HistoryListModel::SendStateRole).toString(), QStringLiteral("Sent through this phone's modem"));
        bus.control(QStringLiteral("SetDelivery"), {QVariant::fromValue(QDBusObjectPath(path)), 0x43u});
        QTRY_COMPARE_WITH_TIMEOUT(rows("SELECT state, reason FROM modem_sends"),
                                  (QList<QVariantList>{{QStringLiteral("failed"), QStringLiteral("number not obtainable")}}),
                                  kWait);
        // The index taken before the report is read again: history updates the entry in place,
        // without a new start().
        QTRY_COMPARE_WITH_TIMEOUT(entry.data(HistoryListModel::SendStateRole).toString(),
                                  QStringLiteral("Failed: number not obtainable"), kWait);
        QVERIFY(handOffs.bodies() == QStringList{text});
    }

    // History shows a device's reply under the command it follows, as
    // received; another number's text nowhere.
    void historyShowsRepliesUnderTheirCommand()
    {
        seedHistory();
        startBus();
        HistoryViewModel history;
        history.start();
        HistoryListModel &entries = *history.entries();
        QCOMPARE(entries.rowCount(), 2);
        // This text comes first and lies one second after the 11:00 command. When the second text
        // shows up, this one has already been dealt with, so the checks that it appears nowhere
        // mean something.
        bus.control(QStringLiteral("Receive"), {QStringLiteral("+447700900999"), QStringLiteral("not ours"),
                                                QStringLiteral("2027-01-03T11:00:01+00:00")});
        bus.control(QStringLiteral("Receive"), {QStringLiteral("+44 7700 900123"), QStringLiteral("S1 <b>OK</b>  relay 1"),
                                                QStringLiteral("2027-01-03T10:20:00+00:00")});
        QTRY_VERIFY_WITH_TIMEOUT(!entries.index(1).data(HistoryListModel::RepliesRole).toString().isEmpty(), kWait);
        // Newest first: index 1 is the 10:00 command, id 10, and 10:20 lies between it and the
        // 11:00 one. Tags and the double space stay as received.
        QCOMPARE(entries.entry(1).sms_id, qint64(10));
        QCOMPARE(entries.index(1).data(HistoryListModel::RepliesRole).toString(),
                 QStringLiteral("Reply 3 Jan 2027 10:20:00: S1 <b>OK</b>  relay 1"));
        QCOMPARE(entries.index(0).data(HistoryListModel::RepliesRole).toString(), QString());
        QVERIFY(rows("SELECT 1 FROM device_replies WHERE sms = 'not ours'").isEmpty());
    }

    // One confirmation for the list; sent in order; the first failure stops it.
    void replacementListStopsAtFirstFailure()
    {
        UtilDB db;
        QSqlQuery q(storeConnection());
        // Three stored settings make a list of three commands, so a failure at the second leaves
        // one that must not be tried.
        QVERIFY(q.exec("INSERT INTO settings (device_id, relay, strike) VALUES (1, 1, 5), (1, 2, 6), (1, 3, 7)"));
        startBus();
        ModemService *modem = ModemService::getInstance();
        modem->setSendEnabled(true);
        ReplacementViewModel vm;
        vm.start();
        const QStringList texts = vm.sendAllTexts();
        QCOMPARE(texts, (QStringList{"S1 relay 1 strike 5", "S1 relay 2 strike 6", "S1 relay 3 strike 7"}));
        QVERIFY(vm.canSendAll());
        bus.control(QStringLiteral("FailSendOf"),
                    {texts[1], QStringLiteral("org.freedesktop.ModemManager1.Error.Core.Failed"), QStringLiteral("SIM busy")});
        QSignalSpy adverts(&vm, &ViewModelBase::calloutMessageAdvert);
        QVERIFY(vm.sendAll());
        QCOMPARE(modem->confirmTexts(), texts);
        QVERIFY(bus.created().isEmpty());
        modem->confirmSend();
        QTRY_COMPARE_WITH_TIMEOUT(adverts.size(), 1, kWait);
        QVERIFY2(vm.msgText().contains("SIM busy"), qPrintable(vm.msgText()));
        QStringList created;
        for (const auto &c : bus.created())
            created << c.value("text");
        // The second message was made before its Send failed, so it counts; the third was never
        // made.
        QCOMPARE(created, texts.mid(0, 2));
        // Counted from zero, the position rests on the command that failed: relay 1 is done, relay
        // 2 is next. Only the first is in sms_sent.
        QCOMPARE(vm.position(), 1);
        QVERIFY(!modem->composer()->listPending());
        QCOMPARE(rows("SELECT sms FROM sms_sent"), (QList<QVariantList>{{texts[0]}}));

        // A list whose screen went before SEND: its confirmation goes with it.
        {
            ReplacementViewModel gone;
            gone.start();
            QVERIFY(gone.sendAll());
            QVERIFY(modem->confirming());
        }
        QVERIFY(!modem->confirming());
        // The view model was destroyed at the end of the block above, so there is nothing left to
        // confirm; the count stays at the two messages from before.
        modem->confirmSend();
        QCOMPARE(bus.created().size(), 2);
    }


    // A text from a stored device's number, in any written form, is kept as
    // received under the command it follows; one from another number never.
    void repliesFromDevicesOnly_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("timestamp");
        QTest::addColumn<qint64>("follows"); // 0: not recorded
        QTest::newRow("after the second command") << "+447700900123" << "2027-01-03T11:00:05+00:00" << qint64(12);
        // 11:30 at +01 is 10:30 UTC, half an hour after command 10 and half an hour before command
        // 12. Compared as written, without the offset, it would land under 12.
        QTest::newRow("between, number written with spaces")
            << "+44 7700 900123" << "2027-01-03T11:30:00+01" << qint64(10);
        QTest::newRow("another number") << "+447700900124" << "2027-01-03T11:00:05+00:00" << qint64(0);
        QTest::newRow("a sender name") << "Operator" << "2027-01-03T11:00:05+00:00" << qint64(0);
    }
    void repliesFromDevicesOnly()
    {
        QFETCH(QString, from);
        QFETCH(QString, timestamp);
        QFETCH(qint64, follows);
        seedHistory();
        startBus();
        QVERIFY(link()->ready());
        // The double space, the check mark and the trailing space would show any trimming or
        // change of encoding.
        const QString text = QStringLiteral("S1  relay 1 ON \u2713 ");
        bus.control(QStringLiteral("Receive"), {from, text, timestamp});
        // The marker after it: once it is in, the first was dealt with.
        bus.control(QStringLiteral("Receive"), {kDevicePhone, QStringLiteral("marker"), timestamp});
        QTRY_VERIFY_WITH_TIMEOUT(!rows("SELECT 1 FROM device_replies WHERE sms = 'marker'").isEmpty(), kWait);
        const QList<QVariantList> got =
            rows("SELECT device_id, sms_id, phone, sms, received FROM device_replies WHERE sms != 'marker'");
        if (!follows) {
            QVERIFY(got.isEmpty());
            return;
        }
        QCOMPARE(got.size(), 1);
        // Number and time are kept as they came, spaces and short offset included, not in a form
        // made for matching.
        QCOMPARE(got[0], (QVariantList{qint64(1), follows, from, text, timestamp}));
    }

    // A text that waited in the modem is read when the app looks, and only once.
    void waitingTextReadOnce()
    {
        seedHistory();
        startBus();
        bus.control(QStringLiteral("Receive"),
                    {kDevicePhone, QStringLiteral("S1 OK"), QStringLiteral("2027-01-03T12:00:00+00:00")});
        QTRY_COMPARE_WITH_TIMEOUT(rows("SELECT COUNT(*) FROM device_replies")[0][0].toInt(), 1, kWait);
        QSignalSpy recorded(ModemService::getInstance(), &ModemService::replyRecorded);
        // Stopping and starting makes the link look at the modem anew, as it does when the app
        // starts.
        link()->stop();
        link()->start();
        QTRY_VERIFY_WITH_TIMEOUT(link()->ready(), kWait);
        bus.control(QStringLiteral("Receive"),
                    {kDevicePhone, QStringLiteral("marker"), QStringLiteral("2027-01-03T12:01:00+00:00")});
        QTRY_COMPARE_WITH_TIMEOUT(recorded.size(), 1, kWait);
        // The two rows are the first text and the marker; a second record of the first would add a
        // third.
        QCOMPARE(rows("SELECT COUNT(*) FROM device_replies")[0][0].toInt(), 2);
    }

    // One message made with the exact number and text and a report asked
    // for; then what the report says.
    void sendsOneMessageWithReport()
    {
        startBus();
        const QString text = QStringLiteral("S1  pin 1234 relay 1  \u00e9 ");
        QString path, error;
        bool done = false;
        // The callback writes to locals by reference, so the test waits for done before it reads
        // them. Success gives a path and an empty error; a refusal gives the reverse.
        link()->send(kDevicePhone, text, [&](const QString &p, const QString &e) {
            path = p;
            error = e;
            done = true;
        });
        QTRY_VERIFY_WITH_TIMEOUT(done, kWait);
        QCOMPARE(error, QString());
        QVERIFY(!path.isEmpty());
        const auto created = bus.created();
        QCOMPARE(created.size(), 1);
        QCOMPARE(created[0].value("number").toUtf8(), kDevicePhone.toUtf8());
        QCOMPARE(created[0].value("text").toUtf8(), text.toUtf8());
        QCOMPARE(created[0].value("delivery-report-request"), QStringLiteral("1"));
        QSignalSpy delivery(link(), &ModemLink::deliveryChanged);
        bus.control(QStringLiteral("SetDelivery"), {QVariant::fromValue(QDBusObjectPath(path)), 0x46u});
        QTRY_COMPARE_WITH_TIMEOUT(delivery.size(), 1, kWait);
        QCOMPARE(delivery[0][0].toString(), path);
        QCOMPARE(delivery[0][1].toUInt(), 0x46u);
    }

    // A refused Send: the reason comes back and no message is left behind.
    void sendErrorLeavesNothing()
    {
        startBus();
        bus.control(QStringLiteral("FailNextSend"),
                    {QStringLiteral("org.freedesktop.ModemManager1.Error.Core.Failed"), QStringLiteral("No network")});
        QString path, error;
        bool done = false;
        link()->send(kDevicePhone, QStringLiteral("S1 trade"), [&](const QString &p, const QString &e) {
            path = p;
            error = e;
            done = true;
        });
        QTRY_VERIFY_WITH_TIMEOUT(done, kWait);
        QCOMPARE(path, QString());
        QVERIFY2(error.contains(QLatin1String("No network")), qPrintable(error));
        QVERIFY(bus.sent().isEmpty());
        // The message was made before Send was refused, so it has to be taken out of the modem's
        // list again; that may come after the callback, hence the wait.
        QTRY_VERIFY_WITH_TIMEOUT(bus.messages().isEmpty(), kWait);
    }

    // No bus, no service, no modem, access refused: unavailable, with the
    // reason the settings show; the setting on all the same, a command is
    // handed off as ever, and the modem's own send fails at once with the reason.
    void withoutModemAsBefore_data()
    {
        QTest::addColumn<QString>("mode"); // "-": no bus at all
        QTest::addColumn<QString>("said");
        // The rows step through the chain: an address where nothing answers, a bus without the
        // service, a service without a modem, and access denied. The second column is only a part
        // of the reason expected.
        QTest::newRow("no bus") << "-" << "no message bus";
        QTest::newRow("no service") << "" << "not running";
        QTest::newRow("no modem") << "nomodem" << "no modem";
        QTest::newRow("refused") << "denied" << "refused access (Not authorized";
    }
    void withoutModemAsBefore()
    {
        QFETCH(QString, mode);
        QFETCH(QString, said);
        if (mode == QLatin1String("-")) {
            bus.startNone();
            ModemService::getInstance()->restart();
        } else {
            startBus(mode);
        }
        QTRY_COMPARE_WITH_TIMEOUT(link()->status(), ModemLink::Status::Unavailable, kWait);
        QVERIFY2(link()->unavailableReason().contains(said), qPrintable(link()->unavailableReason()));
        QCOMPARE(ModemService::getInstance()->unavailableReason(), link()->unavailableReason());

        ModemService::getInstance()->setSendEnabled(true);
        // The setting is on, but without a modem the service does not claim the command. It goes
        // to the outbox with no confirmation, and the setting is stored at once.
        QVERIFY(!ModemService::getInstance()->sending());
        auto vm = opened<SettingsViewModel>();
        vm->typeTime(QStringLiteral("9"));
        vm->send();
        QVERIFY(!ModemService::getInstance()->confirming());
        QFile outbox(store.outboxPath());
        QVERIFY(outbox.open(QIODevice::ReadOnly));
        QVERIFY(outbox.readAll().contains("S1 relay 1 strike 9"));
        QCOMPARE(rows("SELECT relay, strike FROM settings"), (QList<QVariantList>{{qint64(1), qint64(9)}}));

        QString error;
        // Asking the link directly shows the other half: no hand-off, only the reason through the
        // callback.
        link()->send(kDevicePhone, QStringLiteral("S1 x"), [&](const QString &, const QString &e) { error = e; });
        QTRY_COMPARE(error, link()->unavailableReason());
    }

    // A modem that gets ready after the app looked, or a service that starts
    // later, is taken up when it comes.
    void modemThatComesLater()
    {
        startBus(QStringLiteral("nomodem"));
        QCOMPARE(link()->status(), ModemLink::Status::Unavailable);
        // The modem is added without a restart(), so the link has to notice it from the bus by
        // itself.
        bus.control(QStringLiteral("AddModem"));
        QTRY_VERIFY_WITH_TIMEOUT(link()->ready(), kWait);
        QCOMPARE(link()->unavailableReason(), QString());
    }

    // The reason holds words where the code has them and otherwise the code in hex, as for 0x5a.
    // 0x21 and 0x30 count as still trying, 0x46 and 0x5a as failed; 0x100, a value past one byte,
    // gives an empty state, which means no report has come yet.
    void deliveryWords_data()
    {
        QTest::addColumn<uint>("code");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("reason");
        QTest::newRow("received") << 0x00u << "delivered" << "";
        QTest::newRow("busy, still trying") << 0x21u << "trying" << "the device's phone is busy";
        QTest::newRow("expired") << 0x46u << "failed" << "validity period expired";
        QTest::newRow("reserved permanent code") << 0x5au << "failed" << "status code 0x5a";
        QTest::newRow("reserved temporary code") << 0x30u << "trying" << "status code 0x30";
        QTest::newRow("no report yet") << 0x100u << "" << "";
    }
    void deliveryWords()
    {
        QFETCH(uint, code);
        QFETCH(QString, state);
        QFETCH(QString, reason);
        const ModemLink::Delivery got = ModemLink::delivery(code);
        QCOMPARE(got.state, state);
        QCOMPARE(got.reason, reason);
    }
};

QTEST_MAIN(TestModem)
#include "tst_modem.moc"
