/*
 * Checks that a device store survives being exported to a backup file and imported again, and that
 * bad files, bad targets and clashing devices leave stored data as it was. One seeded store is
 * exported once plain and once encrypted; later tests read those two files, alter copies of them
 * or apply them to fresh stores, then compare SQLite dumps, rows or error statuses. Stores are
 * located through a process-wide environment variable, so a test that uses the view model or the
 * real binary first points it at the store it needs. The outer layers are covered as well: the
 * screen model with its background work, and the command line with its exit codes.
 */
#include "TestSupport.h"

#include "backup/BackupCrypto.h"
#include "backup/BackupFormat.h"
#include "backup/BackupService.h"
#include "backup/BackupViewModel.h"
#include "store/UtilDB.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

using Backup::Status;

namespace {

// A store with its schema in a directory of its own.
QString makeStore(const QString &dir)
{
    // The variable stays set after the return, so the store made last is the one that code without
    // an explicit path finds. The UtilDB object is needed only for its constructor, which leaves
    // the file with its schema behind; the path must be asked for while the variable still points
    // at this directory.
    qputenv("QUORVEL_DATA_DIR", dir.toUtf8());
    UtilDB store;
    return UtilDB::filePath();
}

// Runs the statements in order on one connection, so a later one can use last_insert_rowid() of an
// earlier one. The lists in values belong to the statements by position. The function returns void
// because the QVERIFY macros leave it with a plain return.
void exec(const QString &dbPath, const QStringList &statements, const QList<QVariantList> &values = {})
{
    {
        // The inner block ends the life of the connection handle before removeDatabase() is
        // called; Qt warns and leaves queries unusable when a connection is removed while a handle
        // to it still exists.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("seed"));
        db.setDatabaseName(dbPath);
        QVERIFY(db.open());
        for (int i = 0; i < statements.size(); ++i) {
            QSqlQuery q(db);
            QVERIFY2(q.prepare(statements.at(i)), qPrintable(q.lastError().text()));
            // QList::value() gives an empty list for an index past the end, so statements without
            // placeholders at the end of the list need no entry of their own.
            for (const QVariant &v : values.value(i))
                q.addBindValue(v);
            QVERIFY2(q.exec(), qPrintable(statements.at(i) + QStringLiteral(": ") + q.lastError().text()));
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("seed"));
}

// Turns a whole store into SQL text with the sqlite3 tool, so two stores can be compared with one
// string comparison, schema and value types included. A failure or a run over ten seconds gives a
// fixed text instead, and two failed dumps would be equal; a test that compares dumps can guard
// against that by looking for a known value first.
QString dump(const QString &dbPath)
{
    QProcess p;
    p.start(QStringLiteral("sqlite3"), {dbPath, QStringLiteral(".dump")});
    if (!p.waitForFinished(10000) || p.exitCode() != 0)
        return QStringLiteral("sqlite3 failed");
    return QString::fromUtf8(p.readAllStandardOutput());
}

// A file that cannot be opened gives the same empty array as an empty file.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Replaces the old contents. The data is flushed when the QFile goes out of scope, so the file is
// complete once the function has returned.
void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// Quotes, a statement separator and an SQL comment break code that pastes values into SQL. The
// newline, tab, backslash and %s test escaping and formatting. The last three letters take two,
// three and four bytes in UTF-8, the last one being a surrogate pair in a QString.
const QString kHostile = QStringLiteral("O'Brien \"the gate\"; DROP TABLE devices; --\n\t\u00e9\u4e2d\U0001F6AA %s \\");

// Every table of the schema, with the value kinds SQLite keeps apart.
void seedEveryTable(const QString &db)
{
    // The two devices come first and get the ids 1 and 2, which the rows after them refer to.
    // Device 1 has the serial 820001, device 2 has none. NULL stands beside the empty string, 0042
    // has zeros that a number would lose, the button rows hold both ends of the 64-bit range, and
    // the settings hold a real, a blob and a text in one column. The list after the statements has
    // thirteen entries for sixteen statements; the last three bind nothing.
    exec(db, {
        QStringLiteral("INSERT INTO devices (name, serial, phone, sms) VALUES (?, '820001', '+447700900123', 1)"),
        QStringLiteral("INSERT INTO devices (name, serial, phone, sms) VALUES ('Yard', NULL, '', 1)"),
        QStringLiteral("INSERT INTO relays VALUES (1, 1, ?), (1, 2, 'Door'), (2, 1, 'Relay 1')"),
        QStringLiteral("INSERT INTO sms_sent (device_id, date, phone, sms) VALUES (1, 'Mon', '+44', ?)"),
        QStringLiteral("INSERT INTO call_buttons (device_id, button_id, name1, dial1, rings1, period1_1) VALUES (1, 0, ?, '+4471', 3, NULL)"),
        QStringLiteral("INSERT INTO button_names VALUES (1, 0, 9223372036854775807, 'A'), (1, 1, -9223372036854775808, 'B')"),
        QStringLiteral("INSERT INTO pin_codes (device_id, pin_code, relay1, relay2, relay3) VALUES (1, '4711', 'pulse', '', NULL), (2, '0042', 'latch', 'toggle', '')"),
        QStringLiteral("INSERT INTO authorised VALUES (1, '+447700900555', ?, 1, '', '', '', 0.5, 1, 0, 0)"),
        QStringLiteral("INSERT INTO alerts VALUES (1, 1, 2, '+44', 'n', ?)"),
        QStringLiteral("INSERT INTO entrance (device_id, phone, name, name_entrance, mode, relay) VALUES (2, '+44', 'n', 'e', 5, 1)"),
        QStringLiteral("INSERT INTO profiles VALUES (1, 1, 1, 'Mon Mar 3 09:05:00 GMT+0100 2025', 0, '', 0, '', 0, '', 1, 1, 1, 1, 1, 0, 0)"),
        QStringLiteral("INSERT INTO tradeButton VALUES (1, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1)"),
        QStringLiteral("INSERT INTO auxInputAlerts VALUES (1, 1, 1, 0, 30, '+44', 'a', '', '', '', '', ?, '5')"),
        QStringLiteral("INSERT INTO recurringAlerts VALUES (1, 'd', 't', 1, 0, '+44', 'a', '', '', '', '', 'm', '1')"),
        QStringLiteral("INSERT INTO paygBalanceAlerts VALUES (2, 'd', 't', 1, 0, '+44', 'a', '', '', '', '', '121', '*100#', 'b', '1')"),
        QStringLiteral("INSERT INTO settings VALUES (1, 1, 1.25), (1, 2, x'00ff10'), (2, 1, 'text in an integer column')"),
    }, {{kHostile}, {}, {kHostile}, {kHostile}, {kHostile}, {}, {}, {kHostile}, {kHostile}, {}, {}, {}, {kHostile}});
}

} // namespace

// Qt Test runs initTestCase() first, then calls each function ending in _data before the test of
// the same name, which runs once for each row. The data functions may therefore read the two
// backup files made at the start. Tests must treat the seeded store and those files as read-only,
// since later tests compare against them.
class TstBackup : public QObject
{
    Q_OBJECT

private:
    // Holds the stores and files of the whole run, and is removed with them when the test object
    // is destroyed.
    QTemporaryDir m_tmp;
    int m_count = 0;
    QString newDir()
    {
        // The counter goes up before it is used, so the directories are named 1, 2, 3 and so on
        // and no two calls share one. Leftovers of one data row can't affect the next.
        const QString dir = m_tmp.filePath(QString::number(++m_count));
        QDir().mkpath(dir);
        return dir;
    }
    QString m_source;      // a seeded store
    QString m_plainFile;   // every device of it, unencrypted
    QString m_sealedFile;  // the same, encrypted
    const QString m_pass = QStringLiteral("correct horse");

private slots:
    void initTestCase()
    {
        // A skip in initTestCase() skips the whole class, which is wanted here because the
        // comparisons by dump() mean nothing without the tool.
        if (QStandardPaths::findExecutable(QStringLiteral("sqlite3")).isEmpty())
            QSKIP("sqlite3 is needed to compare stores");
        m_source = makeStore(newDir());
        seedEveryTable(m_source);
        BackupService service(m_source);
        Backup::Error error;
        m_plainFile = m_tmp.filePath(QStringLiteral("all.json"));
        m_sealedFile = m_tmp.filePath(QStringLiteral("all.qvbk"));
        // An empty device list stands for all devices, and an empty passphrase for a file without
        // encryption. The same two conventions are used by the other tests.
        QVERIFY2(service.exportToFile(m_plainFile, {}, {}, &error), qPrintable(error.message));
        QVERIFY2(service.exportToFile(m_sealedFile, {}, m_pass, &error), qPrintable(error.message));
    }

    void roundTripGivesTheSameStore_data()
    {
        QTest::addColumn<bool>("encrypted");
        QTest::newRow("encrypted") << true;
        QTest::newRow("plain") << false;
    }
    void roundTripGivesTheSameStore()
    {
        QFETCH(bool, encrypted);
        const QString target = makeStore(newDir());
        Backup::Document doc;
        Backup::Error error;
        // The passphrase is passed for the plain file too, where it must make no difference.
        QVERIFY2(BackupService::readFile(encrypted ? m_sealedFile : m_plainFile, m_pass, &doc, &error),
                 qPrintable(error.message));
        BackupService service(target);
        // The target is empty, so nothing can match and both devices are added. They get the ids 1
        // and 2 again, which is what allows the dumps to be equal as text.
        QVERIFY2(service.apply(doc, BackupService::Mode::Replace, &error), qPrintable(error.message));
        const QString expected = dump(m_source);
        // Proves that the dump is a real one and not the failure text, which would equal itself.
        // It also shows why the largest 64-bit integer was seeded: passed through a double it
        // would come back as 9223372036854775808.
        QVERIFY(expected.contains(QStringLiteral("9223372036854775807")));
        QCOMPARE(dump(target), expected);
    }

    void filesAreOwnerOnlyAndSealedHoldsNothingInTheClear()
    {
        // On Unix, Qt reports the rights of the owner and those of the current user separately, so
        // mode 0600 shows as four flags. A group or world bit, or a missing one, makes the
        // comparison fail.
        for (const QString &path : {m_plainFile, m_sealedFile})
            QCOMPARE(QFile::permissions(path), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                   | QFileDevice::ReadUser | QFileDevice::WriteUser);
        const QByteArray plain = readAll(m_plainFile);
        // The pin must be readable in the plain file, or its absence from the encrypted one would
        // prove nothing.
        QVERIFY(plain.contains("4711"));
        const QByteArray sealed = readAll(m_sealedFile);
        QVERIFY(BackupCrypto::looksEncrypted(sealed));
        // The list mixes stored values with a column name, so both contents and structure of the
        // document have to be hidden.
        for (const QByteArray &secret : {QByteArray("4711"), QByteArray("0042"), QByteArray("447700900"),
                                         QByteArray("pin_code"), QByteArray("O'Brien")}) {
            QVERIFY2(!sealed.contains(secret), secret.constData());
            QVERIFY(!sealed.contains(QString::fromLatin1(secret).toUtf8().toBase64()));
        }
    }

    void oneDeviceTakesOnlyItsRows()
    {
        BackupService service(m_source);
        Backup::Document doc;
        Backup::Error error;
        // Device 2 has one pin and no authorised numbers. The table without rows is still part of
        // the document, otherwise the pointer from table() could not be followed below.
        QVERIFY(service.exportDocument({2}, &doc, &error));
        QCOMPARE(doc.table(QStringLiteral("devices"))->rows.size(), 1);
        QCOMPARE(doc.table(QStringLiteral("pin_codes"))->rows.size(), 1);
        // Column 1 is the pin. Its leading zeros show that it was carried as text; as a number it
        // would read 42.
        QCOMPARE(doc.table(QStringLiteral("pin_codes"))->rows.first().at(1).toString(), QStringLiteral("0042"));
        QCOMPARE(doc.table(QStringLiteral("authorised"))->rows.size(), 0);
        // An id the store does not hold is an error of the caller and not an empty export.
        QVERIFY(!service.exportDocument({99}, &doc, &error));
        QCOMPARE(error.status, Status::Usage);
    }

    // Each fault gives its status and leaves a store with devices of its own unchanged.
    void faultsChangeNothing_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("passphrase");
        QTest::addColumn<int>("status");

        const QByteArray sealed = readAll(m_sealedFile);
        const QByteArray plain = readAll(m_plainFile);
        // Takes the array by value, so the flip of the lowest bit happens in a copy and the shared
        // bytes stay intact for the next row.
        const auto mutated = [](QByteArray bytes, qsizetype at) { bytes[at] = char(bytes.at(at) ^ 0x01); return bytes; };
        // Builds a damaged but well-formed document: the plain export is parsed afresh, edited and
        // written out again. Only the edit differs from a file that would be accepted, so the
        // status can be put down to it.
        const auto json = [&plain](const std::function<void(QJsonObject &)> &edit) {
            QJsonObject root = QJsonDocument::fromJson(plain).object();
            edit(root);
            return QJsonDocument(root).toJson(QJsonDocument::Compact);
        };
        // Edits the rows of one table.
        const auto rows = [&json](const QString &table, const std::function<void(QJsonArray &)> &edit) {
            // QJson values are copies, so a change to the innermost array has no effect on the
            // document until it is put back at each level: rows into the table, the table into the
            // list, the list into the root. A table name that matches nothing would leave the
            // document valid and the test would fail, since it expects a refusal.
            return json([&](QJsonObject &root) {
                QJsonArray tables = root.value(QStringLiteral("tables")).toArray();
                for (int i = 0; i < tables.size(); ++i) {
                    QJsonObject t = tables.at(i).toObject();
                    if (t.value(QStringLiteral("name")).toString() != table)
                        continue;
                    QJsonArray r = t.value(QStringLiteral("rows")).toArray();
                    edit(r);
                    t.insert(QStringLiteral("rows"), r);
                    tables.replace(i, t);
                }
                root.insert(QStringLiteral("tables"), tables);
            });
        };
        // Kept as int because the data column is an int, which needs no registration of the enum
        // as a metatype.
        const int pass = int(Status::WrongPassphrase), damaged = int(Status::Damaged),
                  rejected = int(Status::Rejected), newer = int(Status::NewerVersion);
        const QString p = m_pass;

        // Differs from the right passphrase only in the case of its first letter.
        QTest::newRow("wrong passphrase") << sealed << QStringLiteral("Correct horse") << pass;
        QTest::newRow("no passphrase") << sealed << QString() << pass;
        QTest::newRow("truncated in the payload") << sealed.left(sealed.size() - 20) << p << damaged;
        QTest::newRow("truncated to the header") << sealed.left(BackupCrypto::kHeaderSize + 10) << p << damaged;
        QTest::newRow("final chunk missing") << sealed.left(BackupCrypto::kHeaderSize + 17) << p << damaged;
        // A change behind the header is found after the key has been accepted, hence damaged and
        // not a wrong passphrase.
        QTest::newRow("payload byte flipped") << mutated(sealed, sealed.size() - 30) << p << damaged;
        // The salt and the cost both go into the key. With either changed, the right passphrase
        // gives another key, and from the outside that can't be told from a wrong passphrase; so
        // both rows expect that status.
        QTest::newRow("salt byte flipped") << mutated(sealed, 40) << p << pass;
        QTest::newRow("key cost raised") << mutated(sealed, 16) << p << pass;
        // Expected as damaged and not as a wrong passphrase: a cost this large has to be turned
        // down from the header, before memory is claimed for deriving a key.
        QTest::newRow("huge memory cost") << [&] { QByteArray b = sealed; b[31] = 0x7f; return b; }() << p << damaged;
        QTest::newRow("trailing bytes") << sealed + "x" << p << damaged;
        // An unknown version has a status of its own, so the user can be told to update and not
        // that the file is broken. The JSON inside has its own version, tested further down.
        QTest::newRow("newer container") << [&] { QByteArray b = sealed; b[8] = 2; return b; }() << p << newer;
        QTest::newRow("not a backup") << QByteArray("PK\x03\x04 zip") << p << damaged;
        QTest::newRow("empty file") << QByteArray() << p << damaged;
        QTest::newRow("json truncated") << plain.left(plain.size() / 2) << p << damaged;
        QTest::newRow("newer format") << json([](QJsonObject &r) { r.insert(QStringLiteral("version"), 2); }) << p << newer;
        QTest::newRow("no tables") << json([](QJsonObject &r) { r.remove(QStringLiteral("tables")); }) << p << damaged;
        // The relay rows added here use device 1 and relay 3. The seeded keys are (1, 1), (1, 2)
        // and (2, 1), so the new key is free and the row is refused for its value, not as a
        // duplicate.
        QTest::newRow("huge text") << rows(QStringLiteral("relays"), [](QJsonArray &r) {
            r.append(QJsonArray{1, 3, QString(200000, QLatin1Char('x'))}); }) << p << rejected;
        QTest::newRow("boolean value") << rows(QStringLiteral("relays"), [](QJsonArray &r) {
            r.append(QJsonArray{1, 3, true}); }) << p << rejected;
        QTest::newRow("fraction in an integer") << rows(QStringLiteral("relays"), [](QJsonArray &r) {
            r.append(QJsonArray{1, 3.5, QStringLiteral("x")}); }) << p << rejected;
        // Two values for three columns is a fault in the shape of the file and counts as damaged.
        // A complete row with an unacceptable value counts as rejected.
        QTest::newRow("row too short") << rows(QStringLiteral("relays"), [](QJsonArray &r) {
            r.append(QJsonArray{1, 3}); }) << p << damaged;
        // The file holds devices 1 and 2 only, so a row for device 7 belongs to nothing.
        QTest::newRow("row of no device") << rows(QStringLiteral("relays"), [](QJsonArray &r) {
            r.append(QJsonArray{7, 3, QStringLiteral("x")}); }) << p << rejected;
        QTest::newRow("device id as text") << rows(QStringLiteral("relays"), [](QJsonArray &r) {
            r.append(QJsonArray{QStringLiteral("1"), 3, QStringLiteral("x")}); }) << p << rejected;
        QTest::newRow("two devices, one id") << rows(QStringLiteral("devices"), [](QJsonArray &r) {
            r.append(r.at(0)); }) << p << rejected;
        QTest::newRow("two rows, one key") << rows(QStringLiteral("pin_codes"), [](QJsonArray &r) {
            r.append(r.at(0)); }) << p << rejected;
        // The row has a value in each of its eight places, so it is not caught as too short; the
        // null pin is what must stop it.
        QTest::newRow("null in a NOT NULL column") << rows(QStringLiteral("pin_codes"), [](QJsonArray &r) {
            r.append(QJsonArray{1, QJsonValue::Null, QStringLiteral("pulse"), QString(), QString(), 0, 0, 0}); }) << p << rejected;
        // All of these belong to device 1 and have different numbers, so no key occurs twice and
        // only the amount can be the reason for the refusal.
        QTest::newRow("100,000 rows") << rows(QStringLiteral("authorised"), [](QJsonArray &r) {
            for (int i = 0; i < 100000; ++i)
                r.append(QJsonArray{1, QString::number(i), QStringLiteral("n"), 1, QString(), QString(), QString(), 0, 0, 0, 0});
        }) << p << rejected;
        // Here the rows are spread out: n % 10 + 1 runs through the ids 1 to 10, which gives each
        // device 6,000. The rows are valid one by one, so it is the amount over all devices that
        // must be refused.
        QTest::newRow("60,000 rows over 10 devices") << json([](QJsonObject &root) {
            QJsonArray tables = root.value(QStringLiteral("tables")).toArray();
            for (int i = 0; i < tables.size(); ++i) {
                QJsonObject t = tables.at(i).toObject();
                const QString name = t.value(QStringLiteral("name")).toString();
                QJsonArray r;
                // The device rows are written new, together with the list of columns they follow.
                // The authorised rows keep the columns of the export, and tables other than these
                // two end up with no rows.
                if (name == QLatin1String("devices")) {
                    for (int d = 1; d <= 10; ++d)
                        r.append(QJsonArray{d, QStringLiteral("D%1").arg(d), QString::number(900000 + d), QString(), 1});
                    t.insert(QStringLiteral("columns"), QJsonArray{QStringLiteral("device_id"), QStringLiteral("name"),
                                                                   QStringLiteral("serial"), QStringLiteral("phone"), QStringLiteral("sms")});
                } else if (name == QLatin1String("authorised")) {
                    for (int n = 0; n < 60000; ++n)
                        r.append(QJsonArray{n % 10 + 1, QString::number(n), QStringLiteral("n"), 1, QString(), QString(), QString(), 0, 0, 0, 0});
                }
                t.insert(QStringLiteral("rows"), r);
                tables.replace(i, t);
            }
            root.insert(QStringLiteral("tables"), tables);
        }) << p << rejected;
    }
    void faultsChangeNothing()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, passphrase);
        QFETCH(int, status);
        const QString target = makeStore(newDir());
        // The stored device has the serial of the first device in the file. An import in Replace
        // mode that got as far as writing would therefore overwrite its name and its pin 9999, and
        // the dump would show it.
        exec(target, {QStringLiteral("INSERT INTO devices (name, serial, phone, sms) VALUES ('Mine', '820001', '+1', 1)"),
                      QStringLiteral("INSERT INTO pin_codes (device_id, pin_code, relay1, relay2, relay3) VALUES (1, '9999', 'pulse', '', '')")});
        const QString before = dump(target);
        const QString path = m_tmp.filePath(QStringLiteral("fault"));
        writeAll(path, file);

        Backup::Document doc;
        Backup::Error error;
        // A fault may come to light while reading or only while applying. The test accepts either,
        // as long as one of them fails with the expected status; apply() is not called with a
        // document that was refused.
        bool ok = BackupService::readFile(path, passphrase, &doc, &error);
        if (ok) {
            BackupService service(target);
            ok = service.apply(doc, BackupService::Mode::Replace, &error);
        }
        QVERIFY(!ok);
        QVERIFY(!error.message.isEmpty());
        QCOMPARE(int(error.status), status);
        // Comparing the whole dump also catches an import that stored some rows before it failed.
        QCOMPARE(dump(target), before);
    }

    // A stored device with the file's serial, and one the file does not know.
    void modesForAStoredSerial_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("devices");
        QTest::addColumn<QString>("storedName");
        QTest::addColumn<QStringList>("storedPins");
        // The file brings two devices: 820001 and one without a serial, which is always added.
        // Replace and merge reuse the stored device, so two remain; new adds both to the one
        // stored, making three. Stored are the pins 1111:latch and 4711:toggle, the file has
        // 4711:pulse. Replace leaves just the file's pin, merge keeps 1111 and takes the file's
        // 4711, and new touches neither. The name Gate stands for the seeded name here.
        QTest::newRow("replace") << "replace" << 2 << "Gate" << QStringList{"4711:pulse"};
        QTest::newRow("merge") << "merge" << 2 << "Gate" << QStringList{"1111:latch", "4711:pulse"};
        QTest::newRow("new") << "new" << 3 << "Old" << QStringList{"1111:latch", "4711:toggle"};
    }
    void modesForAStoredSerial()
    {
        QFETCH(QString, mode);
        QFETCH(int, devices);
        QFETCH(QString, storedName);
        QFETCH(QStringList, storedPins);
        const QString target = makeStore(newDir());
        // Device 10 is stored and deleted so that the next device gets 11. The file uses the ids 1
        // and 2, so a wrong reuse of file ids shows at once, and the statements below can name 11.
        exec(target, {
            QStringLiteral("INSERT INTO devices (device_id, name, serial, phone, sms) VALUES (10, 'Gone', 'x', '', 1)"),
            QStringLiteral("DELETE FROM devices"),
            QStringLiteral("INSERT INTO devices (name, serial, phone, sms) VALUES ('Old', '820001', '+1', 1)"),
            QStringLiteral("INSERT INTO pin_codes (device_id, pin_code, relay1, relay2, relay3) VALUES (11, '1111', 'latch', '', ''), (11, '4711', 'toggle', '', '')"),
            QStringLiteral("INSERT INTO entrance (device_id, phone, name, name_entrance, mode, relay) VALUES (11, '+9', 'n', 'e', 5, 1)"),
        });
        Backup::Document doc;
        Backup::Error error;
        QVERIFY(BackupService::readFile(m_plainFile, {}, &doc, &error));
        // Merging twice must not double the rows that have an id of their own.
        const_cast<Backup::Table *>(doc.table(QStringLiteral("entrance")))->rows
            << QVariantList{qint64(1), qint64(1), QStringLiteral("+9"), QStringLiteral("n"), QStringLiteral("e"), qint64(5), qint64(1)};
        BackupService service(target);
        BackupService::Preview preview;
        QVERIFY(service.preview(doc, &preview, &error));
        // Only 820001 is known to the store. The file's other device has no serial and so can't
        // clash.
        QCOMPARE(preview.conflicts, 1);
        QCOMPARE(preview.devices.first().storedId, 11);
        BackupService::Mode m;
        QVERIFY(BackupService::parseMode(mode, &m));
        QVERIFY2(service.apply(doc, m, &error), qPrintable(error.message));

        // A second connection of its own looks at the result, so the checks see what was really
        // committed.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
        db.setDatabaseName(target);
        QVERIFY(db.open());
        {
            QSqlQuery c(db);
            QVERIFY(c.exec(QStringLiteral("SELECT device_id, name FROM devices ORDER BY device_id")));
            QList<qint64> ids;
            QString name11;
            while (c.next()) {
                ids << c.value(0).toLongLong();
                if (ids.last() == 11)
                    name11 = c.value(1).toString();
            }
            QCOMPARE(ids.size(), devices);
            // New devices get ids the store never gave out, whatever the file says.
            for (qint64 id : ids)
                QVERIFY(id == 11 || id > 11);
            // The data row says Gate where the name from the file is expected, and that name is
            // the hostile text with which the source was seeded.
            QCOMPARE(name11, storedName == QLatin1String("Gate") ? kHostile : storedName);
            QVERIFY(c.exec(QStringLiteral("SELECT pin_code || ':' || relay1 FROM pin_codes WHERE device_id = 11 ORDER BY pin_code")));
            QStringList pins;
            while (c.next())
                pins << c.value(0).toString();
            QCOMPARE(pins, storedPins);
            // Counts the entrance rows of the stored device, or gives -1 when the query fails. The
            // finish() matters: a SELECT left open keeps a read lock on the file, which could
            // block the second import below.
            const auto entrances = [&c] {
                const int n = c.exec(QStringLiteral("SELECT count(*) FROM entrance WHERE device_id = 11")) && c.next()
                    ? c.value(0).toInt() : -1;
                c.finish();
                return n;
            };
            QCOMPARE(entrances(), 1);
            // The second merge finds the row it would add already there, so the count has to stay
            // at one.
            if (m == BackupService::Mode::Merge) {
                QVERIFY2(service.apply(doc, m, &error), qPrintable(error.message));
                QCOMPARE(entrances(), 1);
            }
        }
        db.close();
        // Lets go of the last handle, so the connection can be removed without a warning and its
        // name used again by the next data row.
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("check"));
    }

    // A file from a later schema: what this store has no place for is named and left out.
    void unknownTablesAndColumnsAreSkipped()
    {
        Backup::Document doc;
        doc.tables << Backup::Table{QStringLiteral("devices"), {QStringLiteral("device_id"), QStringLiteral("name"),
                                    QStringLiteral("serial"), QStringLiteral("colour")},
                                    {{qint64(3), QStringLiteral("G"), QStringLiteral("5"), QStringLiteral("red")}}}
                   << Backup::Table{QStringLiteral("relays"), {QStringLiteral("device_id"), QStringLiteral("relay_id"),
                                    QStringLiteral("name"), QStringLiteral("icon")},
                                    {{qint64(3), qint64(1), QStringLiteral("Gate"), QVariant()}}}
                   << Backup::Table{QStringLiteral("future"), {QStringLiteral("device_id")}, {{qint64(3)}}};
        Backup::Document parsed;
        Backup::Error error;
        // Sending the document through JSON and back tests the names and nulls as they would
        // arrive from a real file, and checks that parsing itself lets unknown tables and columns
        // pass.
        QVERIFY(Backup::fromJson(Backup::toJson(doc), &parsed, &error));
        const QString target = makeStore(newDir());
        BackupService service(target);
        BackupService::Preview preview;
        QVERIFY(service.preview(parsed, &preview, &error));
        QCOMPARE(preview.skippedTables, QStringList{QStringLiteral("future")});
        // Columns are named with their table. The icon is reported although its only value is
        // null.
        QCOMPARE(preview.skippedColumns, (QStringList{QStringLiteral("devices.colour"), QStringLiteral("relays.icon")}));
        QVERIFY2(service.apply(parsed, BackupService::Mode::Replace, &error), qPrintable(error.message));
        // Device 3 of the file becomes device 1 of the empty store, and its relay row follows. The
        // name is kept while the unknown column is gone. The devices in this file have no phone or
        // sms column, so missing columns are accepted too.
        QVERIFY(dump(target).contains(QStringLiteral("INSERT INTO relays VALUES(1,1,'Gate');")));
    }

    // The default file goes into the documents folder, made when it is missing.
    void defaultPathWorksWithoutADocumentsFolder()
    {
        const QString home = newDir();
        // Both variables have to change: Qt finds the documents folder below HOME, unless a
        // user-dirs.dirs file in the configuration directory names another. The fresh home has
        // neither that file nor the folder.
        const QByteArray savedHome = qgetenv("HOME"), savedConfig = qgetenv("XDG_CONFIG_HOME");
        qputenv("HOME", home.toUtf8());
        qputenv("XDG_CONFIG_HOME", (home + QStringLiteral("/.config")).toUtf8());
        // Earlier tests have left the variable pointing at their own stores, so it is set back to
        // the seeded one.
        qputenv("QUORVEL_DATA_DIR", QFileInfo(m_source).absolutePath().toUtf8());
        BackupViewModel screen;
        screen.startExport();
        const QString path = screen.exportPath();
        screen.setPlain(true);
        const bool written = screen.exportFile();
        // Restored before the checks, because a failing QVERIFY leaves the function at once and
        // the tests after it would run with the temporary home.
        qputenv("HOME", savedHome);
        qputenv("XDG_CONFIG_HOME", savedConfig);
        QVERIFY2(path.startsWith(home + QStringLiteral("/Documents/quorvel-backup-")), qPrintable(path));
        QVERIFY2(written, qPrintable(screen.msgText()));
        QVERIFY(QFileInfo(path).isFile());
    }

    // An export this app could not import again is refused before anything is written.
    void exportTooLargeToImportIsRefused()
    {
        Backup::Limits small;
        // The seeded store has two devices and three relays, which is five already, and the rows
        // of the other tables go past the limit.
        small.maxRows = 5;
        BackupService service(m_source, small);
        const QString path = newDir() + QStringLiteral("/big.qvbk");
        Backup::Error error;
        QVERIFY(!service.exportToFile(path, {}, m_pass, &error));
        QCOMPARE(error.status, Status::Rejected);
        QVERIFY2(error.message.contains(QStringLiteral("Export fewer devices")), qPrintable(error.message));
        // The check has to come before the file is opened; otherwise an empty or partial file
        // would remain.
        QVERIFY(!QFile::exists(path));
    }

    // A backup that cannot be written in full, or a target that is no ordinary
    // file, leaves what was there as it was.
    void failedExportKeepsTheOldFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("disk full") << "full";
        QTest::newRow("symbolic link") << "link";
        QTest::newRow("named pipe") << "fifo";
        QTest::newRow("folder") << "folder";
    }
    void failedExportKeepsTheOldFile()
    {
        QFETCH(QString, kind);
        const QString dir = newDir();
        const QString old = dir + QStringLiteral("/old.qvbk");
        // A genuine encrypted backup serves as the old file, so a mix of old and new bytes would
        // be noticed.
        const QByteArray previous = readAll(m_sealedFile);
        writeAll(old, previous);
        QString path = old;
        // In the disk full case the target is the old file itself. In the other three it is a
        // link, pipe or folder beside it, and the link leads to the old file, which must not be
        // written through it.
        if (kind == QLatin1String("link")) {
            path = dir + QStringLiteral("/link.qvbk");
            QVERIFY(QFile::link(old, path));
        } else if (kind == QLatin1String("fifo")) {
            path = dir + QStringLiteral("/pipe");
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else if (kind == QLatin1String("folder")) {
            path = dir + QStringLiteral("/folder");
            QVERIFY(QDir().mkdir(path));
        }
        BackupService service(m_source);
        Backup::Document doc;
        Backup::Error error;
        QVERIFY(service.exportDocument({}, &doc, &error));
        // The limit below is 1024 bytes. A document over 2048 bytes makes sure that it is really
        // reached.
        QVERIFY(Backup::toJson(doc).size() > 2048);

        // A disk that is full after 1 KiB: every write beyond it fails.
        rlimit saved;
        // The limit on file size is a property of the process, so the old value is kept for
        // restoring. By default the kernel ends a process that goes over it with SIGXFSZ; with the
        // signal ignored, the write fails with an error, much as on a full disk.
        QCOMPARE(::getrlimit(RLIMIT_FSIZE, &saved), 0);
        const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        if (kind == QLatin1String("full")) {
            rlimit full = saved;
            // Only the soft limit is lowered. A process without special rights may raise that
            // again up to the hard limit, but could not undo a lowered hard limit.
            full.rlim_cur = 1024;
            QCOMPARE(::setrlimit(RLIMIT_FSIZE, &full), 0);
        }
        const bool written = service.exportToFile(path, {}, {}, &error);
        // The export screen says so.
        qputenv("QUORVEL_DATA_DIR", QFileInfo(m_source).absolutePath().toUtf8());
        // The same export is repeated through the screen model while the limit still holds, so its
        // message comes from the same failure.
        BackupViewModel screen;
        screen.setExportPath(path);
        screen.setPlain(true);
        const bool screenWrote = screen.exportFile();
        ::setrlimit(RLIMIT_FSIZE, &saved);
        // The limit and the signal handler are back in place before the first check that may leave
        // the function, or the remaining tests and the test log could not write past 1 KiB.
        std::signal(SIGXFSZ, previousHandler);

        QVERIFY(!written);
        QVERIFY(!screenWrote);
        QVERIFY2(screen.msgText().startsWith(QStringLiteral("The file could not be written")), qPrintable(screen.msgText()));
        QCOMPARE(error.status, Status::IoError);
        QVERIFY2(!error.message.isEmpty(), qPrintable(error.message));
        QCOMPARE(readAll(old), previous);
        // A link that was replaced by an ordinary file would leave the old file intact and still
        // be wrong, so the kind of the target is checked as well.
        QCOMPARE(QFileInfo(path).isSymLink(), kind == QLatin1String("link"));
        // The hidden and system filters make temporary files and the pipe appear in the list.
        // Anything beyond the old file and the target means that a failed export left something
        // behind.
        QStringList left = QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        left.sort();
        QStringList expected{QStringLiteral("old.qvbk")};
        if (path != old)
            expected << QFileInfo(path).fileName();
        expected.sort();
        QCOMPARE(left, expected);
    }

    // Pipes and devices are refused at once: no wait for a writer, no endless read.
    void onlyOrdinaryFilesAreRead_data()
    {
        QTest::addColumn<QString>("path");
        // The empty path tells the test to make a pipe, since each run needs it in a directory of
        // its own.
        QTest::newRow("named pipe") << QString();
        QTest::newRow("/dev/zero") << "/dev/zero";
        QTest::newRow("/dev/urandom") << "/dev/urandom";
        QTest::newRow("folder") << "/";
    }
    void onlyOrdinaryFilesAreRead()
    {
        QFETCH(QString, path);
        if (path.isEmpty()) {
            path = newDir() + QStringLiteral("/pipe");
            // Nobody opens the pipe for writing. A plain blocking open for reading would wait
            // forever, so code that opens first and checks later would hang here.
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        }
        // The question whether a file is encrypted also has to read it, so it must apply the same
        // check. It answers no and does not report an error.
        QVERIFY(!BackupService::isEncryptedFile(path));
        Backup::Document doc;
        Backup::Error error;
        QVERIFY(!BackupService::readFile(path, m_pass, &doc, &error));
        QCOMPARE(error.status, Status::IoError);
        QVERIFY2(error.message.contains(QStringLiteral("not an ordinary file")), qPrintable(error.message));
    }

    // Two stored devices with one serial: each device of the file meets at most
    // one stored device, and no two of the file's meet the same one.
    void oneSerialOnSeveralDevices_data()
    {
        QTest::addColumn<QStringList>("stored");   // name|serial|phone, ids 1, 2, ...
        QTest::addColumn<QStringList>("file");     // id|name|serial|phone
        QTest::addColumn<QStringList>("expected"); // name:pins per device, in id order
        // Both stored devices have the serial 820001 and differ in name and phone. The pins tell
        // them apart afterwards: stored device 1 has pin 11 and device 2 has 12, while a device
        // from the file brings 9 followed by its id there, such as 97 for id 7.
        const QStringList two{"Front|820001|+1", "Back|820001|+2"};
        QTest::newRow("this phone's own backup") << two << QStringList{"1|Front|820001|+1", "2|Back|820001|+2"}
                                                 << QStringList{"Front:91", "Back:92"};
        // The phone +2 belongs to Back, so that device is replaced and gets the name Rear and pin
        // 97. Front keeps pin 11.
        QTest::newRow("by phone number") << two << QStringList{"7|Rear|820001|+2"}
                                         << QStringList{"Front:11", "Rear:97"};
        // No stored device has the phone +9, so the name decides and Front is replaced.
        QTest::newRow("by name") << two << QStringList{"7|Front|820001|+9"}
                                 << QStringList{"Front:97", "Back:12"};
        // Neither phone nor name fits. Choosing one of the two could overwrite the wrong device,
        // so a third is added.
        QTest::newRow("no way to tell: added") << two << QStringList{"7|Side|820001|+9"}
                                               << QStringList{"Front:11", "Back:12", "Side:97"};
        // Front takes the only stored device. Back has the same serial but finds nothing left to
        // meet and is added; without that rule it would overwrite what Front had just stored.
        QTest::newRow("two of the file, one stored") << QStringList{"Front|820001|+1"}
                                                     << QStringList{"1|Front|820001|+1", "2|Back|820001|+2"}
                                                     << QStringList{"Front:91", "Back:92"};
    }
    void oneSerialOnSeveralDevices()
    {
        QFETCH(QStringList, stored);
        QFETCH(QStringList, file);
        QFETCH(QStringList, expected);
        const QString target = makeStore(newDir());
        for (int i = 0; i < stored.size(); ++i) {
            const QStringList f = stored.at(i).split(QLatin1Char('|'));
            // Both statements go into one exec() call because last_insert_rowid() belongs to the
            // connection. The pin is built from the place in the list: i = 0 gives 11, i = 1 gives
            // 12.
            exec(target, {QStringLiteral("INSERT INTO devices (name, serial, phone, sms) VALUES (?, ?, ?, 1)"),
                          QStringLiteral("INSERT INTO pin_codes (device_id, pin_code, relay1, relay2, relay3) VALUES (last_insert_rowid(), ?, 'pulse', '', '')")},
                 {{f.at(0), f.at(1), f.at(2)}, {QStringLiteral("1%1").arg(i + 1)}});
        }
        Backup::Document doc;
        Backup::Table devices{QStringLiteral("devices"), {QStringLiteral("device_id"), QStringLiteral("name"),
                              QStringLiteral("serial"), QStringLiteral("phone"), QStringLiteral("sms")}, {}};
        Backup::Table pins{QStringLiteral("pin_codes"), {QStringLiteral("device_id"), QStringLiteral("pin_code"),
                           QStringLiteral("relay1"), QStringLiteral("relay2"), QStringLiteral("relay3")}, {}};
        for (const QString &d : file) {
            const QStringList f = d.split(QLatin1Char('|'));
            devices.rows << QVariantList{f.at(0).toLongLong(), f.at(1), f.at(2), f.at(3), qint64(1)};
            // The id in the pin is that of the file, so the pin shows where a row came from even
            // after the device was given another id.
            pins.rows << QVariantList{f.at(0).toLongLong(), QStringLiteral("9") + f.at(0), QStringLiteral("pulse"), QString(), QString()};
        }
        doc.tables << devices << pins;
        BackupService service(target);
        Backup::Error error;
        QVERIFY2(service.apply(doc, BackupService::Mode::Replace, &error), qPrintable(error.message));

        QStringList result;
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
        db.setDatabaseName(target);
        QVERIFY(db.open());
        {
            QSqlQuery q(db);
            // Gives one line for each device, such as Front:11. Pins from both sides would show up
            // joined by a comma, so a replace that forgot to delete the old ones fails the
            // comparison.
            QVERIFY(q.exec(QStringLiteral("SELECT d.name || ':' || group_concat(p.pin_code, ',') FROM devices d "
                                          "LEFT JOIN pin_codes p USING (device_id) GROUP BY d.device_id ORDER BY d.device_id")));
            while (q.next())
                result << q.value(0).toString();
        }
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("check"));
        QCOMPARE(result, expected);
    }

    // A stored text whose bytes are no UTF-8 is not written changed.
    void textThatIsNoUtf8IsNotExported()
    {
        const QString store = makeStore(newDir());
        // The bytes are G, a, t, e and 9f. The last may only follow a lead byte in UTF-8, and the
        // cast stores it unchecked. The device name holds a real U+FFFD, the character a decoder
        // puts in place of bad bytes, so looking for that character after decoding would refuse
        // valid text too.
        exec(store, {QStringLiteral("INSERT INTO devices (name, serial, phone, sms) VALUES ('Gate \uFFFD', '1', '', 1)"),
                     QStringLiteral("INSERT INTO relays VALUES (1, 1, CAST(x'476174659f' AS TEXT))")});
        BackupService service(store);
        Backup::Document doc;
        Backup::Error error;
        QVERIFY(!service.exportDocument({}, &doc, &error));
        QCOMPARE(error.status, Status::StoreError);
        QVERIFY2(error.message.startsWith(QStringLiteral("Row 1 of table relays holds in name a text that is not valid UTF-8")),
                 qPrintable(error.message));
        // With the bad row gone, the same store can be exported, and the replacement character in
        // the name arrives unchanged.
        exec(store, {QStringLiteral("DELETE FROM relays")});
        QVERIFY2(service.exportDocument({}, &doc, &error), qPrintable(error.message));
        QCOMPARE(doc.table(QStringLiteral("devices"))->rows.first().at(1).toString(), QStringLiteral("Gate \uFFFD"));
    }

    // The command line: exit codes, and the same faults as above through the real binary.
    void commandLine_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("passphrase");
        QTest::addColumn<bool>("fullDisk");
        QTest::addColumn<int>("exitCode");
        // Arguments that start with @ stand for files in the directory of the run and are filled
        // in by the test. Expected exit codes are 0 for success, 2 for a call that can't be
        // carried out as given, and 5 for a file that can't be read or written.
        QTest::newRow("export, no passphrase, no terminal") << QStringList{"--export", "@old"} << QString() << false << 2;
        QTest::newRow("export to a full disk") << QStringList{"--export", "@old", "--plain"} << QString() << true << 5;
        QTest::newRow("export through a link") << QStringList{"--export", "@link", "--plain"} << QString() << false << 5;
        // The device is picked by its serial, and this is the one row in which the old file may be
        // replaced.
        QTest::newRow("export, one device") << QStringList{"--export", "@old", "--device", "820001"} << m_pass << false << 0;
        QTest::newRow("import a named pipe") << QStringList{"--import", "@pipe"} << m_pass << false << 5;
        QTest::newRow("import /dev/zero") << QStringList{"--import", "/dev/zero"} << m_pass << false << 5;
    }
    void commandLine()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, passphrase);
        QFETCH(bool, fullDisk);
        QFETCH(int, exitCode);
        // The binary is looked for relative to the test program and not the working directory, so
        // the test may be started from anywhere.
        const QString app = QCoreApplication::applicationDirPath() + QStringLiteral("/../src/app/quorvel");
        if (!QFileInfo(app).isExecutable())
            QSKIP("the app is not built");
        const QString dir = newDir();
        const QString old = dir + QStringLiteral("/old.qvbk");
        const QByteArray previous = readAll(m_sealedFile);
        writeAll(old, previous);
        QVERIFY(QFile::link(old, dir + QStringLiteral("/link")));
        QCOMPARE(::mkfifo(QFile::encodeName(dir + QStringLiteral("/pipe")).constData(), 0600), 0);
        for (QString &a : args) {
            // The old file has an ending and is named in full. For the others the text after the @
            // is the file name, so @pipe becomes pipe in the directory of this run.
            if (a.startsWith(QLatin1Char('@')))
                a = a == QLatin1String("@old") ? old : dir + QLatin1Char('/') + a.mid(1);
        }
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QUORVEL_DATA_DIR"), QFileInfo(m_source).absolutePath());
        // An inherited passphrase has to be removed, otherwise the row that expects a refusal
        // would succeed on a machine where the variable is set.
        if (passphrase.isEmpty())
            env.remove(QStringLiteral("QUORVEL_PASSPHRASE"));
        else
            env.insert(QStringLiteral("QUORVEL_PASSPHRASE"), passphrase);
        QProcess p;
        p.setProcessEnvironment(env);
        // No terminal to ask on; a full disk is one that takes 1 KiB.
        p.setChildProcessModifier([fullDisk] {
            ::setsid();
            if (fullDisk) {
                std::signal(SIGXFSZ, SIG_IGN);
                rlimit full{1024, 1024};
                ::setrlimit(RLIMIT_FSIZE, &full);
            }
        });
        p.start(app, args);
        // The time limit turns a hang, such as waiting on the pipe or reading /dev/zero without
        // end, into a failure.
        QVERIFY2(p.waitForFinished(60000), "the app did not finish");
        const QString err = QString::fromLocal8Bit(p.readAllStandardError());
        // A crash also has an exit code, so the normal exit is checked first.
        QVERIFY2(p.exitStatus() == QProcess::NormalExit, qPrintable(err));
        QVERIFY2(p.exitCode() == exitCode, qPrintable(QStringLiteral("%1: %2").arg(p.exitCode()).arg(err)));
        if (exitCode == 0) {
            QVERIFY2(err.contains(QStringLiteral("1 device written")), qPrintable(err));
            Backup::Document doc;
            Backup::Error error;
            // The file is read back with the passphrase from the environment, which shows that the
            // export was sealed with it and holds the chosen device alone.
            QVERIFY2(BackupService::readFile(old, m_pass, &doc, &error), qPrintable(error.message));
            QCOMPARE(doc.table(QStringLiteral("devices"))->rows.size(), 1);
        } else {
            // Holds for the imports as well, which have no business with the old file.
            QCOMPARE(readAll(old), previous);
        }
    }

    // The import screen reads and stores on a thread of its own, and says how far it is.
    void screenReadsAndStoresOffItsThread()
    {
        const QString target = makeStore(newDir());
        Backup::Document doc;
        Backup::Table authorised{QStringLiteral("authorised"), {QStringLiteral("device_id"), QStringLiteral("phone"),
                                 QStringLiteral("name")}, {}};
        // The number is padded to five digits, so i = 7 gives +447700900007 and no two rows share
        // a phone. There are enough rows for the work to report progress on the way.
        for (int i = 0; i < 3000; ++i)
            authorised.rows << QVariantList{qint64(1), QStringLiteral("+4477009%1").arg(i, 5, 10, QLatin1Char('0')),
                                            QStringLiteral("n")};
        doc.tables << Backup::Table{QStringLiteral("devices"), {QStringLiteral("device_id"), QStringLiteral("name"),
                                    QStringLiteral("serial")}, {{qint64(1), QStringLiteral("Gate"), QStringLiteral("5")}}}
                   << authorised;
        const QString path = m_tmp.filePath(QStringLiteral("big.json"));
        writeAll(path, Backup::toJson(doc));

        BackupViewModel vm;
        vm.startImport();
        vm.setImportPath(path);
        QList<double> shares;
        // Notes the progress each time the signal arrives. The checks at the end look through the
        // values for one between start and finish.
        connect(&vm, &BackupViewModel::busyChanged, this, [&] { shares << vm.progress(); });
        QVERIFY(vm.openFile());
        // openFile() only starts the work: it returns with busy set and the state still at
        // ChooseFile. QTRY_COMPARE then runs the event loop until the result arrives, which a
        // plain comparison would not do.
        QVERIFY(vm.busy());
        QCOMPARE(vm.state(), QStringLiteral("ChooseFile"));
        QTRY_COMPARE(vm.state(), QStringLiteral("Preview"));
        QVERIFY(!vm.busy());
        // Counts are shown in the user's locale.
        const QString rows = QLocale().toString(3000);
        QCOMPARE(vm.importSummary(), QStringLiteral("1 device, %1 rows").arg(rows));
        QVERIFY(vm.importFile());
        QVERIFY(vm.busy());
        QTRY_COMPARE(vm.state(), QStringLiteral("Imported"));
        QVERIFY(!vm.busy());
        QCOMPARE(vm.importSummary(), QStringLiteral("Import complete: 1 added, 0 replaced, 0 merged; %1 rows stored").arg(rows));
        // A value strictly between 0 and 1 proves that progress was reported during the work; 0
        // and 1 alone could come from its start and end. On failure the number of reports is
        // printed.
        QVERIFY2(std::any_of(shares.begin(), shares.end(), [](double s) { return s > 0 && s < 1; }),
                 qPrintable(QString::number(shares.size())));
        // The sqlite3 dump writes one INSERT for each row, so counting them confirms the total the
        // screen claims.
        QVERIFY(dump(target).count(QStringLiteral("INSERT INTO authorised")) == 3000);
    }
};

// Runs with a QCoreApplication, so no display is needed. The application object still gives the
// event loop to the screen test and the program directory to the command line test.
QTEST_GUILESS_MAIN(TstBackup)
#include "tst_backup.moc"
