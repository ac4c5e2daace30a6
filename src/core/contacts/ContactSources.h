#pragma once

#include "VCardReader.h"

#include <QDateTime>
#include <QHash>
#include <QMutex>
#include <QString>

// Where the platform keeps contacts, read without any UI: these functions
// block and are meant for a worker thread.
namespace ContactSources {

enum class Kind { None, Evolution, PlasmaFolder, File };

struct Loaded
{
    Kind kind = Kind::None;
    QString path; // the file or folder read; empty for Evolution
    VCard::Result result;
};

// Parsed vCard files, read again only when a file's size or time changes.
// Safe to use from any thread.
class VCardCache
{
public:
    VCard::Result read(const QString &path);
    // Files actually read and parsed, not answered from the cache.
    int reads() const;
    void clear();

private:
    struct Entry
    {
        qint64 size = -1;
        QDateTime modified;
        VCard::Result result;
    };
    mutable QMutex m_mutex;
    QHash<QString, Entry> m_entries;
    int m_reads = 0;
};

// $XDG_DATA_HOME/kpeoplevcard.
QString plasmaFolder();
// The contacts of every .vcf in the folder, file by file in name order.
// Missing when there is no folder, Empty when it holds no .vcf.
VCard::Result readFolder(const QString &folder, VCardCache &cache);

// The contacts of every enabled address book of Evolution Data Server on the
// session bus. Missing when there is no bus or no such service, and for the
// rest of the run once one of its calls went unanswered.
VCard::Result readEvolution();

// At least one contact with a phone number.
bool hasNumbers(const VCard::Result &result);

// The first source with a phone number among Evolution, the Plasma folder
// and the file; the file's result otherwise (it says why nothing is shown).
Loaded readPlatformThenFile(const QString &file, VCardCache &cache);

} // namespace ContactSources
