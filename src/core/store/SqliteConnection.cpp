/*
 * Runs SQL on one SQLite handle and keeps the prepared statements for reuse, keyed by their text.
 * exec() is the central path: prepare() finds or compiles the statement, bindValue() fills its
 * parameters, columnValue() converts the cells, and a Result carries rows or an error. begin(),
 * commit() and rollback() go through exec() too, while SQLite's autocommit state tells whether a
 * transaction is open.
 */
#include "SqliteConnection.h"

#include <QCoreApplication>
#include <QVarLengthArray>

#include <sqlite3.h>

namespace {

// Statements made from changing texts would otherwise pile up.
constexpr qsizetype kMaxCached = 96;

QVariant columnValue(sqlite3_stmt *st, int i)
{
    // The type is that of the stored value in this row, which in SQLite may differ from the
    // column's declared type.
    switch (sqlite3_column_type(st, i)) {
    case SQLITE_INTEGER:
        return QVariant(qint64(sqlite3_column_int64(st, i)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(st, i));
    case SQLITE_BLOB:
        return QVariant(QByteArray(static_cast<const char *>(sqlite3_column_blob(st, i)),
                                   sqlite3_column_bytes(st, i)));
    case SQLITE_NULL:
        // A null string, which bindValue() turns back into NULL. An empty text below is non-null,
        // so the two stay distinct on a round trip.
        return QVariant(QMetaType::fromType<QString>());
    default: {
        // The text is fetched before its size, so that the byte count belongs to the UTF-8 form.
        const char *text = reinterpret_cast<const char *>(sqlite3_column_text(st, i));
        const int bytes = sqlite3_column_bytes(st, i);
        // Empty texts are common (unused relay columns): no allocation.
        if (bytes == 0)
            return QVariant(QStringLiteral(""));
        return QVariant(QString::fromUtf8(text, bytes));
    }
    }
}

// Texts and blobs are bound without a copy: `kept` holds their bytes until
// the statement has run.
int bindValue(sqlite3_stmt *st, int index, const QVariant &value, QVarLengthArray<QByteArray, 8> &kept)
{
    switch (value.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        return sqlite3_bind_int64(st, index, value.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float:
        return sqlite3_bind_double(st, index, value.toDouble());
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        if (bytes.isNull())
            return sqlite3_bind_null(st, index);
        // Shares the data of bytes, so the pointer bound below outlives this block. If the array
        // grows beyond 8 entries, the QByteArray objects move but their data stays where it is.
        kept.append(bytes);
        return sqlite3_bind_blob64(st, index, bytes.constData(), sqlite3_uint64(bytes.size()), SQLITE_STATIC);
    }
    case QMetaType::QString: {
        const QString *text = static_cast<const QString *>(value.constData());
        if (text->isNull())
            return sqlite3_bind_null(st, index);
        // A non-null empty string still has a valid data pointer and is therefore stored as empty
        // text, not as NULL.
        kept.append(text->toUtf8());
        return sqlite3_bind_text64(st, index, std::as_const(kept).last().constData(), sqlite3_uint64(std::as_const(kept).last().size()),
                                   SQLITE_STATIC, SQLITE_UTF8);
    }
    default:
        if (!value.isValid() || value.isNull())
            return sqlite3_bind_null(st, index);
        // Types without a case of their own are stored as the text that toString() gives.
        kept.append(value.toString().toUtf8());
        return sqlite3_bind_text64(st, index, std::as_const(kept).last().constData(), sqlite3_uint64(std::as_const(kept).last().size()),
                                   SQLITE_STATIC, SQLITE_UTF8);
    }
}

} // namespace

SqliteConnection::SqliteConnection(const QString &path, int busyTimeoutMs)
{
    // One thread uses a connection at a time: the library's own locks are
    // not needed.
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(path.toUtf8().constData(), &m_db, flags, nullptr) != SQLITE_OK) {
        // SQLite usually returns a handle even when opening fails; it holds the message and must
        // still be closed. It is null only when memory ran out.
        m_openError = m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QStringLiteral("out of memory");
        sqlite3_close(m_db);
        // A null handle marks the connection as unusable: exec() then answers with the saved
        // message.
        m_db = nullptr;
        return;
    }
    // While another connection holds the lock, SQLite retries for up to this long before it
    // reports busy.
    sqlite3_busy_timeout(m_db, busyTimeoutMs);
}

SqliteConnection::~SqliteConnection()
{
    // Statements go first: sqlite3_close() refuses to close a handle that still has unfinalized
    // ones.
    for (const auto &p : std::as_const(m_cache))
        sqlite3_finalize(p->statement);
    m_cache.clear();
    if (m_db) {
        // Calls SQLite directly, because exec() would put a new statement into the cache just
        // emptied.
        if (inTransaction())
            sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(m_db);
    }
}

QString SqliteConnection::errorText() const
{
    // SQLite keeps only the message of the latest call, so read it before making another on this
    // handle. The handle must be open.
    const QString text = QString::fromUtf8(sqlite3_errmsg(m_db));
    return text.isEmpty() ? QCoreApplication::translate("Store", "The store could not run the statement.") : text;
}

// Returns a statement owned by the cache, or null with *error set. Use the pointer before the next
// prepare(), which may empty the cache.
SqliteConnection::Prepared *SqliteConnection::prepare(const QString &sql, QString *error)
{
    if (const auto it = m_cache.constFind(sql); it != m_cache.constEnd())
        return it->get();
    const QByteArray utf8 = sql.toUtf8();
    sqlite3_stmt *st = nullptr;
    // Only the first statement of the text is compiled. The flag tells SQLite that the statement
    // will be kept for long.
    if (sqlite3_prepare_v3(m_db, utf8.constData(), int(utf8.size()), SQLITE_PREPARE_PERSISTENT, &st, nullptr)
        != SQLITE_OK) {
        *error = errorText();
        sqlite3_finalize(st);
        return nullptr;
    }
    // Blank text or a mere comment compiles without error but yields no statement.
    if (!st) {
        *error = QStringLiteral("Unable to execute statement");
        return nullptr;
    }
    // A full cache is emptied as a whole: with 96 entries, the next new text drops them all. None
    // is running at this point, since exec() resets its statement before it returns.
    if (m_cache.size() >= kMaxCached) {
        for (const auto &p : std::as_const(m_cache))
            sqlite3_finalize(p->statement);
        m_cache.clear();
    }
    auto prepared = std::make_shared<Prepared>();
    prepared->statement = st;
    Prepared *out = prepared.get();
    m_cache.insert(sql, std::move(prepared));
    return out;
}

SqliteConnection::Result SqliteConnection::exec(const QString &sql, const QVariantList &values, bool wantRows)
{
    Result out;
    if (!m_db) {
        out.error = m_openError.isEmpty() ? QCoreApplication::translate("Store", "The store is not open.") : m_openError;
        return out;
    }
    Prepared *p = prepare(sql, &out.error);
    if (!p) {
        // The low byte is the primary result code: an extended 2067 (unique constraint) becomes 19
        // (constraint).
        out.errorCode = sqlite3_errcode(m_db) & 0xff;
        return out;
    }
    sqlite3_stmt *st = p->statement;
    // Declared before the guard below and so destroyed after it: the bindings are cleared while
    // the bytes they point to still exist.
    QVarLengthArray<QByteArray, 8> kept;
    // Left ready for the next run whatever happens here.
    struct Reset
    {
        sqlite3_stmt *st;
        ~Reset()
        {
            sqlite3_reset(st);
            sqlite3_clear_bindings(st);
        }
    } reset{st};

    const int parameters = sqlite3_bind_parameter_count(st);
    // Too many values are refused just like too few, before anything is bound.
    if (values.size() != parameters) {
        out.error = QStringLiteral("Parameter count mismatch");
        return out;
    }
    for (int i = 0; i < parameters; ++i) {
        // SQLite counts parameters from 1, the list from 0.
        if (const int rc = bindValue(st, i + 1, values.at(i), kept); rc != SQLITE_OK) {
            out.error = errorText();
            out.errorCode = rc & 0xff;
            return out;
        }
    }

    int rc = sqlite3_step(st);
    // Read after the first step, because SQLite may recompile the statement there when the schema
    // has changed.
    const int columns = sqlite3_column_count(st);
    out.isSelect = columns > 0;
    if (out.isSelect && wantRows && rc == SQLITE_ROW) {
        // The decoded names are kept with the statement and rebuilt only when SQLite reports
        // different ones, as "SELECT *" may after a schema change.
        bool same = p->columnSources.size() == columns;
        for (int i = 0; same && i < columns; ++i)
            same = p->columnSources.at(i) == sqlite3_column_name(st, i);
        if (!same) {
            p->columns.clear();
            p->columnSources.clear();
            for (int i = 0; i < columns; ++i) {
                const char *name = sqlite3_column_name(st, i);
                p->columnSources.append(name);
                p->columns.append(QString::fromUtf8(name));
            }
        }
        while (rc == SQLITE_ROW) {
            QList<QVariant> row;
            row.reserve(columns);
            for (int i = 0; i < columns; ++i)
                row.append(columnValue(st, i));
            out.rows.append(StoreRow(p->columns, std::move(row)));
            rc = sqlite3_step(st);
        }
    } else {
        // Rows nobody wants are still stepped through, so that the statement runs to its end and a
        // late error is noticed.
        while (rc == SQLITE_ROW)
            rc = sqlite3_step(st);
    }
    // Rows read before a failure are discarded, so a failed Result never holds part of an answer.
    if (rc != SQLITE_DONE) {
        out.error = errorText();
        out.errorCode = rc & 0xff;
        out.rows.clear();
        return out;
    }
    out.ok = true;
    // Statements that return columns, including INSERT with RETURNING, do not get these two
    // values. After one that changes no rows by nature, such as BEGIN, SQLite still reports the
    // figures of an earlier change.
    if (!out.isSelect) {
        out.rowsAffected = sqlite3_changes(m_db);
        out.lastInsertRowId = sqlite3_last_insert_rowid(m_db);
    }
    return out;
}

bool SqliteConnection::begin(QString *error)
{
    // A plain BEGIN takes no lock yet, so a busy error can still come from a later statement. It
    // fails inside an open transaction, as SQLite does not nest them.
    const Result r = exec(QStringLiteral("BEGIN"), {}, false);
    if (!r.ok && error)
        *error = r.error;
    return r.ok;
}

bool SqliteConnection::commit(QString *error)
{
    // When this fails because the store is busy, the transaction stays open and the caller can
    // retry or call rollback().
    const Result r = exec(QStringLiteral("COMMIT"), {}, false);
    if (!r.ok && error)
        *error = r.error;
    return r.ok;
}

void SqliteConnection::rollback()
{
    // SQLite ends the transaction by itself after some errors, such as a full disk; a ROLLBACK
    // would then fail.
    if (inTransaction())
        exec(QStringLiteral("ROLLBACK"), {}, false);
}

bool SqliteConnection::inTransaction() const
{
    // Autocommit is off from BEGIN until the transaction ends. A connection that is not open
    // reports false.
    return m_db && !sqlite3_get_autocommit(m_db);
}
