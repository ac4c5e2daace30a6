#include "UtilDB.h"
#include "state/DataDir.h"
#include "SqliteConnection.h"

#include "state/AppSetup.h"
#include "state/Variables.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStringList>
#include <optional>

namespace {

int g_connectionCounter = 0;

// How long a statement waits for another instance's write before the user
// is told the store is locked. The driver's default, 5 s for each statement,
// kept a screen from opening for minutes under a lock.
constexpr int kBusyTimeoutMs = 1000;

UtilDB::WorkHook &workHook()
{
    static UtilDB::WorkHook hook;
    return hook;
}

QStringList schemaStatements()
{
    QStringList out;
    for (const TableShape *table : TableShape::all())
        out += table->schemaStatements();
    return out;
}

// What tells whether a file's schema is this version's: the schema's own
// hash kept in user_version, and the tables' names.
struct SchemaCheck
{
    qint64 version = 0;
    QVariantList tables;
    QString statement;
};

SchemaCheck schemaCheck(const QStringList &schema)
{
    SchemaCheck check;
    // Any change to a table's statements changes it; never 0 (a new file).
    check.version = qint64(qHash(schema.join(QLatin1Char(';')), 0) & 0x7fffffff) | 1;
    QStringList marks;
    for (const TableShape *table : TableShape::all()) {
        check.tables << table->name();
        marks << QStringLiteral("?");
    }
    check.statement = QStringLiteral("SELECT (SELECT user_version FROM pragma_user_version) AS version, "
                                     "(SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name IN (%1)) "
                                     "AS tables")
                          .arg(marks.join(QStringLiteral(", ")));
    return check;
}

qint64 idOf(const QString &text)
{
    return text.toLongLong();
}

} // namespace

UtilDB::UtilDB()
{
    if (workHook())
        workHook()(Work::Open, [this] { open(); });
    else
        open();
}

void UtilDB::setWorkHook(WorkHook hook)
{
    workHook() = std::move(hook);
}

UtilDB::~UtilDB() = default;

QString UtilDB::filePath()
{
    return AppSetup::dataFile(QStringLiteral("data.db"));
}

bool UtilDB::begin()
{
    return connection() && connection()->begin();
}

bool UtilDB::commit(QString *error)
{
    if (!connection()) {
        if (error)
            *error = QCoreApplication::translate("Store", "The store is not open.");
        return false;
    }
    return connection()->commit(error);
}

void UtilDB::rollback()
{
    if (connection())
        connection()->rollback();
}

bool UtilDB::inTransaction()
{
    return connection() && connection()->inTransaction();
}

void UtilDB::open()
{
    Variables *vars = Variables::getInstance();
    vars->setConnection(QStringLiteral("quorvel-store-%1").arg(++g_connectionCounter));
    // The previous connection closes: every store object runs on the newest.
    connection().reset();

    const QString path = filePath();
    if (m_openError = DataDir::checkFile(path); !m_openError.isEmpty())
        return;
    if (!QFileInfo::exists(path)) {
        // Created by us, owner-only: the file holds door codes. NewOnly never
        // truncates a file that appeared in the meantime.
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }

    auto db = std::make_shared<SqliteConnection>(path, kBusyTimeoutMs);
    if (!db->isOpen()) {
        m_openError = db->openError();
        return;
    }
    connection() = db;

    // A file that already has this version's schema and all its tables
    // needs none of it run again; a table gone missing is made again. This is
    // also the first read: SQLite opens lazily, so a file that is no database
    // shows it here.
    static const QStringList schema = schemaStatements();
    static const SchemaCheck check = schemaCheck(schema);
    const Outcome current = run(check.statement, check.tables, true);
    if (!current.ok) {
        m_openError = current.error.detail;
        return;
    }
    const StoreRow found = current.result.rows.value(0);
    if (found.value(QStringLiteral("version")).toLongLong() == check.version
        && found.value(QStringLiteral("tables")).toInt() == check.tables.size())
        return;

    // All in one transaction: alone, each statement takes and drops the file
    // lock and rereads the header, and a new file is synced once per table.
    // Only an add-column statement may fail (its column is usually there);
    // any other failure ends the open and is what the user is shown.
    QString error;
    const bool inTransaction = db->begin(&error);
    for (const QString &statement : schema) {
        const Outcome out = run(statement, {}, false);
        if (!out.ok && !statement.startsWith(QLatin1String("ALTER"))) {
            m_openError = out.error.detail;
            db->rollback();
            return;
        }
    }
    // Written only where the file can be written: a read-only store still
    // opens, and tries again next time.
    if (inTransaction) {
        const Outcome stamped = run(QStringLiteral("PRAGMA user_version = %1").arg(check.version), {}, false);
        if (!stamped.ok && !db->inTransaction()) {
            m_openError = stamped.error.detail;
            return;
        }
        if (!db->commit(&error)) {
            m_openError = error;
            db->rollback();
            return;
        }
    }
}

std::shared_ptr<SqliteConnection> &UtilDB::connection()
{
    static std::shared_ptr<SqliteConnection> current;
    return current;
}

UtilDB::Outcome UtilDB::run(const QString &statement, const QVariantList &values, bool wantResult)
{
    Outcome out;
    const std::shared_ptr<SqliteConnection> db = connection();
    if (!db) {
        out.error = {QCoreApplication::translate("Store", "The store is not open.")};
        return out;
    }
    // A text never given a value is stored as an empty text, not NULL. The
    // list is shared until one such value is replaced.
    QVariantList bound = values;
    for (qsizetype i = 0; i < bound.size(); ++i) {
        const QVariant &v = bound.at(i);
        if (v.typeId() == QMetaType::QString && static_cast<const QString *>(v.constData())->isNull())
            bound[i] = QString(QLatin1String(""));
    }
    SqliteConnection::Result r = db->exec(statement, bound, wantResult);
    if (!r.ok) {
        out.error = {r.error};
        return out;
    }
    out.ok = true;
    if (!wantResult)
        return out;
    if (r.isSelect) {
        out.result.rows = std::move(r.rows);
    } else {
        out.result.rowsAffected = r.rowsAffected;
        if (r.lastInsertRowId)
            out.result.lastInsertRowId = r.lastInsertRowId;
    }
    return out;
}

void UtilDB::execQuery(const QString &statement, const QVariantList &values,
                       ResultFn onResult, ErrorFn onError)
{
    Outcome out;
    const bool wantResult = bool(onResult);
    if (workHook())
        workHook()(Work::Statement, [&] { out = run(statement, values, wantResult); });
    else
        out = run(statement, values, wantResult);
    if (!out.ok) {
        if (onError)
            onError(out.error);
    } else if (onResult) {
        onResult(out.result);
    }
}

namespace {

DeviceRow device(qint64 device_id, const QString &name, const QString &serial, const QString &phone, int sms)
{
    DeviceRow r;
    r.device_id = device_id;
    r.name = name;
    r.serial = serial;
    r.phone = phone;
    r.sms = sms;
    return r;
}

} // namespace

// devices and relays

void UtilDB::insertDevice(const QString &name, const QString &serial, const QString &phone, int sms,
                          ResultFn onResult, ErrorFn onError)
{
    insert(device(0, name, serial, phone, sms), std::move(onResult), std::move(onError));
}

void UtilDB::modifyDevice(qint64 device_id, const QString &name, const QString &serial,
                          const QString &phone, int sms, ResultFn onResult, ErrorFn onError)
{
    update(device(device_id, name, serial, phone, sms), std::move(onResult), std::move(onError));
}

void UtilDB::deleteDevice(qint64 device_id, ResultFn onResult, ErrorFn onError)
{
    const std::shared_ptr<SqliteConnection> db = connection();
    const bool inTransaction = db && db->begin();
    StatementResult deleted;
    std::optional<StoreError> failure;
    const ErrorFn fail = [&failure](const StoreError &e) { failure = e; };
    execQuery(DeviceRow::table().deleteByKey(), {device_id},
              [&deleted](const StatementResult &r) { deleted = r; }, fail);
    for (const TableShape *table : TableShape::all()) {
        if (failure)
            break;
        if (table != &DeviceRow::table() && !table->deleteByDevice().isEmpty())
            execQuery(table->deleteByDevice(), {device_id}, {}, fail);
    }
    QString error;
    if (!failure && inTransaction && !db->commit(&error))
        failure = StoreError{error};
    if (failure) {
        if (inTransaction)
            db->rollback();
        if (onError)
            onError(*failure);
        return;
    }
    if (onResult)
        onResult(deleted);
}

void UtilDB::numDevices(ResultFn onResult, ErrorFn onError)
{
    countInScope<DeviceRow>(0, std::move(onResult), std::move(onError));
}

void UtilDB::getDevices(ResultFn onResult, ErrorFn onError)
{
    static const QString sql = DeviceRow::table().selectStatement({});
    execQuery(sql, {}, std::move(onResult), std::move(onError));
}

void UtilDB::getDevicesPage(const StoreRow &previous, int offset, int limit, ResultFn onResult,
                            ErrorFn onError)
{
    getPageAfter<DeviceRow>(0, previous, offset, limit, std::move(onResult), std::move(onError));
}

void UtilDB::makeSearchTexts(ErrorFn onError)
{
    QList<StoreRow> stale;
    std::optional<StoreError> failure;
    const ErrorFn fail = [&failure](const StoreError &e) { failure = e; };
    execQuery(QStringLiteral("SELECT device_id, name, serial, phone FROM device_search JOIN devices "
                             "ON device_id = id WHERE search = ''"),
              {}, [&stale](const StatementResult &r) { stale = r.rows; }, fail);
    if (stale.isEmpty()) {
        if (failure && onError)
            onError(*failure);
        return;
    }
    const bool together = !inTransaction() && begin();
    static const QString sql = QStringLiteral("UPDATE device_search SET search = ? WHERE id = ?");
    for (const StoreRow &row : stale) {
        execQuery(sql, {DeviceSearch::key(row.value("name").toString(), row.value("serial").toString(),
                                          row.value("phone").toString()), row.value("device_id")},
                  {}, fail);
        if (failure)
            break;
    }
    QString error;
    if (together && !failure && !commit(&error))
        failure = StoreError{error};
    if (together && inTransaction())
        rollback();
    if (failure && onError)
        onError(*failure);
}

void UtilDB::findDevices(const DeviceSearch::Query &query, DeviceSearch::Order order, ResultFn onResult,
                         ErrorFn onError)
{
    QVariantList values;
    QString sql = QStringLiteral("SELECT id AS device_id FROM device_search");
    if (!query.isEmpty())
        sql += QLatin1String(" WHERE ") + DeviceSearch::condition(query, values);
    execQuery(sql + DeviceSearch::orderBy(order), values, std::move(onResult), std::move(onError));
}

void UtilDB::getDevicesById(const QList<qint64> &ids, ResultFn onResult, ErrorFn onError)
{
    QStringList marks;
    QVariantList values;
    for (qint64 id : ids) {
        marks << QStringLiteral("?");
        values << id;
    }
    execQuery(QStringLiteral("SELECT * FROM devices WHERE device_id IN (%1)").arg(marks.join(QLatin1Char(','))),
              values, std::move(onResult), std::move(onError));
}

void UtilDB::numDevicesBefore(qint64 device_id, ResultFn onResult, ErrorFn onError)
{
    execQuery(QStringLiteral("SELECT COUNT(*) AS num FROM devices WHERE device_id < ?"), {device_id},
              std::move(onResult), std::move(onError));
}

void UtilDB::markDeviceUsed(qint64 device_id, ResultFn onResult, ErrorFn onError)
{
    // Later than any other, even within one millisecond.
    static const QString sql = QStringLiteral(
        "UPDATE device_search SET last_used = MAX(?, (SELECT IFNULL(MAX(last_used), 0) + 1 FROM device_search)) "
        "WHERE id = ?");
    execQuery(sql, {QDateTime::currentMSecsSinceEpoch(), device_id}, std::move(onResult), std::move(onError));
}

void UtilDB::getRelays(const QString &device_id, ResultFn onResult, ErrorFn onError)
{
    // label: the field a list's items show.
    static const QString sql =
        RelayRow::table().selectStatement({QStringLiteral("device_id")}, QStringLiteral("name AS label"));
    execQuery(sql, {idOf(device_id)}, std::move(onResult), std::move(onError));
}

void UtilDB::getRelay(const QString &device_id, const QString &relay_id, ResultFn onResult,
                      ErrorFn onError)
{
    get(keyOf<RelayRow>({device_id, relay_id}), std::move(onResult), std::move(onError));
}

void UtilDB::insertRelay(const QString &device_id, const QString &relay_id, const QString &name,
                         ResultFn onResult, ErrorFn onError)
{
    insert(rowOf<RelayRow>({device_id, relay_id, name}), std::move(onResult), std::move(onError));
}

void UtilDB::updateRelay(const QString &device_id, const QString &relay_id, const QString &name,
                         ResultFn onResult, ErrorFn onError)
{
    update(rowOf<RelayRow>({device_id, relay_id, name}), std::move(onResult), std::move(onError));
}

void UtilDB::deleteRelays(const QString &device_id, ResultFn onResult, ErrorFn onError)
{
    removeAll<RelayRow>(idOf(device_id), std::move(onResult), std::move(onError));
}

// feature tables

void UtilDB::getButtonNames(const QString &device_id, ResultFn onResult, ErrorFn onError)
{
    getAll<ButtonNameRow>(idOf(device_id), std::move(onResult), std::move(onError));
}

void UtilDB::getButtonName(const QString &device_id, const QString &button_id,
    ResultFn onResult, ErrorFn onError)
{
    get(keyOf<ButtonNameRow>({device_id, button_id}), std::move(onResult), std::move(onError));
}

void UtilDB::insertButtonName(const QString &device_id, const QString &button_id, const QString &number, const QString &letter,
    ResultFn onResult, ErrorFn onError)
{
    insert(rowOf<ButtonNameRow>({device_id, button_id, number, letter}), std::move(onResult), std::move(onError));
}

// An insert or replace too: a button without a row gets one.
void UtilDB::updateButtonName(const QString &device_id, const QString &button_id, const QString &number, const QString &letter,
    ResultFn onResult, ErrorFn onError)
{
    insertButtonName(device_id, button_id, number, letter, std::move(onResult), std::move(onError));
}

void UtilDB::getCallButton(const QString &device_id, const QString &button_id,
    ResultFn onResult, ErrorFn onError)
{
    get(keyOf<CallButtonRow>({device_id, button_id}), std::move(onResult), std::move(onError));
}

void UtilDB::insertCallButton(const QString &device_id, const QString &button_id, const QString &name1, const QString &dial1, const QString &rings1, const QString &period1_1, const QString &period1_2, const QString &period1_3, const QString &name2, const QString &dial2, const QString &rings2, const QString &period2_1, const QString &period2_2, const QString &period2_3, const QString &name3, const QString &dial3, const QString &rings3, const QString &period3_1, const QString &period3_2, const QString &period3_3,
    ResultFn onResult, ErrorFn onError)
{
    insert(rowOf<CallButtonRow>({device_id, button_id, name1, dial1, rings1, period1_1, period1_2, period1_3, name2, dial2, rings2, period2_1, period2_2, period2_3, name3, dial3, rings3, period3_1, period3_2, period3_3}),
           std::move(onResult), std::move(onError));
}

void UtilDB::deleteCallButton(const QString &device_id, const QString &button_id,
    ResultFn onResult, ErrorFn onError)
{
    remove(keyOf<CallButtonRow>({device_id, button_id}), std::move(onResult), std::move(onError));
}

void UtilDB::getProfiles(const QString &device_id, ResultFn onResult, ErrorFn onError)
{
    getAll<ProfileRow>(idOf(device_id), std::move(onResult), std::move(onError));
}

void UtilDB::insertProfiles(const QString &device_id, const QString &num, const QString &startTimeChk, const QString &startTime, const QString &endTimeChk, const QString &endTime, const QString &startDateChk, const QString &startDate, const QString &endDateChk, const QString &endDate, const QString &mondayChk, const QString &tuesdayChk, const QString &wednesdayChk, const QString &thursdayChk, const QString &fridayChk, const QString &saturdayChk, const QString &sundayChk,
    ResultFn onResult, ErrorFn onError)
{
    insert(rowOf<ProfileRow>({device_id, num, startTimeChk, startTime, endTimeChk, endTime, startDateChk, startDate, endDateChk, endDate, mondayChk, tuesdayChk, wednesdayChk, thursdayChk, fridayChk, saturdayChk, sundayChk}),
           std::move(onResult), std::move(onError));
}

void UtilDB::deleteProfile(const QString &device_id, const QString &num,
    ResultFn onResult, ErrorFn onError)
{
    remove(keyOf<ProfileRow>({device_id, num}), std::move(onResult), std::move(onError));
}

void UtilDB::getTradeButton(const QString &device_id, ResultFn onResult, ErrorFn onError)
{
    get(keyOf<TradeButtonRow>({device_id}), std::move(onResult), std::move(onError));
}

void UtilDB::insertTradeButton(const QString &device_id, const QString &relay1, const QString &relay2, const QString &relay3, const QString &profile1, const QString &profile2, const QString &profile3, const QString &profile4, const QString &profile5, const QString &profile6, const QString &profile7, const QString &profile8, const QString &profile9,
    ResultFn onResult, ErrorFn onError)
{
    insert(rowOf<TradeButtonRow>({device_id, relay1, relay2, relay3, profile1, profile2, profile3, profile4, profile5, profile6, profile7, profile8, profile9}),
           std::move(onResult), std::move(onError));
}

void UtilDB::deleteTradeButton(const QString &device_id, ResultFn onResult, ErrorFn onError)
{
    remove(keyOf<TradeButtonRow>({device_id}), std::move(onResult), std::move(onError));
}

void UtilDB::getAuxInputAlerts(const QString &device_id, ResultFn onResult, ErrorFn onError)
{
    getAll<AuxInputAlertRow>(idOf(device_id), std::move(onResult), std::move(onError));
}

void UtilDB::insertAuxInputAlerts(const QString &device_id, const QString &alert, const QString &input, const QString &trigger, const QString &triggerDelay, const QString &phone1, const QString &name1, const QString &phone2, const QString &name2, const QString &phone3, const QString &name3, const QString &message, const QString &dailyQuota,
    ResultFn onResult, ErrorFn onError)
{
    insert(rowOf<AuxInputAlertRow>({device_id, alert, input, trigger, triggerDelay, phone1, name1, phone2, name2, phone3, name3, message, dailyQuota}),
           std::move(onResult), std::move(onError));
}

void UtilDB::deleteAuxInputAlerts(const QString &device_id, const QString &input,
    ResultFn onResult, ErrorFn onError)
{
    remove(keyOf<AuxInputAlertRow>({device_id, input}), std::move(onResult), std::move(onError));
}

void UtilDB::getRecurringAlerts(const QString &device_id, ResultFn onResult, ErrorFn onError)
{
    get(keyOf<RecurringAlertRow>({device_id}), std::move(onResult), std::move(onError));
}

void UtilDB::insertRecurringAlerts(const QString &device_id, const QString &startDate, const QString &startTime, const QString &months, const QString &days, const QString &phone1, const QString &name1, const QString &phone2, const QString &name2, const QString &phone3, const QString &name3, const QString &message, const QString &dailyQuota,
    ResultFn onResult, ErrorFn onError)
{
    insert(rowOf<RecurringAlertRow>({device_id, startDate, startTime, months, days, phone1, name1, phone2, name2, phone3, name3, message, dailyQuota}),
           std::move(onResult), std::move(onError));
}

void UtilDB::deleteRecurringAlerts(const QString &device_id, ResultFn onResult, ErrorFn onError)
{
    remove(keyOf<RecurringAlertRow>({device_id}), std::move(onResult), std::move(onError));
}

void UtilDB::getPaygBalanceAlerts(const QString &device_id, ResultFn onResult, ErrorFn onError)
{
    get(keyOf<PaygBalanceAlertRow>({device_id}), std::move(onResult), std::move(onError));
}

// The table holds phoneBalance before command.
void UtilDB::insertPaygBalanceAlerts(const QString &device_id, const QString &startDate, const QString &startTime, const QString &months, const QString &days, const QString &phone1, const QString &name1, const QString &phone2, const QString &name2, const QString &phone3, const QString &name3, const QString &command, const QString &phoneBalance, const QString &nameBalance, const QString &dailyQuota,
    ResultFn onResult, ErrorFn onError)
{
    insert(rowOf<PaygBalanceAlertRow>({device_id, startDate, startTime, months, days, phone1, name1, phone2, name2, phone3, name3, phoneBalance, command, nameBalance, dailyQuota}),
           std::move(onResult), std::move(onError));
}

void UtilDB::deletePaygBalanceAlerts(const QString &device_id, ResultFn onResult, ErrorFn onError)
{
    remove(keyOf<PaygBalanceAlertRow>({device_id}), std::move(onResult), std::move(onError));
}

void UtilDB::getPinCodes(const QString &device_id, ResultFn onResult, ErrorFn onError)
{
    getAll<PinCodeRow>(idOf(device_id), std::move(onResult), std::move(onError));
}

void UtilDB::getPinCode(const QString &device_id, const QString &pin_code,
    ResultFn onResult, ErrorFn onError)
{
    get(keyOf<PinCodeRow>({device_id, pin_code}), std::move(onResult), std::move(onError));
}

void UtilDB::insertPinCode(const QString &device_id, const QString &pin_code, const QString &relay1, const QString &relay2, const QString &relay3,
    ResultFn onResult, ErrorFn onError)
{
    insert(rowOf<PinCodeRow>({device_id, pin_code, relay1, relay2, relay3}), std::move(onResult), std::move(onError));
}

void UtilDB::insertPinCode(const QString &device_id, const QString &pin_code, const QString &relay1, const QString &relay2, const QString &relay3,
    const QString &period1, const QString &period2, const QString &period3, ResultFn onResult, ErrorFn onError)
{
    insert(rowOf<PinCodeRow>({device_id, pin_code, relay1, relay2, relay3, period1, period2, period3}),
           std::move(onResult), std::move(onError));
}

void UtilDB::updatePinCode(const QString &device_id, const QString &old_pin_code, const QString &new_pin_code, const QString &relay1, const QString &relay2, const QString &relay3,
    ResultFn onResult, ErrorFn onError)
{
    const auto &t = PinCodeRow::table();
    update(rowOf<PinCodeRow>({device_id, new_pin_code, relay1, relay2, relay3}),
           {QStringLiteral("pin_code"), QStringLiteral("relay1"), QStringLiteral("relay2"), QStringLiteral("relay3")},
           keyOf<PinCodeRow>({device_id, old_pin_code}), t.key(), std::move(onResult), std::move(onError));
}

// The relay columns stay.
void UtilDB::updateCodePinCode(const QString &device_id, const QString &old_pin_code, const QString &new_pin_code,
    ResultFn onResult, ErrorFn onError)
{
    update(keyOf<PinCodeRow>({device_id, new_pin_code}), {QStringLiteral("pin_code")},
           keyOf<PinCodeRow>({device_id, old_pin_code}), PinCodeRow::table().key(), std::move(onResult),
           std::move(onError));
}

void UtilDB::updateCodePinCode(const QString &device_id, const QString &old_pin_code, const QString &new_pin_code,
    const QString &period1, const QString &period2, const QString &period3, ResultFn onResult, ErrorFn onError)
{
    update(rowOf<PinCodeRow>({device_id, new_pin_code, {}, {}, {}, period1, period2, period3}),
           {QStringLiteral("pin_code"), QStringLiteral("period1"), QStringLiteral("period2"), QStringLiteral("period3")},
           keyOf<PinCodeRow>({device_id, old_pin_code}), PinCodeRow::table().key(), std::move(onResult),
           std::move(onError));
}

void UtilDB::deletePinCode(const QString &device_id, const QString &pin_code,
    ResultFn onResult, ErrorFn onError)
{
    remove(keyOf<PinCodeRow>({device_id, pin_code}), std::move(onResult), std::move(onError));
}

void UtilDB::getAuthoriseds(const QString &device_id, ResultFn onResult, ErrorFn onError)
{
    getAll<AuthorisedRow>(idOf(device_id), std::move(onResult), std::move(onError));
}

void UtilDB::getAuthorised(const QString &device_id, const QString &phone,
    ResultFn onResult, ErrorFn onError)
{
    get(keyOf<AuthorisedRow>({device_id, phone}), std::move(onResult), std::move(onError));
}

void UtilDB::insertAuthorised(const QString &device_id, const QString &phone, const QString &name, const QString &mode, const QString &relay1, const QString &relay2, const QString &relay3, const QString &delay, const QString &period1, const QString &period2, const QString &period3,
    ResultFn onResult, ErrorFn onError)
{
    insert(rowOf<AuthorisedRow>({device_id, phone, name, mode, relay1, relay2, relay3, delay, period1, period2, period3}),
           std::move(onResult), std::move(onError));
}

// The period flags stay.
void UtilDB::updateAuthorised(const QString &device_id, const QString &old_phone, const QString &new_phone, const QString &name, const QString &mode, const QString &relay1, const QString &relay2, const QString &relay3, const QString &delay,
    ResultFn onResult, ErrorFn onError)
{
    static const QStringList set = {QStringLiteral("phone"), QStringLiteral("name"), QStringLiteral("mode"),
                                    QStringLiteral("relay1"), QStringLiteral("relay2"), QStringLiteral("relay3"),
                                    QStringLiteral("delay")};
    update(rowOf<AuthorisedRow>({device_id, new_phone, name, mode, relay1, relay2, relay3, delay}), set,
           keyOf<AuthorisedRow>({device_id, old_phone}), AuthorisedRow::table().key(), std::move(onResult),
           std::move(onError));
}

void UtilDB::deleteAuthorised(const QString &device_id, const QString &phone,
    ResultFn onResult, ErrorFn onError)
{
    remove(keyOf<AuthorisedRow>({device_id, phone}), std::move(onResult), std::move(onError));
}

void UtilDB::getAlerts(const QString &device_id, ResultFn onResult, ErrorFn onError)
{
    getAll<AlertRow>(idOf(device_id), std::move(onResult), std::move(onError));
}

void UtilDB::getAlert(const QString &device_id, const QString &alert_id, const QString &aux_id,
    ResultFn onResult, ErrorFn onError)
{
    get(keyOf<AlertRow>({device_id, alert_id, aux_id}), std::move(onResult), std::move(onError));
}

void UtilDB::insertAlert(const QString &device_id, const QString &alert_id, const QString &aux_id, const QString &phone, const QString &name, const QString &sms,
    ResultFn onResult, ErrorFn onError)
{
    insert(rowOf<AlertRow>({device_id, alert_id, aux_id, phone, name, sms}), std::move(onResult), std::move(onError));
}

void UtilDB::updateAlert(const QString &device_id, const QString &old_alert_id, const QString &new_alert_id, const QString &old_aux_id, const QString &new_aux_id, const QString &phone, const QString &name, const QString &sms,
    ResultFn onResult, ErrorFn onError)
{
    static const QStringList set = {QStringLiteral("phone"), QStringLiteral("name"), QStringLiteral("alert_id"),
                                    QStringLiteral("aux_id"), QStringLiteral("sms")};
    update(rowOf<AlertRow>({device_id, new_alert_id, new_aux_id, phone, name, sms}), set,
           keyOf<AlertRow>({device_id, old_alert_id, old_aux_id}), AlertRow::table().key(), std::move(onResult),
           std::move(onError));
}

void UtilDB::deleteAlert(const QString &device_id, const QString &alert_id, const QString &aux_id,
    ResultFn onResult, ErrorFn onError)
{
    remove(keyOf<AlertRow>({device_id, alert_id, aux_id}), std::move(onResult), std::move(onError));
}

void UtilDB::getEntrances(const QString &device_id, ResultFn onResult, ErrorFn onError)
{
    getAll<EntranceRow>(idOf(device_id), std::move(onResult), std::move(onError));
}

// entrance_id is the store's.
void UtilDB::insertEntrance(const QString &device_id, const QString &phone, const QString &name, const QString &mode, const QString &name_entrance, const QString &relay,
    ResultFn onResult, ErrorFn onError)
{
    insert(rowOf<EntranceRow>({{}, device_id, phone, name, name_entrance, mode, relay}), std::move(onResult),
           std::move(onError));
}

void UtilDB::updateEntrance(const QString &phone, const QString &name, const QString &mode, const QString &name_entrance, const QString &entrance_id, const QString &relay,
    ResultFn onResult, ErrorFn onError)
{
    static const QStringList set = {QStringLiteral("phone"), QStringLiteral("name"), QStringLiteral("mode"),
                                    QStringLiteral("name_entrance"), QStringLiteral("relay")};
    const EntranceRow row = rowOf<EntranceRow>({entrance_id, {}, phone, name, name_entrance, mode, relay});
    update(row, set, row, EntranceRow::table().key(), std::move(onResult), std::move(onError));
}

void UtilDB::updateEntrancesMode(const QString &device_id, ResultFn onResult, ErrorFn onError)
{
    EntranceRow row;
    row.device_id = idOf(device_id);
    row.mode = QStringLiteral("5");
    update(row, {QStringLiteral("mode")}, row, {QStringLiteral("device_id")}, std::move(onResult),
           std::move(onError));
}

void UtilDB::deleteEntrance(const QString &entrance_id, ResultFn onResult, ErrorFn onError)
{
    remove(keyOf<EntranceRow>({entrance_id}), std::move(onResult), std::move(onError));
}

void UtilDB::getSettings(const QString &device_id, ResultFn onResult, ErrorFn onError)
{
    getAll<SettingRow>(idOf(device_id), std::move(onResult), std::move(onError));
}

void UtilDB::insertSetting(const QString &device_id, const QString &relay, const QString &strike,
    ResultFn onResult, ErrorFn onError)
{
    insert(rowOf<SettingRow>({device_id, relay, strike}), std::move(onResult), std::move(onError));
}

void UtilDB::deleteSettings(const QString &device_id, const QString &relay,
    ResultFn onResult, ErrorFn onError)
{
    remove(keyOf<SettingRow>({device_id, relay}), std::move(onResult), std::move(onError));
}

// command history

namespace {

QString smsSentWhere(qint64 device_id, const QString &filter, const QString &screen, QVariantList &values)
{
    QString where = QStringLiteral(" WHERE device_id = ?");
    values << device_id;
    if (!filter.isEmpty()) {
        where += QLatin1String(" AND instr(lower(sms), lower(?)) > 0");
        values << filter;
    }
    if (!screen.isEmpty()) {
        where += QLatin1String(" AND screen = ?");
        values << screen;
    }
    return where;
}

} // namespace

void UtilDB::getSmsSentPage(qint64 device_id, qint64 beforeId, int limit, const QString &filter,
    const QString &screen, ResultFn onResult, ErrorFn onError)
{
    QVariantList values;
    QString sql = QStringLiteral("SELECT sms_id, date, phone, sms, pending, screen FROM sms_sent")
        + smsSentWhere(device_id, filter, screen, values);
    if (beforeId > 0) {
        sql += QLatin1String(" AND sms_id < ?");
        values << beforeId;
    }
    sql += QLatin1String(" ORDER BY sms_id DESC LIMIT ?");
    values << limit;
    execQuery(sql, values, std::move(onResult), std::move(onError));
}

void UtilDB::numSmsSent(qint64 device_id, const QString &filter, const QString &screen,
    ResultFn onResult, ErrorFn onError)
{
    QVariantList values;
    const QString sql = QStringLiteral("SELECT COUNT(*) AS total FROM sms_sent")
        + smsSentWhere(device_id, filter, screen, values);
    execQuery(sql, values, std::move(onResult), std::move(onError));
}

void UtilDB::getSmsSentScreens(qint64 device_id, ResultFn onResult, ErrorFn onError)
{
    execQuery(QStringLiteral("SELECT DISTINCT screen FROM sms_sent WHERE device_id = ? AND screen != '' "
                             "ORDER BY screen"),
              {device_id}, std::move(onResult), std::move(onError));
}

QList<SmsSentRow> UtilDB::smsSentPage(qint64 device_id, qint64 beforeId, int limit, const QString &filter,
    const QString &screen, ErrorFn onError)
{
    QList<SmsSentRow> out;
    getSmsSentPage(device_id, beforeId, limit, filter, screen,
                   [&out](const StatementResult &r) { out = rowsAs<SmsSentRow>(r.rows); }, std::move(onError));
    return out;
}

namespace {

// The first value of a one-row result: a count.
qint64 firstValue(const StatementResult &r)
{
    return r.rows.isEmpty() || r.rows.first().values().isEmpty() ? 0 : r.rows.first().values().first().toLongLong();
}

} // namespace

qint64 UtilDB::smsSentCount(qint64 device_id, const QString &filter, const QString &screen, ErrorFn onError)
{
    qint64 total = 0;
    numSmsSent(device_id, filter, screen, [&total](const StatementResult &r) { total = firstValue(r); },
               std::move(onError));
    return total;
}

QStringList UtilDB::smsSentScreens(qint64 device_id, ErrorFn onError)
{
    QStringList out;
    getSmsSentScreens(device_id, [&out](const StatementResult &r) {
        for (const SmsSentRow &row : rowsAs<SmsSentRow>(r.rows))
            out << row.screen;
    }, std::move(onError));
    return out;
}

std::optional<qint64> UtilDB::devicesBefore(qint64 device_id, ErrorFn onError)
{
    std::optional<qint64> n;
    numDevicesBefore(device_id, [&n](const StatementResult &r) { n = firstValue(r); }, std::move(onError));
    return n;
}

std::optional<qint64> UtilDB::count(const TableShape &t, qint64 device_id, ErrorFn onError)
{
    std::optional<qint64> n;
    countInScope(t, device_id, [&n](const StatementResult &r) { n = firstValue(r); }, std::move(onError));
    return n;
}
