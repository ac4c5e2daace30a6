#pragma once

#include <QString>
#include <QVariantMap>

// Checks on the private storage directory and the files in it: they hold
// door codes, so no link is followed and what is ours is kept owner-only.
namespace DataDir {

// An existing directory of ours loses group and other access (0700); one writable by others
// that is not ours (or is shared, sticky) is warned about, once, on stderr.
void secureDir(const QString &dir);

// Why the file must not be opened: it is a symbolic link (dangling or not),
// another user's, or in a folder that others can change (a sticky one aside).
// An existing regular file of ours loses group and other access (0600). Empty when it may be.
QString checkFile(const QString &path);

// Sets the keys of one group of an ini file (others keep their values) by
// writing a new owner-only file beside it and renaming it over the old one.
// No values: the group is removed. Returns why it was not written; empty on
// success.
QString writeIni(const QString &path, const QString &group, const QVariantMap &values);

} // namespace DataDir
