#include "ReplacementViewModel.h"

#include "modem/ModemReplies.h"
#include "modem/ModemService.h"

#include "AuthorisedIncomingCallsViewModel.h"
#include "AuxTriggeredAlertsViewModel.h"
#include "ChangePinsViewModel.h"
#include "ChangeTelephoneViewModel.h"
#include "HistoryViewModel.h"
#include "PaygBalanceAlertsViewModel.h"
#include "RecurringAlertsViewModel.h"
#include "SettingsViewModel.h"
#include "TimeProfilesViewModel.h"
#include "TradeButtonViewModel.h"
#include "commands/Commands.h"
#include "state/Variables.h"

#include <QHash>
#include <QRegularExpression>
#include <limits>

#include <QSet>

namespace {

// resume() looks up the last sent text under this name, so it has to match the name this screen's
// texts are recorded with.
const QString kScreen = QStringLiteral("ReplacementView");

// The screens compose with the app-wide serial: lend them the new one.
class SerialOverride
{
public:
    // The old serial is saved before it is replaced. An empty serial means the device's own, and
    // nothing is overridden.
    explicit SerialOverride(const QString &serial)
        : m_saved(Variables::getInstance()->serial())
    {
        if (!serial.isEmpty())
            Variables::getInstance()->setSerial(serial);
    }
    // Restoring in the destructor covers every way out of the scope.
    ~SerialOverride() { Variables::getInstance()->setSerial(m_saved); }

private:
    const QString m_saved;
};

// A stored date or time no picker could have given: the form would show
// its default (often now) in its place.
struct StoredDate
{
    const char *caption;
    QString value;
    bool ticked = true; // a date the form leaves unticked is not read
};

QString unreadableDates(const QList<StoredDate> &dates)
{
    QStringList bad;
    for (const StoredDate &date : dates) {
        if (date.ticked && !Commands::parseStoredDateTime(date.value).isValid())
            bad << ReplacementViewModel::tr(date.caption);
    }
    if (bad.isEmpty())
        return {};
    //: %1 lists the fields, e.g. "start date, start time".
    return ReplacementViewModel::tr("The stored %1 cannot be read: set it again on its screen")
        .arg(bad.join(QLatin1String(", ")));
}

QSet<int> storedProfiles(UtilDB &db)
{
    QSet<int> out;
    for (const ProfileRow &row : db.rows<ProfileRow>(Variables::getInstance()->device_id()))
        out.insert(row.num.toInt());
    return out;
}

// Time profiles a row names (period1..3 set) that this phone does not hold.
template<typename Row>
QString missingProfiles(const Row &row, const QSet<int> &stored)
{
    QStringList missing;
    const QString periods[] = {row.period1, row.period2, row.period3};
    for (int k = 1; k <= 3; ++k) {
        if (periods[k - 1].toInt() == 1 && !stored.contains(k))
            missing << QString::number(k);
    }
    if (missing.isEmpty())
        return {};
    //: %1 lists the profiles' numbers, e.g. "2, 3".
    return ReplacementViewModel::tr(
               "Names time profile %1, which this phone does not hold: check before sending")
        .arg(missing.join(QLatin1String(", ")));
}

// One command made by a screen from a stored row: its text, and what its
// own send would refuse.
class Collector
{
public:
    explicit Collector(QList<ReplacementViewModel::Item> &out, const TableShape &table)
        : m_out(out), m_table(table)
    {
    }

    void add(ViewModelBase &vm, const QString &text, const StoreRow &row,
             const std::function<void()> &send, const QString &storedRefusal = {},
             const QString &attention = {})
    {
        ReplacementViewModel::Item item{vm.screenName(), text, {}, false, &m_table, row};
        const QString refusal = storedRefusal.isEmpty() ? vm.trial(send).refusal : storedRefusal;
        item.refused = !refusal.isEmpty();
        item.attention = item.refused ? refusal : attention;
        m_out.append(item);
    }

private:
    QList<ReplacementViewModel::Item> &m_out;
    const TableShape &m_table;
};

// The first row whose column holds value.
template<typename Row>
StoreRow rowWhere(const QList<StoreRow> &rows, QString Row::*column, const QString &value)
{
    for (const StoreRow &row : rows) {
        if (row.as<Row>().*column == value)
            return row;
    }
    return {};
}

const QList<const TableShape *> &sendingOrder()
{
    static const QList<const TableShape *> order = {
        &SettingRow::table(),       &ProfileRow::table(),          &AuthorisedRow::table(),
        &PinCodeRow::table(),       &CallButtonRow::table(),       &TradeButtonRow::table(),
        &AuxInputAlertRow::table(), &RecurringAlertRow::table(),   &PaygBalanceAlertRow::table()};
    return order;
}

QList<StoreRow> storedRows(UtilDB &db, const TableShape &table)
{
    QList<StoreRow> rows;
    db.getPageAfter(table, Variables::getInstance()->device_id(), {}, 0, std::numeric_limits<int>::max(),
                    [&rows](const StatementResult &r) { rows = r.rows; });
    return rows;
}

} // namespace

ReplacementViewModel::ReplacementViewModel(QObject *parent) : ViewModelBase(parent) {}

bool ReplacementViewModel::sameKey(const TableShape &table, const StoreRow &a, const StoreRow &b)
{
    for (const QString &k : table.key()) {
        if (a.value(k).toString() != b.value(k).toString())
            return false;
    }
    return true;
}

QString ReplacementViewModel::serialRefusalOf(const QString &serial)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    if (serial.isEmpty() || digits.match(serial).hasMatch())
        return {};
    return tr("The new serial is digits only");
}

QList<ReplacementViewModel::Item> ReplacementViewModel::compose(const QString &serial)
{
    QList<Item> out;
    for (const TableShape *table : sendingOrder())
        out += composeTable(*table, serial);
    return out;
}

QList<ReplacementViewModel::Item> ReplacementViewModel::composeTable(const TableShape &table,
                                                                   const QString &serial)
{
    SerialOverride lend(serial);
    QList<Item> out;
    UtilDB db;
    const QList<StoreRow> rows = storedRows(db, table);
    if (rows.isEmpty())
        return out;
    Collector collect(out, table);

    if (&table == &SettingRow::table()) {
        SettingsViewModel vm;
        vm.start();
        for (int i = 0; i < vm.relays().size(); ++i) {
            vm.pickRelay(i);
            const StoreRow row = rowWhere(rows, &SettingRow::relay, vm.selectedRelayNumber());
            if (!row.isEmpty())
                collect.add(vm, vm.command(), row, [&vm] { vm.send(); });
        }
    } else if (&table == &ProfileRow::table()) {
        TimeProfilesViewModel vm;
        vm.start();
        for (int p = 1; p <= TimeProfilesViewModel::kProfiles; ++p) {
            const StoreRow row = rowWhere(rows, &ProfileRow::num, QString::number(p));
            if (row.isEmpty())
                continue;
            vm.pickProfile(p - 1);
            const auto d = row.as<ProfileRow>();
            const auto ticked = [](const QString &flag) { return flag.toInt() == 1; };
            const QString unread = unreadableDates({{QT_TR_NOOP("start time"), d.startTime, ticked(d.startTimeChk)},
                                                    {QT_TR_NOOP("end time"), d.endTime, ticked(d.endTimeChk)},
                                                    {QT_TR_NOOP("start date"), d.startDate, ticked(d.startDateChk)},
                                                    {QT_TR_NOOP("end date"), d.endDate, ticked(d.endDateChk)}});
            collect.add(vm, vm.setCommandText(), row, [&vm] { vm.send(); }, unread);
        }
    } else if (&table == &AuthorisedRow::table()) {
        const QSet<int> profiles = storedProfiles(db);
        AuthorisedIncomingCallsViewModel vm;
        vm.start();
        for (int i = 0; i < vm.authoriseds()->count(); ++i) {
            vm.selectEntry(i);
            const StoreRow row = vm.authoriseds()->row(i);
            collect.add(vm, vm.commandText(), row, [&vm] { vm.send(); }, {},
                        missingProfiles(row.as<AuthorisedRow>(), profiles));
        }
    } else if (&table == &PinCodeRow::table()) {
        const QSet<int> profiles = storedProfiles(db);
        ChangePinsViewModel vm;
        vm.start();
        for (int i = 0; i < vm.pinCodes()->count(); ++i) {
            vm.selectCode(i);
            const StoreRow row = vm.pinCodes()->row(i);
            const auto code = row.as<PinCodeRow>();
            const QString attention = ChangePinsViewModel::profilesKnown(code)
                                          ? missingProfiles(code, profiles)
                                          : tr("Time profiles unknown: check before sending");
            collect.add(vm, vm.commandText(), row, [&vm] { vm.send(); }, {}, attention);
        }
    } else if (&table == &CallButtonRow::table()) {
        ChangeTelephoneViewModel vm;
        vm.start();
        for (int b = 1; b <= CallButtonNames::kButtons; ++b) {
            const StoreRow row = rowWhere(rows, &CallButtonRow::button_id, QString::number(b));
            if (row.isEmpty())
                continue;
            vm.pickEntry(b - 1);
            collect.add(vm, vm.setCommandText(), row, [&vm] { vm.update(); });
        }
    } else if (&table == &TradeButtonRow::table()) {
        TradeButtonViewModel vm;
        vm.start();
        collect.add(vm, vm.setCommand(), rows.first(), [&vm] { vm.send(); });
    } else if (&table == &AuxInputAlertRow::table()) {
        AuxTriggeredAlertsViewModel vm;
        vm.start();
        // An input the serial does not have cannot take its alert.
        for (int n = 1; n <= vm.inputLabels().size(); ++n) {
            const StoreRow row = rowWhere(rows, &AuxInputAlertRow::alert, QString::number(n));
            if (row.isEmpty())
                continue;
            vm.pickInput(n - 1);
            collect.add(vm, vm.setCommand(), row, [&vm] { vm.send(); });
        }
    } else if (&table == &RecurringAlertRow::table() || &table == &PaygBalanceAlertRow::table()) {
        // The two share the columns read here.
        const auto first = rows.first().as<RecurringAlertRow>();
        const QString unread =
            unreadableDates({{QT_TR_NOOP("start date"), first.startDate},
                             {QT_TR_NOOP("start time"), first.startTime}});
        if (&table == &RecurringAlertRow::table()) {
            RecurringAlertsViewModel vm;
            vm.start();
            if (!vm.arrayRecurringAlerts().isEmpty())
                collect.add(vm, vm.setCommand(), rows.first(), [&vm] { vm.send(); }, unread);
        } else {
            PaygBalanceAlertsViewModel vm;
            vm.start();
            if (!vm.arrayPaygBalanceAlerts().isEmpty())
                collect.add(vm, vm.setCommand(), rows.first(), [&vm] { vm.send(); }, unread);
        }
    }
    return out;
}

QVariantList ReplacementViewModel::items() const
{
    QVariantList list;
    for (int i = 0; i < m_items.size(); ++i) {
        list << QVariantMap{{QStringLiteral("text"), m_items[i].text},
                            {QStringLiteral("caption"), HistoryViewModel::captionOf(m_items[i].screen)},
                            {QStringLiteral("status"), m_status.value(i)},
                            {QStringLiteral("attention"), m_items[i].attention},
                            {QStringLiteral("refused"), m_items[i].refused},
                            {QStringLiteral("replies"), m_replies.value(m_items[i].text).join(QLatin1Char('\n'))},
                            {QStringLiteral("sendState"), m_sendStates.value(m_items[i].text)}};
    }
    return list;
}

QString ReplacementViewModel::countText() const
{
    if (m_items.isEmpty())
        return tr("Nothing is stored for this device yet");
    // One text for one and one with its own plural forms for the rest, so
    // that English reads right with no translation loaded.
    const int n = int(m_items.size());
    const QString all = n == 1 ? tr("%n command", "", n) : tr("%n commands", "", n);
    const int attention = int(std::count_if(m_items.cbegin(), m_items.cend(),
                                            [](const Item &item) { return !item.attention.isEmpty(); }));
    if (attention == 0)
        return all;
    //: %1 is the count of commands, e.g. "3 commands".
    return attention == 1 ? tr("%1, %n needs attention", "", attention).arg(all)
                          : tr("%1, %n need attention", "", attention).arg(all);
}

QString ReplacementViewModel::progressText() const
{
    if (m_items.isEmpty())
        return {};
    if (m_position >= m_items.size())
        return tr("All %n done", "", int(m_items.size()));
    //: Progress through the commands: %1 the current one of %2.
    return tr("%L1 of %L2").arg(m_position + 1).arg(m_items.size());
}

QString ReplacementViewModel::nextAttention() const
{
    return m_position < m_items.size() ? m_items[m_position].attention : QString();
}

bool ReplacementViewModel::nextRefused() const
{
    return m_position < m_items.size() && m_items[m_position].refused;
}

QString ReplacementViewModel::serial() const
{
    return m_newSerial.isEmpty() ? Variables::getInstance()->serial() : m_newSerial;
}

// The comparison uses the trimmed text, so added spaces alone do not recompose. A real change
// rebuilds every command, as each one contains the serial, and goes back to the first.
void ReplacementViewModel::setNewSerial(const QString &serial)
{
    const QString trimmed = serial.trimmed();
    if (!serialEditable() || trimmed == m_newSerial)
        return;
    m_newSerial = trimmed;
    emit newSerialChanged();
    recompose();
}

void ReplacementViewModel::recompose()
{
    m_items = compose(m_newSerial);
    setPosition(0);
}

void ReplacementViewModel::setPosition(int position)
{
    // The size itself is a valid position and means that no command is left.
    m_position = qBound(0, position, int(m_items.size()));
    m_status = QList<QString>(m_items.size());
    // Everything before the position becomes "done", so the difference between "sent" and
    // "skipped" is not kept across a call.
    for (int i = 0; i < m_position; ++i)
        m_status[i] = QStringLiteral("done");
    if (m_position < m_items.size())
        m_status[m_position] = QStringLiteral("next");
    updateState();
    emit itemsChanged();
}

// Needs m_position below the number of items, which send() and skip() check before they call it.
// Earlier statuses stay as they are.
void ReplacementViewModel::advance(const QString &status)
{
    m_status[m_position] = status;
    ++m_position;
    if (m_position < m_items.size())
        m_status[m_position] = QStringLiteral("next");
    updateState();
    emit itemsChanged();
}

void ReplacementViewModel::updateState()
{
    // The empty list is tested first, because position 0 would otherwise count as past the end and
    // read as "Done". "Review" lasts only while nothing has been handed off or skipped.
    if (m_items.isEmpty())
        setState(QStringLiteral("Empty"));
    else if (m_position >= m_items.size())
        setState(QStringLiteral("Done"));
    else if (m_position == 0 && !m_handedOff)
        setState(QStringLiteral("Review"));
    else
        setState(QStringLiteral("Sending"));
}

void ReplacementViewModel::start()
{
    openStore();
    m_items = compose(m_newSerial);
    readOutcomes();
    resume();
    ModemService *modem = ModemService::getInstance();
    auto reread = [this] {
        readOutcomes();
        emit itemsChanged();
    };
    connect(modem, &ModemService::replyRecorded, this, reread);
    connect(modem, &ModemService::sendStateChanged, this, reread);
    connect(modem, &ModemService::sendingChanged, this, &ReplacementViewModel::itemsChanged);
}

void ReplacementViewModel::readOutcomes()
{
    m_replies.clear();
    m_sendStates.clear();
    const auto outcomes = ModemReplies::byText(*store(), Variables::getInstance()->device_id(), kScreen);
    for (auto it = outcomes.cbegin(); it != outcomes.cend(); ++it) {
        if (!it->replies.isEmpty())
            m_replies.insert(it.key(), it->replies);
        if (!it->sendState.isEmpty())
            m_sendStates.insert(it.key(), it->sendState);
    }
}

QStringList ReplacementViewModel::sendAllTexts() const
{
    QStringList texts;
    if (!serialRefusal().isEmpty())
        return texts;
    for (int i = m_position; i < m_items.size(); ++i) {
        if (m_items[i].refused || !m_items[i].attention.isEmpty())
            break;
        texts << m_items[i].text;
    }
    return texts;
}

bool ReplacementViewModel::canSendAll() const
{
    return ModemService::getInstance()->sending() && !sendAllTexts().isEmpty();
}

bool ReplacementViewModel::sendAll()
{
    const QStringList texts = sendAllTexts();
    ModemService *modem = ModemService::getInstance();
    if (!modem->sending() || texts.isEmpty())
        return false;
    modem->composer()->confirmList(handOffNumber(), texts, [this] { send(); });
    return true;
}

void ReplacementViewModel::resume()
{
    const qint64 device = Variables::getInstance()->device_id();
    // What this run did with each text; a run started over has its marker.
    QHash<QString, QString> done;
    bool marked = false;
    for (const ReplacementStepRow &row : store()->rows<ReplacementStepRow>(device)) {
        marked = true;
        if (!row.sms.isEmpty())
            done.insert(row.sms, row.status);
    }
    if (!marked) {
        // Runs from before the steps were kept: the last hand-off from here.
        const QList<SmsSentRow> last = store()->smsSentPage(device, 0, 1, {}, kScreen);
        if (!last.isEmpty())
            done.insert(last.first().sms, QStringLiteral("sent"));
    }
    if (done.isEmpty()) {
        setPosition(0);
        return;
    }
    // A text of the run names the serial it was for: the command after the
    // serial tells which prefix that is.
    const QString deviceSerial = Variables::getInstance()->serial();
    QString runSerial;
    int longest = -1;
    for (auto it = done.cbegin(); it != done.cend(); ++it) {
        for (const Item &item : std::as_const(m_items)) {
            const QString tail = item.text.mid(deviceSerial.size());
            if (it.key().endsWith(tail) && int(tail.size()) > longest) {
                longest = int(tail.size());
                runSerial = it.key().left(it.key().size() - tail.size());
            }
        }
    }
    // A stored text can say anything: only a serial the field would take.
    if (longest >= 0 && runSerial != deviceSerial && serialRefusalOf(runSerial).isEmpty()
        && runSerial != m_newSerial) {
        m_newSerial = runSerial;
        emit newSerialChanged();
        m_items = compose(m_newSerial);
    }
    int last = -1;
    for (int i = 0; i < m_items.size(); ++i) {
        if (done.contains(m_items[i].text))
            last = i;
    }
    m_handedOff = std::any_of(done.cbegin(), done.cend(),
                              [](const QString &status) { return status == QLatin1String("sent"); })
                  && last >= 0;
    setPosition(last + 1);
    for (int i = 0; i <= last; ++i) {
        if (done.value(m_items[i].text) == QLatin1String("skipped"))
            m_status[i] = QStringLiteral("skipped");
    }
    emit itemsChanged();
}

void ReplacementViewModel::recordStep(const QString &text, const QString &status)
{
    ReplacementStepRow row = deviceRow<ReplacementStepRow>();
    row.sms = text;
    row.status = status;
    store()->insert(row, {}, storeError());
}

bool ReplacementViewModel::send(bool checked)
{
    if (m_position >= m_items.size())
        return false;
    if (const QString refused = serialRefusal(); !refused.isEmpty()) {
        showAdvert(refused);
        return false;
    }
    const Item &next = m_items[m_position];
    if (next.refused || (!next.attention.isEmpty() && !checked)) {
        showAdvert(next.attention);
        return false;
    }
    const int index = m_position;
    Command c;
    const QString text = m_items[index].text;
    c.compose = [text] { return text; };
    // Only a command really handed off moves the run on.
    c.handedOff = [this, index, text] {
        m_handedOff = true;
        if (m_position != index)
            return;
        recordStep(text, QStringLiteral("sent"));
        readOutcomes();
        advance(QStringLiteral("sent"));
        // The rest of a confirmed list, one after another.
        if (ModemService::getInstance()->composer()->listPending())
            QMetaObject::invokeMethod(this, [this] { send(); }, Qt::QueuedConnection);
    };
    return confirm(c);
}

void ReplacementViewModel::skip()
{
    if (m_position >= m_items.size())
        return;
    recordStep(m_items[m_position].text, QStringLiteral("skipped"));
    advance(QStringLiteral("skipped"));
}

ReplacementViewModel::~ReplacementViewModel()
{
    ModemService::getInstance()->composer()->dropList();
}

void ReplacementViewModel::stop()
{
    ModemService::getInstance()->composer()->dropList();
    emit popRequested();
}

void ReplacementViewModel::restart()
{
    store()->removeAll<ReplacementStepRow>(Variables::getInstance()->device_id(), {}, storeError());
    // The marker keeps older hand-offs in History from placing the run.
    recordStep(QStringLiteral(""), QStringLiteral("restart"));
    m_handedOff = false;
    setPosition(0);
}
