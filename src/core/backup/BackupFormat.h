#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

// The backup file's content: tables of rows exactly as stored. A value is a
// null QVariant, a qint64, a double, a QString or a QByteArray (blob).
namespace Backup {

constexpr int kFormatVersion = 1;
inline const char kFormatName[] = "quorvel-backup";

enum class Status {
    Ok,
    Usage,           // bad arguments or form input
    WrongPassphrase,
    Damaged,         // unreadable, truncated, tampered or not a backup
    NewerVersion,
    Rejected,        // readable, but its contents cannot go into the store
    StoreError,
    IoError,
};

struct Error
{
    Status status = Status::Ok;
    QString message;
};

// Hostile files stop here, long before memory or the store suffer.
struct Limits
{
    qint64 maxFileBytes = 64 * 1024 * 1024;
    int maxTables = 100;
    int maxColumns = 100;
    int maxNameChars = 64;
    int maxValueChars = 10000;     // texts, and blob bytes
    int maxDevices = 10000;
    int maxRowsPerDeviceTable = 10000;
    int maxRows = 50000;           // all tables together
};

struct Table
{
    QString name;
    QStringList columns;
    QList<QVariantList> rows;
};

struct Document
{
    int version = kFormatVersion;
    QString app;
    QString created;
    QList<Table> tables;

    const Table *table(const QString &name) const;
    int rowCount() const;
};

QByteArray toJson(const Document &doc);
// False with a message when the text is no backup of a version this app reads.
bool fromJson(const QByteArray &json, Document *doc, Error *error, const Limits &limits = {});

} // namespace Backup
