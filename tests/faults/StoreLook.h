#pragma once

// A look at data.db from outside the app: a connection of its own, opened
// for one question and closed again, so it never holds a lock the app waits
// on. Values are read as SQLite keeps them (typeof and the bytes in hex).

#include <QCryptographicHash>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QVariantList>
#include <functional>

namespace StoreLook {

// Runs fn on a fresh connection to path; returns the open error, if any.
inline QString withConnection(const QString &path, const std::function<void(QSqlDatabase &)> &fn,
                              bool readOnly = false)
{
    static int counter = 0;
    const QString name = QStringLiteral("store-look-%1").arg(++counter);
    QString error;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        if (readOnly)
            db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.open())
            fn(db);
        else
            error = db.lastError().text();
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return error;
}

namespace detail {

inline QStringList rowsOn(QSqlDatabase &db, const QString &sql, const QVariantList &binds)
{
    QStringList out;
    QSqlQuery q(db);
    if (!q.prepare(sql)) {
        out << QStringLiteral("<error: %1>").arg(q.lastError().text());
        return out;
    }
    for (const QVariant &b : binds)
        q.addBindValue(b);
    if (!q.exec()) {
        out << QStringLiteral("<error: %1>").arg(q.lastError().text());
        return out;
    }
    while (q.next()) {
        QStringList cells;
        for (int i = 0; i < q.record().count(); ++i)
            cells << q.value(i).toString();
        out << cells.join(QLatin1Char('|'));
    }
    return out;
}

inline QStringList tablesOn(QSqlDatabase &db)
{
    return rowsOn(db, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' "
                                     "AND name NOT LIKE 'sqlite_%' ORDER BY name"), {});
}

} // namespace detail

// Each row of a query, its cells joined by '|'.
inline QStringList rows(const QString &path, const QString &sql, const QVariantList &binds = {})
{
    QStringList out;
    const QString error = withConnection(path, [&](QSqlDatabase &db) {
        out = detail::rowsOn(db, sql, binds);
    }, true);
    if (!error.isEmpty())
        out << QStringLiteral("<open error: %1>").arg(error);
    return out;
}

inline QStringList tables(const QString &path)
{
    QStringList names;
    withConnection(path, [&](QSqlDatabase &db) { names = detail::tablesOn(db); }, true);
    return names;
}

// Every row of every table, byte for byte (typeof and hex of each cell),
// except the rows that match `except` (table, WHERE clause, its values).
struct Except
{
    QString table;
    QString where;
    QVariantList binds;
};

inline QStringList snapshot(const QString &path, const QList<Except> &except = {})
{
    QStringList out;
    const QString error = withConnection(path, [&](QSqlDatabase &db) {
        for (const QString &table : detail::tablesOn(db)) {
            QStringList cells;
            for (const QString &info : detail::rowsOn(db, QStringLiteral("PRAGMA table_info(\"%1\")").arg(table), {}))
                cells << QStringLiteral("typeof(\"%1\") || ':' || hex(\"%1\")").arg(info.section(QLatin1Char('|'), 1, 1));
            QString sql = QStringLiteral("SELECT %1 FROM \"%2\"").arg(cells.join(QStringLiteral(", ")), table);
            QVariantList binds;
            QStringList skip;
            for (const Except &e : except) {
                if (e.table == table) {
                    skip << QStringLiteral("NOT (%1)").arg(e.where);
                    binds += e.binds;
                }
            }
            if (!skip.isEmpty())
                sql += QStringLiteral(" WHERE ") + skip.join(QStringLiteral(" AND "));
            sql += QStringLiteral(" ORDER BY rowid");
            for (const QString &row : detail::rowsOn(db, sql, binds))
                out << table + QLatin1Char(':') + row;
        }
    }, true);
    if (!error.isEmpty())
        out << QStringLiteral("<open error: %1>").arg(error);
    return out;
}

inline QByteArray sha256(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArrayLiteral("<unreadable>");
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256).toHex();
}

// A text as SQLite keeps it when it is bound unchanged.
inline QString asStored(const QString &text)
{
    return QStringLiteral("text:") + QString::fromLatin1(text.toUtf8().toHex().toUpper());
}

} // namespace StoreLook
