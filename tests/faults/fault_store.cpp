// What run_faults.sh needs done to a store from outside the app:
//   fault_store exec DB SQL           run statements (separated by ';') in one transaction
//   fault_store dump DB               every row of every table, byte for byte
//   fault_store tables DB             the names of its tables
//   fault_store hold DB MODE READY    BEGIN MODE (IMMEDIATE or EXCLUSIVE), write a row,
//                                     create the file READY, keep the transaction open
//                                     until stdin closes, then roll back
#include "StoreLook.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>
#include <cstdio>

namespace {

int usage()
{
    std::fputs("usage: fault_store exec DB SQL | dump DB | tables DB | hold DB IMMEDIATE|EXCLUSIVE READYFILE\n",
               stderr);
    return 2;
}

int execSql(const QString &path, const QString &sql)
{
    QString failure;
    const QString error = StoreLook::withConnection(path, [&](QSqlDatabase &db) {
        db.transaction();
        QSqlQuery q(db);
        for (const QString &statement : sql.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            if (statement.trimmed().isEmpty())
                continue;
            if (!q.exec(statement)) {
                failure = q.lastError().text();
                db.rollback();
                return;
            }
        }
        db.commit();
    });
    if (!error.isEmpty() || !failure.isEmpty()) {
        std::fprintf(stderr, "fault_store: %s\n", qPrintable(error.isEmpty() ? failure : error));
        return 1;
    }
    return 0;
}

int dump(const QString &path)
{
    QTextStream out(stdout);
    for (const QString &row : StoreLook::snapshot(path))
        out << row << '\n';
    return 0;
}

int hold(const QString &path, const QString &mode, const QString &ready)
{
    const QString name = QStringLiteral("holder");
    bool held = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
        if (db.open()) {
            QSqlQuery q(db);
            held = q.exec(QStringLiteral("BEGIN ") + mode)
                && q.exec(QStringLiteral("INSERT INTO devices (name, serial, phone, sms) "
                                         "VALUES ('Held', 'S9', '+9', 1)"));
            if (!held)
                std::fprintf(stderr, "fault_store: %s\n", qPrintable(q.lastError().text()));
        }
        if (held) {
            QFile(ready).open(QIODevice::WriteOnly);
            // Until whoever started us closes our stdin.
            while (std::fgetc(stdin) != EOF) {
            }
            QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return held ? 0 : 1;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() == 3 && args[0] == QLatin1String("exec"))
        return execSql(args[1], args[2]);
    if (args.size() == 2 && args[0] == QLatin1String("dump"))
        return dump(args[1]);
    if (args.size() == 2 && args[0] == QLatin1String("tables")) {
        QTextStream out(stdout);
        for (const QString &table : StoreLook::tables(args[1]))
            out << table << '\n';
        return 0;
    }
    if (args.size() == 4 && args[0] == QLatin1String("hold"))
        return hold(args[1], args[2], args[3]);
    return usage();
}
