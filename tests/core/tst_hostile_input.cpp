/*
 * Drives the view models' text fields with awkward strings and compares the warning, the hand-off,
 * the outbox line and the stored row with what is expected, while the other rows must stay as they
 * were. fields() holds each field as data: where its value lands, an act that operates the screen
 * and an expect that predicts the result. everyTextField() crosses that list with corpus(), on a
 * store that init() seeds afresh. The snapshots must enclose act, and rows it writes by design
 * must be named as exceptions. Button names have their own tests, because saving changes them.
 */
#include "TestSupport.h"
#include "views/TypedNumber.h"
#include "../faults/StoreLook.h"
#include "sms/SmsAne.h"
#include "commands/SmsEncoding.h"
#include "store/StoreTables.h"
#include "store/UtilDB.h"
#include "views/AuthorisedIncomingCallsViewModel.h"
#include "views/AuxTriggeredAlertsViewModel.h"
#include "views/ChangePinsViewModel.h"
#include "views/ChangeTelephoneViewModel.h"
#include "views/CallButtonNames.h"
#include "views/MainViewModel.h"
#include "views/PaygBalanceAlertsViewModel.h"
#include "views/RecurringAlertsViewModel.h"
#include "views/RenameRelaysViewModel.h"
#include "views/SettingsViewModel.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QRegularExpression>
#include <QSignalSpy>
#include <cmath>

// Every text field of every screen, fed texts that break naive code: each is
// stored and read back byte for byte, composed into the command unchanged,
// and touches no other row. Fields the screen reads as numbers refuse what
// is no number, with their message, and then send and store nothing.

namespace {

// The serial and phone are those of the seeded device 7, and init() puts the same values into
// Variables. Change them together, or the expected commands no longer match.
const QString kSerial = QStringLiteral("S1");
const QString kPhone = QStringLiteral("+447700900001");
// Device 8 has a seeded authorised row with this same number, so a statement that forgets the
// device id would alter the neighbour and fail the snapshot.
const QString kCaller = QStringLiteral("+447700900123");
const QString kFirst = QStringLiteral("+447700900111");
const QString kSecond = QStringLiteral("+447700900222");

struct Sample
{
    const char *name;
    QString text;
};

QString withNul()
{
    // The text is 12 units long with the zero at index 6; code that treats it as a C string would
    // keep just "before".
    QString s = QStringLiteral("before");
    s += QChar(0);
    s += QStringLiteral("after");
    return s;
}

QList<Sample> corpus()
{
    return {
        {"apostrophe", QStringLiteral("O'Brien's gate")},
        {"double quote", QStringLiteral("The \"big\" gate")},
        {"backslash", QStringLiteral("back\\slash \\n \\0 \\")},
        {"percent", QStringLiteral("100% %1 %2 %s %n %%")},
        {"sql drop", QStringLiteral("'); DROP TABLE devices;--")},
        {"sql or", QStringLiteral("\" OR 1=1; DELETE FROM authorised; --")},
        {"json breaker", QStringLiteral("\"}\n{\"number\":\"0\",\"body\":\"x")},
        {"uri specials", QStringLiteral("#tag & +plus ?q=1 =")},
        {"emoji", QStringLiteral("Gate \U0001F6AA\U0001F511\U0001F44D\U0001F3FD")},
        {"astral cjk", QStringLiteral("\U0002070E\U00020731\U0001D11E")},
        {"right to left", QStringLiteral("\u05E9\u05E2\u05E8 \u0628\u0648\u0627\u0628\u0629")},
        {"bidi controls", QStringLiteral("\u202Eetag\u202C\u200F\u200E")},
        {"combining marks", QStringLiteral("Z\u0351\u0337a\u0308\u0301l\u0336e\u0301")},
        {"tab and newlines", QStringLiteral("line1\tcol\nline2\r\nline3")},
        {"nul inside", withNul()},
        {"control chars", QStringLiteral("\u0001\u0007\u001B[31mred")},
        {"zero width", QStringLiteral("a\u200Bb\uFEFFc")},
        {"2000 ascii", QStringLiteral("abcdefghij").repeated(200)},
        {"2000 wide", QStringLiteral("\u00E9").repeated(1000) + QStringLiteral("\U0001F6AA").repeated(500)},
        {"outer spaces", QStringLiteral("  spaced out  ")},
        {"only spaces", QStringLiteral("   ")},
        {"number spaced", QStringLiteral(" 15 ")},
        {"leading zeros", QStringLiteral("007")},
        {"exponent", QStringLiteral("1e3")},
        {"negative zero", QStringLiteral("-0")},
        {"decimal", QStringLiteral("5.0")},
    };
}

// What a field's screen should do with a text.
struct Expect
{
    QString refusal;            // non-empty: this warning, nothing sent or stored
    QStringList refusals;       // or one of these
    // An empty body also serves as the expectation that there is no hand-off at all, as with relay
    // names.
    QString body;               // the hand-off; empty when the screen sends nothing
    // Commands go to the current device by default; the cases that add a device replace this with
    // the new device's number.
    QString number = kPhone;    // its recipient
    // Exact compares type and bytes, Absent wants no matching row, and Numeric wants one row
    // holding a number equal to storedNumber.
    enum Store { Exact, Absent, Numeric } store = Exact;
    QString storedText;         // Exact: this text, byte for byte
    double storedNumber = 0;    // Numeric: this number
    bool refused() const { return !refusal.isEmpty() || !refusals.isEmpty(); }
};

// One text field of one screen. table, column and where locate the stored value; the same table
// and where also exempt that row from the snapshot, so a clause that is too wide would hide damage
// to neighbours.
struct Field
{
    QString name;
    // The row the field lands in: its table, WHERE clause and key values.
    QString table;
    QString column;
    QString where;
    // Gives the values for the question marks in where, computed from the typed text; their count
    // must match the placeholders.
    std::function<QVariantList(const QString &)> keys;
    // Other rows the action writes by design.
    QList<StoreLook::Except> alsoWritten;
    // Seeds what the case needs, drives the screen; returns its view model's
    // warnings (count, text).
    std::function<QPair<int, QString>(const QString &)> act;
    // Predicts the outcome from the text alone, without looking at the view model that act has
    // driven.
    std::function<Expect(const QString &)> expect;
    // The column has INTEGER affinity: SQLite keeps a numeric text as a number.
    bool integerColumn = false;
};

template <class VM>
QPair<int, QString> watch(VM &vm, const std::function<void()> &send)
{
    // The spy has to be connected before send() runs, or the warning would be missed. With several
    // warnings the count tells, while the text is that of msgText() after the last one.
    QSignalSpy adverts(&vm, &ViewModelBase::calloutMessageAdvert);
    send();
    return {int(adverts.size()), adverts.isEmpty() ? QString() : vm.msgText()};
}

QString dbPath()
{
    return UtilDB::filePath();
}

void sql(const QString &statement, const QVariantList &binds = {})
{
    // The statement runs on a connection lent by StoreLook for the length of this call. Binding
    // keeps quotes and other special characters in the values out of the SQL.
    StoreLook::withConnection(dbPath(), [&](QSqlDatabase &db) {
        QSqlQuery q(db);
        q.prepare(statement);
        for (const QVariant &b : binds)
            q.addBindValue(b);
        // A failed seed would make later checks meaningless, so the whole test program stops here
        // with the statement and the database error.
        if (!q.exec())
            qFatal("seed failed: %s: %s", qPrintable(statement), qPrintable(q.lastError().text()));
    });
}

// Device 7 is the current device; device 8 and some rows of device 7 are
// neighbours that no case may touch.
void seedNeighbours()
{
    { UtilDB schema; }
    // Most of these inserts name no columns, so the values depend on the order of the columns in
    // the table; a schema change has to be followed here. Device 7 gets rows next to those under
    // test, such as button 2, input 2 and relay 2 in settings, but none for button 1, input 1 or
    // relay 1 in those tables.
    const char *const statements[] = {
        "INSERT INTO devices VALUES (7, 'Home', 'S1', '+447700900001', 1)",
        "INSERT INTO devices VALUES (8, 'Neighbour ''quoted''', 'S8', '+447700900008', 1)",
        "INSERT INTO relays VALUES (7, 1, 'Gate'), (7, 2, 'Door'), (7, 3, 'Light')",
        "INSERT INTO relays VALUES (8, 1, 'N1'), (8, 2, 'N2'), (8, 3, 'N3')",
        "INSERT INTO sms_sent (device_id, date, phone, sms) VALUES (8, 'd', '+8', 'S8 x')",
        "INSERT INTO call_buttons VALUES (8, 1, 'a', '+81', 20, 1, 0, 0, 'b', '+82', 5, 0, 1, 0, "
        "'c', '+83', 6, 0, 0, 1)",
        "INSERT INTO call_buttons VALUES (7, 2, 'a', '+72', 20, 0, 0, 0, '', '', 20, 0, 0, 0, "
        "'', '', 20, 0, 0, 0)",
        "INSERT INTO button_names VALUES (8, 0, 77, 'Z')",
        "INSERT INTO pin_codes (device_id, pin_code, relay1, relay2, relay3) VALUES (8, '1234', 'pulse', '', 'toggle'), (7, '9999', 'latch', '', '')",
        "INSERT INTO authorised VALUES (8, '+447700900123', 'N', 2, 'pulse', '', '', 0, 1, 0, 0)",
        "INSERT INTO authorised VALUES (7, '+447700900999', 'Other', 3, 'pulse', '', '', 15, 0, 1, 0)",
        "INSERT INTO alerts VALUES (8, 1, 1, '+8', 'N', 'sms')",
        "INSERT INTO entrance (device_id, phone, name, name_entrance, mode, relay) "
        "VALUES (8, '+8', 'N', 'E', 1, 1)",
        "INSERT INTO profiles VALUES (8, 1, 1, 'Mon Mar 3 09:05:00 GMT+0000 2025', 0, '', 0, '', 0, '', "
        "1, 1, 1, 1, 1, 0, 0)",
        "INSERT INTO profiles VALUES (7, 2, 0, '', 0, '', 0, '', 0, '', 0, 0, 0, 0, 0, 1, 1)",
        "INSERT INTO tradeButton VALUES (8, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0)",
        "INSERT INTO auxInputAlerts VALUES (8, 1, 1, 0, 10, '+8', 'N', '', '', '', '', 'm', '')",
        "INSERT INTO auxInputAlerts VALUES (7, 2, 2, 1, 30, '+7', 'N7', '', '', '', '', 'm7', '2')",
        "INSERT INTO recurringAlerts VALUES (8, 'd', 't', 1, 0, '+8', 'N', '', '', '', '', 'm', '')",
        "INSERT INTO paygBalanceAlerts (device_id, startDate, startTime, months, days, phone1, name1, "
        "phone2, name2, phone3, name3, phoneBalance, command, nameBalance, dailyQuota) "
        "VALUES (8, 'd', 't', 0, 7, '+8', 'N', '', '', '', '', '150', 'BALANCE', 'EE', '')",
        "INSERT INTO settings VALUES (8, 1, 5), (7, 2, 7)",
    };
    // The inserts go through one transaction and appear together at the commit; a statement that
    // fails ends the program before that.
    StoreLook::withConnection(dbPath(), [&](QSqlDatabase &db) {
        db.transaction();
        QSqlQuery q(db);
        for (const char *s : statements) {
            if (!q.exec(QString::fromLatin1(s)))
                qFatal("seed failed: %s: %s", s, qPrintable(q.lastError().text()));
        }
        db.commit();
    });
}

QList<StoreRow> devicesOf(MainViewModel &vm)
{
    QList<StoreRow> rows;
    for (int i = 0; i < vm.devices()->count(); ++i)
        rows << vm.devices()->row(i);
    return rows;
}

// --- screens -------------------------------------------------------------

// The registry adds a device; the next command of the new device shows
// that its serial and phone number went through unchanged.
QPair<int, QString> addDevice(const QString &name, const QString &serial, const QString &phone)
{
    MainViewModel vm;
    vm.start();
    vm.addNewDevice();
    vm.setName(name);
    vm.setSerial(serial);
    vm.setPhone(phone);
    auto seen = watch(vm, [&] { vm.confirmForm(); });
    // A refused form returns before the PIN command, so the case can still demand that nothing was
    // handed off.
    if (seen.first > 0)
        return seen;
    // The PIN screen is created after the form is confirmed, so that it starts with the new device
    // as the current one. The warnings returned are those of the form, not of this second screen.
    ChangePinsViewModel pins;
    pins.start();
    pins.setCommand(ChangePinsViewModel::Add);
    pins.setCode(QStringLiteral("1234"));
    pins.send();
    return seen;
}

QPair<int, QString> modifyDeviceName(const QString &name)
{
    MainViewModel vm;
    vm.start();
    // The rows are copied first, and device 7 is looked up by its id, so the case does not depend
    // on where the list places it.
    const QList<StoreRow> rows = devicesOf(vm);
    for (int i = 0; i < rows.size(); ++i) {
        if (rows[i].value(QStringLiteral("device_id")).toInt() == 7)
            vm.selectDevice(i);
    }
    vm.modifyDevice();
    vm.setName(name);
    return watch(vm, [&] { vm.confirmForm(); });
}

using AVM = AuthorisedIncomingCallsViewModel;

// Shared by the reject, answer and delete cases. Arguments a command does not need are passed as
// empty strings, but they are still set on the view model, as the screen's empty fields would be.
QPair<int, QString> authorised(int command, const QString &number, const QString &name,
                               const QString &delay)
{
    AVM vm;
    vm.start();
    vm.setCommand(command);
    vm.setNumber(number);
    vm.setName(name);
    vm.setDelay(delay);
    return watch(vm, [&] { vm.send(); });
}

QPair<int, QString> pins(int command, const QString &code, const QString &newCode)
{
    ChangePinsViewModel vm;
    vm.start();
    // The command is chosen before the codes are typed, in the order a user would work through the
    // screen.
    vm.setCommand(command);
    vm.setCode(code);
    vm.setNewCode(newCode);
    return watch(vm, [&] { vm.send(); });
}

// One number of a dialling sequence; rings defaults to 20, so a case names just the part it tests.
struct SlotText
{
    QString number, name, rings = QStringLiteral("20");
};

QPair<int, QString> callButton(const QList<SlotText> &sequence)
{
    ChangeTelephoneViewModel vm;
    vm.start();
    // Entry 0 is button 1, the row that the call button cases look up as button_id = 1.
    vm.pickEntry(0);
    // The view model counts its slots from 1 and the list from 0, hence s + 1. Slots beyond the
    // sequence are left as the screen set them up.
    for (int s = 0; s < sequence.size(); ++s) {
        vm.slot(s + 1)->setNumber(sequence[s].number);
        vm.slot(s + 1)->setName(sequence[s].name);
        vm.slot(s + 1)->setRings(sequence[s].rings);
    }
    return watch(vm, [&] { vm.update(); });
}

QPair<int, QString> relayName(int k, const QString &name)
{
    RenameRelaysViewModel vm;
    vm.start();
    // These are the names already seeded for device 7, so after the last call the relay under test
    // is the one that differs.
    vm.setRelay(1, QStringLiteral("Gate"));
    vm.setRelay(2, QStringLiteral("Door"));
    vm.setRelay(3, QStringLiteral("Light"));
    vm.setRelay(k, name);
    return watch(vm, [&] { vm.save(); });
}

QPair<int, QString> pulseTime(const QString &time)
{
    SettingsViewModel vm;
    vm.start();
    // Index 0 stands for relay 1, which matches both "relay 1 strike" in the command and relay = 1
    // in the field's clause.
    vm.pickRelay(0);
    vm.typeTime(time);
    return watch(vm, [&] { vm.send(); });
}

// The alert form, filled with defaults and then the field under test.
using FormFill = std::function<void(AlertForm *)>;

void fillForm(AlertForm *f, const FormFill &fill)
{
    // The defaults make a form that can be sent, and fill() runs last so that it can overwrite any
    // of them. In the other order the default would replace the text under test.
    f->setFirstNumber(kFirst);
    f->setMessage(QStringLiteral("Gate open"));
    // This is 2 January 2030, 09:05, and must agree with kStart, which writes the day first.
    f->pickStartDate(2030, 1, 2);
    f->pickStartTime(9, 5);
    fill(f);
}

QPair<int, QString> auxAlert(const FormFill &fill)
{
    AuxTriggeredAlertsViewModel vm;
    vm.start();
    // Index 0 is input 1; the seeded alert of device 7 is on input 2 and has to stay as it is.
    vm.pickInput(0);
    fillForm(vm.form(), fill);
    return watch(vm, [&] { vm.send(); });
}

QPair<int, QString> recurringAlert(const FormFill &fill)
{
    RecurringAlertsViewModel vm;
    vm.start();
    fillForm(vm.form(), fill);
    return watch(vm, [&] { vm.send(); });
}

using PaygFill = std::function<void(PaygBalanceAlertsViewModel &)>;

// balance is optional because the cases for recipients, quota and schedule leave the network's
// preset command and number alone.
QPair<int, QString> paygAlert(const FormFill &fill, const PaygFill &balance = {})
{
    PaygBalanceAlertsViewModel vm;
    vm.start();
    vm.pickNetwork(2); // "BALANCE" to 150
    fillForm(vm.form(), fill);
    // An empty std::function tests false; calling it would throw. It runs after the preset and the
    // form, so its value is the one that is sent.
    if (balance)
        balance(vm);
    return watch(vm, [&] { vm.send(); });
}

// --- expectations ------------------------------------------------------------

Expect exact(const QString &text, const QString &body = {})
{
    // With body left out the case expects the text to be stored and nothing to be handed off.
    Expect e;
    e.storedText = text;
    e.body = body;
    return e;
}

Expect gone(const QString &body)
{
    // For delete commands: the command goes out and the row that was seeded for it is gone.
    Expect e;
    e.store = Expect::Absent;
    e.body = body;
    return e;
}

// An alert command that does not fit one SMS (160 in the SMS alphabet, 70
// once it goes as UCS-2) is refused with its length.
Expect alert(const QString &text, const QString &body)
{
    // The length is taken from the complete command, not from the typed field, and counted in the
    // units of the encoding the body needs. One character outside the SMS alphabet therefore
    // lowers the limit for the whole text from 160 to 70.
    const SmsEncoding::Length length = SmsEncoding::measure(body);
    const bool ucs2 = length.encoding == SmsEncoding::Encoding::Ucs2;
    const int limit = ucs2 ? 70 : 160;
    // An aux alert with the 2000 letters as its message has 64 characters in front of them, 2064
    // in all, so the warning asks for 1904 fewer. Being refused, it must leave no row.
    if (length.units > limit) {
        Expect e;
        e.store = Expect::Absent;
        e.refusal = QStringLiteral("Reduce message length %L1 characters. Max SMS length is %L2 characters")
                        .arg(length.units - limit)
                        .arg(limit);
        if (ucs2)
            e.refusal += QStringLiteral(" with a character outside the SMS alphabet");
        return e;
    }
    return exact(text, body);
}

QString quota(const QString &q)
{
    // An empty quota drops the whole clause, keyword included; a quota of three spaces is not
    // empty and is sent as typed.
    return q.isEmpty() ? QString() : QStringLiteral(" quota ") + q;
}

QString auxBody(const QString &recipients, const QString &q, const QString &message)
{
    // The clauses have a fixed order: recipients, trigger, delay, quota, message. Numbers and
    // quota carry their own leading space, so nothing is added between them.
    return kSerial + QStringLiteral(" alert 1 aux 1") + recipients
        + QStringLiteral(" trigger closed delay 10") + quota(q) + QStringLiteral(" msg ") + message;
}

const QString kStart = QStringLiteral("02/01/2030 09:05");

// A field read as a whole number; 0 when it is none.
qint64 whole(const QString &text)
{
    // Surrounding spaces are dropped and the base is 10, so " 15 " gives 15 and "007" gives 7.
    // "1e3" and "5.0" do not parse as whole numbers and count as 0, which means no interval.
    bool ok = false;
    const qint64 n = text.trimmed().toLongLong(&ok);
    return ok ? n : 0;
}

QString recurringHead(const QString &months, const QString &days)
{
    // Months are looked at before days, so they win if both are set. The number is sent as typed:
    // "007" months gives "recur every 007 months", and both spaces before "next" belong to the
    // command.
    if (whole(months) > 0)
        return QStringLiteral(" alert 5 recur every ") + months + QStringLiteral(" months  next ");
    if (whole(days) > 0)
        return QStringLiteral(" alert 5 recur every ") + days + QStringLiteral(" days  next ");
    return QStringLiteral(" alert 5 once ");
}

QString recurringBody(const QString &recipients, const QString &q, const QString &message,
                      const QString &months = {}, const QString &days = {})
{
    // Unlike the aux alert, the start time comes before the recipients; the head has already ended
    // with a space for it.
    return kSerial + recurringHead(months, days) + kStart + recipients + quota(q)
        + QStringLiteral(" msg ") + message;
}

QString paygBody(const QString &recipients, const QString &q, const QString &command,
                 const QString &number, const QString &months = {}, const QString &days = {})
{
    // The interval has a leading space of its own after "every ", so a single alert reads "balance
    // every  once 02/01/2030 09:05" with two spaces. The comparison is exact and depends on them.
    QString interval = QStringLiteral(" once ");
    if (whole(months) > 0)
        interval = QStringLiteral(" ") + months + QStringLiteral(" months  next ");
    else if (whole(days) > 0)
        interval = QStringLiteral(" ") + days + QStringLiteral(" days  next ");
    // A command starting with # or * is sent without a number, as the "#tag ..." sample shows;
    // others get it behind a slash, such as "BALANCE/150".
    const bool code = command.startsWith(QLatin1Char('#')) || command.startsWith(QLatin1Char('*'));
    return kSerial + QStringLiteral(" alert 6 balance every ") + interval + kStart + recipients
        + quota(q) + QStringLiteral(" msg ") + command + (code ? QString() : QLatin1Char('/') + number);
}

QString send(const QString &n)
{
    return QStringLiteral(" send ") + n;
}

// A typed number or code is refused, or sent and stored without its separators.
Expect typedNumber(const TypedNumber::Checked &c, const std::function<Expect(const QString &)> &sent)
{
    // The verdict and the cleaned value come from TypedNumber itself, so these cases show that a
    // screen follows it, with the right field name in the warning. They do not test its rules.
    if (!c.error.isEmpty()) {
        Expect e;
        e.refusal = c.error;
        return e;
    }
    // The cleaned value goes both into the expected command and into the expected row, so the two
    // can not drift apart.
    return sent(c.value);
}

TypedNumber::Checked dialNumber(const QString &t, const QString &field = QStringLiteral("Phone number"))
{
    return TypedNumber::number(t, field);
}

TypedNumber::Checked pinCode(const QString &t, const QString &field = QStringLiteral("PIN"))
{
    return TypedNumber::code(t, field);
}

QVariantList noKeys(const QString &)
{
    // For clauses without a question mark, where binding a value would not fit the statement.
    return {};
}

QList<Field> fields()
{
    QList<Field> f;
    // Three ways to find the row again: by the text as typed, by the cleaned phone number and by
    // the cleaned PIN. Rows stored by a screen need the cleaned key, rows seeded by a case need
    // the typed one.
    const auto text = [](const QString &t) { return QVariantList{t}; };
    const auto dialKey = [](const QString &t) { return QVariantList{dialNumber(t).value}; };
    const auto codeKey = [](const QString &t) { return QVariantList{pinCode(t).value}; };
    // The id of an added device is not known in advance, so its row is found as the one that is
    // neither 7 nor 8.
    const QString newDevice = QStringLiteral("device_id NOT IN (7, 8)");
    // The new device's relay names, and the PIN command that proves its serial.
    const QList<StoreLook::Except> newRelays = {{QStringLiteral("relays"), newDevice, {}},
                                                {QStringLiteral("pin_codes"), newDevice, {}}};

    // Registry
    f << Field{"MainView name (add)", "devices", "name", newDevice, noKeys, newRelays,
               [](const QString &t) { return addDevice(t, "S5", "+447700900005"); },
               [](const QString &t) {
                   // The command shows that the odd name had no effect on the serial; the name
                   // itself is not part of what is sent.
                   Expect e = exact(t, "S5 pin 1234 relay 1 pulse");
                   e.number = "+447700900005";
                   return e;
               }};
    f << Field{"MainView serial (add)", "devices", "serial", newDevice, noKeys, newRelays,
               [](const QString &t) { return addDevice("Shed", t, "+447700900005"); },
               [](const QString &t) {
                   // The serial opens the command exactly as typed, quotes, newlines and outer
                   // spaces included.
                   Expect e = exact(t, t + " pin 1234 relay 1 pulse");
                   e.number = "+447700900005";
                   return e;
               }};
    f << Field{"MainView phone (add)", "devices", "phone", newDevice, noKeys, newRelays,
               [](const QString &t) { return addDevice("Shed", "S5", t); },
               [](const QString &t) {
                   // Refused when it can not be dialled; kept as typed otherwise,
                   // and handed off cleaned.
                   Expect e = exact(t, "S5 pin 1234 relay 1 pulse");
                   // The row keeps the typed phone number while the PIN command goes to the
                   // cleaned one. If devicePhoneError() returns an empty text, refused() is false
                   // and the case is checked as sent and stored.
                   e.number = dialNumber(t).value;
                   e.refusal = TypedNumber::devicePhoneError(t);
                   return e;
               }};
    f << Field{"MainView name (modify)", "devices", "name", "device_id = 7", noKeys, {},
               [](const QString &t) { return modifyDeviceName(t); },
               [](const QString &t) { return exact(t); }};

    // Authorised incoming calls
    f << Field{"Authorised number (reject)", "authorised", "phone", "device_id = 7 AND phone = ?", dialKey, {},
               [](const QString &t) { return authorised(AVM::RejectCall, t, "Ann", {}); },
               [](const QString &t) {
                   return typedNumber(dialNumber(t), [](const QString &n) {
                       // One command removes the number and adds it again, so the cleaned number
                       // has to appear in both places.
                       return exact(n, kSerial + " delete number " + n + " number " + n + " relay 1 pulse");
                   });
               }};
    f << Field{"Authorised name (reject)", "authorised", "name", "device_id = 7 AND phone = '+447700900123'",
               noKeys, {},
               [](const QString &t) { return authorised(AVM::RejectCall, kCaller, t, {}); },
               [](const QString &t) {
                   // The name is stored with the caller but not sent, so the command is the same
                   // for all samples.
                   return exact(t, kSerial + " delete number " + kCaller + " number " + kCaller
                                       + " relay 1 pulse");
               }};
    // Built as a variable rather than in place, because integerColumn has to be set before the
    // field is copied into the list.
    Field delay{"Authorised delay (answer)", "authorised", "delay", "device_id = 7 AND phone = '+447700900123'",
                noKeys, {},
                [](const QString &t) { return authorised(AVM::Answer, kCaller, "Ann", t); },
                [](const QString &t) {
                    return exact(t, kSerial + " delete number " + kCaller + " number " + kCaller
                                        + " delay " + t + " relay 1 pulse");
                }};
    delay.integerColumn = true;
    f << delay;
    f << Field{"Authorised number (delete)", "authorised", "phone", "device_id = 7 AND phone = ?", text, {},
               [](const QString &t) {
                   // The row is seeded with the text as typed, which is also the key in the
                   // field's clause. It is inserted after the first snapshot, but that same clause
                   // exempts it.
                   sql("INSERT INTO authorised VALUES (7, ?, 'Seed', 2, 'pulse', '', '', 0, 0, 0, 0)", {t});
                   return authorised(AVM::Delete, t, {}, {});
               },
               // A row stored before numbers were cleaned is deleted as typed.
               [](const QString &t) { return gone(kSerial + " delete number " + dialNumber(t).value); }};

    // PIN codes
    f << Field{"PIN code (add)", "pin_codes", "pin_code", "device_id = 7 AND pin_code = ?", codeKey, {},
               [](const QString &t) { return pins(ChangePinsViewModel::Add, t, {}); },
               [](const QString &t) {
                   // The expected command and the expected row both use the cleaned code, which is
                   // also the key the row is looked up by.
                   return typedNumber(pinCode(t), [](const QString &c) {
                       return exact(c, kSerial + " pin " + c + " relay 1 pulse");
                   });
               }};
    // The clause leaves out '1234' because a refused change keeps that row, and a refusal expects
    // no match at all. The exception below it covers the opposite case, in which the seeded row
    // turns into the new code.
    f << Field{"PIN new code (change)", "pin_codes", "pin_code",
               // The seeded code stays when the new one is refused.
               "device_id = 7 AND pin_code = ? AND pin_code <> '1234'", codeKey,
               {{QStringLiteral("pin_codes"), QStringLiteral("device_id = 7 AND pin_code = '1234'"), {}}},
               [](const QString &t) {
                   sql("INSERT INTO pin_codes (device_id, pin_code, relay1, relay2, relay3) VALUES (7, '1234', 'pulse', '', '')");
                   return pins(ChangePinsViewModel::ChangeCode, "1234", t);
               },
               [](const QString &t) {
                   // The error names the field "New code" here instead of "PIN", so the expected
                   // warning has to be built with that label.
                   return typedNumber(pinCode(t, QStringLiteral("New code")), [](const QString &c) {
                       return exact(c, kSerial + " pin 1234 change to " + c);
                   });
               }};
    f << Field{"PIN code (delete)", "pin_codes", "pin_code", "device_id = 7 AND pin_code = ?", text, {},
               [](const QString &t) {
                   // Seeding the raw text lets the delete command meet codes that the screen would
                   // refuse to add.
                   sql("INSERT INTO pin_codes (device_id, pin_code, relay1, relay2, relay3) VALUES (7, ?, 'pulse', '', '')", {t});
                   return pins(ChangePinsViewModel::Delete, t, {});
               },
               [](const QString &t) { return gone(kSerial + " delete PIN " + pinCode(t).value); }};

    // Call buttons: the three numbers of button 1's dialling sequence, the
    // ones before the field under test filled in.
    const QString button1 = QStringLiteral("device_id = 7 AND button_id = 1");
    const QStringList dials = {kFirst, kSecond, QStringLiteral("+447700900333")};
    // The later slots are tested with the earlier ones filled, so the commands grow from one to
    // three "dial ... ring ..." parts.
    for (int slot = 1; slot <= 3; ++slot) {
        const QString n = QString::number(slot);
        // The sequence up to this slot, with the text put in by `put`.
        const auto sequence = [dials, slot](const QString &t, int which) {
            // which selects the part that gets the text: 0 the number, 1 the name, otherwise the
            // rings. For slot 2 and which 0 the list is kFirst, "Name 1", 20 and then the text,
            // "Name 2", 20.
            QList<SlotText> list;
            for (int s = 1; s <= slot; ++s)
                list << SlotText{dials[s - 1], QStringLiteral("Name %1").arg(s)};
            if (which == 0)
                list[slot - 1].number = t;
            else if (which == 1)
                list[slot - 1].name = t;
            else
                list[slot - 1].rings = t;
            return list;
        };
        // The same numbering as in sequence, but names are not sent: with which 1 the text has no
        // effect. Slot 2 with rings "007" gives "S1 button 1 dial +447700900111 ring 20 dial
        // +447700900222 ring 007".
        const auto body = [dials, slot](const QString &t, int which) {
            QString text = kSerial + QStringLiteral(" button 1");
            for (int s = 1; s <= slot; ++s) {
                const bool here = s == slot;
                text += QStringLiteral(" dial ") + (here && which == 0 ? t : dials[s - 1])
                    + QStringLiteral(" ring ") + (here && which == 2 ? t : QStringLiteral("20"));
            }
            return text;
        };
        f << Field{"Call button number " + n, "call_buttons", "dial" + n, button1, noKeys, {},
                   [sequence](const QString &t) { return callButton(sequence(t, 0)); },
                   [body, slot](const QString &t) {
                       // The screen names its slots in words, and the warning has to match it word
                       // for word.
                       static const char *const names[] = {"First", "Second", "Third"};
                       const QString field = QLatin1String(names[slot - 1]) + QStringLiteral(" dial number");
                       return typedNumber(dialNumber(t, field),
                                          [body](const QString &n) { return exact(n, body(n, 0)); });
                   }};
        f << Field{"Call button name " + n, "call_buttons", "name" + n, button1, noKeys, {},
                   [sequence](const QString &t) { return callButton(sequence(t, 1)); },
                   [body](const QString &t) { return exact(t, body(t, 1)); }};
        // Read as a number, cut to a whole number, at least 1.
        f << Field{"Call button rings " + n, "call_buttons", "rings" + n, button1, noKeys, {},
                   [sequence](const QString &t) { return callButton(sequence(t, 2)); },
                   [body](const QString &t) {
                       bool ok = false;
                       const double rings = t.toDouble(&ok);
                       Expect e;
                       if (!ok || std::isnan(rings) || std::trunc(rings) < 1) {
                           e.store = Expect::Absent;
                           e.refusal = "Num of rings is mandatory";
                           return e;
                       }
                       e.body = body(t, 2);
                       e.store = Expect::Numeric;
                       // The command carries the typed form and the row the value: for "1e3" the
                       // text sent is "ring 1e3" and the stored number is 1000.
                       e.storedNumber = rings;
                       return e;
                   }};
    }

    // Relay names: stored only, never sent.
    const QList<StoreLook::Except> relays7 = {{QStringLiteral("relays"), QStringLiteral("device_id = 7"), {}}};
    for (int k = 1; k <= 3; ++k) {
        f << Field{"Relay name " + QString::number(k), "relays", "name",
                   QStringLiteral("device_id = 7 AND relay_id = %1").arg(k), noKeys, relays7,
                   [k](const QString &t) { return relayName(k, t); },
                   [](const QString &t) { return exact(t); }};
    }

    // Pulse time: whole seconds, 1 to 240.
    f << Field{"Pulse time", "settings", "strike", "device_id = 7 AND relay = 1", noKeys, {},
               [](const QString &t) { return pulseTime(t); },
               [](const QString &t) {
                   bool ok = false;
                   double seconds = t.trimmed().toDouble(&ok);
                   // What is no number becomes 0 and so ends up with the warning about the
                   // minimum.
                   seconds = ok && !std::isnan(seconds) ? std::trunc(seconds) : 0;
                   Expect e;
                   // Sent as typed, so only digits (and spaces around them) pass.
                   if (seconds >= 1 && !QRegularExpression("^[0-9]+$").match(t.trimmed()).hasMatch()) {
                       e.store = Expect::Absent;
                       e.refusal = "Pulse time is a whole number of seconds";
                       return e;
                   }
                   if (seconds > 240 || seconds < 1) {
                       e.store = Expect::Absent;
                       e.refusal = seconds > 240 ? "Maximum pulse time is 240 sec"
                                                 : "Minimun pulse time is 1 sec";
                       return e;
                   }
                   // The text is sent with its zeros and spaces: "007" gives "strike 007" while
                   // the row holds 7.
                   e.body = kSerial + " relay 1 strike " + t;
                   e.store = Expect::Numeric;
                   e.storedNumber = seconds;
                   return e;
               }};

    // The three alert screens: recipients 1 to 3 (number and name, those
    // before filled in), quota and message or balance, months and days.
    struct AlertScreen
    {
        // What the three screens have in common, so that one loop can create their fields. run and
        // body hide the differences in arguments.
        QString name;
        QString table;
        QString where;
        // Takes the change to the form and, for the screen that has a balance, the change to the
        // view model; the other two ignore the second.
        std::function<QPair<int, QString>(const FormFill &, const PaygFill &)> run;
        // The set command from the recipients clause, quota, the message (or
        // balance command), the balance number, months and days.
        std::function<QString(const QString &, const QString &, const QString &, const QString &,
                              const QString &, const QString &)> body;
        // True if the screen has months and days; the aux alert has neither, so the loop skips
        // those fields.
        bool schedule;
        bool balance;
    };
    // The lambdas adapt the body functions to one signature and drop the arguments their command
    // lacks.
    const QList<AlertScreen> alertScreens = {
        {"Aux alert", "auxInputAlerts", "device_id = 7 AND input = 1",
         [](const FormFill &fill, const PaygFill &) { return auxAlert(fill); },
         [](const QString &r, const QString &q, const QString &m, const QString &, const QString &,
            const QString &) { return auxBody(r, q, m); },
         false, false},
        {"Recurring alert", "recurringAlerts", "device_id = 7",
         [](const FormFill &fill, const PaygFill &) { return recurringAlert(fill); },
         [](const QString &r, const QString &q, const QString &m, const QString &, const QString &months,
            const QString &days) { return recurringBody(r, q, m, months, days); },
         true, false},
        {"PAYG alert", "paygBalanceAlerts", "device_id = 7",
         [](const FormFill &fill, const PaygFill &balance) { return paygAlert(fill, balance); },
         [](const QString &r, const QString &q, const QString &c, const QString &n, const QString &months,
            const QString &days) { return paygBody(r, q, c, n, months, days); },
         true, true},
    };
    const QStringList numbers = {kFirst, kSecond, QStringLiteral("+447700900333")};
    for (const AlertScreen &a : alertScreens) {
        // These are the values that fillForm() and the chosen network put in when a case leaves
        // them alone, so the expected commands have to repeat them.
        const QString message = a.balance ? QStringLiteral("BALANCE") : QStringLiteral("Gate open");
        const QString balanceNumber = a.balance ? QStringLiteral("150") : QString();
        // a is captured by copy, and so are the texts: the lambdas are kept in a static list and
        // run long after this function's variables are gone.
        const auto plain = [a, message, balanceNumber](const QString &recipients, const QString &q = {}) {
            return a.body(recipients, q, message, balanceNumber, {}, {});
        };
        for (int k = 1; k <= 3; ++k) {
            const QString n = QString::number(k);
            // With k = 2 the clause has two parts, " send +447700900111 send " and then the tested
            // text or the second default. With number false the defaults are used throughout, as
            // for a name.
            const auto recipients = [numbers, k](const QString &t, bool number) {
                QString clause;
                for (int i = 1; i <= k; ++i)
                    clause += send(number && i == k ? t : numbers[i - 1]);
                return clause;
            };
            // Returns the change to the form: the first k numbers are set, then either number k is
            // overwritten or its name is set. The name cases need the number because the row and
            // the command are expected to have that recipient.
            const auto fill = [numbers, k](const QString &t, bool number) {
                return [numbers, k, t, number](AlertForm *form) {
                    for (int i = 1; i <= k; ++i)
                        form->setNumber(i, numbers[i - 1]);
                    if (number)
                        form->setNumber(k, t);
                    else
                        form->setName(k, t);
                };
            };
            f << Field{a.name + " number " + n, a.table, "phone" + n, a.where, noKeys, {},
                       [a, fill](const QString &t) { return a.run(fill(t, true), {}); },
                       [plain, recipients, k](const QString &t) {
                           static const char *const names[] = {"First", "Second", "Third"};
                           const QString field = QLatin1String(names[k - 1]) + QStringLiteral(" number");
                           // The cleaned number is used for the command, its length check and the
                           // stored value.
                           return typedNumber(dialNumber(t, field), [plain, recipients](const QString &n) {
                               return alert(n, plain(recipients(n, true)));
                           });
                       }};
            f << Field{a.name + " name " + n, a.table, "name" + n, a.where, noKeys, {},
                       [a, fill](const QString &t) { return a.run(fill(t, false), {}); },
                       [plain, recipients](const QString &t) { return alert(t, plain(recipients(t, false))); }};
        }
        // The quota is part of the command, so a long one can push it over the limit although the
        // message is short.
        f << Field{a.name + " quota", a.table, "dailyQuota", a.where, noKeys, {},
                   [a](const QString &t) { return a.run([t](AlertForm *form) { form->setQuota(t); }, {}); },
                   [plain](const QString &t) { return alert(t, plain(send(kFirst), t)); }};
        if (!a.balance) {
            f << Field{a.name + " message", a.table, "message", a.where, noKeys, {},
                       [a](const QString &t) { return a.run([t](AlertForm *form) { form->setMessage(t); }, {}); },
                       [a](const QString &t) { return alert(t, a.body(send(kFirst), {}, t, {}, {}, {})); }};
        } else {
            // Leaves the form at its defaults, so just the balance field differs.
            const auto none = [](AlertForm *) {};
            f << Field{a.name + " balance command", a.table, "command", a.where, noKeys, {},
                       [a, none](const QString &t) {
                           return a.run(none, [t](PaygBalanceAlertsViewModel &vm) { vm.setBalanceCommand(t); });
                       },
                       [a](const QString &t) { return alert(t, a.body(send(kFirst), {}, t, "150", {}, {})); }};
            f << Field{a.name + " balance number", a.table, "phoneBalance", a.where, noKeys, {},
                       [a, none](const QString &t) {
                           return a.run(none, [t](PaygBalanceAlertsViewModel &vm) { vm.setBalanceNumber(t); });
                       },
                       [a](const QString &t) {
                           return typedNumber(dialNumber(t, QStringLiteral("Balance number")), [a](const QString &n) {
                               // The number lands behind "BALANCE/" in the command, in its cleaned
                               // form.
                               return alert(n, a.body(send(kFirst), {}, "BALANCE", n, {}, {}));
                           });
                       }};
            f << Field{a.name + " balance name", a.table, "nameBalance", a.where, noKeys, {},
                       [a, none](const QString &t) {
                           return a.run(none, [t](PaygBalanceAlertsViewModel &vm) { vm.setBalanceName(t); });
                       },
                       [plain](const QString &t) { return alert(t, plain(send(kFirst))); }};
        }
        if (!a.schedule)
            continue;
        // Months and days are read as whole numbers: what is none is 0 (a
        // single alert); more than 24 months is refused.
        for (const bool months : {true, false}) {
            f << Field{a.name + (months ? " months" : " days"), a.table, months ? "months" : "days", a.where,
                       noKeys, {},
                       [a, months](const QString &t) {
                           return a.run([t, months](AlertForm *form) {
                               if (months)
                                   form->setMonths(t);
                               else
                                   form->setDays(t);
                           }, {});
                       },
                       [a, months, message, balanceNumber](const QString &t) {
                           // The limit applies to months alone and is checked before the length of
                           // the command.
                           if (months && whole(t) > 24) {
                               Expect e;
                               e.store = Expect::Absent;
                               e.refusal = "Recurring interval can not be greater than 24 months";
                               return e;
                           }
                           Expect e = alert(t, a.body(send(kFirst), {}, message, balanceNumber,
                                                      months ? t : QString(), months ? QString() : t));
                           // A refusal for length keeps its Absent; otherwise the row holds the
                           // whole number. For " 15 " the command has the spaces and the row 15;
                           // for "1e3" the command says once and the row holds 0.
                           if (!e.refused()) {
                               e.store = Expect::Numeric;
                               e.storedNumber = double(qMax<qint64>(0, whole(t)));
                           }
                           return e;
                       }};
        }
    }
    return f;
}

const QList<Field> &allFields()
{
    // Built once on first use and not changed afterwards, so the index that a data row carries
    // refers to the same field when the test runs.
    static const QList<Field> list = fields();
    return list;
}

QStringList outboxLines(const QString &path)
{
    QFile file(path);
    QStringList lines;
    // A file that can not be opened counts as no lines, which also covers an outbox that does not
    // exist yet.
    if (!file.open(QIODevice::ReadOnly))
        return lines;
    // Split on the bytes before decoding; the newline at the end of the file leaves an empty last
    // piece, which is skipped.
    for (const QByteArray &line : file.readAll().split('\n')) {
        if (!line.isEmpty())
            lines << QString::fromUtf8(line);
    }
    return lines;
}

} // namespace

// Runs the field list and the button name tests on one temporary store. The tally outlives the
// single cases, since Qt Test uses one object for the whole run.
class TestHostileInput : public QObject
{
    Q_OBJECT
    TempStore store;
    // Outcome -> cases, for the report.
    QMap<QString, int> tally;

private slots:
    void init()
    {
        // init() runs before each data row, so a case finds the seeded rows and nothing left over
        // from the one before.
        store.clear();
        seedNeighbours();
        // Variables is one shared object, so values set by an earlier case would stay. They have
        // to agree with the seeded row of device 7, whose id the clauses name.
        Variables *vars = Variables::getInstance();
        vars->setDevice_id(7);
        vars->setName(QStringLiteral("Home"));
        vars->setSerial(kSerial);
        vars->setPhone(kPhone);
    }

    void cleanupTestCase()
    {
        for (auto it = tally.cbegin(); it != tally.cend(); ++it)
            qInfo("%s: %d", qPrintable(it.key()), it.value());
    }

    void everyTextField_data()
    {
        // The row carries an index into allFields() rather than the field itself, which holds
        // functions and is not set up as a QVariant type.
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("text");
        const QList<Field> &list = allFields();
        for (int i = 0; i < list.size(); ++i) {
            for (const Sample &s : corpus())
                QTest::newRow(qPrintable(list[i].name + " / " + s.name)) << i << s.text;
        }
    }

    void everyTextField()
    {
        QFETCH(int, field);
        QFETCH(QString, text);
        const Field &f = allFields()[field];
        const QString db = dbPath();

        QList<StoreLook::Except> except = f.alsoWritten;
        // The clause and keys are the ones used later to read the stored value, so the exemption
        // covers the very rows that get their own check.
        except << StoreLook::Except{f.table, f.where, f.keys(text)};
        // The clause "1" is true for each row and so exempts the whole table.
        except << StoreLook::Except{QStringLiteral("sms_sent"), QStringLiteral("1"), {}}; // the history
        except << StoreLook::Except{QStringLiteral("device_search"), QStringLiteral("1"), {}}; // search texts, last use
        // Counted as a difference, so lines already in the outbox do not matter.
        const int outboxBefore = int(outboxLines(store.outboxPath()).size());
        HandOffs handed;

        // The snapshot has to come before act. Rows that act seeds itself appear later and pass
        // because they are among the exceptions.
        const QStringList before = StoreLook::snapshot(db, except);
        const QPair<int, QString> adverts = f.act(text);
        // A failed check in a function called from here ends that function alone, so the test has
        // to look for the failure and stop by itself.
        if (QTest::currentTestFailed())
            return;
        const Expect e = f.expect(text);

        // Nothing else moved, and the schema is whole.
        QCOMPARE(StoreLook::tables(db).size(), TableShape::all().size());
        QCOMPARE(StoreLook::snapshot(db, except), before);

        // typeof and hex show the type and the bytes, so a number in place of a text, or a text
        // cut at a zero, is noticed. The plain value follows as a second column for the numeric
        // checks.
        const QString select = QStringLiteral("SELECT typeof(\"%1\") || ':' || hex(\"%1\"), \"%1\" FROM \"%2\" WHERE %3")
                                   .arg(f.column, f.table, f.where);
        const QStringList stored = StoreLook::rows(db, select, f.keys(text));

        if (e.refused()) {
            ++tally[adverts.second.startsWith(QLatin1String("Reduce message length"))
                        ? QStringLiteral("refused: longer than one SMS")
                        : QStringLiteral("refused: not a number in range")];
            // A refusal means exactly one warning, no hand-off and no row. A field whose clause
            // matches a seeded row therefore fits here only if its screen does not refuse texts.
            QCOMPARE(adverts.first, 1);
            if (!e.refusal.isEmpty())
                QCOMPARE(adverts.second, e.refusal);
            QCOMPARE(handed.size(), 0);
            QCOMPARE(stored, QStringList());
            return;
        }

        QCOMPARE(adverts.first, 0);
        if (e.body.isEmpty()) {
            QCOMPARE(handed.size(), 0);
        } else {
            QCOMPARE(handed.size(), 1);
            QCOMPARE(handed[0][1].toString(), e.number);
            QCOMPARE(handed[0][2].toString(), e.body);
            // The outbox line reads back as the same body.
            const QStringList lines = outboxLines(store.outboxPath());
            QCOMPARE(lines.size(), outboxBefore + 1);
            // A body with newlines has to be escaped inside the JSON, or it would spread over
            // several lines and break the count above.
            const QJsonObject json = QJsonDocument::fromJson(lines.last().toUtf8()).object();
            QCOMPARE(json.value(QStringLiteral("number")).toString(), e.number);
            QCOMPARE(json.value(QStringLiteral("body")).toString(), e.body);
        }

        ++tally[e.store == Expect::Absent    ? QStringLiteral("sent, row deleted")
                : e.store == Expect::Numeric ? QStringLiteral("sent, stored as the number")
                : e.body.isEmpty()           ? QStringLiteral("stored only (nothing sent)")
                                             : QStringLiteral("sent and stored")];
        switch (e.store) {
        case Expect::Absent:
            QCOMPARE(stored, QStringList());
            break;
        case Expect::Numeric: {
            QCOMPARE(stored.size(), 1);
            // SQLite may keep the value as an integer or a real number; either will do, but a text
            // that merely looks like the number will not.
            QVERIFY2(stored[0].startsWith(QLatin1String("integer:")) || stored[0].startsWith(QLatin1String("real:")),
                     qPrintable(stored[0]));
            // The columns are joined by a bar, so the part from index 1 on is the plain value.
            QCOMPARE(stored[0].section(QLatin1Char('|'), 1).toDouble(), e.storedNumber);
            break;
        }
        case Expect::Exact:
            QCOMPARE(stored.size(), 1);
            if (f.integerColumn) {
                // An int column keeps a numeric text as its number; the
                // command still carries the text as typed.
                bool numeric = false;
                const double number = text.trimmed().toDouble(&numeric);
                if (numeric) {
                    QCOMPARE(stored[0].section(QLatin1Char('|'), 1).toDouble(), number);
                    // Leaves the switch, not just the if, so the comparison by bytes is skipped. A
                    // delay of "007" is stored as 7 and would fail it.
                    break;
                }
            }
            // The first part is the type and hex digits, which contain no bar, so a bar in the
            // text can not cut it short.
            QCOMPARE(stored[0].section(QLatin1Char('|'), 0, 0), StoreLook::asStored(e.storedText));
            break;
        }
    }

    // Button names are cleaned on saving (trimmed, letters in capitals, no
    // two alike): what the list shows, what the set command sends and what
    // the store keeps must be one and the same name.
    void buttonNames_data()
    {
        QTest::addColumn<bool>("letter");
        QTest::addColumn<QString>("text");
        for (const Sample &s : corpus()) {
            QTest::newRow(qPrintable(QStringLiteral("number / ") + s.name)) << false << s.text;
            QTest::newRow(qPrintable(QStringLiteral("letter / ") + s.name)) << true << s.text;
        }
    }

    void buttonNames()
    {
        QFETCH(bool, letter);
        QFETCH(QString, text);
        // Button 1 of device 7 is exempt along with the names, but its other button and all of
        // device 8 have to stay unchanged.
        const QList<StoreLook::Except> except = {
            {QStringLiteral("button_names"), QStringLiteral("device_id = 7"), {}},
            {QStringLiteral("call_buttons"), QStringLiteral("device_id = 7 AND button_id = 1"), {}}};
        const QStringList before = StoreLook::snapshot(dbPath(), except);

        // The view model lives in a block of its own, so the names read later come from the store
        // and not from its memory.
        QStringList shown;
        {
            ChangeTelephoneViewModel vm;
            vm.start();
            vm.pickEntry(ChangeTelephoneViewModel::kChangeEntry);
            if (letter)
                vm.setNameLetter(1, text);
            else
                vm.setNameNumber(1, text);
            vm.saveNames();
            for (const CallButtonNames::Name &n : vm.names())
                shown << n.text();
        }
        QCOMPARE(StoreLook::snapshot(dbPath(), except), before);

        ChangeTelephoneViewModel again;
        again.start();
        QStringList kept;
        for (const CallButtonNames::Name &n : again.names())
            kept << n.text();
        // If saving cleaned the list differently from the row, the reloaded names would differ
        // from the ones shown here.
        QCOMPARE(kept, shown);
        // The set must still have one member per button, so a typed name that equals another
        // button's has to be resolved on saving.
        QCOMPARE(QSet<QString>(kept.begin(), kept.end()).size(), CallButtonNames::kButtons);

        HandOffs handed;
        again.pickEntry(0);
        again.slot(1)->setNumber(kFirst);
        again.update();
        QCOMPARE(handed.size(), 1);
        // The command uses the name as reloaded, not the typed text, so it names the button the
        // way the list does.
        QCOMPARE(handed[0][2].toString(), kSerial + " button " + kept[0] + " dial " + kFirst + " ring 20");
    }

    // Two typed numbers that the store keeps as one number must not leave
    // two buttons with one name.
    void buttonNamesStayDistinctInTheStore_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        // The two texts of a row differ as strings but are equal as numbers, so a comparison of
        // the typed texts would let both through.
        QTest::newRow("5 and 5.0") << "5" << "5.0";
        QTest::newRow("1000 and 1e3") << "1000" << "1e3";
        QTest::newRow("0 and -0") << "0" << "-0";
        QTest::newRow("7 and +7") << "7" << "+7";
    }

    void buttonNamesStayDistinctInTheStore()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        {
            ChangeTelephoneViewModel vm;
            vm.start();
            vm.pickEntry(ChangeTelephoneViewModel::kChangeEntry);
            // Both names are set before the one save, so the clash is between two new names and
            // not with one already stored.
            vm.setNameNumber(1, first);
            vm.setNameNumber(2, second);
            vm.saveNames();
        }
        // A clash shows only once the store has turned the texts into numbers, so the names are
        // read back by a second view model.
        ChangeTelephoneViewModel again;
        again.start();
        QStringList kept;
        for (const CallButtonNames::Name &n : again.names())
            kept << n.text();
        // The test asks for distinct names and leaves open which of the two buttons keeps the
        // number.
        QCOMPARE(QSet<QString>(kept.begin(), kept.end()).size(), CallButtonNames::kButtons);
    }
};

QTEST_GUILESS_MAIN(TestHostileInput)
#include "tst_hostile_input.moc"
