/*
 * Checks the pulse time screen's view model: the relay list, the time field with its slider, and
 * sending. Opening loads relay names and stored times for device 2; picking a relay shows its
 * time, or 3 when none is stored. send() validates the field, hands off the text and then stores
 * the time. The tests watch the hand-offs, the callout signals and the settings rows, since a
 * refusal must leave both the hand-offs and the rows untouched.
 */
#include "TestSupport.h"
#include "sms/SmsAne.h"
#include "store/UtilDB.h"
#include "views/SettingsViewModel.h"

#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <memory>

using VM = SettingsViewModel;

class TestSettingsViewModel : public QObject
{
    Q_OBJECT
    TempStore store;
    HandOffs handOffs;

    // Gives each entry as "Gate#2", so that the label and the relay number behind it are compared
    // together.
    static QStringList labels(const SettingsViewModel &vm)
    {
        QStringList out;
        for (const QVariant &entry : vm.relays()) {
            const QVariantMap m = entry.toMap();
            out << m.value("label").toString() + "#" + m.value("relay_id").toString();
        }
        return out;
    }

    // Gives each row as "2=15", relay number before time. Another device's rows would show up as
    // extra entries only if the query let them through.
    static QStringList storedTimes(const QString &device = QStringLiteral("2"))
    {
        QStringList out;
        UtilDB db;
        db.getSettings(device, [&](const StatementResult &r) {
            for (const StoreRow &row : r.rows)
                out << row.value("relay").toString() + "=" + row.value("strike").toString();
        });
        return out;
    }

private slots:
    void init()
    {
        store.clear(2, "812345", "07000111222");
        handOffs.clear();
    }

    void openingWithNothingStored()
    {
        // A name that no row holds, so the list below shows the default labels only if it ignores
        // Variables.
        Variables::getInstance()->setRelay1("Elsewhere");
        auto vm = opened<VM>();
        QCOMPARE(labels(*vm), QStringList({"Relay 1#1", "Relay 2#2", "Relay 3#3"}));
        QCOMPARE(vm->selectedRelay(), 0);
        QCOMPARE(vm->time(), QStringLiteral("3"));
        QCOMPARE(vm->sliderValue(), 3);
        QCOMPARE(vm->sliderMaximum(), 20);
        vm->pickRelay(2);
        QCOMPARE(vm->time(), QStringLiteral("3"));
        QCOMPARE(vm->sliderValue(), 3);
        // The relay list never touches the app-wide names.
        QCOMPARE(Variables::getInstance()->relay1(), QStringLiteral("Elsewhere"));
    }

    void sending_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");   // empty: sent
        QTest::addColumn<QString>("stored");

        QTest::newRow("1 accepted") << "1" << "" << "1";
        QTest::newRow("240 accepted") << "240" << "" << "240";
        QTest::newRow("241") << "241" << "Maximum pulse time is 240 sec" << "";
        QTest::newRow("1000") << "1000" << "Maximum pulse time is 240 sec" << "";
        // The checks look at the number with its fraction cut off first. Empty and unreadable
        // input falls under the minimum as well, so all of these share one message.
        QTest::newRow("0") << "0" << "Minimun pulse time is 1 sec" << "";
        QTest::newRow("empty") << "" << "Minimun pulse time is 1 sec" << "";
        QTest::newRow("letters") << "abc" << "Minimun pulse time is 1 sec" << "";
        QTest::newRow("negative") << "-5" << "Minimun pulse time is 1 sec" << "";
        // Cut to 0, so the minimum is reported and not the whole-number rule.
        QTest::newRow("below one after the cut") << "0.9" << "Minimun pulse time is 1 sec" << "";
        // Cut to 240 this passes the maximum, and only then does the fraction get it refused.
        QTest::newRow("a fraction over the top") << "240.9" << "Pulse time is a whole number of seconds" << "";
        QTest::newRow("a fraction") << "2.5" << "Pulse time is a whole number of seconds" << "";
        QTest::newRow("an exponent") << "1e2" << "Pulse time is a whole number of seconds" << "";
        // The text keeps the typed blank, giving "strike" and two spaces before 15, while the
        // stored value is the plain "15".
        QTest::newRow("spaces are sent as typed") << " 15" << "" << "15";
    }

    void sending()
    {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(QString, stored);
        auto vm = opened<VM>();
        QSignalSpy adverts(vm.get(), &ViewModelBase::calloutMessageAdvert);
        QSignalSpy messages(vm.get(), &ViewModelBase::calloutMessage);
        // pickRelay() takes a list position counted from 0, so 1 selects relay 2, which is the
        // number in the text and in the stored row.
        vm->pickRelay(1);
        vm->typeTime(typed);
        vm->send();
        QCOMPARE(messages.size(), 0);
        if (message.isEmpty()) {
            QCOMPARE(adverts.size(), 0);
            QCOMPARE(handOffs.bodies(), QStringList{"812345 relay 2 strike " + typed});
            QCOMPARE(handOffs.first().at(1).toString(), QStringLiteral("07000111222"));
            QCOMPARE(storedTimes(), QStringList{"2=" + stored});
        } else {
            QCOMPARE(adverts.size(), 1);
            QCOMPARE(vm->msgText(), message);
            QVERIFY(handOffs.bodies().isEmpty());
            QVERIFY(storedTimes().isEmpty());
        }
        // Field and slider keep their values either way.
        QCOMPARE(vm->time(), typed);
    }

    void noRelaySelectedComesFirst()
    {
        auto vm = opened<VM>();
        // 999 breaks the maximum too, so the message shows which check comes first.
        vm->typeTime("999");
        vm->setSelectedRelay(-1);
        vm->send();
        QCOMPARE(vm->msgText(), QStringLiteral("Relay number is mandatory"));
        QVERIFY(handOffs.bodies().isEmpty());
    }

    void fieldAndSliderInStep_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("slider");

        QTest::newRow("within the slider") << "7" << 7;
        QTest::newRow("the top") << "20" << 20;
        // The slider ends at 20 although up to 240 may be sent; the field keeps the typed 100, so
        // the slider is no measure of what goes out.
        QTest::newRow("above the top stops at 20") << "100" << 20;
        QTest::newRow("fraction cut") << "12.8" << 12;
        QTest::newRow("letters: the bottom") << "x" << 1;
        QTest::newRow("empty: the bottom") << "" << 1;
    }

    void fieldAndSliderInStep()
    {
        QFETCH(QString, typed);
        QFETCH(int, slider);
        auto vm = opened<VM>();
        vm->typeTime(typed);
        QCOMPARE(vm->time(), typed);
        QCOMPARE(vm->sliderValue(), slider);
    }

    void sliderWritesTheField()
    {
        auto vm = opened<VM>();
        vm->typeTime("100");
        // Moving the slider overwrites the field: the typed 100 is gone, and 14 is what gets sent.
        vm->slide(14);
        QCOMPARE(vm->time(), QStringLiteral("14"));
        QCOMPARE(vm->sliderValue(), 14);
        vm->send();
        QCOMPARE(handOffs.bodies(), QStringList{"812345 relay 1 strike 14"});
    }

    void relaysByNameCarryTheirNumber()
    {
        {
            // With rows for relays 2 and 3 only, position 0 is relay 2 and position 1 is relay 3.
            // Mixing up position and number would show or send the wrong relay.
            UtilDB db;
            // Relay 1 has no row: positions and numbers differ.
            db.insertRelay("2", "2", "Gate");
            db.insertRelay("2", "3", "Door");
            db.insertSetting("2", "3", "45");
            // A time for relay 2 on another device; seeing 60 for Gate would mean that the device
            // was ignored.
            db.insertSetting("9", "2", "60");
        }
        auto vm = opened<VM>();
        QCOMPARE(labels(*vm), QStringList({"Gate#2", "Door#3"}));
        QCOMPARE(vm->time(), QStringLiteral("3"));

        // Gate is relay 2: no time stored for it, so the default, not Door's.
        vm->pickRelay(0);
        QCOMPARE(vm->time(), QStringLiteral("3"));
        vm->pickRelay(1);
        QCOMPARE(vm->time(), QStringLiteral("45"));
        // 45 seconds lies beyond the slider, which stops at its top of 20.
        QCOMPARE(vm->sliderValue(), 20);

        vm->pickRelay(0);
        vm->typeTime("8");
        vm->send();
        QCOMPARE(handOffs.bodies(), QStringList{"812345 relay 2 strike 8"});
        // Relay 2 gains a row and relay 3 keeps its own, so storing a time touches one relay only.
        QCOMPARE(storedTimes(), QStringList({"2=8", "3=45"}));
    }

    void aSentTimeShowsOnTheNextPick()
    {
        {
            auto vm = opened<VM>();
            vm->typeTime("30");
            vm->send();
            // Moving away and back makes the field read the time known for relay 1 again, so the
            // 30 must come from what was sent and not from text left in the field.
            vm->pickRelay(2);
            QCOMPARE(vm->time(), QStringLiteral("3"));
            vm->pickRelay(0);
            QCOMPARE(vm->time(), QStringLiteral("30"));
            QCOMPARE(vm->sliderValue(), 20);
        }
        // Opened afresh, so the 30 now has to come from the store.
        auto vm = opened<VM>();
        QCOMPARE(vm->time(), QStringLiteral("30"));
        vm->pickRelay(1);
        QCOMPARE(vm->time(), QStringLiteral("3"));
    }

    void failedWriteShowsTheStoreDetail()
    {
        auto vm = opened<VM>();
        // Dropped after opening, so only the write in send() fails.
        storeConnection().exec("DROP TABLE settings");
        QSignalSpy adverts(vm.get(), &ViewModelBase::calloutMessageAdvert);
        vm->typeTime("5");
        vm->send();
        // The text goes out before the time is stored, so it's handed off even though the write
        // then fails; the advert tells of the failed write.
        QCOMPARE(handOffs.bodies(), QStringList{"812345 relay 1 strike 5"});
        QCOMPARE(adverts.size(), 1);
        QVERIFY2(vm->msgText().contains("settings"), qPrintable(vm->msgText()));
        QCOMPARE(vm->time(), QStringLiteral("5"));
    }
};

QTEST_GUILESS_MAIN(TestSettingsViewModel)
#include "tst_settingsviewmodel.moc"
