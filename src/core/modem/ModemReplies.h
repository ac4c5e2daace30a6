#pragma once

#include "store/StoreTables.h"

#include <QDateTime>
#include <QList>
#include <QString>

class UtilDB;

// The texts devices send back, kept with the command each follows.
namespace ModemReplies {

// Records a received text for each stored device whose number (cleaned) it
// came from, once; a text from any other number is not kept. Returns the
// devices it was recorded for.
QList<qint64> record(UtilDB &db, const QString &number, const QString &text, const QString &timestamp);

// The modem's timestamp ("2027-01-03T15:04:05+01:00", "+01" offsets too);
// invalid when unreadable.
QDateTime receivedAt(const QString &timestamp);

// The device's newest history entry handed off at or before `when`; 0 if none.
qint64 entryBefore(UtilDB &db, qint64 deviceId, const QDateTime &when);

// The device's replies, oldest first.
QList<DeviceReplyRow> replies(UtilDB &db, qint64 deviceId);

} // namespace ModemReplies
