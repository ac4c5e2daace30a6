/*
 * Stores devices and their settings in one SQLite file, each read or change being a single SQL
 * statement. Constructing a UtilDB opens a newly named connection, registers it in Variables,
 * closes the one before it and brings the tables up to date. The named methods only put together a
 * statement and its values; execQuery runs it on the connection Variables holds at that moment, so
 * all instances share the newest one. Results and errors come back through callbacks, called
 * before the method returns. Timings gather in one static Stats.
 */
#include "UtilDB.h"
#include "DataDir.h"

#include "AppSetup.h"
#include "Variables.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

namespace {

// Run in this order by every open(), on new and old files alike. A column added later stands in
// two places: in its CREATE for new files and in an ALTER for older ones, since CREATE TABLE IF
// NOT EXISTS leaves an existing table as it is. On a new file the ALTER for period1_1 therefore
// fails with a duplicate column, which open() lets pass. Every other statement must succeed
// however often it is run.
const char *const kSchema[] = {
    "CREATE TABLE IF NOT EXISTS devices (device_id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT, "
    "serial TEXT, phone TEXT, sms INTEGER)",
    "CREATE TABLE IF NOT EXISTS relays (device_id INTEGER, relay_id INTEGER, name TEXT, "
    "PRIMARY KEY (device_id, relay_id))",
    "CREATE TABLE IF NOT EXISTS sms_sent (sms_id INTEGER PRIMARY KEY AUTOINCREMENT, "
    "device_id INTEGER, date TEXT, phone TEXT, sms TEXT)",
    "CREATE TABLE IF NOT EXISTS call_buttons (device_id INTEGER NOT NULL, button_id INTEGER NOT NULL, "
    "name1 TEXT, dial1 TEXT, rings1 INTEGER, period1_1 INTEGER, period1_2 INTEGER, period1_3 INTEGER, "
    "name2 TEXT, dial2 TEXT, rings2 INTEGER, period2_1 INTEGER, period2_2 INTEGER, period2_3 INTEGER, "
    "name3 TEXT, dial3 TEXT, rings3 INTEGER, period3_1 INTEGER, period3_2 INTEGER, period3_3 INTEGER, "
    "PRIMARY KEY (device_id, button_id))",
    "ALTER TABLE call_buttons ADD COLUMN period1_1 INTEGER",
    "ALTER TABLE call_buttons ADD COLUMN period1_2 INTEGER",
    "ALTER TABLE call_buttons ADD COLUMN period1_3 INTEGER",
    "ALTER TABLE call_buttons ADD COLUMN period2_1 INTEGER",
    "ALTER TABLE call_buttons ADD COLUMN period2_2 INTEGER",
    "ALTER TABLE call_buttons ADD COLUMN period2_3 INTEGER",
    "ALTER TABLE call_buttons ADD COLUMN period3_1 INTEGER",
    "ALTER TABLE call_buttons ADD COLUMN period3_2 INTEGER",
    "ALTER TABLE call_buttons ADD COLUMN period3_3 INTEGER",
    "CREATE TABLE IF NOT EXISTS button_names (device_id INTEGER NOT NULL, button_id INTEGER NOT NULL, "
    "number INTEGER, letter TEXT, PRIMARY KEY (device_id, button_id))",
    "CREATE TABLE IF NOT EXISTS pin_codes (device_id INTEGER NOT NULL, pin_code TEXT NOT NULL, "
    "relay1 TEXT, relay2 TEXT, relay3 TEXT, PRIMARY KEY (device_id, pin_code))",
    "CREATE TABLE IF NOT EXISTS authorised (device_id INTEGER NOT NULL, phone TEXT NOT NULL, "
    "name TEXT NOT NULL, mode int, relay1 TEXT, relay2 TEXT, relay3 TEXT, delay int, "
    "period1 INTEGER, period2 INTEGER, period3 INTEGER, PRIMARY KEY (device_id, phone))",
    "ALTER TABLE authorised ADD COLUMN period1 INTEGER",
    "ALTER TABLE authorised ADD COLUMN period2 INTEGER",
    "ALTER TABLE authorised ADD COLUMN period3 INTEGER",
    "CREATE TABLE IF NOT EXISTS alerts (device_id INTEGER NOT NULL, alert_id INTEGER NOT NULL, "
    "aux_id INTEGER NOT NULL, phone TEXT NOT NULL, name TEXT NOT NULL, sms TEXT NOT NULL, "
    "PRIMARY KEY (device_id, alert_id, aux_id))",
    "CREATE TABLE IF NOT EXISTS entrance (entrance_id INTEGER PRIMARY KEY AUTOINCREMENT, "
    "device_id INTEGER NOT NULL, phone TEXT NOT NULL, name TEXT NOT NULL, "
    "name_entrance TEXT NOT NULL, mode INTEGER NOT NULL, relay INTEGER NOT NULL)",
    "CREATE TABLE IF NOT EXISTS profiles (device_id INTEGER NOT NULL, num INTEGER NOT NULL, "
    "startTimeChk INTEGER NOT NULL, startTime TEXT NOT NULL, endTimeChk INTEGER NOT NULL, "
    "endTime TEXT NOT NULL, startDateChk INTEGER NOT NULL, startDate TEXT NOT NULL, "
    "endDateChk INTEGER NOT NULL, endDate TEXT NOT NULL, mondayChk INTEGER NOT NULL, "
    "tuesdayChk INTEGER NOT NULL, wednesdayChk INTEGER NOT NULL, thursdayChk INTEGER NOT NULL, "
    "fridayChk INTEGER NOT NULL, saturdayChk INTEGER NOT NULL, sundayChk INTEGER NOT NULL, "
    "PRIMARY KEY (device_id, num))",
    "CREATE TABLE IF NOT EXISTS tradeButton (device_id INTEGER PRIMARY KEY, relay1 INTEGER NOT NULL, "
    "relay2 INTEGER NOT NULL, relay3 INTEGER NOT NULL, profile1 INTEGER NOT NULL, "
    "profile2 INTEGER NOT NULL, profile3 INTEGER NOT NULL, profile4 INTEGER NOT NULL, "
    "profile5 INTEGER NOT NULL, profile6 INTEGER NOT NULL, profile7 INTEGER NOT NULL, "
    "profile8 INTEGER NOT NULL, profile9 INTEGER NOT NULL)",
    "CREATE TABLE IF NOT EXISTS auxInputAlerts (device_id INTEGER NOT NULL, alert INTEGER NOT NULL, "
    "input INTEGER NOT NULL, trigger INTEGER NOT NULL, triggerDelay INTEGER NOT NULL, "
    "phone1 TEXT NOT NULL, name1 TEXT NOT NULL, phone2 TEXT NOT NULL, name2 TEXT NOT NULL, "
    "phone3 TEXT NOT NULL, name3 TEXT NOT NULL, message TEXT NOT NULL, dailyQuota TEXT NOT NULL, "
    "PRIMARY KEY (device_id, input))",
    "CREATE TABLE IF NOT EXISTS recurringAlerts (device_id INTEGER PRIMARY KEY, "
    "startDate TEXT NOT NULL, startTime TEXT NOT NULL, months INTEGER NOT NULL, days INTEGER NOT NULL, "
    "phone1 TEXT NOT NULL, name1 TEXT NOT NULL, phone2 TEXT NOT NULL, name2 TEXT NOT NULL, "
    "phone3 TEXT NOT NULL, name3 TEXT NOT NULL, message TEXT NOT NULL, dailyQuota TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS paygBalanceAlerts (device_id INTEGER PRIMARY KEY, "
    "startDate TEXT NOT NULL, startTime TEXT NOT NULL, months INTEGER NOT NULL, days INTEGER NOT NULL, "
    "phone1 TEXT NOT NULL, name1 TEXT NOT NULL, phone2 TEXT NOT NULL, name2 TEXT NOT NULL, "
    "phone3 TEXT NOT NULL, name3 TEXT NOT NULL, phoneBalance TEXT NOT NULL, command TEXT NOT NULL, "
    "nameBalance TEXT NOT NULL, dailyQuota TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS settings (device_id INTEGER NOT NULL, relay INTEGER NOT NULL, "
    "strike INTEGER NOT NULL, PRIMARY KEY (device_id, relay))",
};

// Raised before use: the first open() gets quorvel-store-1, the second quorvel-store-2. It is
// never lowered, so no name comes twice in one run.
int g_connectionCounter = 0;

// How long a statement waits for another instance's write before the user
// is told the store is locked. The driver's default, 5 s for each statement,
// kept a screen from opening for minutes under a lock.
constexpr int kBusyTimeoutMs = 1000;

// Takes the database's own message first, then the general text, then a fixed sentence. The detail
// is thus never empty, and open() depends on that: to it an empty failure string means that the
// statement worked.
StoreError toStoreError(const QSqlError &error)
{
    QString detail = error.databaseText();
    if (detail.isEmpty())
        detail = error.text();
    if (detail.isEmpty())
        detail = QStringLiteral("The store could not run the statement.");
    return {detail};
}

} // namespace

// Opens the store at once and leaves a failure in m_openError. The schema runs through execQuery,
// which adds to the statement figures, so both are put back afterwards: with 40 statements counted
// before, the count is 40 again and only opens goes up by one.
UtilDB::UtilDB()
{
    QElapsedTimer timer;
    timer.start();
    const Stats before = stats();
    open();
    // Schema statements count as opening, not as statements.
    stats().openNs += timer.nsecsElapsed();
    stats().statementNs = before.statementNs;
    stats().statements = before.statements;
    ++stats().opens;
}

// Made on the first call and shared by every instance, so the figures run on from one UtilDB to
// the next. The reference is to the live object; the constructor copies it to remember the earlier
// values.
UtilDB::Stats &UtilDB::stats()
{
    static Stats s;
    return s;
}

// Does not close the connection that open() registered: it stays in use through Variables until a
// later open() replaces it.
UtilDB::~UtilDB() = default;

QString UtilDB::filePath()
{
    return AppSetup::dataFile(QStringLiteral("data.db"));
}

// Moves all instances to a new connection, then checks, creates and updates the file behind it.
// The order matters: the new name must be in Variables before the schema runs, because execQuery
// looks it up there, and the file must exist with its narrow permissions before SQLite would
// create it with default ones. Each early return leaves the reason in m_openError.
void UtilDB::open()
{
    Variables *vars = Variables::getInstance();
    const QString previous = vars->connection();
    // A fresh name lets the new connection be registered while the old one still exists;
    // addDatabase with a name in use would replace that connection.
    const QString name = QStringLiteral("quorvel-store-%1").arg(++g_connectionCounter);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(filePath());
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyTimeoutMs));
    }
    // Done before the old connection is removed, so that Variables does not go on naming one that
    // is gone. From here the statements of older instances go to the new connection too.
    vars->setConnection(name);
    if (!previous.isEmpty()) {
        // removeDatabase needs every handle to the connection gone; the temporary one made here
        // ends with this statement. Passing false keeps the lookup from opening a closed
        // connection just to close it.
        QSqlDatabase::database(previous, false).close();
        QSqlDatabase::removeDatabase(previous);
    }

    const QString path = filePath();
    // Assigned in either case, so an empty answer clears an old error. After a failure the new
    // connection stays registered but unopened, and later statements end at the isOpen test in
    // execQuery.
    if (m_openError = DataDir::checkFile(path); !m_openError.isEmpty())
        return;
    // SQLite takes an empty file for a new database, so creating it is enough. If that does not
    // work, the flow goes on to db.open(), whose result decides.
    if (!QFileInfo::exists(path)) {
        // Created by us, owner-only: the file holds door codes. NewOnly never
        // truncates a file that appeared in the meantime.
        QFile file(path);
        // The permissions are narrowed while the file is still empty, before any code is written
        // into it. The file closes with this block, ahead of db.open().
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }

    QSqlDatabase db = QSqlDatabase::database(name, false);
    if (!db.open()) {
        m_openError = toStoreError(db.lastError()).detail;
        return;
    }
    // All in one transaction: alone, each statement takes and drops the file
    // lock and rereads the header, and a new file is synced once per table.
    // Only an add-column statement may fail (its column is usually there);
    // any other failure ends the open and is what the user is shown.
    const bool inTransaction = db.transaction();
    for (const char *statement : kSchema) {
        // Compares the first five characters, in capitals: an add-column statement written in
        // lower case would count as one that must succeed and would end the open on a new file.
        const bool addColumn = qstrncmp(statement, "ALTER", 5) == 0;
        QString failure;
        // The lambda may capture failure by reference because execQuery calls back before it
        // returns. The string is new in each round, so a refused ALTER does not carry over. In
        // SQLite such a refusal undoes only its own statement and leaves the transaction open for
        // the rest.
        execQuery(QString::fromLatin1(statement), {}, {},
                  [&failure](const StoreError &e) { failure = e.detail; });
        if (!failure.isEmpty() && !addColumn) {
            // The rollback also undoes what the earlier statements of this run did, so the file is
            // not left with half of the new tables.
            m_openError = failure;
            if (inTransaction)
                db.rollback();
            return;
        }
    }
    if (inTransaction && !db.commit()) {
        // The text is taken before the rollback, which could put another error in lastError.
        m_openError = toStoreError(db.lastError()).detail;
        db.rollback();
        return;
    }

    // SQLite opens lazily: a file that is no database only shows it here.
    execQuery(QStringLiteral("SELECT count(*) FROM sqlite_master"), {}, {},
              [this](const StoreError &e) { m_openError = e.detail; });
}

// The named queries all end here. Runs one statement and reports through one callback: onResult on
// success, also when no row matched, otherwise onError. Either may be empty, and that outcome then
// passes in silence. It all happens before the return, so callbacks may capture the caller's
// locals. Values go to the ? marks by position; an empty list means that the statement has none.
void UtilDB::execQuery(const QString &statement, const QVariantList &values,
                       ResultFn onResult, ErrorFn onError)
{
    // Timed up to the callbacks: what they do is the caller's time.
    QElapsedTimer timer;
    timer.start();
    bool counted = false;
    // Adds this call to the figures once, however it ends. It is called ahead of onResult and
    // onError, which keeps their time out, and the flag makes a second call do nothing.
    auto count = [&] {
        if (counted)
            return;
        counted = true;
        stats().statementNs += timer.nsecsElapsed();
        ++stats().statements;
    };
    QSqlDatabase db = QSqlDatabase::database(Variables::getInstance()->connection(), false);
    QSqlQuery query(db);
    auto fail = [&](const QSqlError &error) {
        count();
        if (onError)
            onError(toStoreError(error));
    };
    // Does not use fail() because the last fallback text differs. The driver's message is there
    // when db.open() was tried and failed; when open() stopped before that, the fixed sentence is
    // given.
    if (!db.isOpen()) {
        count();
        if (onError) {
            QString detail = db.lastError().databaseText();
            onError({detail.isEmpty() ? QStringLiteral("The store is not open.") : detail});
        }
        return;
    }
    // Rows are read once, in order: no copy of them kept in the query.
    query.setForwardOnly(true);
    // The schema, the check at the end of open(), numDevices and getDevices come this way; the
    // other methods bind at least one value.
    if (values.isEmpty()) {
        // Nothing to bind: run the text as it is, without the driver's two
        // passes over it looking for placeholders.
        if (!query.exec(statement)) {
            fail(query.lastError());
            return;
        }
    } else {
        if (!query.prepare(statement)) {
            fail(query.lastError());
            return;
        }
        // The first value goes to the first ?, and so on, so each caller's list must follow its
        // statement. Without the exchange below, a null QString would be bound as NULL and refused
        // by a NOT NULL column such as alerts.sms.
        for (const QVariant &value : values) {
            // A text never given a value is stored as an empty text, not NULL.
            if (value.typeId() == QMetaType::QString && value.toString().isNull())
                query.addBindValue(QString(QLatin1String("")));
            else
                query.addBindValue(value);
        }
        if (!query.exec()) {
            fail(query.lastError());
            return;
        }
    }
    // Rows are not read when nobody wants them, and the statement ends as query goes out of scope.
    // Failures were reported above, so open() can pass an error callback alone.
    if (!onResult) {
        count();
        return;
    }

    StatementResult result;
    if (query.isSelect()) {
        // The column names once, shared by every row: asking the record for
        // each costs a copy of the field.
        const QSqlRecord record = query.record();
        const int columns = record.count();
        QStringList names;
        names.reserve(columns);
        for (int i = 0; i < columns; ++i)
            names.append(record.fieldName(i));
        while (query.next()) {
            // Hides the parameter of the same name, whose values are bound by now. Value i belongs
            // to names[i], which is why both are filled in column order.
            QList<QVariant> values;
            values.reserve(columns);
            for (int i = 0; i < columns; ++i)
                values.append(query.value(i));
            result.rows.append(StoreRow(names, std::move(values)));
        }
    } else {
        // An update or delete that matched nothing is no error; it shows only as rowsAffected 0.
        // lastInsertRowId has a meaning only after an INSERT, as SQLite keeps the last one for the
        // whole connection.
        result.rowsAffected = query.numRowsAffected();
        result.lastInsertRowId = query.lastInsertId();
    }
    // Ends the statement and lets go of its read lock before the callback, which may take long or
    // run further statements.
    query.finish();
    count();
    onResult(result);
}

// SQLite picks the id. As device_id is the table's integer primary key, lastInsertRowId in the
// result is the new device's id. No other column is unique, so two devices may share a name,
// serial or phone.
void UtilDB::insertDevice(const QString &name, const QString &serial, const QString &phone, int sms,
                          ResultFn onResult, ErrorFn onError)
{
    execQuery(QStringLiteral("INSERT INTO devices (name, serial, phone, sms) VALUES (?, ?, ?, ?)"),
              {name, serial, phone, sms}, std::move(onResult), std::move(onError));
}

// Writes all four fields, so a caller that changes one passes the others as they were. An unknown
// id makes no device: onResult gets rowsAffected 0.
void UtilDB::modifyDevice(int device_id, const QString &name, const QString &serial,
                          const QString &phone, int sms, ResultFn onResult, ErrorFn onError)
{
    execQuery(QStringLiteral("UPDATE devices SET name = ?, serial = ?, phone = ?, sms = ? "
                             "WHERE device_id = ?"),
              {name, serial, phone, sms, device_id}, std::move(onResult), std::move(onError));
}

// Removes the devices row only. The schema declares no foreign keys, so nothing cascades: the
// device's rows in other tables need deletes of their own. AUTOINCREMENT keeps SQLite from giving
// the id to a later device, which would otherwise take over such rows.
void UtilDB::deleteDevice(int device_id, ResultFn onResult, ErrorFn onError)
{
    execQuery(QStringLiteral("DELETE FROM devices WHERE device_id = ?"), {device_id},
              std::move(onResult), std::move(onError));
}

// Gives one row with the column num, also for an empty table, where it is 0.
void UtilDB::numDevices(ResultFn onResult, ErrorFn onError)
{
    execQuery(QStringLiteral("SELECT COUNT(*) AS num FROM devices"), {}, std::move(onResult),
              std::move(onError));
}

void UtilDB::getDevices(ResultFn onResult, ErrorFn onError)
{
    execQuery(QStringLiteral("SELECT * FROM devices ORDER BY device_id"), {}, std::move(onResult),
              std::move(onError));
}

// Each row carries the name twice, as name and as label; getRelay gives name only. Ids come as
// text here, but the columns are INTEGER, so SQLite turns "7" into 7 when storing and when
// comparing.
void UtilDB::getRelays(const QString &device_id, ResultFn onResult, ErrorFn onError)
{
    execQuery(QStringLiteral("SELECT *, name AS label FROM relays WHERE device_id = ? ORDER BY relay_id"),
              {device_id}, std::move(onResult), std::move(onError));
}

void UtilDB::getRelay(const QString &device_id, const QString &relay_id, ResultFn onResult,
                      ErrorFn onError)
{
    execQuery(QStringLiteral("SELECT * FROM relays WHERE device_id = ? AND relay_id = ?"),
              {device_id, relay_id}, std::move(onResult), std::move(onError));
}

// The key is (device_id, relay_id), so saving relay 2 again replaces its row. REPLACE deletes the
// old row and inserts a new one, which is why every column must be listed: one left out would fall
// back to NULL.
void UtilDB::insertRelay(const QString &device_id, const QString &relay_id, const QString &name,
                         ResultFn onResult, ErrorFn onError)
{
    execQuery(QStringLiteral("INSERT OR REPLACE INTO relays (device_id, relay_id, name) VALUES (?, ?, ?)"),
              {device_id, relay_id, name}, std::move(onResult), std::move(onError));
}

// Changes a stored relay only. For an unknown pair nothing is written and rowsAffected is 0, where
// insertRelay would add the row.
void UtilDB::updateRelay(const QString &device_id, const QString &relay_id, const QString &name,
                         ResultFn onResult, ErrorFn onError)
{
    execQuery(QStringLiteral("UPDATE relays SET name = ? WHERE device_id = ? AND relay_id = ?"),
              {name, device_id, relay_id}, std::move(onResult), std::move(onError));
}

void UtilDB::deleteRelays(const QString &device_id, ResultFn onResult, ErrorFn onError)
{
    execQuery(QStringLiteral("DELETE FROM relays WHERE device_id = ?"), {device_id},
              std::move(onResult), std::move(onError));
}

void UtilDB::getButtonNames(const QString &device_id,
    ResultFn onResult, ErrorFn onError)
{
    execQuery(QStringLiteral("SELECT * FROM button_names WHERE device_id = ? ORDER BY button_id"),
              {device_id},
              std::move(onResult), std::move(onError));
}

void UtilDB::getButtonName(const QString &device_id, const QString &button_id,
    ResultFn onResult, ErrorFn onError)
{
    execQuery(QStringLiteral("SELECT * FROM button_names WHERE device_id = ? AND button_id = ?"),
              {device_id, button_id},
              std::move(onResult), std::move(onError));
}

// number is an INTEGER column: "5" is stored as 5, while a text that is no number, the empty one
// included, stays text. Readers of the column have to expect both.
void UtilDB::insertButtonName(const QString &device_id, const QString &button_id, const QString &number, const QString &letter,
    ResultFn onResult, ErrorFn onError)
{
    execQuery(QStringLiteral("INSERT OR REPLACE INTO button_names (device_id, button_id, number, letter) VALUES (?, ?, ?, ?)"),
              {device_id, button_id, number, letter},
              std::move(onResult), std::move(onError));
}

// The same statement as in insertButtonName, not an UPDATE: it creates the row when this button
// has none. The other update methods change nothing in that case.
void UtilDB::updateButtonName(const QString &device_id, const QString &button_id, const QString &number, const QString &letter,
    ResultFn onResult, ErrorFn onError)
{
    execQuery(QStringLiteral("INSERT OR REPLACE INTO button_names (device_id, button_id, number, letter) VALUES (?, ?, ?, ?)"),
              {device_id, button_id, number, letter},
              std::move(onResult), std::move(onError));
}

void UtilDB::deleteButtonName(const QString &device_id, const QString &button_id,
    ResultFn onResult, ErrorFn onError)
{
    execQuery(QStringLiteral("DELETE FROM button_names WHERE device_id = ? AND button_id = ?"),
              {device_id, button_id},
              std::move(onResult), std::move(onError));
}

// A button that was never saved gives onResult with no rows, not onError, so test for an empty
// list before reading the first row. The other getters behave the same, numDevices aside.
void UtilDB::getCallButton(const QString &device_id, const QString &button_id,
    ResultFn onResult, ErrorFn onError)
{
    execQuery(QStringLiteral("SELECT * FROM call_buttons WHERE device_id = ? AND button_id = ?"),
              {device_id, button_id},
              std::move(onResult), std::move(onError));
}

// A row holds three groups of six values: name, dial, rings and three periods. With the two keys
// that makes 20 placeholders. All parameters are QString, so the compiler cannot catch a swapped
// pair: keep parameters, column list and bound list in step.
void UtilDB::insertCallButton(const QString &device_id, const QString &button_id, const QString &name1, const QString &dial1, const QString &rings1, const QString &period1_1, const QString &period1_2, const QString &period1_3, const QString &name2, const QString &dial2, const QString &rings2, const QString &period2_1, const QString &period2_2, const QString &period2_3, const QString &name3, const QString &dial3, const QString &rings3, const QString &period3_1, const QString &period3_2, const QString &period3_3,
    ResultFn onResult, ErrorFn onError)
{
    execQuery(QStringLiteral("INSERT OR REPLACE INTO call_buttons (device_id, button_id, name1, dial1, rings1, period1_1, period1_2, period1_3, name2, dial2, rings2, period2_1, period2_2, period2_3, name3, dial3, rings3, period3_1, period3_2, period3_3) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
              {device_id, button_id, name1, dial1, rings1, period1_1, period1_2, period1_3, name2, dial2, rings2, period2_1, period2_2, period2_3, name3, dial3, rings3, period3_1, period3_2, period3_3},
              std::move(onResult), std::move(onError));
}

// The 18 values come first and the two keys last, to match the WHERE. The list from
// insertCallButton has the same length, so used here it would run without an error and look for
// the wrong row.
void UtilDB::updateCallButton(const QString &device_id, const QString &button_id, const QString &name1, const QString &dial1, const QString &rings1, const QString &period1_1, const QString &period1_2, const QString &period1_3, const QString &name2, const QString &dial2, const QString &rings2, const QString &period2_1, const QString &period2_2, const QString &period2_3, const QString &name3, const QString &dial3, const QString &rings3, const QString &period3_1, const QString &period3_2, const QString &period3_3,
    ResultFn onResult, ErrorFn onError)
{
    execQuery(QStringLiteral("UPDATE call_buttons SET name1 = ?, dial1 = ?, rings1 = ?, period1_1 = ?, period1_2 = ?, period1_3 = ?, name2 = ?, dial2 = ?, rings2 = ?, period2_1 = ?, period2_2 = ?, period2_3 = ?, name3 = ?, dial3 = ?, rings3 = ?, period3_1 = ?, period3_2 = ?, period3_3 = ? WHERE device_id = ? AND button_id = ?"),
              {name1, dial1, rings1, period1_1, period1_2, period1_3, name2, dial2, rings2, period2_1, period2_2, period2_3, name3, dial3, rings3, period3_1, period3_2, period3_3, device_id, button_id},
              std::move(onResult), std::move(onError));
}

void UtilDB::deleteCallButton(const QString &device_id, const QString &button_id,
    ResultFn onResult, ErrorFn onError)
{
    execQuery(QStringLiteral("DELETE FROM call_buttons WHERE device_id = ? AND button_id = ?"),
              {device_id, button_id},
              std::move(onResult), std::move(onError));
}

void UtilDB::getProfiles(const QString &device_id,
    ResultFn onResult, ErrorFn onError)
{
    execQuery(QStringLiteral("SELECT * FROM profiles WHERE device_id = ? ORDER BY num"),
              {device_id},
              std::move(onResult), std::move(onError));
}

// Writes one row, for one num; a set of profiles takes a call for each. All columns are NOT NULL,
// yet a string that was never set passes, because execQuery makes it an empty text.
void UtilDB::insertProfiles(const QString &device_id, const QString &num, const QString &startTimeChk, const QString &startTime, const QString &endTimeChk, const QString &endTime, const QString &startDateChk, const QString &startDate, const QString &endDateChk, const QString &endDate, const QString &mondayChk, const QString &tuesdayChk, const QString &wednesdayChk, const QString &thursdayChk, const QString &fridayChk, const QString &saturdayChk, const QString &sundayChk,
    ResultFn onResult, ErrorFn onError)
{
    execQuery(QStringLiteral("INSERT OR REPLACE INTO profiles (device_id, num, startTimeChk, startTime, endTimeChk, endTime, startDateChk, startDate, endDateChk, endDate, mondayChk, tuesdayChk, wednesdayChk, thursdayChk, fridayChk, saturdayChk, sundayChk) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
              {device_id, num, startTimeChk, startTime, endTimeChk, endTime, startDateChk, startDate, endDateChk, endDate, mondayChk, tuesdayChk, wednesdayChk, thursdayChk, fridayChk, saturdayChk, sundayChk},
              std::move(onResult), std::move(onError));
}

// num only finds the row and is not changed, so this cannot renumber a profile.
void UtilDB::updateProfile(const QString &device_id, const QString &num, const QString &startTimeChk, const QString &startTime, const QString &endTimeChk, const QString &endTime, const QString &startDateChk, const QString &startDate, const QString &endDateChk, const QString &endDate, const QString &mondayChk, const QString &tuesdayChk, const QString &wednesdayChk, const QString &thursdayChk, const QString &fridayChk, const QString &saturdayChk, const QString &sundayChk,
    ResultFn onResult, ErrorFn onError)
{
    execQuery(QStringLiteral("UPDATE profiles SET startTimeChk = ?, startTime = ?, endTimeChk = ?, endTime = ?, startDateChk = ?, startDate = ?, endDateChk = ?, endDate = ?, mondayChk = ?, tuesdayChk = ?, wednesdayChk = ?, thursdayChk = ?, fridayChk = ?, saturdayChk = ?, sundayChk = ? WHERE device_id = ? AND num = ?"),
              {startTimeChk, startTime, endTimeChk, endTime, startDateChk, startDate, endDateChk, endDate, mondayChk, tuesdayChk, wednesdayChk, thursdayChk, fridayChk, saturdayChk, sundayChk, device_id, num},
              std::move(onResult), std::move(onError));
}

void UtilDB::deleteProfile(const QString &device_id, const QString &num,
    ResultFn onResult, ErrorFn onError)
{
    execQuery(QStringLiteral("DELETE FROM profiles WHERE device_id = ? AND num = ?"),
              {device_id, num},
              std::move(onResult), std::move(onError));
}

void UtilDB::getTradeButton(const QString &device_id,
    ResultFn onResult, ErrorFn onError)
{
    execQuery(QStringLiteral("SELECT * FROM tradeButton WHERE device_id = ?"),
              {device_id},
              std::move(onResult), std::move(onError));
}

// The key is device_id alone, so a second insert replaces the device's whole row. As an INTEGER
// PRIMARY KEY it takes whole numbers only: "7" is stored as 7, while an empty text is refused and
// ends in onError.
void UtilDB::insertTradeButton(const QString &device_id, const QString &relay1, const QString &relay2, const QString &relay3, const QString &profile1, const QString &profile2, const QString &profile3, const QString &profile4, const QString &profile5, const QString &profile6, const QString &profile7, const QString &profile8, const QString &profile9,
    ResultFn onResult, ErrorFn onError)
{
    execQuery(QStringLiteral("INSERT OR REPLACE INTO tradeButton (device_id, relay1, relay2, relay3, profile1, profile2, profile3, profile4, profile5, profile6, profile7, profile8, profile9) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
              {device_id, relay1, relay2, relay3, profile1, profile2, profile3, profile4, profile5, profile6, profile7, profile8, profile9},
              std::move(onResult), std::move(onError));
}

// Sets all twelve values at once, so the caller passes the stored ones for those that are to stay.
void UtilDB::updateTradeButton(const QString &device_id, const QString &relay1, const QString &relay2, const QString &relay3, const QString &profile1, const QString &profile2, const QString &profile3, const QString &profile4, const QString &profile5, const QString &profile6, const QString &profile7, const QString &profile8, const QString &profile9,
    ResultFn onResult, ErrorFn onError)
{
    execQuery(QStringLiteral("UPDATE tradeButton SET relay1 = ?, relay2 = ?, relay3 = ?, profile1 = ?, profile2 = ?, profile3 = ?, profile4 = ?, profile5 = ?, profile6 = ?, profile7 = ?, profile8 = ?, profile9 = ? WHERE device_id = ?"),
              {relay1, relay2, relay3, profile1, profile2, profile3, profile4, profile5, profile6, profile7, profile8, profile9, device_id},
              std::move(onResult), std::move(onError));
}

void UtilDB::deleteTradeButton(const QString &device_id,
    ResultFn onResult, ErrorFn onError)
{
    execQuery(QStringLiteral("DELETE FROM tradeButton WHERE device_id = ?"),
              {device_id},
              std::move(onResult), std::move(onError));
}

void UtilDB::getAuxInputAlerts(const QString &device_id,
    ResultFn onResult, ErrorFn onError)
{
    execQuery(QStringLiteral("SELECT * FROM auxInputAlerts WHERE device_id = ? ORDER BY input"),
              {device_id},
              std::move(onResult), std::move(onError));
}

// The key is (device_id, input), without alert. Saving alert 2 for input 1 when that input holds
// alert 1 replaces the old row, so an input has one alert at most.
void UtilDB::insertAuxInputAlerts(const QString &device_id, const QString &alert, const QString &input, const QString &trigger, const QString &triggerDelay, const QString &phone1, const QString &name1, const QString &phone2, const QString &name2, const QString &phone3, const QString &name3, const QString &message, const QString &dailyQuota,
    ResultFn onResult, ErrorFn onError)
{
    execQuery(QStringLiteral("INSERT OR REPLACE INTO auxInputAlerts (device_id, alert, input, trigger, triggerDelay, phone1, name1, phone2, name2, phone3, name3, message, dailyQuota) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
              {device_id, alert, input, trigger, triggerDelay, phone1, name1, phone2, name2, phone3, name3, message, dailyQuota},
              std::move(onResult), std::move(onError));
}

// input picks the row and is not among the values set. Moving an alert to another input takes a
// delete for the old input and an insert for the new one.
void UtilDB::updateAuxInputAlerts(const QString &device_id, const QString &alert, const QString &input, const QString &trigger, const QString &triggerDelay, const QString &phone1, const QString &name1, const QString &phone2, const QString &name2, const QString &phone3, const QString &name3, const QString &message, const QString &dailyQuota,
    ResultFn onResult, ErrorFn onError)
{
    execQuery(QStringLiteral("UPDATE auxInputAlerts SET alert = ?, trigger = ?, triggerDelay = ?, phone1 = ?, name1 = ?, phone2 = ?, name2 = ?, phone3 = ?, name3 = ?, message = ?, dailyQuota = ? WHERE device_id = ? AND input = ?"),
              {alert, trigger, triggerDelay, phone1, name1, phone2, name2, phone3, name3, message, dailyQuota, device_id, input},
              std::move(onResult), std::move(onError));
}

void UtilDB::deleteAuxInputAlerts(const QString &device_id, const QString &input,
    ResultFn onResult, ErrorFn onError)
{
    execQuery(QStringLiteral("DELETE FROM auxInputAlerts WHERE device_id = ? AND input = ?"),
              {device_id, input},
              std::move(onResult), std::move(onError));
}

void UtilDB::getRecurringAlerts(const QString &device_id,
    ResultFn onResult, ErrorFn onError)
{
    execQuery(QStringLiteral("SELECT * FROM recurringAlerts WHERE device_id = ?"),
              {device_id},
              std::move(onResult), std::move(onError));
}

// One row for each device: a new insert takes the place of the old one. The date and time are TEXT
// columns, kept as passed with no check of their form; months and days are INTEGER, so "3" becomes
// 3.
void UtilDB::insertRecurringAlerts(const QString &device_id, const QString &startDate, const QString &startTime, const QString &months, const QString &days, const QString &phone1, const QString &name1, const QString &phone2, const QString &name2, const QString &phone3, const QString &name3, const QString &message, const QString &dailyQuota,
    ResultFn onResult, ErrorFn onError)
{
    execQuery(QStringLiteral("INSERT OR REPLACE INTO recurringAlerts (device_id, startDate, startTime, months, days, phone1, name1, phone2, name2, phone3, name3, message, dailyQuota) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
              {device_id, startDate, startTime, months, days, phone1, name1, phone2, name2, phone3, name3, message, dailyQuota},
              std::move(onResult), std::move(onError));
}

void UtilDB::updateRecurringAlerts(const QString &device_id, const QString &startDate, const QString &startTime, const QString &months, const QString &days, const QString &phone1, const QString &name1, const QString &phone2, const QString &name2, const QString &phone3, const QString &name3, const QString &message, const QString &dailyQuota,
    ResultFn onResult, ErrorFn onError)
{
    execQuery(QStringLiteral("UPDATE recurringAlerts SET startDate = ?, startTime = ?, months = ?, days = ?, phone1 = ?, name1 = ?, phone2 = ?, name2 = ?, phone3 = ?, name3 = ?, message = ?, dailyQuota = ? WHERE device_id = ?"),
              {startDate, startTime, months, days, phone1, name1, phone2, name2, phone3, name3, message, dailyQuota, device_id},
              std::move(onResult), std::move(onError));
}

void UtilDB::deleteRecurringAlerts(const QString &device_id,
    ResultFn onResult, ErrorFn onError)
{
    execQuery(QStringLiteral("DELETE FROM recurringAlerts WHERE device_id = ?"),
              {device_id},
              std::move(onResult), std::move(onError));
}

void UtilDB::getPaygBalanceAlerts(const QString &device_id,
    ResultFn onResult, ErrorFn onError)
{
    execQuery(QStringLiteral("SELECT * FROM paygBalanceAlerts WHERE device_id = ?"),
              {device_id},
              std::move(onResult), std::move(onError));
}

// command comes before phoneBalance here, while the table declares them the other way round. This
// works because the statement names its columns; without that list the two would be stored in each
// other's place.
void UtilDB::insertPaygBalanceAlerts(const QString &device_id, const QString &startDate, const QString &startTime, const QString &months, const QString &days, const QString &phone1, const QString &name1, const QString &phone2, const QString &name2, const QString &phone3, const QString &name3, const QString &command, const QString &phoneBalance, const QString &nameBalance, const QString &dailyQuota,
    ResultFn onResult, ErrorFn onError)
{
    execQuery(QStringLiteral("INSERT OR REPLACE INTO paygBalanceAlerts (device_id, startDate, startTime, months, days, phone1, name1, phone2, name2, phone3, name3, command, phoneBalance, nameBalance, dailyQuota) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
              {device_id, startDate, startTime, months, days, phone1, name1, phone2, name2, phone3, name3, command, phoneBalance, nameBalance, dailyQuota},
              std::move(onResult), std::move(onError));
}

void UtilDB::updatePaygBalanceAlerts(const QString &device_id, const QString &startDate, const QString &startTime, const QString &months, const QString &days, const QString &phone1, const QString &name1, const QString &phone2, const QString &name2, const QString &phone3, const QString &name3, const QString &command, const QString &phoneBalance, const QString &nameBalance, const QString &dailyQuota,
    ResultFn onResult, ErrorFn onError)
{
    execQuery(QStringLiteral("UPDATE paygBalanceAlerts SET startDate = ?, startTime = ?, months = ?, days = ?, phone1 = ?, name1 = ?, phone2 = ?, name2 = ?, phone3 = ?, name3 = ?, command = ?, phoneBalance = ?, nameBalance = ?, dailyQuota = ? WHERE device_id = ?"),
              {startDate, startTime, months, days, phone1, name1, phone2, name2, phone3, name3, command, phoneBalance, nameBalance, dailyQuota, device_id},
              std::move(onResult), std::move(onError));
}

void UtilDB::deletePaygBalanceAlerts(const QString &device_id,
    ResultFn onResult, ErrorFn onError)
{
    execQuery(QStringLiteral("DELETE FROM paygBalanceAlerts WHERE device_id = ?"),
              {device_id},
              std::move(onResult), std::move(onError));
}

// pin_code is TEXT, so the order is by characters and not by value: 1000 comes before 200.
void UtilDB::getPinCodes(const QString &device_id,
    ResultFn onResult, ErrorFn onError)
{
    execQuery(QStringLiteral("SELECT * FROM pin_codes WHERE device_id = ? ORDER BY pin_code"),
              {device_id},
              std::move(onResult), std::move(onError));
}

// Compared as text: "0042" finds the code stored as 0042, not 42. An INTEGER column would drop the
// leading zeros and make the two one code.
void UtilDB::getPinCode(const QString &device_id, const QString &pin_code,
    ResultFn onResult, ErrorFn onError)
{
    execQuery(QStringLiteral("SELECT * FROM pin_codes WHERE device_id = ? AND pin_code = ?"),
              {device_id, pin_code},
              std::move(onResult), std::move(onError));
}

void UtilDB::insertPinCode(const QString &device_id, const QString &pin_code, const QString &relay1, const QString &relay2, const QString &relay3,
    ResultFn onResult, ErrorFn onError)
{
    execQuery(QStringLiteral("INSERT OR REPLACE INTO pin_codes (device_id, pin_code, relay1, relay2, relay3) VALUES (?, ?, ?, ?, ?)"),
              {device_id, pin_code, relay1, relay2, relay3},
              std::move(onResult), std::move(onError));
}

// The row is found by the old code and stored under the new one in a single statement; when both
// are equal only the relays change. If another row of this device already has the new code, the
// primary key refuses it, the row stays as it was and onError is called.
void UtilDB::updatePinCode(const QString &device_id, const QString &old_pin_code, const QString &new_pin_code, const QString &relay1, const QString &relay2, const QString &relay3,
    ResultFn onResult, ErrorFn onError)
{
    execQuery(QStringLiteral("UPDATE pin_codes SET pin_code = ?, relay1 = ?, relay2 = ?, relay3 = ? WHERE device_id = ? AND pin_code = ?"),
              {new_pin_code, relay1, relay2, relay3, device_id, old_pin_code},
              std::move(onResult), std::move(onError));
}

// Leaves the three relays as stored. A new code the device already has is refused here too.
void UtilDB::updateCodePinCode(const QString &device_id, const QString &old_pin_code, const QString &new_pin_code,
    ResultFn onResult, ErrorFn onError)
{
    execQuery(QStringLiteral("UPDATE pin_codes SET pin_code = ? WHERE device_id = ? AND pin_code = ?"),
              {new_pin_code, device_id, old_pin_code},
              std::move(onResult), std::move(onError));
}

void UtilDB::deletePinCode(const QString &device_id, const QString &pin_code,
    ResultFn onResult, ErrorFn onError)
{
    execQuery(QStringLiteral("DELETE FROM pin_codes WHERE device_id = ? AND pin_code = ?"),
              {device_id, pin_code},
              std::move(onResult), std::move(onError));
}

void UtilDB::getAuthoriseds(const QString &device_id,
    ResultFn onResult, ErrorFn onError)
{
    execQuery(QStringLiteral("SELECT * FROM authorised WHERE device_id = ? ORDER BY phone"),
              {device_id},
              std::move(onResult), std::move(onError));
}

// The phone is matched character by character: an entry stored as +447700900123 is not found by
// 07700900123. Pass the number in its stored form.
void UtilDB::getAuthorised(const QString &device_id, const QString &phone,
    ResultFn onResult, ErrorFn onError)
{
    execQuery(QStringLiteral("SELECT * FROM authorised WHERE device_id = ? AND phone = ?"),
              {device_id, phone},
              std::move(onResult), std::move(onError));
}

void UtilDB::insertAuthorised(const QString &device_id, const QString &phone, const QString &name, const QString &mode, const QString &relay1, const QString &relay2, const QString &relay3, const QString &delay, const QString &period1, const QString &period2, const QString &period3,
    ResultFn onResult, ErrorFn onError)
{
    execQuery(QStringLiteral("INSERT OR REPLACE INTO authorised (device_id, phone, name, mode, relay1, relay2, relay3, delay, period1, period2, period3) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
              {device_id, phone, name, mode, relay1, relay2, relay3, delay, period1, period2, period3},
              std::move(onResult), std::move(onError));
}

// period1 to period3 are not set here and keep what insertAuthorised stored. A new_phone that
// another entry of this device holds breaks the primary key and ends in onError.
void UtilDB::updateAuthorised(const QString &device_id, const QString &old_phone, const QString &new_phone, const QString &name, const QString &mode, const QString &relay1, const QString &relay2, const QString &relay3, const QString &delay,
    ResultFn onResult, ErrorFn onError)
{
    execQuery(QStringLiteral("UPDATE authorised SET phone = ?, name = ?, mode = ?, relay1 = ?, relay2 = ?, relay3 = ?, delay = ? WHERE device_id = ? AND phone = ?"),
              {new_phone, name, mode, relay1, relay2, relay3, delay, device_id, old_phone},
              std::move(onResult), std::move(onError));
}

void UtilDB::deleteAuthorised(const QString &device_id, const QString &phone,
    ResultFn onResult, ErrorFn onError)
{
    execQuery(QStringLiteral("DELETE FROM authorised WHERE device_id = ? AND phone = ?"),
              {device_id, phone},
              std::move(onResult), std::move(onError));
}

// Sorting by both ids keeps the rows of one alert together.
void UtilDB::getAlerts(const QString &device_id,
    ResultFn onResult, ErrorFn onError)
{
    execQuery(QStringLiteral("SELECT * FROM alerts WHERE device_id = ? ORDER BY alert_id, aux_id"),
              {device_id},
              std::move(onResult), std::move(onError));
}

void UtilDB::getAlert(const QString &device_id, const QString &alert_id, const QString &aux_id,
    ResultFn onResult, ErrorFn onError)
{
    execQuery(QStringLiteral("SELECT * FROM alerts WHERE device_id = ? AND alert_id = ? AND aux_id = ?"),
              {device_id, alert_id, aux_id},
              std::move(onResult), std::move(onError));
}

// Rewrites the row when all three ids are stored already; a different aux_id adds a row beside it.
void UtilDB::insertAlert(const QString &device_id, const QString &alert_id, const QString &aux_id, const QString &phone, const QString &name, const QString &sms,
    ResultFn onResult, ErrorFn onError)
{
    execQuery(QStringLiteral("INSERT OR REPLACE INTO alerts (device_id, alert_id, aux_id, phone, name, sms) VALUES (?, ?, ?, ?, ?, ?)"),
              {device_id, alert_id, aux_id, phone, name, sms},
              std::move(onResult), std::move(onError));
}

// Gives an alert new ids and contents in one statement. The bound list differs from the parameter
// order: new values first, old ids last for the WHERE. Going from (3, 1) to (3, 2), the row is
// found by 3 and 1 and stored under 3 and 2; if (3, 2) exists already, onError is called and both
// rows stay.
void UtilDB::updateAlert(const QString &device_id, const QString &old_alert_id, const QString &new_alert_id, const QString &old_aux_id, const QString &new_aux_id, const QString &phone, const QString &name, const QString &sms,
    ResultFn onResult, ErrorFn onError)
{
    execQuery(QStringLiteral("UPDATE alerts SET phone = ?, name = ?, alert_id = ?, aux_id = ?, sms = ? WHERE device_id = ? AND alert_id = ? AND aux_id = ?"),
              {phone, name, new_alert_id, new_aux_id, sms, device_id, old_alert_id, old_aux_id},
              std::move(onResult), std::move(onError));
}

void UtilDB::deleteAlert(const QString &device_id, const QString &alert_id, const QString &aux_id,
    ResultFn onResult, ErrorFn onError)
{
    execQuery(QStringLiteral("DELETE FROM alerts WHERE device_id = ? AND alert_id = ? AND aux_id = ?"),
              {device_id, alert_id, aux_id},
              std::move(onResult), std::move(onError));
}

void UtilDB::getEntrances(const QString &device_id,
    ResultFn onResult, ErrorFn onError)
{
    execQuery(QStringLiteral("SELECT * FROM entrance WHERE device_id = ? ORDER BY entrance_id"),
              {device_id},
              std::move(onResult), std::move(onError));
}

// The only key is the entrance_id that SQLite hands out, so two calls with the same values make
// two rows. The new id is in lastInsertRowId; updateEntrance and deleteEntrance find the row by
// it.
void UtilDB::insertEntrance(const QString &device_id, const QString &phone, const QString &name, const QString &mode, const QString &name_entrance, const QString &relay,
    ResultFn onResult, ErrorFn onError)
{
    execQuery(QStringLiteral("INSERT INTO entrance (device_id, phone, name, mode, name_entrance, relay) VALUES (?, ?, ?, ?, ?, ?)"),
              {device_id, phone, name, mode, name_entrance, relay},
              std::move(onResult), std::move(onError));
}

// entrance_id stands before relay in the parameters but after it in the bound list, for the WHERE.
// Both are QString, so a mix-up would compile and could change another row. No device_id is
// needed, as entrance_id is unique across devices.
void UtilDB::updateEntrance(const QString &phone, const QString &name, const QString &mode, const QString &name_entrance, const QString &entrance_id, const QString &relay,
    ResultFn onResult, ErrorFn onError)
{
    execQuery(QStringLiteral("UPDATE entrance SET phone = ?, name = ?, mode = ?, name_entrance = ?, relay = ? WHERE entrance_id = ?"),
              {phone, name, mode, name_entrance, relay, entrance_id},
              std::move(onResult), std::move(onError));
}

// Sets each entrance of the device to mode 5, whatever it had before; rowsAffected tells how many
// there are.
void UtilDB::updateEntrancesMode(const QString &device_id,
    ResultFn onResult, ErrorFn onError)
{
    execQuery(QStringLiteral("UPDATE entrance SET mode = 5 WHERE device_id = ?"),
              {device_id},
              std::move(onResult), std::move(onError));
}

// A deleted id is not handed out again, thanks to AUTOINCREMENT, so an id still held by a caller
// cannot come to mean a newer entrance.
void UtilDB::deleteEntrance(const QString &entrance_id,
    ResultFn onResult, ErrorFn onError)
{
    execQuery(QStringLiteral("DELETE FROM entrance WHERE entrance_id = ?"),
              {entrance_id},
              std::move(onResult), std::move(onError));
}

// A relay that was never saved has no row and is simply missing from the list.
void UtilDB::getSettings(const QString &device_id,
    ResultFn onResult, ErrorFn onError)
{
    execQuery(QStringLiteral("SELECT * FROM settings WHERE device_id = ? ORDER BY relay"),
              {device_id},
              std::move(onResult), std::move(onError));
}

// Serves for adding and changing alike: the key is (device_id, relay), so saving relay 1 again
// puts the new strike in place of the old.
void UtilDB::insertSetting(const QString &device_id, const QString &relay, const QString &strike,
    ResultFn onResult, ErrorFn onError)
{
    execQuery(QStringLiteral("INSERT OR REPLACE INTO settings (device_id, relay, strike) VALUES (?, ?, ?)"),
              {device_id, relay, strike},
              std::move(onResult), std::move(onError));
}

// Removes the row of one relay; the device's other settings stay.
void UtilDB::deleteSettings(const QString &device_id, const QString &relay,
    ResultFn onResult, ErrorFn onError)
{
    execQuery(QStringLiteral("DELETE FROM settings WHERE device_id = ? AND relay = ?"),
              {device_id, relay},
              std::move(onResult), std::move(onError));
}
