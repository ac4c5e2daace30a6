#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

// The device's command language. Pure functions: no store, no GUI.
namespace Commands {

struct RelayAction
{
    int id;
    QString label;
    QString word;
};

// "No action", "Pulse", "Latch", "Unlatch", "Toggle": index is identity. The labels are
// in the user's language, the words never.
QList<RelayAction> relayActions();

// The word sent and stored for an index; empty for an index outside the list.
QString relayWord(int index);

// The entry whose word equals the stored word; anything else is "No action" (0).
int relayIndexForWord(const QString &word);

// Defaults for a new entry: relay 1 "Pulse", relays 2 and 3 "No action".
constexpr int kDefaultRelay1 = 1;
constexpr int kDefaultRelay2 = 0;
constexpr int kDefaultRelay3 = 0;

// " relay k " + word for each relay whose selected index is above 0
// (-1 stands for nothing selected).
QString relayClause(int relay1Index, int relay2Index, int relay3Index);

// " periods " followed by " 1", " 2", " 3" for the ticked profiles; empty when
// none is ticked.
QString periodsClause(bool profile1, bool profile2, bool profile3);

// "HH:NN" with the hour after midnight written 24.
QString timeText(const QTime &time);

// "DD/MM/YYYY".
QString dateText(const QDate &date);

// A date and time as picked, as they read on the device's clock. Local time,
// or, where a clock change skips it in the phone's zone, the same fields
// with a fixed offset (never invalid for a valid date and time).
QDateTime wallClock(const QDate &date, const QTime &time);

// Stored date-time form, e.g. "Mon Mar 3 09:05:00 GMT+0100 2025": English
// names, the value's own date, time and UTC offset (local time for a local
// value, the picked fields for one from wallClock()).
QString storedDateTime(const QDateTime &dateTime);

// Parses the stored form back into the wall-clock date and time it names,
// as wallClock() gives them, whatever the offset in the text and the zone
// now; invalid when the text is not in that form.
QDateTime parseStoredDateTime(const QString &text);

// Same date and time fields, whatever the zone or offset.
inline bool sameWallClock(const QDateTime &a, const QDateTime &b)
{
    return a.date() == b.date() && a.time() == b.time() && a.isValid() == b.isValid();
}

// The serial number as stored followed by the pieces, joined with nothing
// between them; nothing is trimmed or collapsed.
QString commandText(const QString &serial, const QStringList &pieces);

} // namespace Commands
