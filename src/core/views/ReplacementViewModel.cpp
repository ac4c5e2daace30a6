#include "ReplacementViewModel.h"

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
#include "utils/Variables.h"

#include <QHash>
#include <QRegularExpression>
#include <limits>

#include <QSet>

namespace {

const QString kScreen = QStringLiteral("ReplacementView");

// The screens compose with the app-wide serial: lend them the new one.
class SerialOverride
{
public:
    explicit SerialOverride(const QString &serial)
        : m_saved(Variables::getInstance()->serial())
    {
        if (!serial.isEmpty())
            Variables::getInstance()->setSerial(serial);
    }
    ~SerialOverride() { Variables::getInstance()->setSerial(m_saved); }

private:
    const QString m_saved;
};

// A stored date or time no picker could have given: the form would show
// its default (often now) in its place.
QString unreadableDates(const StoreRow &row, const QList<std::pair<QString, QString>> &columns,
                        bool onlyTicked)
{
    static const QHash<QString, QString> captions = {
        {QStringLiteral("startTime"), QStringLiteral("start time")},
        {QStringLiteral("endTime"), QStringLiteral("end time")},
        {QStringLiteral("startDate"), QStringLiteral("start date")},
        {QStringLiteral("endDate"), QStringLiteral("end date")}};
    QStringList bad;
    for (const auto &[flag, column] : columns) {
        if (onlyTicked && row.value(flag).toInt() != 1)
            continue;
        if (!Commands::parseStoredDateTime(row.value(column).toString()).isValid())
            bad << captions.value(column, column);
    }
    if (bad.isEmpty())
        return {};
    return QStringLiteral("The stored %1 cannot be read: set it again on its screen")
        .arg(bad.join(QLatin1String(", ")));
}

QSet<int> storedProfiles(UtilDB &db)
{
    QSet<int> out;
    db.getAll<ProfileRow>(Variables::getInstance()->device_id(), [&out](const StatementResult &r) {
        for (const StoreRow &row : r.rows)
            out.insert(row.value(QStringLiteral("num")).toInt());
    });
    return out;
}

// Time profiles a row names (period1..3 set) that this phone does not hold.
QString missingProfiles(const StoreRow &row, const QSet<int> &stored)
{
    QStringList missing;
    for (int k = 1; k <= 3; ++k) {
        if (row.value(QStringLiteral("period%1").arg(k)).toInt() == 1 && !stored.contains(k))
            missing << QString::number(k);
    }
    if (missing.isEmpty())
        return {};
    return QStringLiteral("Names time profile %1, which this phone does not hold: check before sending")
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

StoreRow rowWhere(const QList<StoreRow> &rows, const QString &column, const QString &value)
{
    for (const StoreRow &row : rows) {
        if (row.value(column).toString() == value)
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
    return QStringLiteral("The new serial is digits only");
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
            const StoreRow row = rowWhere(rows, QStringLiteral("relay"), vm.selectedRelayNumber());
            if (!row.isEmpty())
                collect.add(vm, vm.command(), row, [&vm] { vm.send(); });
        }
    } else if (&table == &ProfileRow::table()) {
        TimeProfilesViewModel vm;
        vm.start();
        for (int p = 1; p <= TimeProfilesViewModel::kProfiles; ++p) {
            const StoreRow row = rowWhere(rows, QStringLiteral("num"), QString::number(p));
            if (row.isEmpty())
                continue;
            vm.pickProfile(p - 1);
            const QString unread = unreadableDates(row,
                                                   {{QStringLiteral("startTimeChk"), QStringLiteral("startTime")},
                                                    {QStringLiteral("endTimeChk"), QStringLiteral("endTime")},
                                                    {QStringLiteral("startDateChk"), QStringLiteral("startDate")},
                                                    {QStringLiteral("endDateChk"), QStringLiteral("endDate")}},
                                                   true);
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
                        missingProfiles(row, profiles));
        }
    } else if (&table == &PinCodeRow::table()) {
        const QSet<int> profiles = storedProfiles(db);
        ChangePinsViewModel vm;
        vm.start();
        for (int i = 0; i < vm.pinCodes()->count(); ++i) {
            vm.selectCode(i);
            const StoreRow row = vm.pinCodes()->row(i);
            const QString attention = ChangePinsViewModel::profilesKnown(row)
                                          ? missingProfiles(row, profiles)
                                          : QStringLiteral("Time profiles unknown: check before sending");
            collect.add(vm, vm.commandText(), row, [&vm] { vm.send(); }, {}, attention);
        }
    } else if (&table == &CallButtonRow::table()) {
        ChangeTelephoneViewModel vm;
        vm.start();
        for (int b = 1; b <= CallButtonNames::kButtons; ++b) {
            const StoreRow row = rowWhere(rows, QStringLiteral("button_id"), QString::number(b));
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
            const StoreRow row = rowWhere(rows, QStringLiteral("alert"), QString::number(n));
            if (row.isEmpty())
                continue;
            vm.pickInput(n - 1);
            collect.add(vm, vm.setCommand(), row, [&vm] { vm.send(); });
        }
    } else if (&table == &RecurringAlertRow::table() || &table == &PaygBalanceAlertRow::table()) {
        const QString unread = unreadableDates(rows.first(),
                                               {{QString(), QStringLiteral("startDate")},
                                                {QString(), QStringLiteral("startTime")}},
                                               false);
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
                            {QStringLiteral("refused"), m_items[i].refused}};
    }
    return list;
}

QString ReplacementViewModel::countText() const
{
    if (m_items.isEmpty())
        return QStringLiteral("Nothing is stored for this device yet");
    const QString all = m_items.size() == 1 ? QStringLiteral("1 command")
                                            : QStringLiteral("%1 commands").arg(m_items.size());
    const auto attention = std::count_if(m_items.cbegin(), m_items.cend(),
                                         [](const Item &item) { return !item.attention.isEmpty(); });
    if (attention == 0)
        return all;
    return attention == 1 ? QStringLiteral("%1, 1 needs attention").arg(all)
                          : QStringLiteral("%1, %2 need attention").arg(all).arg(attention);
}

QString ReplacementViewModel::progressText() const
{
    if (m_items.isEmpty())
        return {};
    if (m_position >= m_items.size())
        return QStringLiteral("All %1 done").arg(m_items.size());
    return QStringLiteral("%1 of %2").arg(m_position + 1).arg(m_items.size());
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
    m_position = qBound(0, position, int(m_items.size()));
    m_status = QList<QString>(m_items.size());
    for (int i = 0; i < m_position; ++i)
        m_status[i] = QStringLiteral("done");
    if (m_position < m_items.size())
        m_status[m_position] = QStringLiteral("next");
    updateState();
    emit itemsChanged();
}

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
    resume();
}

void ReplacementViewModel::resume()
{
    const qint64 device = Variables::getInstance()->device_id();
    // What this run did with each text; a run started over has its marker.
    QHash<QString, QString> done;
    bool marked = false;
    store()->getAll<ReplacementStepRow>(device, [&](const StatementResult &r) {
        for (const StoreRow &row : r.rows) {
            marked = true;
            const QString text = row.value(QStringLiteral("sms")).toString();
            if (!text.isEmpty())
                done.insert(text, row.value(QStringLiteral("status")).toString());
        }
    });
    if (!marked) {
        // Runs from before the steps were kept: the last hand-off from here.
        store()->getSmsSentPage(device, 0, 1, {}, kScreen, [&done](const StatementResult &r) {
            if (!r.rows.isEmpty())
                done.insert(r.rows.first().value(QStringLiteral("sms")).toString(), QStringLiteral("sent"));
        });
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
    store()->insert(rowOf<ReplacementStepRow>({deviceId(), text, status}), {}, storeError());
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
        advance(QStringLiteral("sent"));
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

void ReplacementViewModel::stop()
{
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
