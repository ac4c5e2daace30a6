// One confirmed command, adding a PIN code on the PIN codes screen's view
// model (validate, compose, hand off to the outbox, store, count the 99
// codes of device 2 and read the first page the list shows), against a raw
// SQLite insert of the same row, the same count and the same page read by
// the list's own statements, kept prepared, on a connection of its own.
#include "BenchSupport.h"

#include "state/AppSetup.h"
#include "store/StoreTables.h"
#include "store/UtilDB.h"
#include "state/Variables.h"
#include "views/ChangePinsViewModel.h"
#include "views/StoreRowsModel.h"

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

// The count and the first page, in the statements the list itself runs.
const QByteArray &countSql()
{
    static const QByteArray sql = PinCodeRow::table().countInScope().toUtf8();
    return sql;
}
const QByteArray &pageSql()
{
    static const QByteArray sql = PinCodeRow::table().selectPage().toUtf8();
    return sql;
}

#ifdef QUORVEL_BENCH_SQLITE3
// The C interface of the library the store uses, its statements prepared
// once and kept, as the store keeps its own.
class RawSqlite
{
public:
    explicit RawSqlite(const QString &path)
    {
        if (sqlite3_open_v2(path.toUtf8().constData(), &m_db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
            die(QStringLiteral("sqlite3_open_v2 failed"));
        m_insert = prepare(kInsert);
        m_count = prepare(countSql().constData());
        m_page = prepare(pageSql().constData());
    }
    ~RawSqlite()
    {
        sqlite3_finalize(m_insert);
        sqlite3_finalize(m_count);
        sqlite3_finalize(m_page);
        sqlite3_close(m_db);
    }

    // One insert, the count, and the first page read by column type; the
    // rows read.
    int insertCountPage()
    {
        sqlite3_bind_int(m_insert, 1, 2);
        sqlite3_bind_text(m_insert, 2, "2001", -1, SQLITE_STATIC);
        sqlite3_bind_text(m_insert, 3, "pulse", -1, SQLITE_STATIC);
        sqlite3_bind_text(m_insert, 4, "", -1, SQLITE_STATIC);
        sqlite3_bind_text(m_insert, 5, "", -1, SQLITE_STATIC);
        if (sqlite3_step(m_insert) != SQLITE_DONE)
            die(QString::fromUtf8(sqlite3_errmsg(m_db)));
        sqlite3_reset(m_insert);

        sqlite3_bind_int(m_count, 1, 2);
        const int total = sqlite3_step(m_count) == SQLITE_ROW ? sqlite3_column_int(m_count, 0) : -1;
        sqlite3_reset(m_count);

        sqlite3_bind_int(m_page, 1, 2);
        sqlite3_bind_int(m_page, 2, StoreRowsModel::kPageSize);
        sqlite3_bind_int(m_page, 3, 0);
        int rows = 0;
        size_t bytes = 0;
        while (sqlite3_step(m_page) == SQLITE_ROW) {
            for (int i = 0; i < sqlite3_column_count(m_page); ++i) {
                if (sqlite3_column_type(m_page, i) == SQLITE_INTEGER)
                    bytes += size_t(sqlite3_column_int64(m_page, i) != 0);
                else
                    bytes += size_t(sqlite3_column_bytes(m_page, i)) + (sqlite3_column_text(m_page, i) ? 1 : 0);
            }
            ++rows;
        }
        sqlite3_reset(m_page);
        return total == 99 && bytes > 0 ? rows : -1;
    }

private:
    sqlite3_stmt *prepare(const char *sql)
    {
        sqlite3_stmt *st = nullptr;
        if (sqlite3_prepare_v3(m_db, sql, -1, SQLITE_PREPARE_PERSISTENT, &st, nullptr) != SQLITE_OK)
            die(QString::fromUtf8(sqlite3_errmsg(m_db)));
        return st;
    }

    sqlite3 *m_db = nullptr;
    sqlite3_stmt *m_insert = nullptr;
    sqlite3_stmt *m_count = nullptr;
    sqlite3_stmt *m_page = nullptr;
};
#endif

// The same through Qt's driver, with nothing of the app's around it; its
// queries prepared once and kept.
struct QtRaw
{
    explicit QtRaw(QSqlDatabase &db) : insert(db), count(db), page(db)
    {
        insert.prepare(QString::fromLatin1(kInsert));
        count.setForwardOnly(true);
        count.prepare(QString::fromUtf8(countSql()));
        page.setForwardOnly(true);
        page.prepare(QString::fromUtf8(pageSql()));
    }

    int insertCountPage()
    {
        insert.bindValue(0, 2);
        insert.bindValue(1, QStringLiteral("2001"));
        insert.bindValue(2, QStringLiteral("pulse"));
        insert.bindValue(3, QString());
        insert.bindValue(4, QString());
        if (!insert.exec())
            die(QStringLiteral("raw Qt insert failed"));
        count.bindValue(0, 2);
        count.exec();
        const int total = count.next() ? count.value(0).toInt() : -1;
        count.finish();
        page.bindValue(0, 2);
        page.bindValue(1, StoreRowsModel::kPageSize);
        page.bindValue(2, 0);
        page.exec();
        int rows = 0;
        const int columns = page.record().count();
        while (page.next()) {
            for (int i = 0; i < columns; ++i)
                page.value(i);
            ++rows;
        }
        page.finish();
        return total == 99 ? rows : -1;
    }

    QSqlQuery insert, count, page;
};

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

    QSqlDatabase qtDb = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench-raw"));
    qtDb.setDatabaseName(UtilDB::filePath());
    if (!qtDb.open())
        die(QStringLiteral("raw Qt open failed"));
    QtRaw qtRaw(qtDb);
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
    cases.append({QStringLiteral("raw sqlite3 insert + count + page"), [&] {
        QElapsedTimer t;
        t.start();
        const int rows = raw.insertCountPage();
        const double ms = Bench::elapsedMs(t);
        if (rows != StoreRowsModel::kPageSize)
            die(QStringLiteral("raw page read %1 rows").arg(rows));
        return ms;
    }, {}});
#endif
    cases.append({QStringLiteral("raw QSqlQuery insert + count + page"), [&] {
        QElapsedTimer t;
        t.start();
        const int rows = qtRaw.insertCountPage();
        const double ms = Bench::elapsedMs(t);
        if (rows != StoreRowsModel::kPageSize)
            die(QStringLiteral("raw Qt page read %1 rows").arg(rows));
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
