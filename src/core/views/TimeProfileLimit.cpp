/*
 * Holds one optional time or date limit and turns it into command text or a stored value. setTime
 * and setDate replace one half of the date-time and pass through setValue, which drops invalid and
 * unchanged values. The tick is kept apart and decides whether clause and storedValue give
 * anything.
 */
#include "TimeProfileLimit.h"

#include "commands/Commands.h"

TimeProfileLimit::TimeProfileLimit(Kind kind, const QDateTime &initial, QObject *parent)
    : QObject(parent), m_kind(kind), m_value(initial)
{
}

QString TimeProfileLimit::text() const
{
    return m_kind == Kind::Time ? Commands::timeText(m_value.time())
                                : Commands::dateText(m_value.date());
}

void TimeProfileLimit::setTicked(bool ticked)
{
    if (m_ticked == ticked)
        return;
    m_ticked = ticked;
    emit tickedChanged();
}

void TimeProfileLimit::setValue(const QDateTime &value)
{
    if (!value.isValid() || Commands::sameWallClock(m_value, value))
        return;
    m_value = value;
    emit valueChanged();
}

void TimeProfileLimit::setTime(int hours, int minutes)
{
    // An hour outside 0 to 23 or a minute outside 0 to 59 makes the QTime invalid, and the old
    // value stays.
    const QTime time(hours, minutes, 0);
    if (time.isValid())
        setValue(Commands::wallClock(m_value.date(), time));
}

void TimeProfileLimit::setDate(int year, int month, int day)
{
    const QDate date(year, month, day);
    if (date.isValid())
        setValue(Commands::wallClock(date, m_value.time()));
}

QString TimeProfileLimit::clause(const QString &word) const
{
    return m_ticked ? QLatin1Char(' ') + word + QLatin1Char(' ') + text() : QString();
}

QString TimeProfileLimit::storedValue() const
{
    // An empty text, not NULL: the columns are NOT NULL.
    return m_ticked ? Commands::storedDateTime(m_value) : QStringLiteral("");
}
