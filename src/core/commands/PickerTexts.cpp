/*
 * Turns the numbers picked in QML into field texts: times and dates go through Commands, so they
 * read as the command language writes them, while delays are built here from translated parts.
 */
#include "PickerTexts.h"

#include <QDate>
#include <QStringList>
#include <QTime>

#include "Commands.h"

QString PickerTexts::timeText(int hours, int minutes) const
{
    return Commands::timeText(QTime(hours, minutes));
}

QString PickerTexts::dateText(int year, int month, int day) const
{
    const QDate date(year, month, day);
    return date.isValid() ? Commands::dateText(date) : QString();
}

int PickerTexts::daysInMonth(int year, int month) const
{
    return QDate(year, month, 1).daysInMonth();
}

QString PickerTexts::delayText(int seconds) const
{
    if (seconds <= 0)
        return tr("0 s");
    // 3725 seconds gives 1 h, then 125 / 60 = 2 min, then 5 s.
    QStringList parts;
    if (seconds >= 3600)
        parts << tr("%1 h").arg(seconds / 3600);
    if (seconds % 3600 >= 60)
        parts << tr("%1 min").arg(seconds % 3600 / 60);
    if (seconds % 60 > 0)
        parts << tr("%1 s").arg(seconds % 60);
    return parts.join(QLatin1Char(' '));
}
