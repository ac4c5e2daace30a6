/*
 * Tests the PIN screen from the stored list through its form to the text sent and the codes
 * stored. start() loads the list, selectCode() or addNew() opens the form, the setters fill it,
 * and send() adds, changes or deletes a code. The order matters, because opening the form resets
 * some of the fields. Relays are numbers on the form but words in the store, and many checks here
 * turn on how the two are converted.
 */
#include "ListFormTests.h"
#include "sms/SmsAne.h"
#include "store/UtilDB.h"
#include "views/ChangePinsViewModel.h"

#include <QSignalSpy>

using VM = ChangePinsViewModel;

class TestPinsViewModel : public QObject
{
    Q_OBJECT
    TempStore store;

private slots:
    void init()
    {
        // These values return in the checks: 7 is the id passed to getPinCode(), "S1" opens the
        // expected texts, and the number is where they are handed.
        store.clear(7, "S1", "+447700900001");
    }

    void storedCodesShowTheList()
    {
        // The higher code is seeded first, so finding 1111 in row 0 shows that the list is ordered
        // by code and not by insertion.
        seedPin("2222", "", "latch", "bogus");
        seedPin("1111", "pulse", "", "");
        VM vm;
        vm.start();
        QCOMPARE(vm.state(), QStringLiteral("SelectPinCode"));
        QCOMPARE(vm.helpTopic(), QStringLiteral("PINList"));
        PinCodeListModel *m = vm.pinCodes();
        QCOMPARE(m->count(), 2);
        QCOMPARE(m->index(0).data(PinCodeListModel::PinCodeRole).toString(), QStringLiteral("1111"));
        const QModelIndex second = m->index(1);
        // An empty word and an unknown one such as "bogus" are both listed as "no action".
        QCOMPARE(second.data(PinCodeListModel::Action1Role).toString(), QStringLiteral("no action"));
        QCOMPARE(second.data(PinCodeListModel::Action2Role).toString(), QStringLiteral("latch"));
        QCOMPARE(second.data(PinCodeListModel::Action3Role).toString(), QStringLiteral("no action"));
    }

    // In the relay lists 1 is pulse, 2 latch and 4 toggle, while 0 is no action and -1 nothing
    // selected. Stored codes are written as the code, a colon and the words of the three relays,
    // in code order.
    void sendComposesAndStores_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("newCode");
        QTest::addColumn<QList<int>>("relays");
        QTest::addColumn<QList<bool>>("profiles");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("stored");

        // Every case starts with 1234 stored as "latch", "", "toggle".
        QTest::newRow("add, nothing set")
            << 1 << "5678" << "" << QList<int>{0, 0, 0} << QList<bool>{false, false, false}
            << "S1 pin 5678" << QStringList{"1234:latch,,toggle", "5678:,,"};
        // The new code "9" is ignored when adding. Relays {1, 0, 4} give a clause for relay 1 and
        // one for relay 3 but none for relay 2, and the ticked profile adds "periods  1" with two
        // spaces.
        QTest::newRow("add, relays 1 and 3, profile 1")
            << 1 << "5678" << "9" << QList<int>{1, 0, 4} << QList<bool>{true, false, false}
            << "S1 pin 5678 relay 1 pulse relay 3 toggle periods  1"
            << QStringList{"1234:latch,,toggle", "5678:pulse,,toggle"};
        // Nothing selected acts like no action: no clause is sent and an empty word is stored.
        QTest::newRow("add, nothing selected")
            << 1 << "5678" << "" << QList<int>{-1, -1, -1} << QList<bool>{false, false, false}
            << "S1 pin 5678" << QStringList{"1234:latch,,toggle", "5678:,,"};
        // The stored words are replaced as a whole and not merged: the old latch on relay 1 and
        // toggle on relay 3 are gone.
        QTest::newRow("add of a stored code replaces its words")
            << 1 << "1234" << "" << QList<int>{0, 2, 0} << QList<bool>{false, false, false}
            << "S1 pin 1234 relay 2 latch" << QStringList{"1234:,latch,"};
        // The code is cleaned for both the text and the store, but the field keeps " 1-2 " as
        // typed, which the checks after sending confirm.
        QTest::newRow("add, code without its separators")
            << 1 << " 1-2 " << "" << QList<int>{0, 0, 0} << QList<bool>{false, false, false}
            << "S1 pin 12" << QStringList{"12:,,", "1234:latch,,toggle"};
        // A change sends no relay clause, and the stored words move unchanged to the new code.
        QTest::newRow("change, profiles 1 and 2, relays ignored")
            << 2 << "1234" << "5678" << QList<int>{4, 4, 4} << QList<bool>{true, true, false}
            << "S1 pin 1234 change to 5678 periods  1 2" << QStringList{"5678:latch,,toggle"};
        QTest::newRow("change, no profile")
            << 2 << "1234" << "0000" << QList<int>{1, 0, 0} << QList<bool>{false, false, false}
            << "S1 pin 1234 change to 0000" << QStringList{"0000:latch,,toggle"};
        // Relays and profiles are set on purpose here, to show that deleting ignores them.
        QTest::newRow("delete")
            << 3 << "1234" << "" << QList<int>{1, 0, 0} << QList<bool>{true, true, true}
            << "S1 delete PIN 1234" << QStringList{};
    }
    void sendComposesAndStores()
    {
        QFETCH(int, command);
        QFETCH(QString, code);
        QFETCH(QString, newCode);
        QFETCH(QList<int>, relays);
        QFETCH(QList<bool>, profiles);
        QFETCH(QString, text);
        QFETCH(QStringList, stored);

        seedPin("1234", "latch", "", "toggle");
        VM vm;
        vm.start();
        // Has to come before the setters, since it sets the command to Add and clears the code.
        vm.addNew();
        vm.setCommand(command);
        vm.setCode(code);
        vm.setNewCode(newCode);
        setRelays(vm.relays(), relays, profiles);
        // Created just before send(), so what it records comes from that call. In each entry,
        // index 1 is the destination number and index 2 the text.
        HandOffs handed;
        QSignalSpy message(&vm, &VM::calloutMessage);
        QSignalSpy advert(&vm, &VM::calloutMessageAdvert);
        vm.send();

        QCOMPARE(handed.size(), 1);
        QCOMPARE(handed[0][1].toString(), QStringLiteral("+447700900001"));
        QCOMPARE(handed[0][2].toString(), text);
        QCOMPARE(storedPinCodes(), stored);
        QCOMPARE(message.size(), 0); // no confirmation on this screen
        QCOMPARE(advert.size(), 0);
        // No field is reset.
        QCOMPARE(vm.code(), code);
        QCOMPARE(vm.newCode(), newCode);
        QCOMPARE(vm.relays()->relay1(), relays[0]);
        QCOMPARE(vm.relays()->chk1(), profiles[0]);
    }

    void addedCodeReadsBackAsNoAction()
    {
        VM vm;
        vm.start();
        vm.setCode("1234");
        for (int k = 1; k <= 3; ++k)
            vm.relays()->setRelay(k, 0);
        vm.send();
        QCOMPARE(vm.state(), QStringLiteral("SelectPinCode"));
        // A failing QCOMPARE inside the lambda returns from the lambda only. The test goes on but
        // is still marked as failed.
        UtilDB().getPinCode("7", "1234", [](const StatementResult &r) {
            QCOMPARE(r.rows.size(), 1);
            for (const char *c : {"relay1", "relay2", "relay3"}) {
                // No action has to be stored as an empty string and not as NULL. The string
                // comparison below could not tell the two apart.
                QVERIFY(!r.rows[0].value(c).isNull());
                QCOMPARE(r.rows[0].value(c).toString(), QString());
            }
        });
        // Relay 2 is moved off zero first, so the zeros read after selectCode() must have come
        // from the stored row.
        vm.relays()->setRelay(2, 4);
        vm.selectCode(0);
        QCOMPARE(QList<int>({vm.relays()->relay1(), vm.relays()->relay2(), vm.relays()->relay3()}),
                 QList<int>({0, 0, 0}));
    }

    void validation_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("newCode");
        QTest::addColumn<QString>("message");
        QTest::newRow("add, no code") << 1 << "" << "5678" << "Field PIN is mandatory";
        // The new code is checked before the code itself, so with both empty the message is about
        // the new code.
        QTest::newRow("change, both empty") << 2 << "" << "" << "New code is mandatory";
        QTest::newRow("change, no new code") << 2 << "1234" << "" << "New code is mandatory";
        QTest::newRow("change, no code") << 2 << "" << "5678" << "Field PIN is mandatory";
        QTest::newRow("delete, no code") << 3 << "" << "5678" << "Field PIN is mandatory";
    }
    void validation()
    {
        QFETCH(int, command);
        QFETCH(QString, code);
        QFETCH(QString, newCode);
        QFETCH(QString, message);
        seedPin("1234", "pulse", "", "");
        VM vm;
        vm.start();
        vm.addNew();
        vm.setCommand(command);
        vm.setCode(code);
        vm.setNewCode(newCode);
        // Taken after setCommand(), which can itself change the state, so the comparison at the
        // end shows whether send() moved the screen.
        const QString state = vm.state();
        HandOffs handed;
        QSignalSpy advert(&vm, &VM::calloutMessageAdvert);
        vm.send();
        QCOMPARE(advert.size(), 1);
        QCOMPARE(vm.msgText(), message);
        QCOMPARE(handed.size(), 0);
        // A refused send must leave the store alone too, not just hold back the text.
        QCOMPARE(storedPinCodes(), QStringList({"1234:pulse,,"}));
        QCOMPARE(vm.state(), state);
    }

    // The clash has to be found before the text is handed off. Otherwise the device could be told
    // of a change that the store then rejects.
    void changeIntoAStoredCodeIsRefusedBeforeSending()
    {
        seedPin("1111", "pulse", "", "");
        seedPin("2222", "", "toggle", "");
        VM vm;
        vm.start();
        vm.selectCode(0);
        vm.setCommand(VM::ChangeCode);
        vm.setNewCode("2222");
        HandOffs handed;
        QSignalSpy advert(&vm, &VM::calloutMessageAdvert);
        vm.send();
        QCOMPARE(handed.size(), 0);
        QCOMPARE(advert.size(), 1);
        QVERIFY2(vm.msgText().contains("2222 is already"), qPrintable(vm.msgText()));
        // The user gets a sentence about the code and not the database's own constraint error.
        QVERIFY(!vm.msgText().contains("UNIQUE"));
        QCOMPARE(storedPinCodes(), QStringList({"1111:pulse,,", "2222:,toggle,"}));
        // The form stays open with both codes in place, so the new one can be corrected and sent
        // again.
        QCOMPARE(vm.state(), QStringLiteral("ChangeCode"));
        QCOMPARE(vm.code(), QStringLiteral("1111"));
        QCOMPARE(vm.newCode(), QStringLiteral("2222"));
    }

    // The device may hold a code this phone never recorded.
    void changeOfAnUnlistedCodeIsSentAndSaysSo()
    {
        seedPin("1234", "latch", "", "toggle");
        VM vm;
        vm.start();
        vm.addNew();
        vm.setCommand(VM::ChangeCode);
        // 4321 was not seeded, so there is no row to rename. The text still goes out, the stored
        // codes stay as they are, and an ordinary message, not a warning, reports the gap.
        vm.setCode("4321");
        vm.setNewCode("0000");
        HandOffs handed;
        QSignalSpy message(&vm, &VM::calloutMessage);
        vm.send();
        QCOMPARE(handed.size(), 1);
        QCOMPARE(handed[0][2].toString(), QStringLiteral("S1 pin 4321 change to 0000"));
        QCOMPARE(storedPinCodes(), QStringList{"1234:latch,,toggle"});
        QCOMPARE(message.size(), 1);
        QVERIFY2(vm.msgText().contains("no record of PIN 4321"), qPrintable(vm.msgText()));
    }

    void selectingARowOpensTheAddForm()
    {
        seedPin("1111", "", "latch", "bogus");
        VM vm;
        vm.start();
        vm.setCommand(VM::Delete); // an earlier choice does not stick
        vm.setNewCode("9999");
        // Ticked beforehand so that finding it clear afterwards must be the work of selectCode().
        vm.relays()->setChk(3, true);
        vm.selectCode(0);
        QCOMPARE(vm.state(), QStringLiteral("AddPin"));
        QCOMPARE(vm.command(), int(VM::Add));
        QCOMPARE(vm.back(), 1);
        QCOMPARE(vm.code(), QStringLiteral("1111"));
        QCOMPARE(vm.pin_code(), QStringLiteral("1111"));
        // The stored "", "latch" and "bogus" become 0, 2 and 0: a word the form does not know
        // falls back to no action.
        QCOMPARE(QList<int>({vm.relays()->relay1(), vm.relays()->relay2(), vm.relays()->relay3()}),
                 QList<int>({0, 2, 0}));
        // The new code is the one field here that selecting a row does not reset.
        QCOMPARE(vm.newCode(), QStringLiteral("9999"));
        // Stored before profiles were kept: none ticked, and the form says so.
        QVERIFY(!vm.relays()->chk3());
        QVERIFY(vm.profilesUnknown());
        QCOMPARE(vm.helpTopic(), QStringLiteral("ChangePIN"));
    }

    void profilesAreStoredAndShownAgain_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<QList<bool>>("profiles");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("reopened");
        QTest::newRow("add, profiles 1 and 2") << int(VM::Add) << QList<bool>{true, true, false}
                                               << "S1 pin 4821 relay 1 pulse periods  1 2" << "4821";
        QTest::newRow("add, no profile") << int(VM::Add) << QList<bool>{false, false, false}
                                         << "S1 pin 4821 relay 1 pulse" << "4821";
        QTest::newRow("change, profile 3") << int(VM::ChangeCode) << QList<bool>{false, false, true}
                                           << "S1 pin 1111 change to 4821 periods  3" << "4821";
    }

    void profilesAreStoredAndShownAgain()
    {
        QFETCH(int, command);
        QFETCH(QList<bool>, profiles);
        QFETCH(QString, text);
        QFETCH(QString, reopened);
        seedPin("1111", "pulse", "", "");
        VM vm;
        vm.start();
        vm.selectCode(0);
        vm.setCommand(command);
        // An add enters 4821 as the code itself, while a change starts from 1111 and has 4821 as
        // the new code. Either way the result is stored under 4821.
        vm.setCode(command == VM::Add ? "4821" : "1111");
        vm.setNewCode("4821");
        for (int k = 1; k <= 3; ++k)
            vm.relays()->setChk(k, profiles[k - 1]);
        HandOffs handed;
        vm.send();
        QCOMPARE(handed.size(), 1);
        QCOMPARE(handed[0][2].toString(), text);

        // A second view model has no memory of the first, so the profiles it shows must have been
        // read from the store.
        VM again;
        again.start();
        // The row is looked up by code because its place varies: after an add 1111 is still listed
        // before 4821, after a change 4821 stands alone.
        int row = -1;
        for (int i = 0; i < again.pinCodes()->count(); ++i) {
            if (again.pinCodes()->row(i).value("pin_code").toString() == reopened)
                row = i;
        }
        QVERIFY(row >= 0);
        again.relays()->setChk(1, !profiles[0]); // what the boxes held before does not matter
        again.selectCode(row);
        // Holds in the row with no profile too: a code sent with none ticked is known to have
        // none, unlike a seeded code whose profiles were not recorded.
        QVERIFY(!again.profilesUnknown());
        QCOMPARE(QList<bool>({again.relays()->chk1(), again.relays()->chk2(), again.relays()->chk3()}),
                 profiles);
    }

    // Opens a row first, so that the form has something to lose. addNew() drops the code, the
    // command and the relay choices of that row.
    void addButtonStartsAFreshCode()
    {
        seedPin("1111", "toggle", "latch", "latch");
        VM vm;
        vm.start();
        vm.selectCode(0);
        vm.setCommand(VM::ChangeCode);
        vm.relays()->setChk(2, true);
        vm.addNew();
        QCOMPARE(vm.state(), QStringLiteral("AddPin"));
        QCOMPARE(vm.command(), int(VM::Add));
        QCOMPARE(vm.back(), 1);
        QVERIFY(vm.code().isEmpty());
        QVERIFY(vm.pin_code().isEmpty());
        // The row had set all three relays. A single clause shows that relay 1 is back on pulse
        // and the other two on no action.
        QCOMPARE(vm.relays()->relayClause(), QStringLiteral(" relay 1 pulse"));
        // The profile ticks are not part of this reset, so a box ticked earlier stays ticked.
        QVERIFY(vm.relays()->chk2());
    }
};

// As these view models need no window, QCoreApplication is enough to run them.
QTEST_GUILESS_MAIN(TestPinsViewModel)
#include "tst_pinsviewmodel.moc"
