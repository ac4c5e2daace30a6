#pragma once

#include "BackupFormat.h"

#include <QList>
#include <QString>

// The rows of a backup file that the screens sending them would refuse, found
// by storing the file in a scratch store of its own and letting each screen
// compose its commands there in a dry run. Nothing is sent or written to the
// phone's store. Run on the thread of the screens (never beside other store
// work): the app-wide store and current device are lent to the scratch store
// meanwhile, and handed back unchanged, without a signal.
namespace ImportCheck {

struct Finding
{
    int device = 0;     // index in the file's devices
    QString deviceName;
    QString table;
    QString screen;     // the caption of the screen that refuses it
    QString reason;     // what that screen says
};

// False with why when the file could not be checked.
bool refusals(const Backup::Document &doc, QList<Finding> *out, QString *error);

// "Device "X", PIN codes (pin_codes): reason"
QString describe(const Finding &finding);

} // namespace ImportCheck
