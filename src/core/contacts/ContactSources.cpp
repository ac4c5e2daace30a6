/*
 * Finds contacts in the platform's sources or a vCard file and remembers parsed files.
 * readPlatformThenFile() tries Evolution, then the Plasma folder, then the file, and stops at the
 * first of the two platform sources that hasNumbers() accepts. Folder files and the single file
 * both go through VCardCache::read(), whose mutex guards the entries and the counter.
 */
#include "ContactSources.h"

#include <QDir>
#include <QFileInfo>
#include <QMutexLocker>
#include <QStandardPaths>
#include <algorithm>

namespace ContactSources {

VCard::Result VCardCache::read(const QString &path)
{
    const QFileInfo info(path);
    // Empty paths, folders and missing files go straight to readFile(), which picks the status;
    // they are neither counted nor stored.
    if (path.isEmpty() || !info.isFile())
        return VCard::readFile(path);
    const QString key = info.absoluteFilePath();
    // The change time moves on every write and rename, even one that keeps
    // the size and sets the modification time back.
    const QDateTime modified = qMax(info.lastModified(), info.metadataChangeTime());
    {
        QMutexLocker lock(&m_mutex);
        const auto found = m_entries.constFind(key);
        if (found != m_entries.constEnd() && found->size == info.size() && found->modified == modified)
            return found->result;
        ++m_reads;
    }
    // Parsed without the lock, so a slow file does not hold up other threads. Two threads may then
    // parse the same file, and the later insert wins.
    VCard::Result result = VCard::readFile(path);
    QMutexLocker lock(&m_mutex);
    // A failed read is forgotten and tried again next time, while results such as Empty or
    // NotVCard are kept until the file changes.
    if (result.status == VCard::Status::Unreadable || result.status == VCard::Status::Missing)
        m_entries.remove(key);
    else
        m_entries.insert(key, Entry{info.size(), modified, result});
    return result;
}

int VCardCache::reads() const
{
    QMutexLocker lock(&m_mutex);
    return m_reads;
}

void VCardCache::clear()
{
    QMutexLocker lock(&m_mutex);
    m_entries.clear();
    m_reads = 0;
}

QString plasmaFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
           + QStringLiteral("/kpeoplevcard");
}

VCard::Result readFolder(const QString &folder, VCardCache &cache)
{
    VCard::Result out;
    const QDir dir(folder);
    if (folder.isEmpty() || !dir.exists()) {
        out.status = VCard::Status::Missing;
        return out;
    }
    const QFileInfoList files = dir.entryInfoList({QStringLiteral("*.vcf")}, QDir::Files | QDir::Readable,
                                                  QDir::Name);
    if (files.isEmpty()) {
        out.status = VCard::Status::Empty;
        return out;
    }
    for (const QFileInfo &file : files) {
        // A file that cannot be used is skipped and does not spoil the folder's result.
        const VCard::Result one = cache.read(file.absoluteFilePath());
        if (one.status == VCard::Status::Ok)
            out.contacts += one.contacts;
    }
    return out;
}

bool hasNumbers(const VCard::Result &result)
{
    if (result.status != VCard::Status::Ok)
        return false;
    return std::any_of(result.contacts.begin(), result.contacts.end(),
                       [](const Contact &c) { return !c.numbers.isEmpty(); });
}

Loaded readPlatformThenFile(const QString &file, VCardCache &cache)
{
    Loaded evolution{Kind::Evolution, QString(), readEvolution()};
    if (hasNumbers(evolution.result))
        return evolution;
    const QString folder = plasmaFolder();
    Loaded plasma{Kind::PlasmaFolder, folder, readFolder(folder, cache)};
    if (hasNumbers(plasma.result))
        return plasma;
    return Loaded{Kind::File, file, cache.read(file)};
}

} // namespace ContactSources
