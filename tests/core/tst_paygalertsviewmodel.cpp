/*
 * Follows a balance alert from the filled screen to the text handed off and the row stored, and
 * back from the row to a newly opened screen. Recipients, schedule and quota sit on the shared
 * alert form, while the balance command, number and name sit on the view model, so a test fills
 * both before send(). A send either hands off one text and leaves one stored row, or is refused
 * and reported. The store is cleared before each case, which is what lets the tests count rows.
 */
#include "FakeAddressBook.h"
#include "AlertTests.h"
#include "sms/SmsAne.h"
#include "store/UtilDB.h"
#include "views/PaygBalanceAlertsViewModel.h"

#include <QSignalSpy>
#include <memory>

using VM = PaygBalanceAlertsViewModel;

// QObject has to stay the first base class, as moc requires.
class TestPaygAlertsViewModel : public QObject, AlertFixture
{
    Q_OBJECT

    static QList<StoreRow> storedRows() { return rowsOf(&UtilDB::getPaygBalanceAlerts, "7"); }

    // Supplies one recipient and a schedule but no balance fields, which each test sets for
    // itself. Months and days left empty give an alert that runs once.
    static void fill(PaygBalanceAlertsViewModel &vm, const QString &months = "", const QString &days = "")
    {
        AlertForm *form = vm.form();
        form->setFirstNumber("0711");
        form->setFirstName("Me");
        fillSchedule(form, months, days);
    }

private slots:
    // QTest calls this before each data row as well as each plain test, so a single stored row
    // must come from the case being run.
    void init() { clearStore(); }

    void networksFillCommandAndNumber_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("number");
        QTest::newRow("O2") << 0 << "O2" << "*#10#" << "";
        QTest::newRow("Vodafone") << 1 << "Vodafone" << "*#1345#" << "";
        QTest::newRow("EE") << 2 << "EE" << "BALANCE" << "150";
        QTest::newRow("Virgin") << 3 << "Virgin Mobile" << "BALANCE" << "789000";
        QTest::newRow("giffgaff") << 4 << "giffgaff" << "*#100#" << "";
        QTest::newRow("Lyca") << 5 << "Lycamobile" << "*131#" << "";
        QTest::newRow("Tesco") << 6 << "Tesco Mobile" << "*#10#" << "";
        // Custom empties both fields and does not leave the previous network's values standing.
        QTest::newRow("Custom") << 7 << "Custom" << "" << "";
    }
    void networksFillCommandAndNumber()
    {
        QFETCH(int, index);
        QFETCH(QString, label);
        QFETCH(QString, command);
        QFETCH(QString, number);
        auto vm = opened<VM>();
        QCOMPARE(vm->networkLabels().size(), 8);
        QCOMPARE(vm->networkLabels().at(index), label);
        // The list position counts from 0 and the id from 1, so giffgaff at index 4 has id 5.
        QCOMPARE(PaygBalanceAlertsViewModel::networks().at(index).id, index + 1);
        QCOMPARE(vm->networkIndex(), -1);
        // Old values go in first, so a network with an empty number must be seen to clear the
        // field. The name belongs to no network and has to survive.
        vm->setBalanceCommand("old");
        vm->setBalanceNumber("old");
        vm->setBalanceName("Keep");
        vm->pickNetwork(index);
        QCOMPARE(vm->networkIndex(), index);
        QCOMPARE(vm->balanceCommand(), command);
        QCOMPARE(vm->balanceNumber(), number);
        QCOMPARE(vm->balanceName(), QString("Keep"));
    }

    void setCommandText_data()
    {
        QTest::addColumn<QString>("months");
        QTest::addColumn<QString>("days");
        QTest::addColumn<int>("network");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("stored"); // the balance number stored, when not as shown
        const QString head = "820001 alert 6 balance every ";
        const QString tail = "04/03/2025 09:05 send 0711 msg ";
        // The head ends in a space and " once " begins with one, so the expected text has two
        // spaces after "every". The comparison is exact, and so is the length count.
        QTest::newRow("EE, once") << "0" << "0" << 2 << "" << "" << head + " once " + tail + "BALANCE/150" << "";
        // BALANCE is a word, so the number follows it after a slash. Codes such as "*#10#" go out
        // alone, as the next row shows with a number typed in.
        QTest::newRow("O2, typed number not sent")
            << "" << "" << 0 << "" << "07999" << head + " once " + tail + "*#10#" << "";
        // A word command keeps its slash even when the number is empty.
        QTest::newRow("custom BAL, empty number")
            << "" << "" << 7 << "BAL" << "" << head + " once " + tail + "BAL/" << "";
        // Network -1 picks none, so the command stays empty and the text ends in "/150".
        QTest::newRow("empty command, number 150")
            << "" << "" << -1 << "" << "150" << head + " once " + tail + "/150" << "";
        QTest::newRow("hash command") << "" << "" << -1 << "#123#" << "150" << head + " once " + tail + "#123#" << "";
        // Months win over days when both are given: only " 03 months " is sent, with its zero as
        // typed, though the 5 days are still stored.
        QTest::newRow("months 03") << "03" << "5" << 3 << "" << ""
                                   << head + " 03 months  next " + tail + "BALANCE/789000" << "";
        QTest::newRow("days 7") << "" << "7" << 4 << "" << ""
                                << head + " 7 days  next " + tail + "*#100#" << "";
        // A sent number goes without its separators, as every number does.
        QTest::newRow("EE, spaced number cleaned")
            << "" << "" << 2 << "" << "+44 7700 900777" << head + " once " + tail + "BALANCE/+447700900777"
            << "+447700900777";
        // The number holds two letters O. As a code goes out without the number, they do not stop
        // the sending, and the row keeps them as typed.
        QTest::newRow("network code, number not sent is kept as typed")
            << "" << "" << 0 << "" << "07700 9OO888" << head + " once " + tail + "*#10#" << "";
    }
    void setCommandText()
    {
        QFETCH(QString, months);
        QFETCH(QString, days);
        QFETCH(int, network);
        QFETCH(QString, command);
        QFETCH(QString, number);
        QFETCH(QString, text);
        QFETCH(QString, stored);
        auto vm = opened<VM>();
        fill(*vm, months, days);
        // Comes before the typed command and number because picking a network overwrites both.
        vm->pickNetwork(network);
        if (!command.isEmpty())
            vm->setBalanceCommand(command);
        if (!number.isEmpty())
            vm->setBalanceNumber(number);
        vm->setBalanceName("Balance line");
        // Read before sending, so the length shown to the user must already be that of the final
        // text.
        QCOMPARE(vm->form()->commandLength(), text.size());
        vm->send();
        QCOMPARE(vm->msgText(), QString());
        QCOMPARE(handOffs.bodies(), QStringList{text});

        const QList<StoreRow> rows = storedRows();
        QCOMPARE(rows.size(), 1);
        const StoreRow &row = rows.first();
        QCOMPARE(row.value("command").toString(), vm->balanceCommand());
        // An empty stored column in the table means that the row holds what the screen shows.
        QCOMPARE(row.value("phoneBalance").toString(), stored.isEmpty() ? vm->balanceNumber() : stored);
        QCOMPARE(row.value("nameBalance").toString(), QString("Balance line"));
        QCOMPARE(row.value("months").toLongLong(), AlertForm::wholeNumber(months));
        QCOMPARE(row.value("days").toLongLong(), AlertForm::wholeNumber(days));
        QCOMPARE(row.value("phone1").toString(), QString("0711"));
        QCOMPARE(row.value("phone2").toString(), QString());
        QCOMPARE(row.value("dailyQuota").toString(), QString());
    }

    // A balance number the device is to text is refused like a recipient.
    void refusedBalanceNumber()
    {
        auto vm = opened<VM>();
        fill(*vm);
        // EE's BALANCE command sends its number along, which is why the number is checked. "15O"
        // ends in the letter O and not in a zero.
        vm->pickNetwork(2);
        vm->setBalanceNumber("15O");
        QSignalSpy advert(vm.get(), &ViewModelBase::calloutMessageAdvert);
        vm->send();
        checkRefused(*vm, advert, handOffs, storedRows(), "Balance number: \"O\" can not be sent in a number");
    }

    void failedChecks_data() { addScheduleFailureRows("161 through the balance number"); }
    void failedChecks()
    {
        QFETCH(QStringList, numbers);
        QFETCH(QString, months);
        QFETCH(int, length);
        QFETCH(QString, failure);
        auto vm = opened<VM>();
        fill(*vm, months);
        // value() gives an empty string past the end of the list, so recipients the row does not
        // name are cleared, including the one set by fill().
        for (int k = 1; k <= 3; ++k)
            vm->form()->setNumber(k, numbers.value(k - 1));
        // A word command is needed here: the number is then part of the text and can be used to
        // stretch it.
        vm->setBalanceCommand("BAL");
        if (length > 0)
            vm->setBalanceNumber(QString(length - vm->setCommand().size(), '9'));
        QSignalSpy advert(vm.get(), &ViewModelBase::calloutMessageAdvert);
        vm->send();
        checkRefused(*vm, advert, handOffs, storedRows(), failure);
    }

    void exactly160IsSent()
    {
        auto vm = opened<VM>();
        fill(*vm);
        vm->setBalanceCommand("BAL");
        // setCommand() is measured with the number still empty, and nines make up the rest. The
        // text "… msg BAL/" is 70 characters long, so 90 nines bring it to 160, the longest that
        // is sent.
        vm->setBalanceNumber(QString(160 - vm->setCommand().size(), '9'));
        QCOMPARE(vm->form()->lengthText(), QString("160 / 160"));
        vm->send();
        QCOMPARE(handOffs.bodies().size(), 1);
        QCOMPARE(handOffs.bodies().first().size(), 160);
        QCOMPARE(storedRows().size(), 1);
    }

    // The inner block destroys the first view model, so what the second one shows has to come from
    // the store.
    void reopeningShowsTheStoredAlert()
    {
        {
            auto vm = opened<VM>();
            fill(*vm, "", "14");
            vm->form()->setSecondNumber("0722");
            vm->form()->setSecondName("You");
            vm->form()->setQuota("3");
            vm->pickNetwork(2);
            vm->setBalanceName("EE line");
            vm->send();
        }
        auto vm = opened<VM>();
        QCOMPARE(vm->arrayPaygBalanceAlerts().size(), 1);
        QCOMPARE(vm->balanceCommand(), QString("BALANCE"));
        QCOMPARE(vm->balanceNumber(), QString("150"));
        QCOMPARE(vm->balanceName(), QString("EE line"));
        QCOMPARE(vm->networkIndex(), -1); // the list is not set from the row
        QCOMPARE(vm->form()->days(), QString("14"));
        // The months were left empty but come back as "0", which the schedule treats like empty.
        QCOMPARE(vm->form()->months(), QString("0"));
        QCOMPARE(vm->form()->secondName(), QString("You"));
        QCOMPARE(vm->form()->quota(), QString("3"));
        // The two values each carry a date and a time. The text below takes 04/03/2025 from this
        // one and 09:05 from timeStart().
        QCOMPARE(vm->form()->dateStart(), QDateTime(QDate(2025, 3, 4), QTime(13, 30)));
        QCOMPARE(vm->form()->timeStart(), QDateTime(QDate(2025, 2, 1), QTime(9, 5)));
        QCOMPARE(vm->setCommand(),
                 QString("820001 alert 6 balance every  14 days  next 04/03/2025 09:05 send 0711 send 0722 quota 3 msg BALANCE/150"));
    }

    void deleteKeepsTheForm()
    {
        auto vm = opened<VM>();
        fill(*vm);
        vm->pickNetwork(0);
        vm->send();
        // With this switched off the next send() deletes the alert in place of setting it. The
        // first send is recorded too, hence last() below.
        vm->form()->setSetSelected(false);
        vm->send();
        QCOMPARE(handOffs.bodies().last(), QString("820001 delete alert 6"));
        QVERIFY(storedRows().isEmpty());
        // Deleting removes the row but leaves the screen filled.
        QCOMPARE(vm->balanceCommand(), QString("*#10#"));
        QCOMPARE(vm->form()->firstNumber(), QString("0711"));
    }

    void fourthPickerTargetFillsBalanceFields()
    {
        // Created before the view model, so it is in place when picking starts and goes after it.
        FakeAddressBook book;
        auto vm = opened<VM>();
        vm->form()->picking()->pick(4);
        // The number is cleaned to "150" and the two names are joined. The first recipient stays
        // empty, so target 4 does not spill into the form.
        book.reportContact("Top", "Up", {"1 50"});
        QCOMPARE(vm->balanceNumber(), QString("150"));
        QCOMPARE(vm->balanceName(), QString("Top Up"));
        QCOMPARE(vm->form()->firstNumber(), QString());

        vm->form()->picking()->pick(4);
        // Two numbers need a choice. Until select(1) takes "(222)" as "222", the number and the
        // name of the earlier pick both stay.
        book.reportContact("Two", "Numbers", {"111", "(222)"});
        QCOMPARE(vm->balanceName(), QString("Top Up"));
        QCOMPARE(vm->balanceNumber(), QString("150"));
        vm->form()->picking()->select(1);
        QCOMPARE(vm->balanceNumber(), QString("222"));
        QCOMPARE(vm->balanceName(), QString("Two Numbers"));
    }
};

// The screen logic runs without a GUI application, under QCoreApplication alone.
QTEST_GUILESS_MAIN(TestPaygAlertsViewModel)
#include "tst_paygalertsviewmodel.moc"
