#include "PickerTexts.h"

#include <QDate>
#include <QLocale>
#include <QStringList>
#include <QTime>

#include "Commands.h"

namespace {
bool noLocale(const QLocale &locale)
{
    return locale.language() == QLocale::C;
}
} // namespace

QString PickerTexts::shownTime(const QTime &time)
{
    const QLocale locale;
    return noLocale(locale) ? Commands::timeText(time) : locale.toString(time, QLocale::ShortFormat);
}

QString PickerTexts::shownDate(const QDate &date)
{
    const QLocale locale;
    if (noLocale(locale))
        return Commands::dateText(date);
    QString format = locale.dateFormat(QLocale::ShortFormat);
    if (!format.contains(QLatin1String("yyyy")))
        format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return locale.toString(date, format);
}

QString PickerTexts::timeText(int hours, int minutes) const
{
    return shownTime(QTime(hours, minutes));
}

QString PickerTexts::dateText(int year, int month, int day) const
{
    const QDate date(year, month, day);
    return date.isValid() ? shownDate(date) : QString();
}

int PickerTexts::daysInMonth(int year, int month) const
{
    return QDate(year, month, 1).daysInMonth();
}

QString PickerTexts::delayText(int seconds) const
{
    //: The parts of a delay: h hours, min minutes, s seconds.
    if (seconds <= 0)
        return tr("%L1 s").arg(0);
    QStringList parts;
    if (seconds >= 3600)
        parts << tr("%L1 h").arg(seconds / 3600);
    if (seconds % 3600 >= 60)
        parts << tr("%L1 min").arg(seconds % 3600 / 60);
    if (seconds % 60 > 0)
        parts << tr("%L1 s").arg(seconds % 60);
    return parts.join(QLatin1Char(' '));
}
