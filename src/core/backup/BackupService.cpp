/*
 * Saves the devices of an SQLite store, with the rows that belong to them, to a backup file and
 * brings such a file back. The store's own schema decides which tables take part: loadSchema reads
 * it into m_tables, and export, preview and apply work from that list. Export runs from
 * exportDocument through JSON text and optional encryption to writeFile. Import runs the other
 * way: readFile gives a document, preview matches its devices with the stored ones and changes
 * nothing, and apply repeats that preview inside its write transaction before it touches a row.
 */
#include "BackupService.h"

#include "BackupCrypto.h"
#include "state/AppSetup.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include "store/SqliteConnection.h"
#include "store/StoreTables.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using Backup::Error;
using Backup::Status;

namespace {

// The devices table is handled apart from the others, and a device_id column is what makes a table
// part of a backup.
const QString kDevices = QStringLiteral("devices");
const QString kDeviceId = QStringLiteral("device_id");

// Table and column names cannot be bound as parameters, so they go into the SQL text as quoted
// identifiers. A quote inside the name is doubled: a"b becomes "a""b".
QString quoted(const QString &identifier)
{
    return QLatin1Char('"') + QString(identifier).replace(QLatin1Char('"'), QLatin1String("\"\""))
        + QLatin1Char('"');
}

// The order is kept, so the list lines up with placeholders() and the values bound for it.
QString quotedList(const QStringList &identifiers)
{
    QStringList q;
    for (const QString &id : identifiers)
        q << quoted(id);
    return q.join(QLatin1Char(','));
}

// One question mark for each value to bind: 3 gives ?,?,? and 0 gives an empty text.
QString placeholders(qsizetype n)
{
    QStringList p;
    for (qsizetype i = 0; i < n; ++i)
        p << QStringLiteral("?");
    return p.join(QLatin1Char(','));
}

// The constant false lets a caller report and leave in one return statement. A null error is
// allowed and drops the message.
bool fail(Error *error, Status status, const QString &message)
{
    if (error)
        *error = {status, message};
    return false;
}

bool storeFailure(Error *error, const SqliteConnection::Result &result)
{
    return fail(error, Status::StoreError, QCoreApplication::translate("Backup", "The store could not be read or written: %1").arg(result.error));
}

// The driver's value in the form the file keeps: null, integer, real, text, blob.
QVariant storedValue(const QVariant &v)
{
    if (v.isNull())
        return QVariant();
    // Integer types are folded into qint64, the one integer type the document knows and the one
    // isInteger() accepts.
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return QVariant(v.toLongLong());
    case QMetaType::Double:
        return QVariant(v.toDouble());
    case QMetaType::QByteArray:
        return v;
    // Types not named above go out as their text form.
    default:
        return QVariant(v.toString());
    }
}

// Strict on purpose of the type: a real such as 3.0 or the text "3" does not count as a device id.
bool isInteger(const QVariant &v)
{
    return !v.isNull() && v.typeId() == QMetaType::LongLong;
}

// Text form of one key value for the duplicate check in preview(). The type id in front keeps
// values of different types apart: the integer 1 gives 4:1, the text "1" gives 10:1. Blobs go
// through Base64, since their bytes need not be valid text.
QString keyPart(const QVariant &v)
{
    if (v.isNull())
        return QStringLiteral("n");
    if (v.typeId() == QMetaType::QByteArray)
        return QStringLiteral("b") + QString::fromLatin1(v.toByteArray().toBase64());
    return QString::number(v.typeId()) + QLatin1Char(':') + v.toString();
}

// Opens an ordinary file for reading. A pipe, device or folder is refused,
// and opening one never waits (a FIFO without a writer).
int openRegularFile(const QString &path, QString *why)
{
    // O_NOCTTY keeps a terminal given as path from becoming the controlling one, and O_CLOEXEC
    // keeps the descriptor out of child processes.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        *why = QString::fromLocal8Bit(strerror(errno));
        return -1;
    }
    // The check is made on the open descriptor, not on the path, so the file examined is the very
    // one that will be read. On success the caller owns the descriptor and must close it.
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        *why = QCoreApplication::translate("Backup", "%1 is not an ordinary file.").arg(path);
        return -1;
    }
    return fd;
}

// At most max bytes, whatever the file claims its size is; false on a read error.
bool readAtMost(int fd, qint64 max, QByteArray *out, QString *why)
{
    out->clear();
    // The buffer grows by at most 1 MiB (1 << 20) a round and is cut back to what read()
    // delivered, so a short read is simply followed by another round. The loop ends at max bytes
    // or at the end of the file.
    while (out->size() < max) {
        const qsizetype at = out->size();
        out->resize(at + qsizetype(qMin<qint64>(max - at, 1 << 20)));
        const ssize_t n = ::read(fd, out->data() + at, size_t(out->size() - at));
        // A signal interrupted the call before any byte arrived: the unused room is taken off
        // again and the same read repeated.
        if (n < 0 && errno == EINTR) {
            out->resize(at);
            continue;
        }
        if (n < 0) {
            *why = QString::fromLocal8Bit(strerror(errno));
            return false;
        }
        out->resize(at + n);
        if (n == 0)
            break;
    }
    return true;
}

} // namespace

// An unknown text gives false and leaves *mode as it was. The match is exact, including lower
// case.
bool BackupService::parseMode(const QString &text, Mode *mode)
{
    if (text == QLatin1String("replace"))
        *mode = Mode::Replace;
    else if (text == QLatin1String("merge"))
        *mode = Mode::Merge;
    else if (text == QLatin1String("new"))
        *mode = Mode::AddNew;
    else
        return false;
    return true;
}

// A failed open is only remembered here; loadSchema() turns it into an error, so export, preview
// and apply all report it.
BackupService::BackupService(const QString &databasePath, const Backup::Limits &limits)
    : m_db(std::make_unique<SqliteConnection>(databasePath, 2000)), m_limits(limits)
{
    if (!m_db->isOpen())
        m_openError = m_db->openError();
}

BackupService::~BackupService() = default;

// Rebuilds m_tables from the database. Pointers that tableInfo() gave out before are invalid
// afterwards, so callers fetch them again once this has run.
bool BackupService::loadSchema(Error *error)
{
    if (!m_openError.isEmpty())
        return fail(error, Status::StoreError, QCoreApplication::translate("Backup", "The store could not be opened: %1").arg(m_openError));
    // The escape makes the underscore literal, since a bare one in LIKE stands for any character.
    // SQLite's internal tables, such as sqlite_sequence, are left out this way.
    const SqliteConnection::Result q = m_db->exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' "
                               "AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY rowid"));
    if (!q.ok)
        return storeFailure(error, q);
    QStringList names;
    for (const StoreRow &row : q.rows)
        names << row.values().at(0).toString();
    m_tables.clear();
    for (const QString &name : names) {
        const SqliteConnection::Result info = m_db->exec(QStringLiteral("PRAGMA table_info(%1)").arg(quoted(name)));
        if (!info.ok)
            return storeFailure(error, info);
        TableInfo t;
        t.name = name;
        QMap<int, QString> keys;
        QString integerKey;
        for (const StoreRow &row : info.rows) {
            const QList<QVariant> &v = row.values();
            const QString column = v.at(1).toString();
            t.columns << column;
            const int pk = v.at(5).toInt();
            if (pk > 0) {
                keys.insert(pk, column);
                if (v.at(2).toString().compare(QLatin1String("INTEGER"), Qt::CaseInsensitive) == 0)
                    integerKey = column;
            }
        }
        t.keyColumns = keys.values();
        // A single INTEGER key other than device_id is a row number the store hands out itself.
        // With a key of id alone, ownId is "id"; with a key of device_id and slot, it stays empty
        // and the key means something across stores.
        if (t.keyColumns.size() == 1 && integerKey == t.keyColumns.first() && integerKey != kDeviceId)
            t.ownId = integerKey;
        t.perDevice = t.columns.contains(kDeviceId);
        m_tables << t;
    }
    // Export and import use the devices entry without testing it again, so a store without a
    // devices table, or with one that lacks device_id, is refused here.
    if (!tableInfo(kDevices) || !tableInfo(kDevices)->perDevice)
        return fail(error, Status::StoreError, QCoreApplication::translate("Backup", "The store has no device table."));
    return true;
}

// The pointer refers into m_tables and lasts until the next loadSchema().
const BackupService::TableInfo *BackupService::tableInfo(const QString &name) const
{
    for (const TableInfo &t : m_tables) {
        if (t.name == name)
            return &t;
    }
    return nullptr;
}

// Serials are not unique in the store, hence a list, ordered by lowest id first.
QList<qint64> BackupService::devicesWithSerial(const QString &serial)
{
    QList<qint64> ids;
    const SqliteConnection::Result q =
        m_db->exec(QStringLiteral("SELECT device_id FROM devices WHERE serial = ? ORDER BY device_id"), {serial});
    for (const DeviceRow &row : rowsAs<DeviceRow>(q.rows))
        ids << row.device_id;
    return ids;
}

// An empty deviceIds means every device. *doc is written only on success; on failure it keeps its
// old content.
bool BackupService::exportDocument(const QList<qint64> &deviceIds, Backup::Document *doc, Error *error)
{
    if (!loadSchema(error))
        return false;
    // One read transaction: every table from the same moment.
    m_db->begin();
    // Nothing was written, so a commit merely ends the read transaction. Each way out after
    // begin() has to pass through this.
    auto finish = [this] { m_db->commit(); };

    // The default filter leaves out rows whose device no longer exists; preview() would refuse a
    // file that held them. For chosen devices, say 3 and 5, the filter becomes device_id IN (?,?)
    // with both ids bound.
    QString filter = QStringLiteral("device_id IN (SELECT device_id FROM devices)");
    QVariantList filterValues;
    if (!deviceIds.isEmpty()) {
        filter = QStringLiteral("device_id IN (%1)").arg(placeholders(deviceIds.size()));
        for (qint64 id : deviceIds)
            filterValues << id;
    }

    Backup::Document result;
    result.app = AppSetup::version();
    result.created = QDateTime::currentDateTimeUtc().toString(Qt::ISODate);
    // Devices come first whatever their place in the schema: the count check below and
    // exportToFile() both read the first table as the devices.
    QList<const TableInfo *> order{tableInfo(kDevices)};
    for (const TableInfo &t : m_tables) {
        if (t.perDevice && t.name != kDevices)
            order << &t;
    }
    for (const TableInfo *t : order) {
        const bool all = deviceIds.isEmpty() && t->name == kDevices;
        // The rowid is selected in front of the table's columns, so value c belongs to column c -
        // 1. It fixes the row order and finds the row again for the raw read below.
        const SqliteConnection::Result q = m_db->exec(QStringLiteral("SELECT rowid,%1 FROM %2%3 ORDER BY rowid")
                      .arg(quotedList(t->columns), quoted(t->name),
                           all ? QString() : QStringLiteral(" WHERE ") + filter),
                      all ? QVariantList() : filterValues);
        if (!q.ok) {
            finish();
            return storeFailure(error, q);
        }
        Backup::Table table{t->name, t->columns, {}};
        for (const StoreRow &stored : q.rows) {
            const QList<QVariant> &values = stored.values();
            QVariantList row;
            row.reserve(t->columns.size());
            for (qsizetype c = 1; c < values.size(); ++c) {
                row << storedValue(values.at(c));
                // The driver reads bytes that are no UTF-8 as U+FFFD: the file would keep another text.
                if (row.last().typeId() == QMetaType::QString && row.last().toString().contains(QChar::ReplacementCharacter)) {
                    // U+FFFD may also be a character the user really stored. Comparing the raw
                    // bytes with the text's UTF-8 form tells the two apart: a genuine one matches
                    // and is kept, a substituted one differs and stops the export.
                    const SqliteConnection::Result raw = m_db->exec(
                        QStringLiteral("SELECT CAST(%1 AS BLOB) FROM %2 WHERE rowid = ?").arg(quoted(t->columns.at(c - 1)), quoted(t->name)),
                        {values.at(0)});
                    if (!raw.ok || raw.rows.isEmpty() || raw.rows.first().values().at(0).toByteArray() != row.last().toString().toUtf8()) {
                        finish();
                        return fail(error, Status::StoreError,
                                    QCoreApplication::translate("Backup", "Row %1 of table %2 holds in %3 a text that is not valid UTF-8, which a backup "
                                                   "cannot keep. Correct or delete that entry, then export again.")
                                        .arg(table.rows.size() + 1).arg(t->name, t->columns.at(c - 1)));
                    }
                }
            }
            table.rows << row;
        }
        result.tables << table;
    }
    finish();
    // The set removes ids given twice, so 3, 3, 5 expects two rows. Fewer rows than distinct ids
    // means that at least one device is not in the store.
    if (!deviceIds.isEmpty() && result.tables.first().rows.size() != QSet<qint64>(deviceIds.begin(), deviceIds.end()).size())
        return fail(error, Status::Usage, QCoreApplication::translate("Backup", "That device is not stored on this phone."));
    *doc = result;
    return true;
}

// Returns an empty string on success and the reason otherwise. Until the rename succeeds, a file
// already at path stays as it was.
QString BackupService::writeFile(const QString &path, const QByteArray &bytes)
{
    const QByteArray target = QFile::encodeName(path);
    struct stat existing;
    // lstat() looks at the link itself, where stat() would follow it. The rename below would
    // replace the link and leave the file it points to unchanged, so links are refused. A path
    // that does not exist yet is fine.
    if (::lstat(target.constData(), &existing) == 0) {
        if (S_ISLNK(existing.st_mode))
            return QCoreApplication::translate("Backup", "%1 is a symbolic link; name the file itself.").arg(path);
        if (!S_ISREG(existing.st_mode))
            return QCoreApplication::translate("Backup", "%1 is not an ordinary file.").arg(path);
    } else if (errno != ENOENT) {
        return QString::fromLocal8Bit(strerror(errno));
    }
    const QFileInfo info(path);
    const QByteArray dir = QFile::encodeName(info.absolutePath());
    // A new file beside the old one, owner-only from the first byte on (door
    // codes); it replaces the old one only once all of it is on the disk.
    QByteArray temp = dir + "/." + QFile::encodeName(info.fileName()).left(200) + ".XXXXXX";
    // mkostemp() fills in the X characters in place, so temp holds the real name from here on.
    // Being in the target's own folder keeps the rename within one file system. The name is cut to
    // 200 bytes to leave room for the additions: 1 + 200 + 7 = 208.
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0)
        return QString::fromLocal8Bit(strerror(errno));
    int code = 0;
    // write() may take only part of the data, so done moves on by what was accepted. An
    // interrupted call matches neither branch and is tried again; a write of zero bytes is
    // reported as a full disk rather than repeated forever.
    for (qsizetype done = 0; done < bytes.size() && !code;) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n > 0)
            done += n;
        else if (n == 0 || errno != EINTR)
            code = n == 0 ? ENOSPC : errno;
    }
    // The data must be on the disk before the rename makes it visible under the final name, or a
    // power cut could leave an incomplete file where the old backup was.
    if (!code && ::fsync(fd) != 0)
        code = errno;
    // The descriptor is closed in any case, but an earlier error is the one that gets reported.
    if (::close(fd) != 0 && !code)
        code = errno;
    if (!code && ::rename(temp.constData(), target.constData()) != 0)
        code = errno;
    if (code) {
        ::unlink(temp.constData());
        return QString::fromLocal8Bit(strerror(code));
    }
    // The rename itself reaches the disk with the folder.
    if (const int dirFd = ::open(dir.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return {};
}

// An empty passphrase writes the JSON text unencrypted. deviceCount may be null and is set only
// once the file is written.
bool BackupService::exportToFile(const QString &path, const QList<qint64> &deviceIds,
                                 const QString &passphrase, Error *error, int *deviceCount)
{
    Backup::Document doc;
    if (!exportDocument(deviceIds, &doc, error))
        return false;
    QByteArray bytes = Backup::toJson(doc);
    // A file this app could not import again is no backup.
    if (doc.rowCount() > m_limits.maxRows || bytes.size() > m_limits.maxFileBytes)
        return fail(error, Status::Rejected,
                    QCoreApplication::translate("Backup", "These devices hold %1 rows (%2 MiB), more than one backup file can bring back "
                                   "(%3 rows, %4 MiB). Export fewer devices at a time.")
                        .arg(doc.rowCount()).arg(bytes.size() / (1024 * 1024))
                        .arg(m_limits.maxRows).arg(m_limits.maxFileBytes / (1024 * 1024)));
    if (!passphrase.isEmpty()) {
        QByteArray sealed;
        const bool ok = BackupCrypto::encrypt(bytes, passphrase, &sealed, error);
        // Overwrites this buffer's plain text before it is released, also when encryption failed.
        bytes.fill('\0');
        if (!ok)
            return false;
        bytes = sealed;
    }
    const QString why = writeFile(path, bytes);
    if (!why.isEmpty())
        return fail(error, Status::IoError, QCoreApplication::translate("Backup", "The file could not be written: %1").arg(why));
    // exportDocument() puts the devices table first.
    if (deviceCount)
        *deviceCount = int(doc.tables.first().rows.size());
    return true;
}

// Only the header is read, so this is quick for large files. False also covers a file that cannot
// be opened or read, so it does not prove that the file is a plain backup.
bool BackupService::isEncryptedFile(const QString &path)
{
    QString why;
    const int fd = openRegularFile(path, &why);
    if (fd < 0)
        return false;
    QByteArray head;
    const bool read = readAtMost(fd, BackupCrypto::kHeaderSize, &head, &why);
    ::close(fd);
    return read && BackupCrypto::looksEncrypted(head);
}

// Goes from file bytes to a checked document: bounded read, decryption if the header asks for it,
// then parsing. The store is not used. encrypted may be null.
bool BackupService::readFile(const QString &path, const QString &passphrase, Backup::Document *doc,
                             Error *error, bool *encrypted, const Backup::Limits &limits)
{
    QString why;
    const int fd = openRegularFile(path, &why);
    if (fd < 0)
        return fail(error, Status::IoError, QCoreApplication::translate("Backup", "The file could not be opened: %1").arg(why));
    // Room for the encrypted container's overhead, and one byte to see that there is more.
    const qint64 cap = limits.maxFileBytes + limits.maxFileBytes / 512;
    QByteArray data;
    const bool read = readAtMost(fd, cap + 1, &data, &why);
    ::close(fd);
    if (!read)
        return fail(error, Status::IoError, QCoreApplication::translate("Backup", "The file could not be read: %1").arg(why));
    if (data.size() > cap)
        return fail(error, Status::Rejected, QCoreApplication::translate("Backup", "The file is too large to be a backup of this app."));
    const bool sealed = BackupCrypto::looksEncrypted(data);
    // Set before the passphrase is looked at, so a caller learns that the file is encrypted even
    // when the call then fails for want of one.
    if (encrypted)
        *encrypted = sealed;
    if (!sealed)
        return Backup::fromJson(data, doc, error, limits);
    if (passphrase.isEmpty())
        return fail(error, Status::WrongPassphrase, QCoreApplication::translate("Backup", "The file is encrypted: type its passphrase."));
    QByteArray plain;
    // The size limit is handed on because the cap above only bounds the encrypted bytes.
    if (!BackupCrypto::decrypt(data, passphrase, &plain, error, limits.maxFileBytes))
        return false;
    const bool ok = Backup::fromJson(plain, doc, error, limits);
    plain.fill('\0');
    return ok;
}

// Decides what an import would do and checks the file's rows against each other, without changing
// the store. The document must hold a devices table with a device_id column, and each row as many
// values as its table has columns. out may be null when only the verdict matters.
bool BackupService::preview(const Backup::Document &doc, Preview *out, Error *error)
{
    if (!loadSchema(error))
        return false;
    const auto rejected = [error](const QString &message) { return fail(error, Status::Rejected, message); };

    Preview p;
    const Backup::Table *devices = doc.table(kDevices);
    const TableInfo *deviceInfo = tableInfo(kDevices);
    if (devices->rows.size() > m_limits.maxDevices)
        return rejected(QCoreApplication::translate("Backup", "The file lists %1 devices; at most %2 can be imported at once.")
                            .arg(devices->rows.size()).arg(m_limits.maxDevices));
    const int idColumn = int(devices->columns.indexOf(kDeviceId));
    const auto column = [devices](const QString &name) { return int(devices->columns.indexOf(name)); };
    const int nameColumn = column(QStringLiteral("name"));
    const int serialColumn = column(QStringLiteral("serial"));
    const int phoneColumn = column(QStringLiteral("phone"));
    // Columns the store does not know are listed for the user, not refused; apply() leaves them
    // out in the same way.
    for (const QString &c : devices->columns) {
        if (!deviceInfo->columns.contains(c))
            p.skippedColumns << kDevices + QLatin1Char('.') + c;
    }

    struct Stored
    {
        qint64 id;
        QString name;
        QString phone;
    };
    // Stored devices grouped by serial. Those without one are left out, so they can never be
    // matched.
    QHash<QString, QList<Stored>> stored;
    {
        const SqliteConnection::Result q =
            m_db->exec(QStringLiteral("SELECT device_id, serial, name, phone FROM devices ORDER BY device_id"));
        if (!q.ok)
            return storeFailure(error, q);
        for (const DeviceRow &d : rowsAs<DeviceRow>(q.rows)) {
            if (!d.serial.isEmpty())
                stored[d.serial] << Stored{d.device_id, d.name, d.phone};
        }
    }

    // Leads from a device id in the file to its place in p.devices. claimed holds the stored ids
    // already given to a device of the file.
    QHash<qint64, int> indexOfRef;
    QSet<qint64> claimed;
    for (const QVariantList &row : devices->rows) {
        const QVariant ref = row.at(idColumn);
        if (!isInteger(ref))
            return rejected(QCoreApplication::translate("Backup", "A device in the file has no usable id."));
        if (indexOfRef.contains(ref.toLongLong()))
            return rejected(QCoreApplication::translate("Backup", "Two devices in the file share the id %1.").arg(ref.toLongLong()));
        DevicePreview d;
        d.ref = ref.toLongLong();
        // Name, serial and phone columns are optional in the file: an index of -1 reads as an
        // empty text.
        const auto text = [&row](int c) { return c < 0 ? QString() : row.at(c).toString(); };
        d.name = text(nameColumn);
        d.serial = text(serialColumn);
        d.phone = text(phoneColumn);
        // One stored device with the serial is the one; among several, the
        // file's own id (a backup of this phone), else the one phone number,
        // else the one name. No stored device ever takes two of the file's.
        const QList<Stored> candidates = d.serial.isEmpty() ? QList<Stored>() : stored.value(d.serial);
        const Stored *match = nullptr;
        // Gives the one candidate that fits, or null when none or several do, so an ambiguous
        // answer passes the decision to the next criterion. The pointer refers into candidates and
        // is valid for this device only.
        const auto unique = [&candidates](const std::function<bool(const Stored &)> &fits) -> const Stored * {
            const Stored *found = nullptr;
            for (const Stored &c : candidates) {
                if (fits(c)) {
                    if (found)
                        return nullptr;
                    found = &c;
                }
            }
            return found;
        };
        // Example: stored devices 4 and 9 share a serial. A file device with id 9 takes stored 9
        // at once. With id 2 the phone decides, and if that is empty or fits both or neither, the
        // name does. If the name does not settle it either, there is no match.
        if (candidates.size() == 1)
            match = &candidates.first();
        else if (candidates.size() > 1) {
            match = unique([&d](const Stored &c) { return c.id == d.ref; });
            if (!match && !d.phone.isEmpty())
                match = unique([&d](const Stored &c) { return c.phone == d.phone; });
            if (!match)
                match = unique([&d](const Stored &c) { return c.name == d.name; });
        }
        // The earlier device in the file keeps the match. The later one is not compared by the
        // remaining criteria but counts as new.
        if (match && claimed.contains(match->id))
            match = nullptr;
        if (match) {
            d.storedId = match->id;
            d.storedName = match->name;
            claimed.insert(match->id);
            ++p.conflicts;
        } else {
            // The serial is in the store, yet no stored device could be assigned.
            d.serialTaken = !candidates.isEmpty();
        }
        // Taken before the append, so the index is that of the new entry. p.devices thus runs
        // parallel to the file's device rows, which apply() relies on.
        indexOfRef.insert(d.ref, int(p.devices.size()));
        p.devices << d;
    }

    for (const Backup::Table &t : doc.tables) {
        if (t.name == kDevices)
            continue;
        // A table the store lacks, or one there without device_id, is skipped and reported, so the
        // rest of the file can still be imported.
        const TableInfo *info = tableInfo(t.name);
        if (!info || !info->perDevice) {
            p.skippedTables << t.name;
            continue;
        }
        const int refColumn = int(t.columns.indexOf(kDeviceId));
        if (refColumn < 0)
            return fail(error, Status::Damaged,
                        QCoreApplication::translate("Backup", "The file is damaged: table %1 does not say which device its rows belong to.").arg(t.name));
        for (const QString &c : t.columns) {
            if (!info->columns.contains(c))
                p.skippedColumns << t.name + QLatin1Char('.') + c;
        }
        // Rows that would land on one key: the file is not a store's copy.
        QList<int> keyColumns;
        // device_id is left out because the key text below starts with the file's device id
        // anyway. A key column the file does not have gives -1.
        for (const QString &k : info->keyColumns) {
            if (k != kDeviceId && k != info->ownId)
                keyColumns << int(t.columns.indexOf(k));
        }
        // Tables with an id of their own get fresh ids on import, so equal ids in the file do no
        // harm. Without every key column in the file the final key is unknown, and the check is
        // left out.
        const bool checkKeys = !info->keyColumns.isEmpty() && info->ownId.isEmpty() && !keyColumns.contains(-1);
        QSet<QString> keys;
        QHash<qint64, int> rowsPerRef;
        for (qsizetype r = 0; r < t.rows.size(); ++r) {
            const QVariantList &row = t.rows.at(r);
            const QVariant ref = row.at(refColumn);
            // A device_id that is no integer is treated like an unknown one. Each row must find
            // its device here, since apply() looks up the new id without a further test.
            const auto device = isInteger(ref) ? indexOfRef.constFind(ref.toLongLong()) : indexOfRef.constEnd();
            if (device == indexOfRef.constEnd())
                return rejected(QCoreApplication::translate("Backup", "Row %1 of table %2 belongs to no device in the file.").arg(r + 1).arg(t.name));
            DevicePreview &d = p.devices[*device];
            // Counted per table and device, the current row included: exactly the maximum passes,
            // one more is refused.
            if (++rowsPerRef[d.ref] > m_limits.maxRowsPerDeviceTable)
                return rejected(QCoreApplication::translate("Backup", "The file holds more than %1 rows of table %2 for device \"%3\".")
                                    .arg(m_limits.maxRowsPerDeviceTable).arg(t.name, d.name));
            if (checkKeys) {
                // Example: device 7 with the integer 2 as its other key value gives 7, the
                // separator and 4:2. The separator keeps neighbouring parts from running together.
                QString key = QString::number(d.ref);
                for (int c : keyColumns)
                    key += QChar(0x1f) + keyPart(row.at(c));
                if (keys.contains(key))
                    return rejected(QCoreApplication::translate("Backup", "Table %1 holds two rows with the same key for device \"%2\".")
                                        .arg(t.name, d.name));
                keys.insert(key);
            }
            ++d.rowsPerTable[t.name];
            ++d.rows;
            ++p.rows;
        }
    }
    if (out)
        *out = p;
    return true;
}

// Imports the whole document in one transaction: device rows first, to learn their ids in the
// store, then the rows that refer to them. Any failure, or a stop through progress, rolls
// everything back. summary may be null.
bool BackupService::apply(const Backup::Document &doc, Mode mode, Error *error, Summary *summary,
                          const Progress &progress)
{
    // loadSchema() only fails with the stored open error here, which saves wording the message
    // twice.
    if (!m_openError.isEmpty())
        return loadSchema(error);
    // The write lock from the start: the preview below sees what will be changed.
    if (const SqliteConnection::Result begin = m_db->exec(QStringLiteral("BEGIN IMMEDIATE"), {}, false); !begin.ok)
        return storeFailure(error, begin);
    Summary s;
    // Returns false so that it can end a return statement.
    const auto rollback = [this] { m_db->rollback(); return false; };
    // A constraint or type failure comes from the file's rows, anything else from the store.
    const auto rowFailure = [&](const SqliteConnection::Result &q, const QString &table, qsizetype row) {
        if (q.errorCode == 19 || q.errorCode == 20)
            fail(error, Status::Rejected, QCoreApplication::translate("Backup", "Row %1 of table %2 cannot be stored: %3")
                                              .arg(row + 1).arg(table, q.error));
        else
            storeFailure(error, q);
        return rollback();
    };

    // The preview is made anew under the lock instead of being taken from the caller, as the store
    // may have changed since the user saw one. It also refills m_tables, so table pointers are
    // fetched only after it.
    Preview p;
    if (!preview(doc, &p, error))
        return rollback();

    const Backup::Table *devices = doc.table(kDevices);
    const TableInfo *deviceInfo = tableInfo(kDevices);
    // Only columns known to both sides are written. One the file lacks gets its default in a new
    // device and keeps its stored value in an existing one. deviceColumns and deviceNames run in
    // step, since the values are bound in that order.
    QList<int> deviceColumns;
    QStringList deviceNames;
    for (int c = 0; c < devices->columns.size(); ++c) {
        const QString &name = devices->columns.at(c);
        if (name != kDeviceId && deviceInfo->columns.contains(name)) {
            deviceColumns << c;
            deviceNames << name;
        }
    }
    const QString insertDevice = deviceNames.isEmpty()
            ? QStringLiteral("INSERT INTO devices DEFAULT VALUES")
            : QStringLiteral("INSERT INTO devices (%1) VALUES (%2)")
                  .arg(quotedList(deviceNames), placeholders(deviceNames.size()));
    QStringList assignments;
    for (const QString &name : deviceNames)
        assignments << quoted(name) + QStringLiteral(" = ?");
    const QString updateDevice = QStringLiteral("UPDATE devices SET %1 WHERE device_id = ?").arg(assignments.join(QLatin1Char(',')));

    // Leads from device ids in the file to ids in the store. If file device 3 is added as 12, its
    // rows are stored with device_id 12.
    QHash<qint64, qint64> target;
    QSet<qint64> merging;
    for (qsizetype i = 0; i < devices->rows.size(); ++i) {
        const QVariantList &row = devices->rows.at(i);
        const DevicePreview &d = p.devices.at(i);
        // With AddNew a matched device is added as a further one too, and the stored one is left
        // alone.
        if (d.storedId && mode != Mode::AddNew) {
            if (mode == Mode::Replace) {
                // Replace empties every per-device table for this device, including those the file
                // does not contain. The devices row itself stays and is updated below, so the
                // device keeps its id.
                for (const TableInfo &t : m_tables) {
                    if (!t.perDevice || t.name == kDevices)
                        continue;
                    const SqliteConnection::Result del = m_db->exec(
                        QStringLiteral("DELETE FROM %1 WHERE device_id = ?").arg(quoted(t.name)), {d.storedId}, false);
                    // storeFailure() returns false, so the right side runs as well, and its false
                    // is the result.
                    if (!del.ok)
                        return storeFailure(error, del) || rollback();
                }
                ++s.replaced;
            } else {
                merging.insert(d.ref);
                ++s.merged;
            }
            // Without a shared column the SET list would be empty and the statement invalid, so
            // the update is skipped.
            if (!deviceNames.isEmpty()) {
                QVariantList bound;
                for (int c : deviceColumns)
                    bound << row.at(c);
                // Last, because the placeholder in the WHERE clause follows those of the
                // assignments.
                bound << d.storedId;
                if (const SqliteConnection::Result u = m_db->exec(updateDevice, bound, false); !u.ok)
                    return rowFailure(u, kDevices, i);
            }
            target.insert(d.ref, d.storedId);
        } else {
            // The store gives the id: ids in the file only link its rows.
            QVariantList bound;
            for (int c : deviceColumns)
                bound << row.at(c);
            const SqliteConnection::Result added = m_db->exec(insertDevice, bound, false);
            if (!added.ok)
                return rowFailure(added, kDevices, i);
            target.insert(d.ref, added.lastInsertRowId);
            ++s.added;
        }
    }

    int done = 0;
    for (const TableInfo &info : m_tables) {
        if (!info.perDevice || info.name == kDevices)
            continue;
        const Backup::Table *t = doc.table(info.name);
        if (!t)
            continue;
        const int refColumn = int(t->columns.indexOf(kDeviceId));
        QList<int> columns;
        QStringList names;
        for (int c = 0; c < t->columns.size(); ++c) {
            const QString &name = t->columns.at(c);
            // The table's own id is left out, so the store assigns a new one and cannot collide
            // with rows of other devices.
            if (info.columns.contains(name) && name != info.ownId) {
                columns << c;
                names << name;
            }
        }
        const QString values = QStringLiteral("(%1) VALUES (%2)").arg(quotedList(names), placeholders(names.size()));
        const QString insert = QStringLiteral("INSERT INTO %1 %2").arg(quoted(info.name), values);
        const QString upsert = QStringLiteral("INSERT OR REPLACE INTO %1 %2").arg(quoted(info.name), values);
        QString exists;
        if (!info.ownId.isEmpty()) {
            // Rows with an id of their own would come twice when the same file is merged again.
            QStringList same;
            // IS treats two nulls as equal, where = would never match them. The names are those of
            // the insert, so one bound list serves both statements. device_id is among them, so
            // only rows of the same target device are compared.
            for (const QString &name : names)
                same << quoted(name) + QStringLiteral(" IS ?");
            exists = QStringLiteral("SELECT 1 FROM %1 WHERE %2 LIMIT 1")
                         .arg(quoted(info.name), same.join(QStringLiteral(" AND ")));
        }
        for (qsizetype r = 0; r < t->rows.size(); ++r) {
            // Asked once every 256 rows, at 256, 512 and so on, so a small import may never call
            // it. The total p.rows counts the same rows as done: no devices and no skipped tables.
            if (++done % 256 == 0 && progress && !progress(done, p.rows)) {
                fail(error, Status::Usage, QCoreApplication::translate("Backup", "The import was stopped; nothing was stored."));
                return rollback();
            }
            const QVariantList &row = t->rows.at(r);
            const qint64 ref = row.at(refColumn).toLongLong();
            const bool merge = merging.contains(ref);
            QVariantList bound;
            bound.reserve(columns.size());
            // The file's device id is exchanged for the store's; other values go in as they are.
            for (int c : columns)
                bound << (c == refColumn ? QVariant(target.value(ref)) : row.at(c));
            if (merge && !info.ownId.isEmpty()) {
                const SqliteConnection::Result found = m_db->exec(exists, bound);
                if (!found.ok)
                    return storeFailure(error, found) || rollback();
                // An equal row is already there and is not counted in s.rows. Rows inserted
                // earlier in this run are seen too, so two identical rows in the file are stored
                // once when merging.
                if (!found.rows.isEmpty())
                    continue;
            }
            // Merging lets the file's row take the place of a stored one with the same key, while
            // other stored rows stay. For new and replaced devices a plain insert is used, so a
            // clash is an error and ends the import instead of overwriting a row.
            if (const SqliteConnection::Result q = m_db->exec(merge ? upsert : insert, bound, false); !q.ok)
                return rowFailure(q, info.name, r);
            ++s.rows;
        }
    }
    // A commit can still fail, and the transaction may then remain open, so it is rolled back
    // explicitly. The summary is handed out only after success.
    if (const SqliteConnection::Result done = m_db->exec(QStringLiteral("COMMIT"), {}, false); !done.ok) {
        storeFailure(error, done);
        return rollback();
    }
    if (summary)
        *summary = s;
    return true;
}
