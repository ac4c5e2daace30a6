#include "Commands.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>
#include <QTimeZone>

namespace Commands {

namespace {

// The label is shown (in the user's language), the word is sent.
struct ActionText
{
    const char *label;
    const char *word;
};

const ActionText kActions[] = {
    //: What a relay does: nothing
    {QT_TRANSLATE_NOOP("RelayAction", "No action"), "no action"},
    //: What a relay does: closes for the pulse time, then opens
    {QT_TRANSLATE_NOOP("RelayAction", "Pulse"), "pulse"},
    //: What a relay does: closes and stays closed
    {QT_TRANSLATE_NOOP("RelayAction", "Latch"), "latch"},
    //: What a relay does: opens and stays open
    {QT_TRANSLATE_NOOP("RelayAction", "Unlatch"), "unlatch"},
    //: What a relay does: changes to the other position
    {QT_TRANSLATE_NOOP("RelayAction", "Toggle"), "toggle"},
};

} // namespace

QList<RelayAction> relayActions()
{
    QList<RelayAction> actions;
    int id = 0;
    for (const ActionText &a : kActions)
        actions.append({id++, QCoreApplication::translate("RelayAction", a.label), QString::fromLatin1(a.word)});
    return actions;
}

QString relayWord(int index)
{
    return index >= 0 && index < int(std::size(kActions)) ? QString::fromLatin1(kActions[index].word) : QString();
}

int relayIndexForWord(const QString &word)
{
    for (int id = 0; id < int(std::size(kActions)); ++id) {
        if (word == QLatin1String(kActions[id].word))
            return id;
    }
    return 0;
}

// Index 0 and out-of-range values add nothing. Indexes 1, 0, 4 give " relay 1 pulse relay 3
// toggle", the relay number being the position plus one.
QString relayClause(int relay1Index, int relay2Index, int relay3Index)
{
    const int indexes[] = {relay1Index, relay2Index, relay3Index};
    QString clause;
    for (int k = 0; k < 3; ++k) {
        if (indexes[k] > 0 && indexes[k] < relayActions().size())
            clause += QStringLiteral(" relay %1 ").arg(k + 1) + relayWord(indexes[k]);
    }
    return clause;
}

// Each number brings its own leading space, so profiles 1 and 3 give " periods " followed by " 1
// 3", with two spaces after the word.
QString periodsClause(bool profile1, bool profile2, bool profile3)
{
    QString list;
    if (profile1)
        list += QStringLiteral(" 1");
    if (profile2)
        list += QStringLiteral(" 2");
    if (profile3)
        list += QStringLiteral(" 3");
    return list.isEmpty() ? QString() : QStringLiteral(" periods ") + list;
}

// Hour 0 is written as 24: 00:05 becomes "24:05", while 09:07 stays "09:07".
QString timeText(const QTime &time)
{
    const int hour = time.hour() == 0 ? 24 : time.hour();
    return QStringLiteral("%1:%2").arg(hour, 2, 10, QLatin1Char('0')).arg(time.minute(), 2, 10,
                                                                           QLatin1Char('0'));
}

// Day first and zero-padded, so 5 March 2024 becomes "05/03/2024".
QString dateText(const QDate &date)
{
    return QStringLiteral("%1/%2/%3")
        .arg(date.day(), 2, 10, QLatin1Char('0'))
        .arg(date.month(), 2, 10, QLatin1Char('0'))
        .arg(date.year(), 4, 10, QLatin1Char('0'));
}

// Returns plain local time whenever it is valid. An invalid date or time is passed back as it is,
// since only a skipped time can be rescued with a fixed offset.
QDateTime wallClock(const QDate &date, const QTime &time)
{
    const QDateTime local(date, time, Qt::LocalTime);
    if (local.isValid() || !date.isValid() || !time.isValid())
        return local;
    // Skipped by a clock change here: keep the fields, with the offset in
    // force just before the skip.
    const QDateTime before = QDateTime(date, time, Qt::UTC).addSecs(-12 * 3600).toLocalTime();
    return QDateTime(date, time, Qt::OffsetFromUTC, before.offsetFromUtc());
}

QString storedDateTime(const QDateTime &dateTime)
{
    // Its own fields and offset: local time as it reads here, a fixed offset
    // (a time a clock change skips) as picked.
    const QDateTime &local = dateTime;
    const QLocale c = QLocale::c();
    const int offset = local.offsetFromUtc();
    // Taking the absolute value first keeps the sign out of the digits. An offset of 19800 seconds
    // is 330 minutes, written as "+0530", in text such as "Tue Mar 5 14:07:09 GMT+0530 2024". The
    // C locale keeps the names English on every system, as the parser needs.
    const int absMinutes = qAbs(offset) / 60;
    return QStringLiteral("%1 %2 %3 %4 GMT%5%6%7 %8")
        .arg(c.dayName(local.date().dayOfWeek(), QLocale::ShortFormat),
             c.monthName(local.date().month(), QLocale::ShortFormat))
        .arg(local.date().day())
        .arg(local.time().toString(QStringLiteral("HH:mm:ss")))
        .arg(offset < 0 ? QLatin1Char('-') : QLatin1Char('+'))
        .arg(absMinutes / 60, 2, 10, QLatin1Char('0'))
        .arg(absMinutes % 60, 2, 10, QLatin1Char('0'))
        .arg(local.date().year(), 4, 10, QLatin1Char('0'));
}

// Reads the form that storedDateTime() writes and returns an invalid QDateTime for anything else.
// The weekday must look like one but is not compared with the date.
QDateTime parseStoredDateTime(const QString &text)
{
    static const QRegularExpression form(QStringLiteral(
        "^([A-Z][a-z]{2}) ([A-Z][a-z]{2}) (\\d{1,2}) (\\d{2}):(\\d{2}):(\\d{2}) "
        "GMT([+-])(\\d{2})(\\d{2}) (\\d{4})$"));
    const QRegularExpressionMatch m = form.match(text);
    if (!m.hasMatch())
        return {};
    const QLocale c = QLocale::c();
    // Stays 0 when no month name matches, which makes the date below invalid and so rejects the
    // text.
    int month = 0;
    for (int i = 1; i <= 12; ++i) {
        if (c.monthName(i, QLocale::ShortFormat) == m.captured(2))
            month = i;
    }
    const QDate date(m.captured(10).toInt(), month, m.captured(3).toInt());
    const QTime time(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt());
    if (!date.isValid() || !time.isValid())
        return {};
    const int hours = m.captured(8).toInt();
    const int minutes = m.captured(9).toInt();
    // Checked even though the offset is often unused, so a malformed one rejects the whole text.
    if (hours > 18 || minutes > 59)
        return {};
    // The device's clock does not follow the phone's zone: what was stored is
    // the wall-clock date and time, whatever the offset written beside it.
    const QDateTime local(date, time, Qt::LocalTime);
    if (local.isValid())
        return local;
    // Reached only for a time skipped in the local zone, where the stored offset is kept: "-0330"
    // gives 210 minutes, or -12600 seconds.
    int offset = (hours * 60 + minutes) * 60;
    if (m.captured(7) == QLatin1String("-"))
        offset = -offset;
    return QDateTime(date, time, Qt::OffsetFromUTC, offset);
}

// Joins with no separator, so each piece has to bring its own leading space, as the clauses above
// do.
QString commandText(const QString &serial, const QStringList &pieces)
{
    return serial + pieces.join(QString());
}

} // namespace Commands
