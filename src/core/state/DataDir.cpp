/*
 * Controls access to the storage directory and replaces ini files in it, using POSIX calls on the
 * encoded paths. secureDir() deals with the directory, checkFile() with one file and its folder.
 * writeIni() starts with checkFile(), then prepares the new content in a temporary file and
 * renames it into place. Where a text is returned, empty means success and anything else is a
 * translated reason.
 */
#include "DataDir.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QSettings>
#include <QTemporaryFile>
#include <cerrno>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

namespace DataDir {

namespace {

// lstat() describes a link itself and not its target, which lets checkFile() recognise one. Also
// false when nothing exists at the path.
bool lstatOf(const QString &path, struct stat &st)
{
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0;
}

} // namespace

void secureDir(const QString &dir)
{
    struct stat st;
    if (!lstatOf(dir, st) || !S_ISDIR(st.st_mode))
        return;
    // A shared sticky directory (/tmp) is never narrowed.
    if (st.st_uid == ::geteuid() && !(st.st_mode & S_ISVTX)) {
        // Others lose their access; a read-only directory stays read-only.
        if (st.st_mode & 077)
            ::chmod(QFile::encodeName(dir).constData(), st.st_mode & 0700);
        // An owned directory without the sticky bit ends here, changed or not, so the warning
        // below concerns the others.
        return;
    }
    if (st.st_mode & (S_IWGRP | S_IWOTH)) {
        static QSet<QString> warned;
        if (!warned.contains(dir)) {
            warned.insert(dir);
            qWarning("The data directory %s can be written by other users: the stored door codes "
                     "are not private there.",
                     qPrintable(QDir::toNativeSeparators(dir)));
        }
    }
}

QString checkFile(const QString &path)
{
    const QFileInfo info(path);
    // Where others may rename and create files, ours can be swapped for theirs.
    struct stat folder;
    // stat() follows links, so the mode judged is that of the real folder. Mode 0775 is refused;
    // 1777 passes, since the sticky bit stops users from renaming each other's files.
    if (::stat(QFile::encodeName(info.absolutePath()).constData(), &folder) == 0
        && (folder.st_mode & (S_IWGRP | S_IWOTH)) && !(folder.st_mode & S_ISVTX)) {
        return QCoreApplication::translate("DataDir", "%1 is in a folder that other users can change; it is not opened there.")
            .arg(info.fileName());
    }
    struct stat st;
    // A file that does not exist yet is acceptable: writeIni() may be about to create it.
    if (!lstatOf(path, st))
        return {};
    if (S_ISLNK(st.st_mode)) {
        return QCoreApplication::translate("DataDir", "%1 is a link to another place; it is not opened there.")
            .arg(info.fileName());
    }
    if (st.st_uid != ::geteuid())
        return QCoreApplication::translate("DataDir", "%1 belongs to another user; it is not opened.").arg(info.fileName());
    // The mask keeps the owner's bits and drops the rest: 0644 becomes 0600.
    if (S_ISREG(st.st_mode) && (st.st_mode & 0077))
        ::chmod(QFile::encodeName(path).constData(), st.st_mode & 0700);
    return {};
}

QString writeIni(const QString &path, const QString &group, const QVariantMap &values)
{
    const QString refused = checkFile(path);
    if (!refused.isEmpty())
        return refused;
    const QString failed = QCoreApplication::translate("DataDir", "%1 could not be written.").arg(QFileInfo(path).fileName());

    // A temporary file is created 0600.
    QTemporaryFile next(path + QStringLiteral(".XXXXXX"));
    // The template puts it in the target's own folder and so on the same file system, which
    // rename() cannot cross.
    if (!next.open())
        return failed;
    // The old content is copied first so that the other groups survive. On a first write there is
    // nothing to copy.
    QFile current(path);
    if (current.open(QIODevice::ReadOnly)) {
        if (next.write(current.readAll()) < 0)
            return failed;
    }
    next.close();
    {
        QSettings record(next.fileName(), QSettings::IniFormat);
        if (values.isEmpty()) {
            record.remove(group);
        } else {
            record.beginGroup(group);
            for (auto it = values.cbegin(); it != values.cend(); ++it)
                record.setValue(it.key(), it.value());
            record.endGroup();
        }
        // Writes now instead of in the destructor, so that status() can still stop the rename.
        record.sync();
        if (record.status() != QSettings::NoError)
            return failed;
    }
    // rename() replaces a link put there meanwhile instead of following it.
    if (::rename(QFile::encodeName(next.fileName()).constData(),
                 QFile::encodeName(path).constData()) != 0)
        return failed;
    // The temporary name is gone after the rename. The earlier returns leave automatic removal on,
    // which deletes the unfinished file.
    next.setAutoRemove(false);
    return {};
}

} // namespace DataDir
