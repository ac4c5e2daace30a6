#pragma once

#include "BackupFormat.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

// Export and import of devices with every row that belongs to them, on a
// connection of its own to the store file. The tables and columns come from
// the store's schema, so a new table is backed up without changes here.
class SqliteConnection;

class BackupService
{
public:
    enum class Mode { Replace, Merge, AddNew };
    static bool parseMode(const QString &text, Mode *mode);

    // The schema must exist already (a UtilDB opened the file once).
    explicit BackupService(const QString &databasePath, const Backup::Limits &limits = {});
    ~BackupService();
    BackupService(const BackupService &) = delete;
    BackupService &operator=(const BackupService &) = delete;

    QString openError() const { return m_openError; }

    // The stored devices with this serial, in id order.
    QList<qint64> devicesWithSerial(const QString &serial);

    // Every stored device when deviceIds is empty.
    bool exportDocument(const QList<qint64> &deviceIds, Backup::Document *doc, Backup::Error *error);
    // Encrypted unless the passphrase is empty; written atomically, owner-only.
    bool exportToFile(const QString &path, const QList<qint64> &deviceIds, const QString &passphrase,
                      Backup::Error *error, int *deviceCount = nullptr);

    // Decrypts when needed and parses; a plain file ignores the passphrase.
    static bool readFile(const QString &path, const QString &passphrase, Backup::Document *doc,
                         Backup::Error *error, bool *encrypted = nullptr,
                         const Backup::Limits &limits = {});
    static bool isEncryptedFile(const QString &path);

    struct DevicePreview
    {
        qint64 ref = 0;          // the id inside the file, never used in the store
        QString name;
        QString serial;
        QString phone;
        qint64 storedId = 0;     // the stored device it meets, or 0
        QString storedName;
        bool serialTaken = false; // stored already, but no one device is this one: added as new
        QMap<QString, int> rowsPerTable;
        int rows = 0;
    };
    struct Preview
    {
        QList<DevicePreview> devices;
        QStringList skippedTables;   // not in this store's schema
        QStringList skippedColumns;  // "table.column"
        int rows = 0;
        int conflicts = 0;
    };
    // Checks the document against the store; nothing is written.
    bool preview(const Backup::Document &doc, Preview *preview, Backup::Error *error);

    struct Summary
    {
        int added = 0;
        int replaced = 0;
        int merged = 0;
        int rows = 0;
    };
    // Rows stored so far of all; false stops the import.
    using Progress = std::function<bool(int done, int total)>;
    // All or nothing, in one transaction.
    bool apply(const Backup::Document &doc, Mode mode, Backup::Error *error, Summary *summary = nullptr,
               const Progress &progress = {});

    static QString writeFile(const QString &path, const QByteArray &bytes);

private:
    struct TableInfo
    {
        QString name;
        QStringList columns;
        QStringList keyColumns;
        QString ownId;        // an INTEGER PRIMARY KEY other than device_id: the store assigns it
        bool perDevice = false;
    };
    bool loadSchema(Backup::Error *error);
    const TableInfo *tableInfo(const QString &name) const;
    std::unique_ptr<SqliteConnection> m_db;
    QString m_openError;
    Backup::Limits m_limits;
    QList<TableInfo> m_tables;
};
