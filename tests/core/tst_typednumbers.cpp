/*
 * Types numbers and codes into several screens and checks that each is either cleaned and sent or
 * refused with a message. drive() picks the view model and the steps for a screen by name, and
 * run() starts it, performs the steps and returns the warning text, empty when there was none. The
 * tests then look at what was handed off and at what the store holds for device 7.
 */
#include "TestSupport.h"
#include "views/AuthorisedIncomingCallsViewModel.h"
#include "views/ChangePinsViewModel.h"
#include "views/ChangeTelephoneViewModel.h"
#include "views/MainViewModel.h"

#include <functional>

// Typed numbers and codes: separators are dropped before sending and
// storing, any other character refuses the command with a message.
namespace {


// The spy is made after start(), so adverts raised while opening do not count as a refusal.
// msgText() is read only when an advert came. The view model dies on return, so what it did must
// be checked through the hand-offs or the store.
template <typename VM>
QString run(const QString &typed, const std::function<void(VM &, const QString &)> &act)
{
    VM vm;
    vm.start();
    QSignalSpy adverts(&vm, &ViewModelBase::calloutMessageAdvert);
    act(vm, typed);
    return adverts.isEmpty() ? QString() : vm.msgText();
}

QString drive(const QString &screen, const QString &typed)
{
    if (screen == QLatin1String("authorised"))
        return run<AuthorisedIncomingCallsViewModel>(typed, [](auto &vm, const QString &t) {
            vm.setCommand(AuthorisedIncomingCallsViewModel::AuthoriseOnly);
            vm.setNumber(t);
            vm.send();
        });
    if (screen == QLatin1String("pin"))
        return run<ChangePinsViewModel>(typed, [](auto &vm, const QString &t) {
            vm.setCommand(ChangePinsViewModel::Add);
            vm.setCode(t);
            vm.send();
        });
    // The current code is a valid one, so a refusal can only be about the new code.
    if (screen == QLatin1String("new pin"))
        return run<ChangePinsViewModel>(typed, [](auto &vm, const QString &t) {
            vm.setCommand(ChangePinsViewModel::ChangeCode);
            vm.setCode(QStringLiteral("1234"));
            vm.setNewCode(t);
            vm.send();
        });
    if (screen == QLatin1String("call button 2"))
        return run<ChangeTelephoneViewModel>(typed, [](auto &vm, const QString &t) {
            // Slot 1 gets a good number so that the message has to come from slot 2, the "Second
            // dial number".
            vm.pickEntry(0);
            vm.slot(1)->setNumber(QStringLiteral("0711"));
            vm.slot(2)->setNumber(t);
            vm.update();
        });
    if (screen == QLatin1String("device phone"))
        return run<MainViewModel>(typed, [](auto &vm, const QString &t) {
            // Name and serial are filled in so that the phone number is the one field left to
            // complain about.
            vm.addNewDevice();
            vm.setName(QStringLiteral("Shed"));
            vm.setSerial(QStringLiteral("S5"));
            vm.setPhone(t);
            vm.confirmForm();
        });
    // This text equals no expected refusal, so a misspelt screen name in the table fails its row
    // instead of passing unnoticed.
    return QStringLiteral("no such screen");
}

} // namespace

class TestTypedNumbers : public QObject
{
    Q_OBJECT
    TempStore store;

private slots:
    void init()
    {
        store.clear(7, "S1", "+447700900001");
    }

    // An empty refusal means the input is accepted, and sent must then occur in the first body.
    // Rows with a refusal leave sent empty because nothing may be handed off.
    void numbersAreCleanedOrRefused_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<QString>("sent"); // a piece of the body handed off

        // The "(0)" after +44 goes as a whole, digit included: "+44 (0)7700-900.777" becomes
        // "+447700900777". The text also deletes the number before allowing it.
        QTest::newRow("authorised: separators dropped")
            << "authorised" << "+44 (0)7700-900.777" << ""
            << " delete number +447700900777 number +447700900777 allow";
        QTest::newRow("authorised: a letter refuses it")
            << "authorised" << "+44 7700-900777x"
            << "Phone number: \"x\" can not be sent in a number" << "";
        QTest::newRow("authorised: + inside")
            << "authorised" << "07+7" << "Phone number: A + can only start the number" << "";
        QTest::newRow("pin: spaces and dashes dropped") << "pin" << "12 34-5" << "" << " pin 12345";
        QTest::newRow("pin: letters refused") << "pin" << "12ab34567890123" << "PIN takes digits only" << "";
        QTest::newRow("pin: + refused") << "pin" << "+1234" << "PIN takes digits only" << "";
        QTest::newRow("new pin: letters refused")
            << "new pin" << "55x5" << "New code takes digits only" << "";
        QTest::newRow("new pin: cleaned") << "new pin" << "55.55" << "" << " change to 5555";
        // The space is a separator and passes, so "a" is the first character that can not be sent,
        // and the message names that one.
        QTest::newRow("call button: letters no longer dropped")
            << "call button 2" << "0722 abc"
            << "Second dial number: \"a\" can not be sent in a number" << "";
        // Unlike the "(0)" after a country code, these brackets hold real digits: "(0722) 123"
        // becomes "0722123".
        QTest::newRow("call button: brackets dropped")
            << "call button 2" << "(0722) 123" << "" << " dial 0722123 ring";
        QTest::newRow("device phone: words refused")
            << "device phone" << "call me" << "Phone number: \"c\" can not be sent in a number" << "";
        // Empty input has its own message, so it must not come out as a cleaned but empty number.
        QTest::newRow("device phone: empty keeps its message")
            << "device phone" << "" << "Phone number is mandatory" << "";
    }

    void numbersAreCleanedOrRefused()
    {
        QFETCH(QString, screen);
        QFETCH(QString, typed);
        QFETCH(QString, refusal);
        QFETCH(QString, sent);

        // The recorder has to exist before drive() runs, or the commands sent in it would be
        // missed.
        HandOffs handed;
        QCOMPARE(drive(screen, typed), refusal);
        if (!refusal.isEmpty()) {
            QCOMPARE(handed.size(), 0);
            return;
        }
        // A screen may hand off more than one command; the first is the one compared.
        QVERIFY(handed.size() >= 1);
        QVERIFY2(handed.bodies().first().contains(sent), qPrintable(handed.bodies().first()));
    }

    // What was sent is what the list keeps, so a later delete names it again.
    void storedNumberIsTheSentOne()
    {
        drive(QStringLiteral("authorised"), QStringLiteral("0771 234"));
        const QList<StoreRow> rows = rowsOf(&UtilDB::getAuthoriseds, QStringLiteral("7"));
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.first().value("phone").toString(), QStringLiteral("0771234"));

        // A fresh view model reads the list from the store, so the delete works from the stored
        // "0771234" and not from anything left over from typing.
        AuthorisedIncomingCallsViewModel vm;
        vm.start();
        vm.selectEntry(0);
        vm.setCommand(AuthorisedIncomingCallsViewModel::Delete);
        vm.send();
        QVERIFY(rowsOf(&UtilDB::getAuthoriseds, QStringLiteral("7")).isEmpty());
    }

    // A code stored as typed before codes were checked can still be deleted.
    void oldStoredCodeCanBeDeleted()
    {
        // Written straight to the store, because the Add command would refuse "12ab" as not being
        // digits only.
        UtilDB().insertPinCode("7", "12ab", "pulse", "", "");
        ChangePinsViewModel vm;
        vm.start();
        vm.selectCode(0);
        vm.setCommand(ChangePinsViewModel::Delete);
        HandOffs handed;
        vm.send();
        // The delete text must carry the code exactly as stored, since that is how the entry is
        // named.
        QCOMPARE(handed.bodies(), QStringList({"S1 delete PIN 12ab"}));
        QVERIFY(rowsOf(&UtilDB::getPinCodes, QStringLiteral("7")).isEmpty());
    }
};

QTEST_MAIN(TestTypedNumbers)
#include "tst_typednumbers.moc"
