// Opening the store as a screen does (a new store object: a new app-wide
// connection and every schema statement), against opening the same file and
// running one statement, raw.
#include "BenchSupport.h"

#include "store/UtilDB.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <memory>

#ifdef QUORVEL_BENCH_SQLITE3
#include <sqlite3.h>
#endif

namespace {

// Exits at once, so a case that fails leaves no row in the table.
[[noreturn]] void die(const QString &why)
{
    std::fprintf(stderr, "bench_store: %s\n", qPrintable(why));
    std::exit(1);
}

// Opening alone does not make SQLite read the file; counting the schema does. The count is above 0
// only in a file that already has a table or another schema object.
const char *const kStatement = "SELECT count(*) FROM sqlite_master";

} // namespace

// store DATA_DIR RUNS
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 3)
        die(QStringLiteral("usage: bench_store data-dir runs"));
    // Set ahead of the first use of UtilDB, here the call of filePath().
    qputenv("QUORVEL_DATA_DIR", argv[1]);
    const int runs = QString::fromLocal8Bit(argv[2]).toInt();
    const QString path = UtilDB::filePath();

    // Held like a screen holds it: the next one replaces it.
    std::unique_ptr<UtilDB> store;
    QList<Bench::Case> cases;
    cases.append({QStringLiteral("store object (schema included)"), [&] {
        QElapsedTimer t;
        t.start();
        // The new object is built before the assignment destroys the old one, so from the second
        // call on the time also includes closing the previous store.
        store = std::make_unique<UtilDB>();
        const double ms = Bench::elapsedMs(t);
        if (!store->openError().isEmpty())
            die(store->openError());
        return ms;
    }, {}});
#ifdef QUORVEL_BENCH_SQLITE3
    cases.append({QStringLiteral("raw sqlite3 open + 1 statement"), [&] {
        QElapsedTimer t;
        t.start();
        sqlite3 *db = nullptr;
        if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                            nullptr) != SQLITE_OK)
            die(QStringLiteral("sqlite3_open_v2 failed"));
        sqlite3_stmt *st = nullptr;
        sqlite3_prepare_v2(db, kStatement, -1, &st, nullptr);
        // count(*) gives a row even for an empty file, so the value is tested too: a file just
        // created here counts 0 and fails.
        const bool ok = sqlite3_step(st) == SQLITE_ROW && sqlite3_column_int(st, 0) > 0;
        // The statement goes first: sqlite3_close() refuses with SQLITE_BUSY while one is still
        // open.
        sqlite3_finalize(st);
        sqlite3_close(db);
        const double ms = Bench::elapsedMs(t);
        if (!ok)
            die(QStringLiteral("raw statement failed"));
        return ms;
    }, {}});
#endif
    cases.append({QStringLiteral("raw QSqlDatabase open + 1 statement"), [&] {
        QElapsedTimer t;
        t.start();
        bool ok = false;
        {
            // The inner block ends the life of db and q before removeDatabase(), which warns of a
            // connection still in use otherwise.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench-raw"));
            db.setDatabaseName(path);
            if (db.open()) {
                QSqlQuery q(db);
                ok = q.exec(QString::fromLatin1(kStatement)) && q.next() && q.value(0).toInt() > 0;
            }
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("bench-raw"));
        const double ms = Bench::elapsedMs(t);
        if (!ok)
            die(QStringLiteral("raw Qt statement failed"));
        return ms;
    }, {}});

    Bench::measure(cases, runs, QStringLiteral("store"));
    if (Bench::underCallgrind())
        return 0;
    // Case 1 is the raw sqlite3 one where that is built in, else the raw Qt one, so the floor
    // depends on the build. With 1.5 ms there, a store object at 3.0 ms shows 2.00.
    const double floorMs = Bench::median(cases.at(1).ms);
    std::printf("%-38s %10s %8s\n", "opening the store", "median ms", "x floor");
    for (const Bench::Case &c : cases) {
        const double ms = Bench::median(c.ms);
        std::printf("%-38s %10.3f %8.2f\n", qPrintable(c.label), ms, ms / floorMs);
    }
    return 0;
}
