// One confirmed command, adding a PIN code on the PIN codes screen's view
// model (validate, compose, hand off to the outbox, store, count the 99
// codes of device 2 and read the first page the list shows), against one
// raw SQLite insert of the same row and a select of all 99 rows on the same
// file, on a connection of its own.
#include "BenchSupport.h"

#include "state/AppSetup.h"
#include "store/UtilDB.h"
#include "state/Variables.h"
#include "views/ChangePinsViewModel.h"

#include <QFile>
#include <QGuiApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>

#ifdef QUORVEL_BENCH_SQLITE3
#include <sqlite3.h>
#endif

namespace {

[[noreturn]] void die(const QString &why)
{
    std::fprintf(stderr, "bench_command: %s\n", qPrintable(why));
    std::exit(1);
}

const char *const kInsert = "INSERT OR REPLACE INTO pin_codes (device_id, pin_code, relay1, relay2, relay3) "
                            "VALUES (?, ?, ?, ?, ?)";
const char *const kSelect = "SELECT * FROM pin_codes WHERE device_id = ? ORDER BY pin_code";

#ifdef QUORVEL_BENCH_SQLITE3
// The C interface of the library the Qt driver itself uses.
class RawSqlite
{
public:
    explicit RawSqlite(const QString &path)
    {
        if (sqlite3_open_v2(path.toUtf8().constData(), &m_db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
            die(QStringLiteral("sqlite3_open_v2 failed"));
    }
    ~RawSqlite() { sqlite3_close(m_db); }

    // One insert and one select of all the rows it reads back.
    int insertAndSelect()
    {
        sqlite3_stmt *st = nullptr;
        sqlite3_prepare_v2(m_db, kInsert, -1, &st, nullptr);
        sqlite3_bind_int(st, 1, 2);
        sqlite3_bind_text(st, 2, "2001", -1, SQLITE_STATIC);
        sqlite3_bind_text(st, 3, "pulse", -1, SQLITE_STATIC);
        sqlite3_bind_text(st, 4, "", -1, SQLITE_STATIC);
        sqlite3_bind_text(st, 5, "", -1, SQLITE_STATIC);
        if (sqlite3_step(st) != SQLITE_DONE)
            die(QString::fromUtf8(sqlite3_errmsg(m_db)));
        sqlite3_finalize(st);

        sqlite3_prepare_v2(m_db, kSelect, -1, &st, nullptr);
        sqlite3_bind_int(st, 1, 2);
        int rows = 0;
        size_t bytes = 0;
        while (sqlite3_step(st) == SQLITE_ROW) {
            for (int i = 0; i < sqlite3_column_count(st); ++i)
                bytes += sqlite3_column_bytes(st, i) + (sqlite3_column_text(st, i) ? 1 : 0);
            ++rows;
        }
        sqlite3_finalize(st);
        return bytes > 0 ? rows : 0;
    }

private:
    sqlite3 *m_db = nullptr;
};
#endif

// The same through Qt's driver, with nothing of the app's around it.
int qtInsertAndSelect(QSqlDatabase &db)
{
    QSqlQuery insert(db);
    insert.prepare(QString::fromLatin1(kInsert));
    insert.addBindValue(2);
    insert.addBindValue(QStringLiteral("2001"));
    insert.addBindValue(QStringLiteral("pulse"));
    insert.addBindValue(QStringLiteral(""));
    insert.addBindValue(QStringLiteral(""));
    if (!insert.exec())
        die(QStringLiteral("raw Qt insert failed"));
    QSqlQuery select(db);
    select.setForwardOnly(true);
    select.prepare(QString::fromLatin1(kSelect));
    select.addBindValue(2);
    select.exec();
    int rows = 0;
    const int columns = select.record().count();
    while (select.next()) {
        for (int i = 0; i < columns; ++i)
            select.value(i);
        ++rows;
    }
    return rows;
}

} // namespace

// command DATA_DIR RUNS
int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    AppSetup::configureApplication();
    if (argc != 3)
        die(QStringLiteral("usage: bench_command data-dir runs"));
    qputenv("QUORVEL_DATA_DIR", argv[1]);
    const int runs = QString::fromLocal8Bit(argv[2]).toInt();
    const QString outbox = qEnvironmentVariable("QUORVEL_SMS_OUTBOX");
    if (outbox.isEmpty())
        die(QStringLiteral("QUORVEL_SMS_OUTBOX is not set"));

    Variables *vars = Variables::getInstance();
    vars->setDevice_id(2);
    vars->setName(QStringLiteral("Gate 2"));
    vars->setSerial(QStringLiteral("820002"));
    vars->setPhone(QStringLiteral("+447700900002"));

    ChangePinsViewModel vm;
    vm.start();
    if (vm.pinCodes()->count() != 99)
        die(QStringLiteral("device 2 has %1 PIN codes, not 99").arg(vm.pinCodes()->count()));

    QSqlDatabase qtRaw = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench-raw"));
    qtRaw.setDatabaseName(UtilDB::filePath());
    if (!qtRaw.open())
        die(QStringLiteral("raw Qt open failed"));
#ifdef QUORVEL_BENCH_SQLITE3
    RawSqlite raw(UtilDB::filePath());
#endif

    QList<Bench::Case> cases;
    cases.append({QStringLiteral("PIN add, confirmed"), [&] {
        QElapsedTimer t;
        const qint64 before = QFile(outbox).size();
        t.start();
        vm.setCode(QStringLiteral("2001"));
        vm.send();
        // What the list then shows: its first page of rows.
        int shown = 0;
        for (int i = 0; i < StoreRowsModel::kPageSize && !vm.pinCodes()->row(i).isEmpty(); ++i)
            ++shown;
        const double ms = Bench::elapsedMs(t);
        if (shown != StoreRowsModel::kPageSize)
            die(QStringLiteral("the list shows %1 rows").arg(shown));
        if (QFile(outbox).size() <= before || !vm.lastStoreOk() || vm.pinCodes()->count() != 99)
            die(QStringLiteral("the command was not handed off, stored and reloaded"));
        return ms;
    }, {}});
#ifdef QUORVEL_BENCH_SQLITE3
    cases.append({QStringLiteral("raw sqlite3 insert + select"), [&] {
        QElapsedTimer t;
        t.start();
        const int rows = raw.insertAndSelect();
        const double ms = Bench::elapsedMs(t);
        if (rows != 99)
            die(QStringLiteral("raw select read %1 rows").arg(rows));
        return ms;
    }, {}});
#endif
    cases.append({QStringLiteral("raw QSqlQuery insert + select"), [&] {
        QElapsedTimer t;
        t.start();
        const int rows = qtInsertAndSelect(qtRaw);
        const double ms = Bench::elapsedMs(t);
        if (rows != 99)
            die(QStringLiteral("raw Qt select read %1 rows").arg(rows));
        return ms;
    }, {}});

    Bench::measure(cases, runs, QStringLiteral("command"));
    if (Bench::underCallgrind())
        return 0;
    // The floor is the first raw row after the command.
    const double floorMs = Bench::median(cases.at(1).ms);
    std::printf("%-34s %10s %8s\n", "one confirmed command", "median ms", "x floor");
    for (const Bench::Case &c : cases) {
        const double ms = Bench::median(c.ms);
        std::printf("%-34s %10.3f %8.2f\n", qPrintable(c.label), ms, ms / floorMs);
    }
    return 0;
}
