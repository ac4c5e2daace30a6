/*
 * Converts a backup document between tables in memory and compact JSON. Writing checks nothing,
 * while reading tests size, structure, names and each value against the limits, and hands over the
 * document only when all of it has passed. encodeValue() and decodeValue() are a pair, so a kind
 * of value added to one needs its counterpart in the other. Failures carry a status: Damaged for a
 * malformed file, NewerVersion for a format too new, Rejected for too many bytes, tables or rows
 * or for a value that cannot be taken over.
 */
#include "BackupFormat.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QSet>
#include <cmath>

namespace Backup {

namespace {

// Reals and blobs are tagged objects so that 1 and 1.0 and '1' stay apart.
QJsonValue encodeValue(const QVariant &v)
{
    if (v.isNull())
        return QJsonValue::Null;
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Bool:
        // A bool is stored as 0 or 1 and comes back as an integer.
        return QJsonValue(v.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float:
        // Written as the shortest text that reads back as the same double: 1.0 becomes
        // {"real":"1"} and cannot be mistaken for the integer 1. As text, infinity survives too,
        // which a JSON number cannot express.
        return QJsonObject{{QStringLiteral("real"),
            QString::fromLatin1(QByteArray::number(v.toDouble(), 'g', QLocale::FloatingPointShortest))}};
    case QMetaType::QByteArray:
        return QJsonObject{{QStringLiteral("blob"), QString::fromLatin1(v.toByteArray().toBase64())}};
    default:
        // Any other type becomes its text form and is read back as text.
        return QJsonValue(v.toString());
    }
}

bool fail(Error *error, Status status, const QString &message)
{
    if (error)
        *error = {status, message};
    return false;
}

// `what` is put into the middle of a sentence, so it must be a fragment without a capital or full
// stop.
bool damaged(Error *error, const QString &what)
{
    return fail(error, Status::Damaged, QCoreApplication::translate("Backup", "The file is damaged: %1.").arg(what));
}

// On failure `*out` stays as it was and `*why` receives a fragment that fromJson() builds into its
// message.
bool decodeValue(const QJsonValue &j, QVariant *out, const Limits &limits, QString *why)
{
    switch (j.type()) {
    case QJsonValue::Null:
        *out = QVariant();
        return true;
    case QJsonValue::Double: {
        const double d = j.toDouble();
        // Both forms are needed. `i` stays exact where `d` rounds, as with 9007199254740993.
        // toInteger(0) gives 0 for a number that does not fit, so 1e300 is caught by i being 0
        // while d is not; a genuine 0 passes.
        const qint64 i = j.toInteger(0);
        // Integers only: a fraction or a number past 64 bits is not a stored integer.
        if (std::floor(d) != d || (i == 0 && d != 0)) {
            *why = QCoreApplication::translate("Backup", "a number that is no whole number");
            return false;
        }
        *out = QVariant(i);
        return true;
    }
    case QJsonValue::String: {
        const QString s = j.toString();
        if (s.size() > limits.maxValueChars) {
            *why = QCoreApplication::translate("Backup", "a text of %1 characters").arg(s.size());
            return false;
        }
        *out = QVariant(s);
        return true;
    }
    case QJsonValue::Object: {
        const QJsonObject o = j.toObject();
        // Exactly one member, and that a string: {"real":1} or an extra key ends up as an unknown
        // kind.
        if (o.size() == 1 && o.value(QStringLiteral("real")).isString()) {
            bool ok = false;
            const double d = o.value(QStringLiteral("real")).toString().toDouble(&ok);
            // "nan" parses without error, so it needs its own test. Infinity is let through.
            if (!ok || std::isnan(d)) {
                *why = QCoreApplication::translate("Backup", "a real value that is no number");
                return false;
            }
            *out = QVariant(d);
            return true;
        }
        if (o.size() == 1 && o.value(QStringLiteral("blob")).isString()) {
            const QByteArray b64 = o.value(QStringLiteral("blob")).toString().toLatin1();
            // By default Qt skips characters that are not Base64 and would return altered bytes;
            // this option turns them into an error. The limit then applies to the decoded bytes.
            auto decoded = QByteArray::fromBase64Encoding(b64, QByteArray::AbortOnBase64DecodingErrors);
            if (!decoded || decoded.decoded.size() > limits.maxValueChars) {
                *why = QCoreApplication::translate("Backup", "a blob value that cannot be read");
                return false;
            }
            *out = QVariant(decoded.decoded);
            return true;
        }
        break;
    }
    // Booleans and bare arrays land here; encodeValue() never writes them.
    default:
        break;
    }
    *why = QCoreApplication::translate("Backup", "a value of an unknown kind");
    return false;
}

} // namespace

// The pointer leads into `tables` and is valid only until that list changes. Null means there is
// no such table.
const Table *Document::table(const QString &name) const
{
    for (const Table &t : tables) {
        if (t.name == name)
            return &t;
    }
    return nullptr;
}

int Document::rowCount() const
{
    int n = 0;
    for (const Table &t : tables)
        n += t.rows.size();
    return n;
}

QByteArray toJson(const Document &doc)
{
    QJsonArray tables;
    for (const Table &t : doc.tables) {
        QJsonArray rows;
        // Values are stored by position, the first belonging to the first column, so row and
        // column order must match.
        for (const QVariantList &row : t.rows) {
            QJsonArray values;
            for (const QVariant &v : row)
                values.append(encodeValue(v));
            rows.append(values);
        }
        tables.append(QJsonObject{
            {QStringLiteral("name"), t.name},
            {QStringLiteral("columns"), QJsonArray::fromStringList(t.columns)},
            {QStringLiteral("rows"), rows},
        });
    }
    // QJsonObject sorts its keys, so the order here does not show in the file. fromJson() looks
    // them up by name.
    const QJsonObject root{
        {QStringLiteral("format"), QString::fromLatin1(kFormatName)},
        {QStringLiteral("version"), doc.version},
        {QStringLiteral("app"), doc.app},
        {QStringLiteral("created"), doc.created},
        {QStringLiteral("tables"), tables},
    };
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

namespace {

// JSON arrays outside strings. Each row is one; so are the tables list and
// each table's columns.
qsizetype arrayCount(const QByteArray &json)
{
    // A plain scan over the bytes that also works on broken JSON. In {"a":"[","b":[[1],[2]]} it
    // counts 3, as the bracket inside the string is passed over.
    qsizetype arrays = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : json) {
        if (inString) {
            // Skips just the one character after a backslash: \" does not end the string, while in
            // \\" the quote does.
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[') {
            ++arrays;
        }
    }
    // A file from toJson() with 3 rows in 2 tables gives 3 + 2 * 2 + 1 = 8: the rows, a columns
    // and a rows array per table, and the list of tables. The caller's limit follows this sum.
    return arrays;
}

bool tooManyRows(Error *error, const Limits &limits)
{
    return fail(error, Status::Rejected, QCoreApplication::translate("Backup", "The file holds more than %1 rows, more than can be imported at once.")
                                             .arg(limits.maxRows));
}

} // namespace

bool fromJson(const QByteArray &json, Document *doc, Error *error, const Limits &limits)
{
    if (json.size() > limits.maxFileBytes)
        return fail(error, Status::Rejected, QCoreApplication::translate("Backup", "The file is too large to be a backup of this app."));
    // Counted before parsing: the parsed form of millions of small rows takes gigabytes.
    if (arrayCount(json) > qsizetype(limits.maxRows) + 2 * limits.maxTables + 1)
        return tooManyRows(error, limits);
    QJsonParseError parseError;
    const QJsonDocument jdoc = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError || !jdoc.isObject())
        return fail(error, Status::Damaged, QCoreApplication::translate("Backup", "The file is damaged or is no backup of this app."));
    const QJsonObject root = jdoc.object();
    if (root.value(QStringLiteral("format")).toString() != QLatin1String(kFormatName))
        return fail(error, Status::Damaged, QCoreApplication::translate("Backup", "The file is no backup of this app."));
    const QJsonValue version = root.value(QStringLiteral("version"));
    // toInteger(0) returns 0 for a fraction such as 1.5, so that is refused along with a missing
    // version.
    if (!version.isDouble() || version.toInteger(0) < 1)
        return damaged(error, QCoreApplication::translate("Backup", "its format version is missing"));
    if (version.toInteger() > kFormatVersion)
        return fail(error, Status::NewerVersion,
            QCoreApplication::translate("Backup", "The file was made by a newer version of the app (format %1; this version reads up to %2). Update the app, then import it.")
                .arg(version.toInteger()).arg(kFormatVersion));

    Document result;
    result.version = int(version.toInteger());
    // These two are cut to length and not refused; a missing one becomes empty.
    result.app = root.value(QStringLiteral("app")).toString().left(limits.maxNameChars);
    result.created = root.value(QStringLiteral("created")).toString().left(limits.maxNameChars);

    const QJsonValue tablesValue = root.value(QStringLiteral("tables"));
    // Must be tested, because toArray() would turn a missing list into an empty one and hide the
    // damage. The same goes for the rows below.
    if (!tablesValue.isArray())
        return damaged(error, QCoreApplication::translate("Backup", "it has no tables"));
    const QJsonArray tables = tablesValue.toArray();
    if (tables.size() > limits.maxTables)
        return fail(error, Status::Rejected, QCoreApplication::translate("Backup", "The file holds %1 tables; the store has far fewer.").arg(tables.size()));

    QSet<QString> tableNames;
    // Runs on across the tables, since the row limit applies to the whole file.
    qsizetype rowsInFile = 0;
    for (const QJsonValue &tv : tables) {
        // An entry that is no object becomes an empty one and fails on its missing name.
        const QJsonObject to = tv.toObject();
        Table table;
        table.name = to.value(QStringLiteral("name")).toString();
        if (table.name.isEmpty() || table.name.size() > limits.maxNameChars)
            return damaged(error, QCoreApplication::translate("Backup", "a table has no usable name"));
        // Document::table() returns the first match, so the rows of a second table of that name
        // would go unseen.
        if (tableNames.contains(table.name))
            return damaged(error, QCoreApplication::translate("Backup", "table %1 appears twice").arg(table.name));
        tableNames.insert(table.name);

        const QJsonArray columns = to.value(QStringLiteral("columns")).toArray();
        if (columns.isEmpty() || columns.size() > limits.maxColumns)
            return damaged(error, QCoreApplication::translate("Backup", "table %1 has no usable columns").arg(table.name));
        QSet<QString> seen;
        for (const QJsonValue &c : columns) {
            const QString name = c.toString();
            // A name that is not a string reads as empty and is refused here as well.
            if (name.isEmpty() || name.size() > limits.maxNameChars || seen.contains(name))
                return damaged(error, QCoreApplication::translate("Backup", "table %1 has a bad column name").arg(table.name));
            seen.insert(name);
            table.columns << name;
        }

        const QJsonValue rowsValue = to.value(QStringLiteral("rows"));
        if (!rowsValue.isArray())
            return damaged(error, QCoreApplication::translate("Backup", "table %1 has no rows").arg(table.name));
        const QJsonArray rows = rowsValue.toArray();
        // Added up before any row of this table is converted, so a table over the limit costs no
        // further memory.
        rowsInFile += rows.size();
        if (rowsInFile > limits.maxRows)
            return tooManyRows(error, limits);
        table.rows.reserve(rows.size());
        for (qsizetype r = 0; r < rows.size(); ++r) {
            const QJsonArray values = rows.at(r).toArray();
            // Values carry no column names, so a row that is too long or too short cannot be
            // matched up. The message counts rows from 1.
            if (!rows.at(r).isArray() || values.size() != table.columns.size())
                return damaged(error, QCoreApplication::translate("Backup", "row %1 of table %2 does not fit its columns").arg(r + 1).arg(table.name));
            QVariantList row;
            row.reserve(values.size());
            for (qsizetype c = 0; c < values.size(); ++c) {
                QVariant v;
                QString why;
                // Table, column and reason are filled in by a single arg() call, so a "%4" inside
                // a name from the file is not taken for a placeholder.
                if (!decodeValue(values.at(c), &v, limits, &why))
                    return fail(error, Status::Rejected,
                        QCoreApplication::translate("Backup", "Row %1 of table %2 holds in %3 %4.")
                            .arg(r + 1).arg(table.name, table.columns.at(c), why));
                row << v;
            }
            table.rows << row;
        }
        result.tables << table;
    }
    // The table must exist and have this column, but it may hold no rows.
    const Table *devices = result.table(QStringLiteral("devices"));
    if (!devices || !devices->columns.contains(QStringLiteral("device_id")))
        return damaged(error, QCoreApplication::translate("Backup", "it lists no devices"));
    *doc = result;
    return true;
}

} // namespace Backup
