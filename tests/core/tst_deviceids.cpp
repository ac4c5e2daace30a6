/*
 * Runs the same scenario through eight view models to show that rows stored for a device id above
 * 32 bits stay apart from those of the small id it would shrink to. screens() describes each view
 * model as a set of functions that add, show, remove and count, and the data-driven test walks
 * through that table. The functions that work on a screen take no device: they act on the one held
 * by the Variables singleton, so select() must be called before them. Only the row count gets its
 * id as an argument.
 */
#include "TestSupport.h"
#include "store/UtilDB.h"
#include "views/AuthorisedIncomingCallsViewModel.h"
#include "views/AuxTriggeredAlertsViewModel.h"
#include "views/ChangePinsViewModel.h"
#include "views/PaygBalanceAlertsViewModel.h"
#include "views/RecurringAlertsViewModel.h"
#include "views/RenameRelaysViewModel.h"
#include "views/TimeProfilesViewModel.h"
#include "views/TradeButtonViewModel.h"

#include <functional>

// Device ids past 32 bits (seeded or imported stores) must not fold onto a
// small id: 2^32 + 5 cut to 32 bits is 5.
namespace {

// 4294967301 in decimal. The 64-bit literal matters, since shifting a 32-bit 1 by 32 places is
// undefined.
const qint64 kWide = (Q_INT64_C(1) << 32) + 5;
const qint64 kSmall = 5;

// One screen: write a row marked by `mark`, read back what it shows, delete
// it, and count the rows stored for a device.
struct Screen
{
    // The mark ends up in the value that `shown` reads back, so two devices written with different
    // marks can be told apart on the screen.
    std::function<void(int mark)> add;
    std::function<QString()> shown;
    std::function<void()> remove; // empty when the screen deletes nothing
    std::function<int(const QString &id)> stored;
};

// Fills what the three alert screens have in common. Only the number varies with the mark, so it
// is the field their `shown` functions return; the dates and the message are fixed.
void fillAlert(AlertForm *form, const QString &number)
{
    form->setFirstNumber(number);
    form->setMessage(QStringLiteral("m"));
    form->setDateStart(QDateTime(QDate(2025, 3, 4), QTime(13, 30)));
    form->setTimeStart(QDateTime(QDate(2025, 2, 1), QTime(9, 5)));
}

QString number(int mark)
{
    // Mark 2 gives 072 and mark 3 gives 073.
    return QStringLiteral("07%1").arg(mark);
}

// Each function calls opened() for itself instead of sharing a view model between steps, so a
// value has to pass through the store to get from `add` to `shown`. A new screen needs just one
// more entry here, as the test takes its rows from the map's keys.
QMap<QString, Screen> screens()
{
    QMap<QString, Screen> s;
    s["authorised"] = {
        [](int mark) {
            auto vm = opened<AuthorisedIncomingCallsViewModel>();
            vm->setCommand(AuthorisedIncomingCallsViewModel::AuthoriseOnly);
            vm->setNumber(number(mark));
            vm->send();
        },
        [] {
            auto vm = opened<AuthorisedIncomingCallsViewModel>();
            return vm->authoriseds()->index(0).data(AuthorisedListModel::PhoneRole).toString();
        },
        [] {
            auto vm = opened<AuthorisedIncomingCallsViewModel>();
            // The test adds a single entry per device, so the first one listed is the one to
            // delete.
            vm->selectEntry(0);
            vm->setCommand(AuthorisedIncomingCallsViewModel::Delete);
            vm->send();
        },
        [](const QString &id) { return int(rowsOf(&UtilDB::getAuthoriseds, id).size()); }};
    s["pins"] = {
        [](int mark) {
            auto vm = opened<ChangePinsViewModel>();
            vm->addNew();
            // Adding 1000 makes a four-digit code: mark 2 becomes 1002.
            vm->setCode(QString::number(1000 + mark));
            vm->send();
        },
        [] {
            auto vm = opened<ChangePinsViewModel>();
            return vm->pinCodes()->index(0).data(PinCodeListModel::PinCodeRole).toString();
        },
        [] {
            auto vm = opened<ChangePinsViewModel>();
            vm->selectCode(0);
            vm->setCommand(ChangePinsViewModel::Delete);
            vm->send();
        },
        [](const QString &id) { return int(rowsOf(&UtilDB::getPinCodes, id).size()); }};
    s["trade button"] = {
        [](int mark) {
            auto vm = opened<TradeButtonViewModel>();
            // The remainder keeps the setting between 0 and 4. The test's marks 2 and 3 stay as
            // they are and so remain different.
            vm->relays()->setRelay(2, mark % 5);
            vm->send();
        },
        [] { return QString::number(opened<TradeButtonViewModel>()->relays()->relay(2)); },
        [] {
            auto vm = opened<TradeButtonViewModel>();
            // Sending with the command unset is how this screen deletes; the alert screens below
            // do the same through setSetSelected(false).
            vm->setCommandSet(false);
            vm->send();
        },
        [](const QString &id) { return int(rowsOf(&UtilDB::getTradeButton, id).size()); }};
    s["time profiles"] = {
        [](int mark) {
            auto vm = opened<TimeProfilesViewModel>();
            vm->pickProfile(1);
            vm->setDay(mark % 7, true);
            vm->send();
        },
        [] {
            auto vm = opened<TimeProfilesViewModel>();
            vm->pickProfile(1);
            const QVariantList days = vm->days();
            // The index of the first day switched on identifies the mark: 2 for mark 2, 3 for mark
            // 3, and -1 if no day is on.
            return QString::number(days.indexOf(QVariant(true)));
        },
        [] {
            auto vm = opened<TimeProfilesViewModel>();
            vm->pickProfile(1);
            vm->remove();
        },
        [](const QString &id) { return int(rowsOf(&UtilDB::getProfiles, id).size()); }};
    s["relay names"] = {
        [](int mark) {
            // The registry writes the default names when it adds a device.
            const QString id = QString::number(Variables::getInstance()->device_id());
            // This test only selects ids and never adds a device through the registry, so the
            // three relay rows are inserted directly before the screen renames them.
            for (int k = 1; k <= 3; ++k)
                UtilDB().insertRelay(id, QString::number(k), QStringLiteral("Relay %1").arg(k));
            auto vm = opened<RenameRelaysViewModel>();
            for (int k = 1; k <= 3; ++k)
                vm->setRelay(k, QStringLiteral("Gate %1.%2").arg(mark).arg(k));
            vm->save();
        },
        [] { return opened<RenameRelaysViewModel>()->relay1(); },
        {},
        [](const QString &id) { return int(rowsOf(&UtilDB::getRelays, id).size()); }};
    s["aux alerts"] = {
        [](int mark) {
            auto vm = opened<AuxTriggeredAlertsViewModel>();
            vm->pickInput(0);
            fillAlert(vm->form(), number(mark));
            vm->send();
        },
        [] {
            auto vm = opened<AuxTriggeredAlertsViewModel>();
            // The input is picked again in each new view model, and it must be the one `add` used,
            // or the form would show another alert.
            vm->pickInput(0);
            return vm->form()->firstNumber();
        },
        [] {
            auto vm = opened<AuxTriggeredAlertsViewModel>();
            vm->pickInput(0);
            vm->form()->setSetSelected(false);
            vm->send();
        },
        [](const QString &id) { return int(rowsOf(&UtilDB::getAuxInputAlerts, id).size()); }};
    s["recurring alerts"] = {
        [](int mark) {
            auto vm = opened<RecurringAlertsViewModel>();
            fillAlert(vm->form(), number(mark));
            vm->send();
        },
        [] { return opened<RecurringAlertsViewModel>()->form()->firstNumber(); },
        [] {
            auto vm = opened<RecurringAlertsViewModel>();
            vm->form()->setSetSelected(false);
            vm->send();
        },
        [](const QString &id) { return int(rowsOf(&UtilDB::getRecurringAlerts, id).size()); }};
    s["payg alerts"] = {
        [](int mark) {
            auto vm = opened<PaygBalanceAlertsViewModel>();
            fillAlert(vm->form(), number(mark));
            vm->send();
        },
        [] { return opened<PaygBalanceAlertsViewModel>()->form()->firstNumber(); },
        [] {
            auto vm = opened<PaygBalanceAlertsViewModel>();
            vm->form()->setSetSelected(false);
            vm->send();
        },
        [](const QString &id) { return int(rowsOf(&UtilDB::getPaygBalanceAlerts, id).size()); }};
    return s;
}

void select(qint64 id)
{
    // Sets process-wide state that stays in force until the next call, so the test switches
    // devices before each group of steps.
    Variables::getInstance()->setDevice_id(id);
}

} // namespace

class TestDeviceIds : public QObject
{
    Q_OBJECT
    TempStore store;

private slots:
    void init()
    {
        store.clear(0, "820001", "07000111222");
    }

    void variablesKeepTheWholeId()
    {
        select(kWide);
        QCOMPARE(Variables::getInstance()->device_id(), kWide);
        // Reading through the property goes by way of Qt's meta-object system and a QVariant, a
        // separate path on which the type could be narrower than the getter's.
        QCOMPARE(Variables::getInstance()->property("device_id").toLongLong(), kWide);
    }

    void eachScreenReadsAndDeletesOnlyItsDevice_data()
    {
        QTest::addColumn<QString>("screen");
        for (const QString &name : screens().keys())
            QTest::newRow(qPrintable(name)) << name;
    }

    void eachScreenReadsAndDeletesOnlyItsDevice()
    {
        QFETCH(QString, screen);
        const Screen s = screens().value(screen);
        const QString wide = QString::number(kWide), small = QString::number(kSmall);

        // The small id is written first. If the wide one were folded onto it, the second write
        // would land on the same device and the counts or the shown values below would give it
        // away.
        select(kSmall);
        s.add(2);
        select(kWide);
        s.add(3);
        QVERIFY(s.stored(small) > 0);
        QVERIFY(s.stored(wide) > 0);

        const QString wideShown = s.shown();
        select(kSmall);
        const QString smallShown = s.shown();
        // Marks 2 and 3 must show different values. Equal ones would mean that both ids read the
        // same row, or that the screen shows nothing for either.
        QVERIFY2(wideShown != smallShown, qPrintable(wideShown));

        // The relay names screen has no delete, so its check ends with the reading.
        if (!s.remove)
            return;
        // Counted beforehand instead of assuming 1, since a screen may store several rows for one
        // device.
        const int smallRows = s.stored(small);
        select(kWide);
        s.remove();
        QCOMPARE(s.stored(wide), 0);
        QCOMPARE(s.stored(small), smallRows);
        // After the wide id's rows are gone, the small id must keep its content as well as its row
        // count.
        select(kSmall);
        QCOMPARE(s.shown(), smallShown);
    }
};

QTEST_MAIN(TestDeviceIds)
#include "tst_deviceids.moc"
