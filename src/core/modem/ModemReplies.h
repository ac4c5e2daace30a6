#pragma once

#include "store/StoreTables.h"

#include <QDateTime>
#include <QHash>
#include <QStringList>
#include <QList>
#include <QString>
#include <optional>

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

// The device's replies by the history entry each follows, oldest first.
QHash<qint64, QList<DeviceReplyRow>> byEntry(UtilDB &db, qint64 deviceId);

// What came of each text a screen handed off (its newest entry): the
// replies that follow it and what the modem made of it.
struct Outcome
{
    QStringList replies;
    QString sendState;
};
QHash<QString, Outcome> byText(UtilDB &db, qint64 deviceId, const QString &screen);

// What became of a history entry sent through the modem; none for a hand-off.
std::optional<ModemSendRow> sendOf(UtilDB &db, qint64 smsId);
// "Delivered", "Not delivered: validity period expired", ...
QString sendStateText(const ModemSendRow &send);

} // namespace ModemReplies
