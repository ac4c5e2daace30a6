/*
 * Checks the SQLite storage layer by calling UtilDB, and in one test SqliteConnection, against a
 * store file that is cleared between tests. Most calls go through a helper that turns the result
 * and error callbacks into one plain Outcome value, which is read as soon as the call returns.
 * What was written is then compared with raw SQL that does not pass through the UtilDB method
 * under test. Several tests first put the file into a state of their own, such as an older schema,
 * a dropped table, a blocking trigger or plain junk bytes, and only then open it or run the
 * operation.
 */
#include "TestSupport.h"
#include "store/SqliteConnection.h"
#include "store/UtilDB.h"

#include <QCryptographicHash>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

using Op = std::function<void(UtilDB &, UtilDB::ResultFn, UtilDB::ErrorFn)>;

// Qt Test runs all the slots on one instance, so the TempStore member is shared by every test and
// stays clean only because init() clears it.
class TestStore : public QObject
{
    Q_OBJECT
    TempStore store;

    // The defaults describe failure: if an operation calls neither callback, ok stays false and
    // error stays empty, so a check of ok still catches it.
    struct Outcome
    {
        bool ok = false;
        StatementResult result;
        QString error;
    };

    // The callbacks write into a local through references, so this works only for operations that
    // call back before they return. An operation that called back later would write to a dead
    // object.
    static Outcome run(UtilDB &db, const Op &op)
    {
        Outcome out;
        op(db, [&](const StatementResult &r) { out.ok = true; out.result = r; },
           [&](const StoreError &e) { out.error = e.detail; });
        return out;
    }

    // Values come back by position, so a single count is read as rows(...)[0][0]. Some tests also
    // use it for statements that return nothing, such as an INSERT or a CREATE TRIGGER.
    static QList<QVariantList> rows(const QString &sql) { return storeRows(sql); }

    static QStringList columns(const QString &table)
    {
        QStringList names;
        for (const QVariantList &r : rows(QStringLiteral("PRAGMA table_info(%1)").arg(table)))
            names << r[1].toString();
        return names;
    }

    // Reads the schema instead of a fixed list, so a newly added table with a device_id column
    // joins the delete tests by itself. The delete test also pins how many such tables there are.
    static QStringList tablesWithDeviceId()
    {
        QStringList out;
        for (const QVariantList &t : rows("SELECT name FROM sqlite_master WHERE type = 'table'")) {
            if (columns(t[0].toString()).contains("device_id"))
                out << t[0].toString();
        }
        return out;
    }

    // One row of the device in every table that has a device id: '1' in each
    // other column, NULL in an AUTOINCREMENT key.
    static void fillEveryTable(qint64 deviceId)
    {
        QSqlDatabase db = storeConnection();
        QSqlQuery q(db);
        db.transaction();
        for (const QString &table : tablesWithDeviceId()) {
            QStringList values;
            // The INSERT below names no columns, so the values have to be built in exactly the
            // order in which table_info lists the columns.
            for (const QVariantList &c : rows(QStringLiteral("PRAGMA table_info(%1)").arg(table))) {
                // Index 5 is the column's place in the primary key: 0 outside the key, 1 for its
                // first column. A leading key column other than device_id gets NULL so that SQLite
                // assigns the number, while phone and pin_code get '1' even when they lead the
                // key.
                if (c[1] == "device_id")
                    values << QString::number(deviceId);
                else
                    values << (c[5].toInt() == 1 && c[1] != "phone" && c[1] != "pin_code" ? "NULL" : "'1'");
            }
            QVERIFY2(q.exec(QStringLiteral("INSERT INTO %1 VALUES (%2)").arg(table, values.join(", "))),
                     qPrintable(q.lastError().text()));
        }
        QVERIFY(db.commit());
    }

    // Rows of the device per table, e.g. "devices:1 relays:1 ...".
    static QString rowsOfDevice(qint64 deviceId)
    {
        // Joining the counts into one string lets a single comparison cover all the tables, and a
        // mismatch shows which table differs. The text holds no device id, so the strings of two
        // devices can be compared with each other.
        QStringList counts;
        for (const QString &table : tablesWithDeviceId())
            counts << QStringLiteral("%1:%2").arg(table).arg(
                rows(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE device_id = %2").arg(table).arg(deviceId))[0][0].toInt());
        return counts.join(' ');
    }

    // Hashes the whole file, so a test can show that an operation changed no byte on disk, not
    // merely that the rows read the same.
    static QByteArray fileHash(const QString &path)
    {
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
    }

private slots:
    // Qt Test calls this before each test function, and before each data row of the data-driven
    // ones, so ids start again at 1 and no rows carry over.
    void init() { store.clear(); }

    void freshStoreHasFullSchema()
    {
        // Constructing the object is what creates the schema; the raw queries below find the
        // tables without any further call.
        UtilDB db;
        QVERIFY(db.openError().isEmpty());
        QStringList tables;
        // SQLite makes sqlite_sequence itself once a table uses AUTOINCREMENT, so it is left out.
        // Ordering by rowid gives the order of creation, which means the comparison pins the order
        // of the tables as well as their names.
        for (const QVariantList &r : rows("SELECT name FROM sqlite_master WHERE type = 'table' "
                                          "AND name != 'sqlite_sequence' ORDER BY rowid"))
            tables << r[0].toString();
        QCOMPARE(tables, QStringList({"devices", "relays", "sms_sent", "call_buttons", "button_names",
                                      "pin_codes", "authorised", "alerts", "entrance", "profiles",
                                      "tradeButton", "auxInputAlerts", "recurringAlerts",
                                      "paygBalanceAlerts", "settings", "replacement_steps", "device_search",
                                      "device_replies", "modem_sends"}));
        QCOMPARE(columns("authorised"),
                 QStringList({"device_id", "phone", "name", "mode", "relay1", "relay2", "relay3",
                              "delay", "period1", "period2", "period3"}));
        // Two key columns plus three slots of six columns each (name, dial, rings and three
        // periods) make 2 + 3 * 6 = 20.
        QCOMPARE(columns("call_buttons").size(), 20);
        const Outcome count = run(db, [](UtilDB &d, auto ok, auto err) { d.numDevices(ok, err); });
        QVERIFY(count.ok);
        QCOMPARE(count.result.rows.size(), 1);
        // A count over an empty table is still one row holding 0, not an empty result.
        QCOMPARE(count.result.rows[0].value("num").toInt(), 0);
        // The User flags stand for the current user, who owns the file here, so they repeat the
        // Owner flags. The exact comparison also means that no group or other permission may be
        // set.
        QCOMPARE(QFile::permissions(store.dbPath()),
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser
                     | QFileDevice::WriteUser);
    }

    void newStoreObjectReplacesConnectionAndChangesNothing()
    {
        {
            // The inner block destroys the first object before the hash is taken, so the hash
            // covers the file as the first object left it.
            UtilDB first;
            first.insertDevice("Gate", "100", "+4470");
        }
        // The name of the current connection is kept in the Variables singleton, so the second
        // object has to put a different name there.
        const QString before = Variables::getInstance()->connection();
        const QByteArray hash = fileHash(store.dbPath());
        UtilDB second;
        QVERIFY(Variables::getInstance()->connection() != before);
        // Opening a store whose schema is complete must not write at all; even a harmless rewrite
        // of the schema would change the hash.
        QCOMPARE(fileHash(store.dbPath()), hash);
        QCOMPARE(rows("SELECT name FROM devices").size(), 1);
    }

    void oldTablesGainPeriodColumnsAtTheEnd()
    {
        {
            // Builds the older tables through a separately named connection before any UtilDB
            // exists. The block matters: the QSqlDatabase and QSqlQuery objects must be gone
            // before removeDatabase, or Qt warns that the connection is still in use.
            QSqlDatabase raw = QSqlDatabase::addDatabase("QSQLITE", "raw");
            raw.setDatabaseName(store.dbPath());
            QVERIFY(raw.open());
            QSqlQuery q(raw);
            // This older table has eight columns and no periods. The row inserted next shows what
            // happens to existing data when the columns are added.
            QVERIFY(q.exec("CREATE TABLE authorised (device_id INTEGER NOT NULL, phone TEXT NOT NULL, "
                           "name TEXT NOT NULL, mode int, relay1 TEXT, relay2 TEXT, relay3 TEXT, "
                           "delay int, PRIMARY KEY (device_id, phone))"));
            QVERIFY(q.exec("INSERT INTO authorised VALUES (1, '+44', 'Ann', 1, '', '', '', 0)"));
            QVERIFY(q.exec("CREATE TABLE call_buttons (device_id INTEGER NOT NULL, button_id INTEGER "
                           "NOT NULL, name1 TEXT, dial1 TEXT, rings1 INTEGER, name2 TEXT, dial2 TEXT, "
                           "rings2 INTEGER, name3 TEXT, dial3 TEXT, rings3 INTEGER, "
                           "PRIMARY KEY (device_id, button_id))"));
            raw.close();
        }
        QSqlDatabase::removeDatabase("raw");
        UtilDB db;
        QVERIFY(db.openError().isEmpty());
        // Skips the eight old columns, so the check fails if the new ones were put anywhere but at
        // the end. For call_buttons the old width is 2 + 3 * 3 = 11, hence mid(11) below.
        QCOMPARE(columns("authorised").mid(8), QStringList({"period1", "period2", "period3"}));
        QCOMPARE(columns("call_buttons").mid(11),
                 QStringList({"period1_1", "period1_2", "period1_3", "period2_1", "period2_2",
                              "period2_3", "period3_1", "period3_2", "period3_3"}));
        const Outcome got = run(db, [](UtilDB &d, auto ok, auto err) { d.getAuthoriseds("1", ok, err); });
        QCOMPARE(got.result.rows.size(), 1);
        // A row from before the change holds NULL in an added column, not 0 or an empty text, and
        // its old values stay as they were.
        QVERIFY(got.result.rows[0].value("period1").isNull());
        QCOMPARE(got.result.rows[0].value("name").toString(), QStringLiteral("Ann"));
    }

    void devicesAndRelays()
    {
        UtilDB db;
        const Outcome a = run(db, [](UtilDB &d, auto ok, auto err) { d.insertDevice("Gate", "8200", "+1", 1, ok, err); });
        // The quotes in the name and the serial would break a statement that pasted its values
        // into the SQL text.
        const Outcome b = run(db, [](UtilDB &d, auto ok, auto err) { d.insertDevice("Door's", "\"9\"", "+2", 1, ok, err); });
        QCOMPARE(a.result.rowsAffected, 1);
        // The row id reported by the insert is the new device's id, counted from 1 in a cleared
        // store.
        QCOMPARE(a.result.lastInsertRowId.toInt(), 1);
        QCOMPARE(b.result.lastInsertRowId.toInt(), 2);
        for (int r = 1; r <= 3; ++r)
            db.insertRelay("1", QString::number(r), QStringLiteral("Relay %1").arg(r));

        const Outcome relays = run(db, [](UtilDB &d, auto ok, auto err) { d.getRelays("1", ok, err); });
        QCOMPARE(relays.result.rows.size(), 3);
        for (int r = 0; r < 3; ++r) {
            QCOMPARE(relays.result.rows[r].value("relay_id").toInt(), r + 1);
            // getRelays returns the name twice, under its own column name and under the alias
            // label, and the two must agree.
            QCOMPARE(relays.result.rows[r].value("label"), relays.result.rows[r].value("name"));
        }

        QCOMPARE(run(db, [](UtilDB &d, auto ok, auto err) { d.modifyDevice(2, "Back door", "9", "+3", 1, ok, err); })
                     .result.rowsAffected, 1);
        const Outcome all = run(db, [](UtilDB &d, auto ok, auto err) { d.getDevices(ok, err); });
        QCOMPARE(all.result.rows.size(), 2);
        QCOMPARE(all.result.rows[1].value("name").toString(), QStringLiteral("Back door"));
        QCOMPARE(all.result.rows[1].value("sms").toInt(), 1);
        // Pins the column names and their order as the caller sees them, not just the values.
        QCOMPARE(all.result.rows[0].columns(), QStringList({"device_id", "name", "serial", "phone", "sms"}));

        QCOMPARE(run(db, [](UtilDB &d, auto ok, auto err) { d.updateRelay("1", "2", "Garage", ok, err); }).result.rowsAffected, 1);
        QCOMPARE(run(db, [](UtilDB &d, auto ok, auto err) { d.getRelay("1", "2", ok, err); }).result.rows[0].value("name").toString(),
                 QStringLiteral("Garage"));

        // Deleting a device takes its relays; a new device never reuses its id.
        QCOMPARE(run(db, [](UtilDB &d, auto ok, auto err) { d.deleteDevice(2, ok, err); }).result.rowsAffected, 1);
        // Device 2 had no relays, so the three of device 1 must all remain. A delete that ignored
        // the device id would leave 0.
        QCOMPARE(rows("SELECT COUNT(*) FROM relays")[0][0].toInt(), 3);
        QCOMPARE(run(db, [](UtilDB &d, auto ok, auto err) { d.deleteDevice(1, ok, err); }).result.rowsAffected, 1);
        QCOMPARE(rows("SELECT COUNT(*) FROM relays")[0][0].toInt(), 0);
        const Outcome c = run(db, [](UtilDB &d, auto ok, auto err) { d.insertDevice("New", "1", "+4", 1, ok, err); });
        // The table is empty at this point, so a plain SQLite rowid would begin again at 1. The
        // expected 3 shows that ids 1 and 2 stay used up.
        QCOMPARE(c.result.lastInsertRowId.toInt(), 3);
        // Deleting an id that does not exist affects 0 rows.
        QCOMPARE(run(db, [](UtilDB &d, auto ok, auto err) { d.deleteDevice(99, ok, err); }).result.rowsAffected, 0);

        db.insertRelay("3", "1", "Relay 1");
        QCOMPARE(run(db, [](UtilDB &d, auto ok, auto err) { d.deleteRelays("3", ok, err); }).result.rowsAffected, 1);
    }

    // A get's rows read as maps of their records did: the names in column
    // order, the driver's values and types (NULL too), the fallback only for
    // a column the row lacks, and one list of names for all rows.
    void rowsReadAsTheirRecords_data()
    {
        // The column get picks an entry of the table of calls in the test, and sql is the
        // reference query whose raw result must match it row by row. An empty nullColumn skips the
        // last check.
        QTest::addColumn<QString>("get");
        QTest::addColumn<QString>("sql");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("nullColumn");
        QTest::newRow("devices") << "getDevices" << "SELECT * FROM devices ORDER BY device_id" << 2 << "";
        QTest::newRow("alias column") << "getRelays"
            << "SELECT *, name AS label FROM relays WHERE device_id = 1 ORDER BY relay_id" << 3 << "";
        QTest::newRow("count") << "numDevices" << "SELECT COUNT(*) AS num FROM devices" << 1 << "";
        QTest::newRow("null columns") << "getAuthoriseds"
            << "SELECT * FROM authorised WHERE device_id = 1 ORDER BY phone" << 2 << "period1";
        QTest::newRow("no rows") << "getPinCodes" << "SELECT * FROM pin_codes WHERE device_id = 1" << 0 << "";
    }
    void rowsReadAsTheirRecords()
    {
        // The same rows are read twice, once through UtilDB and once through a plain QSqlQuery,
        // and then compared field by field with the driver's own answer as the reference.
        QFETCH(QString, get);
        QFETCH(QString, sql);
        QFETCH(int, count);
        QFETCH(QString, nullColumn);
        UtilDB db;
        db.insertDevice("Gate", "8200", "+1");
        db.insertDevice("Door", "9", "+2", 0);
        for (int r = 1; r <= 3; ++r)
            db.insertRelay("1", QString::number(r), QStringLiteral("Relay %1").arg(r));
        QSqlQuery q(storeConnection());
        // Names only three columns, so the rest, period1 among them, are NULL. Since '+44' sorts
        // before '+45', this row comes first, which the NULL check at the end relies on.
        QVERIFY(q.exec("INSERT INTO authorised (device_id, phone, name) VALUES (1, '+44', 'Ann')"));
        db.insertAuthorised("1", "+45", "Bob", "2", "pulse", "", "", "0", "1", "0", "1");
        // Maps the text from the data row to a call. The generic lambdas take the callback types
        // from Op, and all the get methods listed here fit that one signature.
        const QHash<QString, Op> gets = {
            {"getDevices", [](UtilDB &d, auto ok, auto err) { d.getDevices(ok, err); }},
            {"getRelays", [](UtilDB &d, auto ok, auto err) { d.getRelays("1", ok, err); }},
            {"numDevices", [](UtilDB &d, auto ok, auto err) { d.numDevices(ok, err); }},
            {"getAuthoriseds", [](UtilDB &d, auto ok, auto err) { d.getAuthoriseds("1", ok, err); }},
            {"getPinCodes", [](UtilDB &d, auto ok, auto err) { d.getPinCodes("1", ok, err); }},
        };
        const Outcome got = run(db, gets.value(get));
        QVERIFY2(got.ok, qPrintable(got.error));
        QCOMPARE(got.result.rows.size(), count);

        QVERIFY(q.exec(sql));
        QStringList names;
        for (int i = 0; i < q.record().count(); ++i)
            names << q.record().fieldName(i);
        for (const StoreRow &row : got.result.rows) {
            QVERIFY(q.next());
            QVariantMap map;
            for (int i = 0; i < names.size(); ++i) {
                const QVariant expected = q.value(i);
                map.insert(names[i], expected);
                // The fallback is passed although the column exists. A NULL in the row must come
                // back as NULL, so getting the word fallback here would mean that a NULL was
                // mistaken for a missing column.
                const QVariant v = row.value(names[i], QStringLiteral("fallback"));
                QCOMPARE(v, expected);
                // Checked separately because QVariant compares numbers across types: an int 1
                // equals a 64-bit 1, so the comparison above would miss a changed type.
                QCOMPARE(v.typeId(), expected.typeId());
                QCOMPARE(v.isNull(), expected.isNull());
                QVERIFY(row.contains(names[i]));
            }
            QCOMPARE(row.columns(), names);
            QCOMPARE(row.toMap(), map);
            QVERIFY(!row.contains("absent"));
            QVERIFY(!row.value("absent").isValid());
            QCOMPARE(row.value("absent", 7), QVariant(7));
            // QStringList is implicitly shared, so equal data pointers prove that the rows use one
            // common buffer of names. A list copied for each row would have equal text but another
            // address.
            QVERIFY(row.columns().constData() == got.result.rows.first().columns().constData());
        }
        // The reference query must be used up as well; otherwise UtilDB returned too few rows.
        QVERIFY(!q.next());
        if (!nullColumn.isEmpty())
            QVERIFY(got.result.rows.first().value(nullColumn, QStringLiteral("fallback")).isNull());
    }

    // Rows made by hand (as a test or an empty selection holds them) read as
    // their maps do, also by a Latin-1 name.
    void handMadeRowsReadAsTheirMaps_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QVariantList>("values");
        QTest::addColumn<QString>("lookup");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("empty row") << QStringList() << QVariantList() << "name" << QVariant();
        // With the names a, b, a and the values 1, 2, 3, looking up a gives 3, because filling a
        // map in that order overwrites the 1. The map then has two entries.
        QTest::newRow("later of two names") << QStringList{"a", "b", "a"} << QVariantList{1, 2, 3} << "a"
                                            << QVariant(3);
        QTest::newRow("case matters") << QStringList{"Name"} << QVariantList{"x"} << "name" << QVariant();
        QTest::newRow("last column") << QStringList{"a", "b"} << QVariantList{1, "two"} << "b"
                                     << QVariant("two");
    }
    void handMadeRowsReadAsTheirMaps()
    {
        QFETCH(QStringList, names);
        QFETCH(QVariantList, values);
        QFETCH(QString, lookup);
        QFETCH(QVariant, expected);
        const StoreRow row(names, values);
        const QByteArray latin = lookup.toLatin1();
        QCOMPARE(row.isEmpty(), names.isEmpty());
        QCOMPARE(row.value(lookup), expected);
        // A QLatin1String does not own its bytes, so the QByteArray it points to is kept in a
        // local variable for as long as the lookup runs.
        QCOMPARE(row.value(QLatin1String(latin)), expected);
        // Validity of the expected value can stand for presence because no data row stores an
        // invalid QVariant under a name that it has.
        QCOMPARE(row.contains(lookup), expected.isValid());
        QCOMPARE(row.toMap().value(lookup), expected);
        // Repeated names collapse in the map, so its size is the number of distinct names: 2 for
        // a, b, a and 0 for the empty row.
        QCOMPARE(row.toMap().size(), QSet<QString>(names.begin(), names.end()).size());
    }

    // Each insert writes its arguments into the columns of the same name,
    // whatever the table's column order.
    void insertsPutEachArgumentInItsColumn_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QStringList>("columnsInArgumentOrder");
        QTest::addColumn<QString>("getSql");

        // Builds 20 names in the order of insertCallButton's parameters: the two keys, then name,
        // dial, rings and three periods for each slot. Changing the order here without changing
        // the method would make the check compare the wrong pairs.
        QStringList cb = {"device_id", "button_id"};
        for (int i = 1; i <= 3; ++i)
            cb << QString("name%1").arg(i) << QString("dial%1").arg(i) << QString("rings%1").arg(i)
               << QString("period%1_1").arg(i) << QString("period%1_2").arg(i) << QString("period%1_3").arg(i);
        QTest::newRow("call_buttons") << "call_buttons" << cb << "";
        QTest::newRow("profiles") << "profiles"
            << QStringList{"device_id", "num", "startTimeChk", "startTime", "endTimeChk", "endTime",
                           "startDateChk", "startDate", "endDateChk", "endDate", "mondayChk", "tuesdayChk",
                           "wednesdayChk", "thursdayChk", "fridayChk", "saturdayChk", "sundayChk"} << "";
        QTest::newRow("paygBalanceAlerts") << "paygBalanceAlerts"
            << QStringList{"device_id", "startDate", "startTime", "months", "days", "phone1", "name1", "phone2",
                           "name2", "phone3", "name3", "command", "phoneBalance", "nameBalance", "dailyQuota"} << "";
        QTest::newRow("auxInputAlerts") << "auxInputAlerts"
            << QStringList{"device_id", "alert", "input", "trigger", "triggerDelay", "phone1", "name1", "phone2",
                           "name2", "phone3", "name3", "message", "dailyQuota"} << "";
    }
    void insertsPutEachArgumentInItsColumn()
    {
        // The column list has two uses: its length sets how many arguments are made, and its order
        // is the order in which the stored row is read back.
        QFETCH(QString, table);
        QFETCH(QStringList, columnsInArgumentOrder);
        UtilDB db;
        // Distinct digit values so a swapped pair shows.
        QStringList v;
        // The device id is 7 and the others count up from 101, so the last value for call_buttons
        // is 119. Plain digits without leading zeros read back as the same text whether the column
        // keeps them as a number or as text.
        for (int i = 0; i < columnsInArgumentOrder.size(); ++i)
            v << QString::number(i == 0 ? 7 : 100 + i);
        Outcome out;
        // These do by hand what run() does, because the values are built at run time and each
        // table needs its own call.
        auto ok = [&](const StatementResult &r) { out.ok = true; out.result = r; };
        auto err = [&](const StoreError &e) { out.error = e.detail; };
        if (table == "call_buttons")
            db.insertCallButton(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10], v[11],
                                v[12], v[13], v[14], v[15], v[16], v[17], v[18], v[19], ok, err);
        else if (table == "profiles")
            db.insertProfiles(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10], v[11],
                              v[12], v[13], v[14], v[15], v[16], ok, err);
        else if (table == "paygBalanceAlerts")
            db.insertPaygBalanceAlerts(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10],
                                       v[11], v[12], v[13], v[14], ok, err);
        else if (table == "auxInputAlerts")
            db.insertAuxInputAlerts(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10],
                                    v[11], v[12], ok, err);
        QVERIFY2(out.ok, qPrintable(out.error));
        QCOMPARE(out.result.rowsAffected, 1);
        // Selects the columns by name in argument order, so position i of the stored row must
        // equal argument i, wherever the column sits in the table.
        const QList<QVariantList> stored =
            rows(QStringLiteral("SELECT %1 FROM %2").arg(columnsInArgumentOrder.join(", "), table));
        QCOMPARE(stored.size(), 1);
        for (int i = 0; i < v.size(); ++i)
            QCOMPARE(stored[0][i].toString(), v[i]);
    }

    void insertReplacesOnKeyAndUpdateButtonNameCreates()
    {
        UtilDB db;
        db.insertTradeButton("1", "1", "0", "0", "1", "0", "0", "0", "0", "0", "0", "0", "0");
        // Uses the same device id with other values, so the second call must replace the whole
        // row: relay1 goes from 1 to 2 and profile2 from 0 to 1, with one row left.
        db.insertTradeButton("1", "2", "3", "4", "0", "1", "0", "0", "0", "0", "0", "0", "0");
        const Outcome trade = run(db, [](UtilDB &d, auto ok, auto err) { d.getTradeButton("1", ok, err); });
        QCOMPARE(trade.result.rows.size(), 1);
        QCOMPARE(trade.result.rows[0].value("relay1").toInt(), 2);
        QCOMPARE(trade.result.rows[0].value("profile2").toInt(), 1);

        // No button name has been inserted yet, so this update has to create the row, and it
        // reports 1 affected row for doing so.
        QCOMPARE(run(db, [](UtilDB &d, auto ok, auto err) { d.updateButtonName("1", "4", "30004", "B", ok, err); })
                     .result.rowsAffected, 1);
        const Outcome name = run(db, [](UtilDB &d, auto ok, auto err) { d.getButtonName("1", "4", ok, err); });
        QCOMPARE(name.result.rows.size(), 1);
        QCOMPARE(name.result.rows[0].value("number").toInt(), 30004);
        // The number was passed as the text 30004 but is read back as a 64-bit integer, so its
        // column stores it as a number.
        QCOMPARE(name.result.rows[0].value("number").typeId(), QMetaType::LongLong);
    }

    void getsByDeviceOrderByTheRestOfTheKey()
    {
        UtilDB db;
        // Inserted as 3, 1, 2 so that returning the rows in order of insertion would fail.
        for (const char *num : {"3", "1", "2"})
            db.insertProfiles("5", num, "0", "", "0", "", "0", "", "0", "", "0", "0", "0", "0", "0", "0", "0");
        // A profile of another device with the lowest num. If the device filter were lost, it
        // would make four rows.
        db.insertProfiles("6", "0", "0", "", "0", "", "0", "", "0", "", "0", "0", "0", "0", "0", "0", "0");
        const Outcome got = run(db, [](UtilDB &d, auto ok, auto err) { d.getProfiles("5", ok, err); });
        QCOMPARE(got.result.rows.size(), 3);
        QCOMPARE(got.result.rows[0].value("num").toInt(), 1);
        QCOMPARE(got.result.rows[2].value("num").toInt(), 3);

        // Texts in byte order: "+" sorts before digits, "10" before "9".
        for (const char *phone : {"9", "10", "+44"})
            db.insertAuthorised("5", phone, "n", "1", "pulse", "", "", "0", "0", "0", "0");
        QStringList phones;
        for (const StoreRow &r : run(db, [](UtilDB &d, auto ok, auto err) { d.getAuthoriseds("5", ok, err); }).result.rows)
            phones << r.value("phone").toString();
        QCOMPARE(phones, QStringList({"+44", "10", "9"}));
    }

    // Paged reads, by offset or after the previous row, give the full read's
    // rows in its order: across ids with gaps, text keys in byte order, and
    // only the asked device's rows.
    void pagesGiveTheFullReadInOrder_data()
    {
        QTest::addColumn<int>("limit");
        QTest::addColumn<bool>("after");
        // The sizes cover different ends of the loop. With 10 devices, 1 a page needs an empty
        // eleventh read, 3 a page ends on a short page of one, and 50 a page ends on the first
        // read.
        for (int limit : {1, 3, 50}) {
            QTest::addRow("offset, %d a page", limit) << limit << false;
            QTest::addRow("after, %d a page", limit) << limit << true;
        }
    }
    void pagesGiveTheFullReadInOrder()
    {
        QFETCH(int, limit);
        QFETCH(bool, after);
        UtilDB db;
        for (int i = 0; i < 12; ++i)
            db.insertDevice(QString("Unit %1").arg(i), "1", "2");
        // Leaves the ids 1 to 3 and 6 to 12, so a page that took the next id to be the previous
        // one plus a fixed step would lose or repeat rows.
        db.deleteDevice(4);
        db.deleteDevice(5);
        // The codes are inserted out of order, and the same ones go to both devices, so a read
        // that ignored the device would return ten rows instead of five.
        for (const char *code : {"9", "10", "+44", "0001", "5"}) {
            db.insertPinCode("7", code, "", "", "");
            db.insertPinCode("8", code, "", "", "");
        }

        // Collects a whole table page by page. In after mode it hands over the last row of the
        // page before, and an empty row at first, which has to mean the beginning. In offset mode
        // the row stays empty and only the offset moves on.
        auto pages = [&](const std::function<void(const StoreRow &, int, UtilDB::ResultFn)> &read) {
            QList<QVariantMap> out;
            StoreRow previous;
            for (int offset = 0;; offset += limit) {
                // Declared anew for each read, so a read that fails leaves it empty and ends the
                // loop instead of repeating the previous page for ever.
                QList<StoreRow> page;
                read(after ? previous : StoreRow(), offset, [&](const StatementResult &r) { page = r.rows; });
                for (const StoreRow &r : page)
                    out << r.toMap();
                // A page shorter than the limit is the last one. The limit is at least 1, so an
                // empty page also returns here and last() below has a row to take.
                if (page.size() < limit)
                    return out;
                previous = page.last();
            }
        };
        // Turns rows into maps so that the paged and the full reads are compared by column name
        // and value.
        auto maps = [](const QList<StoreRow> &rows) {
            QList<QVariantMap> out;
            for (const StoreRow &r : rows)
                out << r.toMap();
            return out;
        };

        const QList<QVariantMap> devices = pages([&](const StoreRow &p, int offset, UtilDB::ResultFn ok) {
            db.getDevicesPage(p, offset, limit, ok);
        });
        QCOMPARE(devices.size(), 10);
        QCOMPARE(devices, maps(run(db, [](UtilDB &d, auto ok, auto err) { d.getDevices(ok, err); }).result.rows));

        const QList<QVariantMap> codes = pages([&](const StoreRow &p, int offset, UtilDB::ResultFn ok) {
            db.getPageAfter<PinCodeRow>(7, p, offset, limit, ok);
        });
        QCOMPARE(codes, maps(run(db, [](UtilDB &d, auto ok, auto err) { d.getPinCodes("7", ok, err); }).result.rows));
        QCOMPARE(codes.size(), 5);

        // Starts at -1, which no count can be, so a callback that is not called shows up as a
        // failure.
        int num = -1;
        db.countInScope<PinCodeRow>(8, [&](const StatementResult &r) { num = r.rows[0].value("num").toInt(); });
        QCOMPARE(num, 5);
    }

    void pinCodeChanges()
    {
        UtilDB db;
        db.insertPinCode("1", "1234", "pulse", "", "latch");
        db.insertPinCode("1", "5678", "", "", "");
        // Into a code that exists: fails on the key, rows unchanged.
        const Outcome clash = run(db, [](UtilDB &d, auto ok, auto err) { d.updateCodePinCode("1", "1234", "5678", ok, err); });
        QVERIFY(!clash.ok);
        // Looks for a piece of SQLite's own constraint message, which shows that the database's
        // text reaches the caller and that the failure came from the key.
        QVERIFY2(clash.error.contains("UNIQUE"), qPrintable(clash.error));
        QCOMPARE(rows("SELECT pin_code, relay1 FROM pin_codes ORDER BY pin_code"),
                 (QList<QVariantList>{{"1234", "pulse"}, {"5678", ""}}));
        // A free code: the relays stay.
        QCOMPARE(run(db, [](UtilDB &d, auto ok, auto err) { d.updateCodePinCode("1", "1234", "0000", ok, err); })
                     .result.rowsAffected, 1);
        QCOMPARE(rows("SELECT relay1, relay3 FROM pin_codes WHERE pin_code = '0000'"),
                 (QList<QVariantList>{{"pulse", "latch"}}));
        // Unlike updateCodePinCode above, this changes the code and the relays in one step: 0000
        // becomes 1111 and relay1 turns from pulse to toggle.
        QCOMPARE(run(db, [](UtilDB &d, auto ok, auto err) { d.updatePinCode("1", "0000", "1111", "toggle", "", "", ok, err); })
                     .result.rowsAffected, 1);
        QCOMPARE(run(db, [](UtilDB &d, auto ok, auto err) { d.getPinCode("1", "1111", ok, err); })
                     .result.rows[0].value("relay1").toString(), QStringLiteral("toggle"));
        QCOMPARE(run(db, [](UtilDB &d, auto ok, auto err) { d.deletePinCode("1", "1111", ok, err); }).result.rowsAffected, 1);
    }

    void updateAuthorisedMovesTheKeyAndKeepsPeriods()
    {
        UtilDB db;
        db.insertAuthorised("1", "+441", "Ann", "2", "pulse", "", "", "0", "1", "0", "1");
        QCOMPARE(run(db, [](UtilDB &d, auto ok, auto err) {
                     // The arguments include the old and the new phone but no periods, so the
                     // periods 1, 0, 1 from the insert must outlast the change of key.
                     d.updateAuthorised("1", "+441", "+442", "Ann B", "3", "", "", "", "15", ok, err);
                 }).result.rowsAffected, 1);
        const Outcome got = run(db, [](UtilDB &d, auto ok, auto err) { d.getAuthoriseds("1", ok, err); });
        QCOMPARE(got.result.rows.size(), 1);
        const StoreRow row = got.result.rows[0];
        QCOMPARE(row.value("phone").toString(), QStringLiteral("+442"));
        QCOMPARE(row.value("delay").toInt(), 15);
        QCOMPARE(row.value("period1").toInt(), 1);
        QCOMPARE(row.value("period3").toInt(), 1);
        // The single-row lookup must find the row under its new phone.
        QCOMPARE(run(db, [](UtilDB &d, auto ok, auto err) { d.getAuthorised("1", "+442", ok, err); }).result.rows.size(), 1);
        QCOMPARE(run(db, [](UtilDB &d, auto ok, auto err) { d.deleteAuthorised("1", "+442", ok, err); }).result.rowsAffected, 1);
    }

    // What the screens use: rows by field, reads typed, an update of named
    // members that moves the key; a failed read gives nothing.
    void typedRowsRoundTrip()
    {
        UtilDB db;
        PinCodeRow code;
        code.device_id = 1;
        code.pin_code = "1234";
        code.relay1 = "pulse";
        code.period1 = "1";
        code.period2 = code.period3 = "0";
        QVERIFY(run(db, [&](UtilDB &d, auto ok, auto err) { d.insert(code, ok, err); }).ok);
        PinCodeRow key;
        key.device_id = 1;
        key.pin_code = "1234";
        QCOMPARE(db.find(key)->relay1, QString("pulse"));
        // The count is an optional so that a failed read, which gives no value as the end of this
        // test shows, can be told from a true 0.
        QCOMPARE(db.count<PinCodeRow>(1), std::optional<qint64>(1));

        // A copy of the bare key, so its relay1 is empty. The update names only pin_code and
        // period2, and the stored pulse has to survive; writing the whole struct would blank it.
        PinCodeRow moved = key;
        moved.pin_code = "0000";
        moved.period2 = "1";
        QCOMPARE(run(db, [&](UtilDB &d, auto ok, auto err) {
                     d.update(moved, {&PinCodeRow::pin_code, &PinCodeRow::period2}, key, ok, err);
                 }).result.rowsAffected, 1);
        // The row moved and was not copied: the old key finds nothing and the list below holds a
        // single row.
        QVERIFY(!db.find(key));
        const QList<PinCodeRow> all = db.rows<PinCodeRow>(1);
        QCOMPARE(all.size(), 1);
        // Joins four fields into one check: the new code 0000, the untouched pulse, period1 still
        // 1 from the insert, and period2 now 1 from the update.
        QCOMPARE(all[0].pin_code + all[0].relay1 + all[0].period1 + all[0].period2, QString("0000pulse11"));
        QVERIFY(db.rows<PinCodeRow>(2).isEmpty());

        // Dropping the table makes the next reads fail. An empty list alone could also mean that
        // there are no rows, so the error callback is what tells the two cases apart.
        storeConnection().exec("DROP TABLE pin_codes");
        QString error;
        QVERIFY(db.rows<PinCodeRow>(1, [&](const StoreError &e) { error = e.detail; }).isEmpty());
        QVERIFY(!error.isEmpty());
        QVERIFY(!db.count<PinCodeRow>(1));
    }

    void alertsEntrancesAndSettings()
    {
        UtilDB db;
        db.insertAlert("1", "1", "2", "+1", "A", "hello");
        // The old and new key values come in pairs: 1 becomes 3 and 2 becomes 4. The row is
        // therefore looked up under 3 and 4 afterwards.
        QCOMPARE(run(db, [](UtilDB &d, auto ok, auto err) { d.updateAlert("1", "1", "3", "2", "4", "+9", "B", "bye", ok, err); })
                     .result.rowsAffected, 1);
        const Outcome alert = run(db, [](UtilDB &d, auto ok, auto err) { d.getAlert("1", "3", "4", ok, err); });
        QCOMPARE(alert.result.rows.size(), 1);
        QCOMPARE(alert.result.rows[0].value("sms").toString(), QStringLiteral("bye"));
        QCOMPARE(run(db, [](UtilDB &d, auto ok, auto err) { d.getAlerts("1", ok, err); }).result.rows.size(), 1);
        QCOMPARE(run(db, [](UtilDB &d, auto ok, auto err) { d.deleteAlert("1", "3", "4", ok, err); }).result.rowsAffected, 1);

        // entrance is a plain insert: two rows with the same values are two rows.
        const Outcome e1 = run(db, [](UtilDB &d, auto ok, auto err) { d.insertEntrance("1", "+1", "A", "1", "Front", "2", ok, err); });
        run(db, [](UtilDB &d, auto ok, auto err) { d.insertEntrance("1", "+1", "A", "1", "Front", "2", ok, err); });
        // The new row's id is the only way to tell the two equal entrances apart. It is kept as
        // text because the update and delete calls below are given it that way.
        const QString firstId = e1.result.lastInsertRowId.toString();
        QCOMPARE(run(db, [](UtilDB &d, auto ok, auto err) { d.getEntrances("1", ok, err); }).result.rows.size(), 2);
        QCOMPARE(run(db, [&](UtilDB &d, auto ok, auto err) { d.updateEntrance("+2", "B", "3", "Back", firstId, "1", ok, err); })
                     .result.rowsAffected, 1);
        // Takes no entrance id and changes both rows of the device.
        QCOMPARE(run(db, [](UtilDB &d, auto ok, auto err) { d.updateEntrancesMode("1", ok, err); }).result.rowsAffected, 2);
        // Shows the two updates together: Back and relay 1 come from updateEntrance, while mode 5
        // is set by updateEntrancesMode and appears in none of the arguments passed here.
        QCOMPARE(rows("SELECT name_entrance, mode, relay FROM entrance ORDER BY entrance_id")[0],
                 (QVariantList{"Back", 5, 1}));
        QCOMPARE(run(db, [&](UtilDB &d, auto ok, auto err) { d.deleteEntrance(firstId, ok, err); }).result.rowsAffected, 1);

        QCOMPARE(run(db, [](UtilDB &d, auto ok, auto err) { d.getSettings("1", ok, err); }).result.rows.size(), 0);
        // Relay 2 goes in before relay 1, so finding relay 1 first below shows that the read sorts
        // by relay.
        db.insertSetting("1", "2", "30");
        db.insertSetting("1", "1", "5");
        const Outcome settings = run(db, [](UtilDB &d, auto ok, auto err) { d.getSettings("1", ok, err); });
        QCOMPARE(settings.result.rows.size(), 2);
        QCOMPARE(settings.result.rows[0].value("relay").toInt(), 1);
        QCOMPARE(run(db, [](UtilDB &d, auto ok, auto err) { d.deleteSettings("1", "2", ok, err); }).result.rowsAffected, 1);
    }

    // Every row of the deleted device goes, in one transaction with its
    // devices row; another device keeps all of its rows.
    void deleteDeviceRemovesItsRowsEverywhereOrNothing_data()
    {
        // Names the table whose delete is made to fail; an empty text lets the whole delete
        // through.
        QTest::addColumn<QString>("failingTable");
        QTest::newRow("all go") << "";
        QTest::newRow("a late table fails: none go") << "paygBalanceAlerts";
        QTest::newRow("the first other table fails") << "relays";
    }
    void deleteDeviceRemovesItsRowsEverywhereOrNothing()
    {
        QFETCH(QString, failingTable);
        // The first id is 4294967303, which would become 7 if cut to 32 bits, so the delete would
        // then miss its rows. The second device shows that nothing else is touched.
        const qint64 gone = (qint64(1) << 32) + 7, kept = 2;
        UtilDB db;
        fillEveryTable(gone);
        fillEveryTable(kept);
        const QString full = rowsOfDevice(kept);
        // Guards the test itself: a table without a row would make the checks after the delete
        // pass without proving anything.
        QVERIFY2(!full.contains(":0"), qPrintable(full));
        // All of the 19 tables but one have a device_id. A change to this number means that a
        // table was added or removed, and that deleteDevice has to cover the new set.
        QCOMPARE(tablesWithDeviceId().size(), 18);
        if (!failingTable.isEmpty()) {
            // RAISE(ABORT) undoes only the statement that fired the trigger and leaves the
            // surrounding transaction open. Deletes already made in other tables come back only if
            // deleteDevice itself rolls back.
            rows(QStringLiteral("CREATE TRIGGER keep BEFORE DELETE ON %1 BEGIN SELECT RAISE(ABORT, 'kept'); END")
                     .arg(failingTable));
        }

        const Outcome out = run(db, [&](UtilDB &d, auto ok, auto err) { d.deleteDevice(gone, ok, err); });
        QCOMPARE(rowsOfDevice(kept), full);
        if (failingTable.isEmpty()) {
            QVERIFY2(out.ok, qPrintable(out.error));
            // The reported number is that of the devices row alone, although a row went from each
            // of the other tables too.
            QCOMPARE(out.result.rowsAffected, 1);
            QVERIFY2(!rowsOfDevice(gone).contains(":1"), qPrintable(rowsOfDevice(gone)));
        } else {
            QVERIFY(!out.ok);
            QVERIFY2(out.error.contains("kept"), qPrintable(out.error));
            // The failed delete has to leave all tables as they were filled, including those
            // handled before the one that failed.
            QCOMPARE(rowsOfDevice(gone), full);
            // No transaction left open: the next write is its own.
            QVERIFY(!UtilDB::inTransaction());
            db.insertRelay("9", "1", "x");
            QCOMPARE(rows("SELECT COUNT(*) FROM relays WHERE device_id = 9")[0][0].toInt(), 1);
        }
    }

    // Row ids past 32 bits go through the device operations, the texts of the
    // feature operations and the typed rows unchanged.
    void idsAbove32BitsSurvive()
    {
        // This is 2147483653, just past the largest signed 32-bit value of 2147483647, so passing
        // it through an int anywhere would change it.
        const qint64 big = (qint64(1) << 31) + 5;
        UtilDB db;
        rows(QStringLiteral("INSERT INTO devices (device_id, name) VALUES (%1, 'Gate')").arg(big));
        QCOMPARE(run(db, [&](UtilDB &d, auto ok, auto err) { d.modifyDevice(big, "Yard", "1", "+1", 1, ok, err); })
                     .result.rowsAffected, 1);
        const Outcome added = run(db, [](UtilDB &d, auto ok, auto err) { d.insertDevice("Next", "2", "+2", 1, ok, err); });
        // The explicit id above moves SQLite's counter, so the next device gets one more, and the
        // reported row id must carry it in full.
        QCOMPARE(added.result.lastInsertRowId.toLongLong(), big + 1);

        const StoreRow device = run(db, [](UtilDB &d, auto ok, auto err) { d.getDevices(ok, err); }).result.rows[0];
        // Reads the id in two ways, straight from the row and through the typed struct, because
        // each has its own conversion from the stored value.
        QCOMPARE(device.id(QLatin1String("device_id")), big);
        const DeviceRow typed = device.as<DeviceRow>();
        QCOMPARE(typed.device_id, big);
        QCOMPARE(typed.name, QStringLiteral("Yard"));

        // One code goes in through the call that takes texts and one through the typed row. Both
        // must land under the same device id, so either way of reading returns two.
        db.insertPinCode(QString::number(big), "1234", "pulse", "", "");
        PinCodeRow pin;
        pin.device_id = big;
        pin.pin_code = "5678";
        pin.relay3 = "latch";
        db.insert(pin);
        QList<StoreRow> pins;
        db.getAll<PinCodeRow>(big, [&](const StatementResult &r) { pins = r.rows; });
        // The codes come back sorted, 1234 and then 5678, so the row at index 1 is the typed one
        // with relay3 set.
        QCOMPARE(pins.size(), 2);
        QCOMPARE(pins[0].as<PinCodeRow>().device_id, big);
        QCOMPARE(pins[1].as<PinCodeRow>().relay3, QStringLiteral("latch"));
        QCOMPARE(run(db, [&](UtilDB &d, auto ok, auto err) { d.getPinCodes(QString::number(big), ok, err); })
                     .result.rows.size(), 2);
    }

    void hostileValuesAreStoredUnchanged()
    {
        UtilDB db;
        // Mixes both kinds of quote, text that would end a statement and begin another, a percent
        // sign, a backslash and a character that takes two UTF-16 units.
        const QString evil = QStringLiteral("O'Brien \"x\" '); DROP TABLE devices;-- % \\ \U0001F600");
        db.insertDevice(evil, evil, evil);
        db.insertRecurringAlerts("1", evil, evil, "1", "0", evil, evil, "", "", "", "", evil, "3");
        // Reading the devices afterwards also shows that the table still exists, so the DROP
        // inside the text was stored as data and not run.
        QCOMPARE(run(db, [](UtilDB &d, auto ok, auto err) { d.getDevices(ok, err); }).result.rows[0].value("name").toString(), evil);
        QCOMPARE(run(db, [](UtilDB &d, auto ok, auto err) { d.getRecurringAlerts("1", ok, err); })
                     .result.rows[0].value("message").toString(), evil);
    }

    void failuresReachOnlyTheErrorCallback()
    {
        UtilDB db;
        // A text never given a value goes in as an empty text.
        QVERIFY(run(db, [](UtilDB &d, auto ok, auto err) { d.insertAlert("1", "1", "1", QString(), "n", "s", ok, err); }).ok);
        QCOMPARE(rows("SELECT phone FROM alerts")[0][0].toString(), QString(""));

        storeConnection().exec("DROP TABLE alerts");
        // Uses its own flag instead of run(), because an Outcome cannot show clearly that both
        // callbacks were called.
        bool resultCalled = false;
        QString error;
        db.insertAlert("1", "1", "1", "p", "n", "s",
                       [&](const StatementResult &) { resultCalled = true; },
                       [&](const StoreError &e) { error = e.detail; });
        QVERIFY(!resultCalled);
        QVERIFY2(error.contains("alerts"), qPrintable(error));
        // Without callbacks a failure is dropped and later statements run.
        db.insertAlert("1", "1", "1", "p", "n", "s");
        // A later statement on the same object still works, so the two failures before it did not
        // spoil the connection.
        QCOMPARE(run(db, [](UtilDB &d, auto ok, auto err) { d.numDevices(ok, err); }).result.rows[0].value("num").toInt(), 0);
    }

    // A file that already has the schema skips it on open, but a table gone
    // from it is made again; a statement kept prepared sees a changed table.
    void openMendsAMissingTableAndKeptStatementsFollowTheTable()
    {
        {
            UtilDB first;
            first.insertSetting("1", "1", "5");
        }
        // Removes one table while the others stay, so the file looks complete unless the missing
        // table is noticed on open.
        storeConnection().exec("DROP TABLE profiles");
        UtilDB db;
        QVERIFY(db.openError().isEmpty());
        QCOMPARE(columns("profiles").first(), QStringLiteral("device_id"));

        // This first call is needed for its side effect too: it gets the statement prepared while
        // the table has three columns, before the ALTER below changes it.
        QCOMPARE(rowsOf(&UtilDB::getSettings, "1").first().columns().size(), 3);
        QVERIFY(storeConnection().exec("ALTER TABLE settings ADD COLUMN note TEXT DEFAULT 'n'").lastError().type()
                == QSqlError::NoError);
        // Runs the same statement again. The row must now have the fourth column, filled with its
        // default n, so the list of names cannot be the one remembered from the first run.
        const StoreRow after = rowsOf(&UtilDB::getSettings, "1").first();
        QCOMPARE(after.value("note").toString(), QStringLiteral("n"));
        QCOMPARE(after.value("strike").toInt(), 5);
    }

    // Values come back in the types the rest of the app reads them as.
    void connectionReadsEachKindOfValue_data()
    {
        // An expression of ? takes the bound value; anything else is literal SQL and takes none.
        // The type is that of the QVariant read back, which may differ from the type bound.
        QTest::addColumn<QString>("expression");
        QTest::addColumn<QVariant>("bound");
        QTest::addColumn<int>("type");
        QTest::addColumn<QVariant>("expected");
        // A NULL comes back as a null QVariant of type QString, so callers that turn it into text
        // get a null string.
        QTest::newRow("null") << "NULL" << QVariant() << int(QMetaType::QString) << QVariant();
        QTest::newRow("integer") << "?" << QVariant(qint64(1) << 40) << int(QMetaType::LongLong)
                                 << QVariant(qint64(1) << 40);
        // SQLite has no boolean type, so true is stored as the integer 1 and read back as a 64-bit
        // number.
        QTest::newRow("bool bound") << "?" << QVariant(true) << int(QMetaType::LongLong) << QVariant(qint64(1));
        QTest::newRow("real") << "?" << QVariant(2.5) << int(QMetaType::Double) << QVariant(2.5);
        QTest::newRow("text") << "?" << QVariant(QStringLiteral("\u00e9 \U0001F600 '")) << int(QMetaType::QString)
                              << QVariant(QStringLiteral("\u00e9 \U0001F600 '"));
        QTest::newRow("empty text") << "?" << QVariant(QStringLiteral("")) << int(QMetaType::QString)
                                    << QVariant(QStringLiteral(""));
        // A null QString is bound as NULL, while the empty text in the row above stays a text.
        QTest::newRow("null text bound") << "?" << QVariant(QString()) << int(QMetaType::QString) << QVariant();
        // The length is given explicitly because the first byte is zero; code that treated the
        // data as a C string would return nothing.
        QTest::newRow("blob") << "?" << QVariant(QByteArray("\0\xff", 2)) << int(QMetaType::QByteArray)
                              << QVariant(QByteArray("\0\xff", 2));
    }

    void connectionReadsEachKindOfValue()
    {
        QFETCH(QString, expression);
        QFETCH(QVariant, bound);
        QFETCH(int, type);
        QFETCH(QVariant, expected);
        // Works on SqliteConnection directly, without UtilDB, so the conversion of values is
        // tested apart from the store's own statements.
        SqliteConnection c(store.dbPath(), 1000);
        const QString sql = QStringLiteral("SELECT %1 AS v").arg(expression);
        const QVariantList values = expression == "?" ? QVariantList{bound} : QVariantList{};
        // Twice: the second run is the kept statement's, with its new values.
        for (int run = 0; run < 2; ++run) {
            const SqliteConnection::Result r = c.exec(sql, values);
            QVERIFY2(r.ok, qPrintable(r.error));
            QCOMPARE(r.rows.size(), 1);
            const QVariant v = r.rows.first().value("v");
            QCOMPARE(v.typeId(), type);
            if (expected.isValid())
                QCOMPARE(v, expected);
            else
                QVERIFY(v.isNull() && v.toString().isNull());
        }
        // One placeholder and no values: the mismatch must be reported as an error, not run with
        // the parameter left NULL.
        const SqliteConnection::Result wrong = c.exec(QStringLiteral("SELECT ? AS v"), {});
        QVERIFY(!wrong.ok);
        QVERIFY(!wrong.error.isEmpty());
    }

    void notADatabaseIsReportedAndKeptByteForByte()
    {
        QFile f(store.dbPath());
        QVERIFY(f.open(QIODevice::WriteOnly));
        QByteArray junk;
        // A fixed pattern that begins with the bytes 7, 138, 18, so the file lacks the header of
        // an SQLite database and is the same on each run.
        for (int i = 0; i < 8192; ++i)
            junk.append(char((i * 131 + 7) % 251));
        f.write(junk);
        f.close();
        const QByteArray hash = fileHash(store.dbPath());
        UtilDB db;
        QVERIFY(!db.openError().isEmpty());
        // After a failed open the object can still be used: an operation has to report its error
        // through the callback instead of doing nothing or making a new file.
        const Outcome insert = run(db, [](UtilDB &d, auto ok, auto err) { d.insertDevice("a", "b", "c", 1, ok, err); });
        QVERIFY(!insert.ok);
        QVERIFY(!insert.error.isEmpty());
        // The file might be something the user wants to keep, so neither the open nor the insert
        // may replace or change it.
        QCOMPARE(fileHash(store.dbPath()), hash);
    }

    void unopenableStoreIsReported()
    {
        // A directory at the path of the store file makes the open fail, whatever the permissions
        // of the user who runs the test.
        QDir(store.path()).mkdir("data.db");
        UtilDB db;
        QVERIFY(!db.openError().isEmpty());
        const Outcome count = run(db, [](UtilDB &d, auto ok, auto err) { d.numDevices(ok, err); });
        QVERIFY(!count.ok);
        QVERIFY(!count.error.isEmpty());
        // The directory must still be there, so opening did not clear the way by removing it. It
        // is then deleted to free the path again.
        QVERIFY(QFileInfo(store.dbPath()).isDir());
        QDir(store.path()).rmdir("data.db");
    }
};

// Runs without a GUI application, as nothing here needs a display. The .moc file is included after
// the class because a Q_OBJECT class defined in a .cpp file needs its generated code in the same
// unit.
QTEST_GUILESS_MAIN(TestStore)
#include "tst_store.moc"
