#pragma once

#include "StoreRow.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>
#include <memory>

struct sqlite3;
struct sqlite3_stmt;

// One connection to an SQLite file through the library's C interface, with
// its prepared statements kept for the next run of the same text. Values
// come back as Qt's SQLite driver gives them: integers as qint64, reals as
// double, texts as QString, blobs as QByteArray, NULL as a null QString.
class SqliteConnection
{
public:
    struct Result
    {
        bool ok = false;
        QString error;
        // The library's primary result code of a failure (SQLITE_CONSTRAINT, ...).
        int errorCode = 0;
        // A statement that returns columns (SELECT, some PRAGMAs).
        bool isSelect = false;
        QList<StoreRow> rows;
        int rowsAffected = 0;
        qint64 lastInsertRowId = 0;
    };

    // Opens (and creates) the file read-write; busyTimeoutMs is how long a
    // statement waits for another connection's lock.
    SqliteConnection(const QString &path, int busyTimeoutMs);
    ~SqliteConnection();
    SqliteConnection(const SqliteConnection &) = delete;
    SqliteConnection &operator=(const SqliteConnection &) = delete;

    bool isOpen() const { return m_db != nullptr; }
    // Why the open failed, or the last statement's error.
    QString openError() const { return m_openError; }

    // Runs the first statement of `sql` with `values` bound to its `?`s in
    // order; rows are read only when wantRows.
    Result exec(const QString &sql, const QVariantList &values = {}, bool wantRows = true);

    // Runs BEGIN / COMMIT / ROLLBACK; false with the reason in `error`.
    bool begin(QString *error = nullptr);
    bool commit(QString *error = nullptr);
    void rollback();
    // True between a BEGIN and its COMMIT or ROLLBACK.
    bool inTransaction() const;

private:
    struct Prepared
    {
        sqlite3_stmt *statement = nullptr;
        // The column names as last read, and the library's pointers they
        // were read from: a statement prepared again (its table changed)
        // gives new pointers, so the names are read again.
        QStringList columns;
        QList<const char *> columnSources;
    };

    Prepared *prepare(const QString &sql, QString *error);
    QString errorText() const;

    sqlite3 *m_db = nullptr;
    QString m_openError;
    QHash<QString, std::shared_ptr<Prepared>> m_cache;
};
