/*
 * Drives NumberPicking through a fake address book, first with two lambdas standing in for a form
 * and then inside the real screens that embed it. A test sets what the fake will answer, calls
 * pick() with a target number and then plays the access or contact report by hand, so the state
 * between two stages can be checked. Results are read from the form, from spies on the callout
 * signals and from the fake's counters. The fake is not passed to the flow, so constructing it has
 * to be enough for pick() to find it, and it is created before pick() is called.
 */
#include "FakeAddressBook.h"
#include "TestSupport.h"
#include "contacts/NumberPicking.h"
#include "views/AlertForm.h"
#include "views/AuthorisedIncomingCallsViewModel.h"
#include "views/AuxTriggeredAlertsViewModel.h"
#include "views/ChangeTelephoneViewModel.h"
#include "views/PaygBalanceAlertsViewModel.h"
#include "views/RecurringAlertsViewModel.h"

#include <QSignalSpy>
#include <QtTest>
#include <functional>
#include <memory>

using Status = AddressBook::Status;
// QTest handles table cells through the metatype system, so a Status column needs this declaration
// before addColumn() and QFETCH can use it.
Q_DECLARE_METATYPE(AddressBook::Status)

namespace {

const QString PICKER_MESSAGE = QString::fromUtf8(NumberPicking::PICKER_MESSAGE);

// A screen's form as the flow fills it: number and name per target, plus the
// warning callout's messages.
struct Form
{
    // Keyed by picker target, 1 to 4. A target that was not written has no key, and value() then
    // gives an empty string.
    QMap<int, QString> numbers;
    QMap<int, QString> names;
    QStringList adverts;
    // Counts calls and not fields: a number and a name delivered together make one fill, so 1
    // shows that they came as a pair.
    int fills = 0;
};

// The flow on a form, with spies on what it asks the face for.
struct Harness
{
    // Members are built in this order and destroyed in reverse. The book and the form therefore
    // exist before the flow whose callbacks write to the form, and they outlive it.
    FakeAddressBook book;
    Form form;
    // The first callback gets pointers so that null can mean "leave this field alone", while a
    // pointer to an empty string would overwrite the field. The second receives the warning texts.
    NumberPicking picking{[this](int option, const QString *number, const QString *name) {
                              ++form.fills;
                              if (number)
                                  form.numbers[option] = *number;
                              if (name)
                                  form.names[option] = *name;
                          },
                          [this](const QString &text) { form.adverts << text; }};
    // The spies connect in their constructors, so they have to be declared after picking.
    QSignalSpy phones{&picking, &NumberPicking::calloutPhones};
    QSignalSpy phonesClose{&picking, &NumberPicking::calloutPhonesClose};
    QSignalSpy denied{&picking, &NumberPicking::calloutContactAccessDenied};

    Harness()
    {
        // Target 1 starts with content, so a test can tell a field that was left alone from one
        // that was wrongly cleared.
        form.numbers[1] = QStringLiteral("typed");
        form.names[1] = QStringLiteral("typed");
    }
};

// The result is null when the property is missing or holds no QObject. The object passed in must
// not be null itself.
QObject *child(QObject *object, const char *property)
{
    return object->property(property).value<QObject *>();
}

// A screen that picks, opened, with the fields of one picker target.
struct PickingScreen
{
    // The only owner in this struct. The raw pointers below are reached through the view model and
    // are used only while it lives.
    std::unique_ptr<ViewModelBase> vm;
    NumberPicking *picking = nullptr;
    int option = 1;
    QObject *fields = nullptr;
    // The fields are reached by property name, so one test body can serve screens that name them
    // differently, such as "thirdNumber" or "balanceNumber".
    const char *numberField = "number";
    const char *nameField = "name";

    QString number() const { return fields->property(numberField).toString(); }
    QString name() const { return fields->property(nameField).toString(); }
};

using ScreenFn = std::function<PickingScreen()>;

// Opens an alert screen and collects what a pick needs. The flow hangs on the form and not on the
// view model, so it takes two property steps to reach it.
template <typename VM>
PickingScreen alertScreen(int option, const char *number, const char *name)
{
    PickingScreen s{opened<VM>()};
    QObject *form = child(s.vm.get(), "form");
    s.picking = qobject_cast<NumberPicking *>(child(form, "picking"));
    s.option = option;
    // Targets 1 to 3 are recipients held by the form. Target 4 is the balance number, whose
    // properties belong to the view model.
    s.fields = option == 4 ? s.vm.get() : form;
    s.numberField = number;
    s.nameField = name;
    return s;
}

} // namespace

// The macro specialises a Qt template and has to stand outside any namespace, so it comes after
// the closing brace.
Q_DECLARE_METATYPE(ScreenFn)

class TestNumberPicking : public QObject
{
    Q_OBJECT
    TempStore store;

private slots:
    // Runs once for the whole class, not before each test, so the screens opened further down
    // share this one store.
    void initTestCase() { store.clear(1, QStringLiteral("820001"), QStringLiteral("07700900000")); }

    void accessHeld_data()
    {
        QTest::addColumn<bool>("supported");
        QTest::addColumn<bool>("canShow");
        QTest::addColumn<int>("shown");
        QTest::addColumn<QStringList>("adverts");

        QTest::newRow("picker shown") << true << true << 1 << QStringList();
        QTest::newRow("picker cannot be shown") << true << false << 0 << QStringList{PICKER_MESSAGE};
        // canShow stays true here, so the missing picker can only be due to supported being false.
        QTest::newRow("not supported: nothing") << false << true << 0 << QStringList();
    }

    // Sets neither access nor status and so relies on the fake granting access by default. That is
    // why no request and no denial may be counted.
    void accessHeld()
    {
        QFETCH(bool, supported);
        QFETCH(bool, canShow);
        QFETCH(int, shown);
        QFETCH(QStringList, adverts);
        Harness h;
        h.book.supported = supported;
        h.book.canShow = canShow;
        h.picking.pick(1);
        QCOMPARE(h.book.pickerShown, shown);
        QCOMPARE(h.form.adverts, adverts);
        QCOMPARE(h.book.accessRequests, 0);
        QCOMPARE(h.denied.count(), 0);
        // A picker that could not be shown leaves no listener behind.
        h.book.reportContact(QStringLiteral("Late"), QString(), {QStringLiteral("1")});
        // The expected number of fills equals the number of pickers shown: a shown picker takes
        // the report and fills once, otherwise the report finds no listener and the count stays 0.
        QCOMPARE(h.form.fills, shown);
    }

    void withoutAccess_data()
    {
        QTest::addColumn<Status>("status");
        QTest::addColumn<int>("requests");
        QTest::addColumn<int>("denied");

        QTest::newRow("not determined: asks") << Status::NotDetermined << 1 << 0;
        QTest::newRow("should explain: asks at once") << Status::ShouldExplain << 1 << 0;
        QTest::newRow("denied") << Status::Denied << 0 << 1;
        QTest::newRow("restricted") << Status::Restricted << 0 << 1;
        QTest::newRow("cannot tell") << Status::Unknown << 0 << 1;
        // The contradictory case: the status says authorised while access is false. The flow
        // neither asks again nor opens the denied callout.
        QTest::newRow("authorised without access: nothing") << Status::Authorised << 0 << 0;
    }

    // Checks the state right after pick(), before any report. Even where access is requested, the
    // picker stays closed and the form untouched until an answer comes.
    void withoutAccess()
    {
        QFETCH(Status, status);
        QFETCH(int, requests);
        QFETCH(int, denied);
        Harness h;
        h.book.access = false;
        h.book.status = status;
        h.picking.pick(1);
        QCOMPARE(h.book.accessRequests, requests);
        QCOMPARE(h.denied.count(), denied);
        QCOMPARE(h.book.pickerShown, 0);
        QVERIFY(h.form.adverts.isEmpty());
        QCOMPARE(h.form.fills, 0);
    }

    void accessReport_data()
    {
        QTest::addColumn<Status>("asked");
        QTest::addColumn<Status>("answer");
        QTest::addColumn<bool>("canShow");
        QTest::addColumn<int>("shown");
        QTest::addColumn<int>("denied");
        QTest::addColumn<QStringList>("adverts");

        QTest::newRow("consent opens the picker") << Status::NotDetermined << Status::Authorised << true << 1 << 0 << QStringList();
        QTest::newRow("consent after explain") << Status::ShouldExplain << Status::Authorised << true << 1 << 0 << QStringList();
        QTest::newRow("consent, picker cannot be shown") << Status::NotDetermined << Status::Authorised << false << 0 << 0 << QStringList{PICKER_MESSAGE};
        QTest::newRow("refusal") << Status::NotDetermined << Status::Denied << true << 0 << 1 << QStringList();
        // The same status means different things at different stages: before the request
        // ShouldExplain leads to asking, but as the answer to a request it counts as a refusal.
        QTest::newRow("should explain again") << Status::NotDetermined << Status::ShouldExplain << true << 0 << 1 << QStringList();
    }

    void accessReport()
    {
        QFETCH(Status, asked);
        QFETCH(Status, answer);
        QFETCH(bool, canShow);
        QFETCH(int, shown);
        QFETCH(int, denied);
        QFETCH(QStringList, adverts);
        Harness h;
        h.book.access = false;
        h.book.status = asked;
        h.book.canShow = canShow;
        h.picking.pick(1);
        // Asking for access must not open the picker by itself; it waits for the answer, even in
        // the rows where that will be consent.
        QCOMPARE(h.book.pickerShown, 0);
        h.book.reportAccess(answer);
        QCOMPARE(h.book.pickerShown, shown);
        QCOMPARE(h.denied.count(), denied);
        QCOMPARE(h.form.adverts, adverts);

        // The access listener is gone: a second report does nothing.
        h.book.reportAccess(answer);
        QCOMPARE(h.book.pickerShown, shown);
        QCOMPARE(h.denied.count(), denied);

        // After consent the contact report reaches the form.
        h.book.reportContact(QStringLiteral("Anne"), QStringLiteral("Smith"), {QStringLiteral("07700 900123")});
        // Consent with a picker shown gives "07700 900123" without its space. After a refusal, or
        // when the picker could not be shown, the same report changes nothing.
        QCOMPARE(h.form.numbers.value(1), shown ? QStringLiteral("07700900123") : QStringLiteral("typed"));
    }

    void oneNumberFillsTheTarget_data()
    {
        QTest::addColumn<int>("option");
        for (int option = 1; option <= 4; ++option)
            QTest::addRow("numberOption %d", option) << option;
    }

    void oneNumberFillsTheTarget()
    {
        QFETCH(int, option);
        Harness h;
        QSignalSpy optionChanged(&h.picking, &NumberPicking::numberOptionChanged);
        h.picking.pick(option);
        QCOMPARE(h.picking.numberOption(), option);
        // The option starts at 1, so picking for target 1 changes nothing and emits no signal,
        // while targets 2 to 4 emit one each.
        QCOMPARE(optionChanged.count(), option == 1 ? 0 : 1);
        h.book.reportContact(QStringLiteral("Anne"), QStringLiteral("Smith"), {QStringLiteral("+44 (0) 7700-900.123")});
        // Spaces, hyphens and dots go, the leading plus stays, and the bracketed zero after the
        // country code is dropped: "+44 (0) 7700-900.123" becomes "+447700900123".
        QCOMPARE(h.form.numbers.value(option), QStringLiteral("+447700900123"));
        QCOMPARE(h.form.names.value(option), QStringLiteral("Anne Smith"));
        QCOMPARE(h.form.fills, 1);
        // A single number needs no choice, so the list callout stays shut.
        QCOMPARE(h.phones.count(), 0);
        // For targets 2 to 4 the prefilled target 1 must survive, which shows that the option is
        // honoured.
        if (option != 1) {
            QCOMPARE(h.form.numbers.value(1), QStringLiteral("typed"));
            QCOMPARE(h.form.names.value(1), QStringLiteral("typed"));
        }
    }

    // With several numbers the report only opens the list, and the fill waits for select().
    void threeNumbersAreOffered()
    {
        Harness h;
        h.form.numbers[4] = QStringLiteral("typed");
        h.picking.pick(4);
        const QStringList numbers{QStringLiteral("+44 (0) 7700-900.123"), QStringLiteral("(01632) 960 001"),
                                  QStringLiteral("020-7946-0002")};
        h.book.reportContact(QStringLiteral("Anne"), QStringLiteral("Smith"), numbers);
        QCOMPARE(h.form.fills, 0); // the name comes with the number
        QCOMPARE(h.form.numbers.value(4), QStringLiteral("typed"));
        QCOMPARE(h.phones.count(), 1);
        // The list offers the numbers exactly as reported. They are cleaned when one is chosen.
        QCOMPARE(h.picking.arrayPhones(), numbers);

        // Valid rows are 0 to 2. An index outside them is ignored without closing the list, so a
        // proper choice can still follow.
        h.picking.select(-1); // nothing chosen
        h.picking.select(3);  // no such row
        QCOMPARE(h.form.numbers.value(4), QStringLiteral("typed"));
        QCOMPARE(h.phonesClose.count(), 0);

        // Row 1 is "(01632) 960 001". Its brackets and spaces go but its digits all stay, giving
        // "01632960001", and the name held back since the report arrives with it.
        h.picking.select(1);
        QCOMPARE(h.form.numbers.value(4), QStringLiteral("01632960001"));
        QCOMPARE(h.form.names.value(4), QStringLiteral("Anne Smith"));
        QCOMPARE(h.phonesClose.count(), 1);
    }

    void nothingChanges_data()
    {
        QTest::addColumn<QList<Contact>>("contacts");

        // An empty contact list is how a cancelled picker is reported.
        QTest::newRow("cancelled") << QList<Contact>();
        // A contact with no number does not even fill the name, and no warning is given.
        QTest::newRow("contact without numbers") << QList<Contact>{Contact{QStringLiteral("Anne"), QStringLiteral("Smith"), {}}};
    }

    void nothingChanges()
    {
        QFETCH(QList<Contact>, contacts);
        Harness h;
        h.picking.pick(1);
        h.book.reportContacts(contacts);
        QCOMPARE(h.form.fills, 0);
        QCOMPARE(h.form.numbers.value(1), QStringLiteral("typed"));
        QCOMPARE(h.phones.count(), 0);
        QVERIFY(h.form.adverts.isEmpty());
    }

    // Of several reported contacts the first alone is used, for the name as well as the number.
    void firstReportedContactCounts()
    {
        Harness h;
        h.picking.pick(1);
        h.book.reportContacts({Contact{QStringLiteral("First"), QString(), {QStringLiteral("1")}},
                               Contact{QStringLiteral("Second"), QString(), {QStringLiteral("2")}}});
        QCOMPARE(h.form.names.value(1), QStringLiteral("First"));
        QCOMPARE(h.form.numbers.value(1), QStringLiteral("1"));
    }

    void listenerGoesWithItsReport()
    {
        Harness h;
        h.picking.pick(1);
        h.picking.pick(1); // a second press before the report listens once
        // Both presses open the picker, yet the single report below may fill once only. Two
        // listeners would make the count 2.
        QCOMPARE(h.book.pickerShown, 2);
        h.book.reportContact(QStringLiteral("Anne"), QString(), {QStringLiteral("1")});
        QCOMPARE(h.form.fills, 1);
        // No pick came before this report, so it must find no listener and "Anne" stays.
        h.book.reportContact(QStringLiteral("Other"), QString(), {QStringLiteral("2")});
        QCOMPARE(h.form.fills, 1);
        QCOMPARE(h.form.names.value(1), QStringLiteral("Anne"));
    }

    // What cannot be dialled is not glued into the field, nor is the name
    // put beside the old number: the user is told.
    void refusedNumberKeepsTheField_data()
    {
        QTest::addColumn<QStringList>("numbers");
        QTest::newRow("one number") << QStringList{"0800 FLOWERS"};
        // The first number is acceptable and the second is not, so the refusal here depends on the
        // row chosen.
        QTest::newRow("chosen of two") << QStringList{"01632 960001", "*31#07700900123"};
    }
    void refusedNumberKeepsTheField()
    {
        QFETCH(QStringList, numbers);
        Harness h;
        h.picking.pick(1);
        h.book.reportContact(QStringLiteral("Anne"), QString(), numbers);
        // One number is judged as soon as the report arrives, but with two the judgement waits for
        // the choice.
        if (numbers.size() > 1)
            h.picking.select(1);
        QCOMPARE(h.form.fills, 0);
        QCOMPARE(h.form.numbers.value(1), QStringLiteral("typed"));
        QCOMPARE(h.form.names.value(1), QStringLiteral("typed"));
        QCOMPARE(h.form.adverts.size(), 1);
        // The warning ends with the refused number as it was reported. In both rows that is the
        // last entry, so last() fits either case.
        QVERIFY2(h.form.adverts.first().endsWith(numbers.last()), qPrintable(h.form.adverts.first()));
    }

    // On every screen that picks: a pick ends with both fields filled, or with
    // both as they were.
    void screensFillBothFieldsOrNeither_data()
    {
        QTest::addColumn<ScreenFn>("screen");
        QTest::addColumn<QStringList>("numbers");
        QTest::addColumn<int>("chosen"); // row of calloutPhones, -1: closed without a choice
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("name");

        // Holds functions and not opened screens, so each row opens a fresh screen while its test
        // runs, after the fake address book has been created. Six screens with five cases each
        // give 30 rows.
        const QList<QPair<const char *, ScreenFn>> screens{
            {"authorised calls",
             [] {
                 PickingScreen s{opened<AuthorisedIncomingCallsViewModel>()};
                 s.picking = qobject_cast<NumberPicking *>(child(s.vm.get(), "picking"));
                 s.fields = s.vm.get();
                 return s;
             }},
            {"call buttons, slot 2",
             [] {
                 PickingScreen s{opened<ChangeTelephoneViewModel>()};
                 s.picking = qobject_cast<NumberPicking *>(child(s.vm.get(), "picking"));
                 s.option = 2;
                 // Picking is done by the view model, but the fields live on the slot object,
                 // under the default names "number" and "name".
                 s.fields = child(s.vm.get(), "slot2");
                 return s;
             }},
            {"aux alerts, recipient 3",
             [] { return alertScreen<AuxTriggeredAlertsViewModel>(3, "thirdNumber", "thirdName"); }},
            {"recurring alerts, recipient 1",
             [] { return alertScreen<RecurringAlertsViewModel>(1, "firstNumber", "firstName"); }},
            {"PAYG alerts, recipient 2",
             [] { return alertScreen<PaygBalanceAlertsViewModel>(2, "secondNumber", "secondName"); }},
            {"PAYG alerts, balance number",
             [] { return alertScreen<PaygBalanceAlertsViewModel>(4, "balanceNumber", "balanceName"); }},
        };
        // The test body writes these same two values into the fields before picking. Change them
        // in both places, or the rows that expect no change will fail.
        const QString oldNumber = QStringLiteral("01632960999");
        const QString oldName = QStringLiteral("Old Name");
        for (const auto &[label, screen] : screens) {
            QTest::addRow("%s: one refused number", label)
                << screen << QStringList{"0800 FLOWERS"} << -1 << oldNumber << oldName;
            QTest::addRow("%s: refused one of two", label)
                << screen << QStringList{"01632 960001", "*31#07700900123"} << 1 << oldNumber << oldName;
            QTest::addRow("%s: two, none chosen", label)
                << screen << QStringList{"01632 960001", "07700 900123"} << -1 << oldNumber << oldName;
            QTest::addRow("%s: one accepted", label)
                << screen << QStringList{"+44 7700 900123"} << -1 << "+447700900123" << "Ann Lee";
            // A number that would be refused does no harm while it is merely offered; only the
            // chosen one is judged.
            QTest::addRow("%s: accepted one of two", label)
                << screen << QStringList{"0800 FLOWERS", "07700 900123"} << 1 << "07700900123" << "Ann Lee";
        }
    }

    void screensFillBothFieldsOrNeither()
    {
        QFETCH(ScreenFn, screen);
        QFETCH(QStringList, numbers);
        QFETCH(int, chosen);
        QFETCH(QString, number);
        QFETCH(QString, name);
        // Created before the screen and so destroyed after it, which keeps the address book
        // available for as long as the flow can use it.
        FakeAddressBook book;
        PickingScreen s = screen();
        QVERIFY(s.picking && s.fields);
        // setProperty() returns true only for a declared property. For a misspelt name it would
        // create a dynamic one and return false, so the check also guards the names in the table.
        QVERIFY(s.fields->setProperty(s.numberField, QStringLiteral("01632960999")));
        QVERIFY(s.fields->setProperty(s.nameField, QStringLiteral("Old Name")));
        s.picking->pick(s.option);
        // Confirms that this screen's flow reached the fake, without which the rows expecting no
        // change would pass for the wrong reason.
        QCOMPARE(book.pickerShown, 1);
        book.reportContact(QStringLiteral("Ann"), QStringLiteral("Lee"), numbers);
        if (chosen >= 0)
            s.picking->select(chosen);
        QCOMPARE(s.number(), number);
        QCOMPARE(s.name(), name);
    }

    void contactName_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("name");

        QTest::newRow("both") << "Anne" << "Smith" << "Anne Smith";
        QTest::newRow("first only") << "Anne" << "" << "Anne";
        QTest::newRow("last only") << "" << "Smith" << "Smith";
        QTest::newRow("neither") << "" << "" << "";
        // Each part is trimmed before joining, and a part made of spaces counts as missing: " Anne
        // " with "  " gives "Anne" with no trailing space.
        QTest::newRow("stray spaces") << " Anne " << "  " << "Anne";
    }

    void contactName()
    {
        QFETCH(QString, first);
        QFETCH(QString, last);
        QFETCH(QString, name);
        QCOMPARE(NumberPicking::contactName(first, last), name);
    }
};

// Runs under QCoreApplication, so no display is needed. The moc include below belongs here because
// the Q_OBJECT class is declared in a source file and not in a header.
QTEST_GUILESS_MAIN(TestNumberPicking)
#include "tst_numberpicking.moc"
