/*
 * Edits one time profile at a time in a form of four limits and seven day boxes. start() opens the
 * store, reads the device's rows into m_rows and fills the form for profile 1; a later pick fills
 * it from the same cached rows without reading the store again. send() and remove() pack the
 * check, command text and store write into a Command and pass it to confirm(), which runs them in
 * order. The weekday arrays and the list from limits() are matched by position, so their orders
 * must change together.
 */
#include "TimeProfilesViewModel.h"

#include "commands/Commands.h"
#include "state/Variables.h"

namespace {
// Member pointers let a loop reach the day columns by index. Index 0 is Monday here, in kDayWords
// and in dayLabels(); reordering one alone would store or send the wrong day.
QString ProfileRow::*const kDayColumns[] = {&ProfileRow::mondayChk,   &ProfileRow::tuesdayChk,
                                            &ProfileRow::wednesdayChk, &ProfileRow::thursdayChk,
                                            &ProfileRow::fridayChk,    &ProfileRow::saturdayChk,
                                            &ProfileRow::sundayChk};
const char *const kDayWords[] = {" mo", " tu", " we", " th", " fr", " sa", " su"};

QDateTime today(int hour)
{
    return Commands::wallClock(QDate::currentDate(), QTime(hour, 0));
}

QString flag(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}
} // namespace

// The pickers start at 8:00 and 18:00 and at today's date, so a newly ticked limit already has a
// value. The boxes start unticked.
TimeProfilesViewModel::TimeProfilesViewModel(QObject *parent)
    : ViewModelBase(parent),
      m_startTime(TimeProfileLimit::Kind::Time, today(8)),
      m_endTime(TimeProfileLimit::Kind::Time, today(18)),
      m_startDate(TimeProfileLimit::Kind::Date, today(0)),
      m_endDate(TimeProfileLimit::Kind::Date, today(0))
{
}

QStringList TimeProfilesViewModel::profileEntries() const
{
    QStringList entries;
    for (int p = 1; p <= kProfiles; ++p) {
        //: An entry of the profile list, in capitals as the list shows them.
        entries << tr("TIME PROFILE %1").arg(p);
    }
    return entries;
}

QVariantList TimeProfilesViewModel::days() const
{
    QVariantList list;
    for (bool on : m_days)
        list << on;
    return list;
}

QStringList TimeProfilesViewModel::dayLabels() const
{
    return {tr("Monday"), tr("Tuesday"), tr("Wednesday"), tr("Thursday"), tr("Friday"),
            tr("Saturday"), tr("Sunday")};
}

// showProfile() indexes its columns and captions by this order: start time, end time, start date,
// end date.
QList<TimeProfileLimit *> TimeProfilesViewModel::limits()
{
    return {&m_startTime, &m_endTime, &m_startDate, &m_endDate};
}

void TimeProfilesViewModel::start()
{
    openStore();
    reload();
    showProfile(1);
}

// Refreshes the cache and leaves the form alone, so the reload after a command does not change
// what the user sees.
void TimeProfilesViewModel::reload()
{
    m_rows = db() ? db()->rows<ProfileRow>(deviceId()) : QList<ProfileRow>();
}

void TimeProfilesViewModel::setSelectedIndex(int index)
{
    if (m_selectedIndex == index)
        return;
    m_selectedIndex = index;
    emit selectedIndexChanged();
}

void TimeProfilesViewModel::setDay(int index, bool ticked)
{
    if (index < 0 || index >= kDays || m_days[index] == ticked)
        return;
    m_days[index] = ticked;
    emit daysChanged();
}

// Index 2 shows profile 3. Picking the entry already selected still refills the form, which drops
// unsaved edits.
void TimeProfilesViewModel::pickProfile(int index)
{
    if (index < 0 || index >= kProfiles)
        return;
    setSelectedIndex(index);
    showProfile(index + 1);
}

void TimeProfilesViewModel::showProfile(int profile)
{
    // Ticks are cleared first, so a profile with no stored row shows empty boxes instead of the
    // previous profile's. Picker values are left as they were.
    for (TimeProfileLimit *limit : limits())
        limit->setTicked(false);
    for (int d = 0; d < kDays; ++d)
        setDay(d, false);

    for (const ProfileRow &row : std::as_const(m_rows)) {
        if (row.num.toInt() != profile)
            continue;
        QString ProfileRow::*const columns[][2] = {{&ProfileRow::startTimeChk, &ProfileRow::startTime},
                                                   {&ProfileRow::endTimeChk, &ProfileRow::endTime},
                                                   {&ProfileRow::startDateChk, &ProfileRow::startDate},
                                                   {&ProfileRow::endDateChk, &ProfileRow::endDate}};
        const char *const captions[] = {QT_TR_NOOP("start time"), QT_TR_NOOP("end time"),
                                        QT_TR_NOOP("start date"), QT_TR_NOOP("end date")};
        const QList<TimeProfileLimit *> all = limits();
        QStringList unread;
        for (int i = 0; i < all.size(); ++i) {
            // Text that is not a number converts to 0 and so counts as unticked.
            if ((row.*columns[i][0]).toInt() != 1)
                continue;
            const QDateTime value = Commands::parseStoredDateTime(row.*columns[i][1]);
            // Unticked rather than the form's default shown as if stored.
            if (!value.isValid()) {
                unread << tr(captions[i]);
                continue;
            }
            all[i]->setTicked(true);
            all[i]->setValue(value);
        }
        if (!unread.isEmpty())
            //: %1 lists the fields, e.g. "start time, end date"; %2 the profile's number.
            showAdvert(tr("The stored %1 of time profile %2 could not be read; shown as not set")
                           .arg(unread.join(QStringLiteral(", ")))
                           .arg(profile));
        for (int d = 0; d < kDays; ++d)
            setDay(d, (row.*kDayColumns[d]).toInt() == 1);
        // The first row with this number wins; later ones are not looked at.
        break;
    }
}

// An unticked limit adds an empty piece. The day list is built first so that the word "days" is
// left out when no day is ticked; Monday and Wednesday give " mo we".
QString TimeProfilesViewModel::setCommandText() const
{
    QStringList pieces = {QStringLiteral(" profile "), QString::number(profile()),
                          m_startTime.clause(QStringLiteral("start")),
                          m_endTime.clause(QStringLiteral("end")),
                          m_startDate.clause(QStringLiteral("start")),
                          m_endDate.clause(QStringLiteral("end"))};
    QString dayList;
    for (int d = 0; d < kDays; ++d) {
        if (m_days[d])
            dayList += QLatin1String(kDayWords[d]);
    }
    if (!dayList.isEmpty())
        pieces << QStringLiteral(" days ") << dayList;
    return Commands::commandText(Variables::getInstance()->serial(), pieces);
}

QString TimeProfilesViewModel::deleteCommandText() const
{
    return Commands::commandText(Variables::getInstance()->serial(),
                                 {QStringLiteral(" delete profile "), QString::number(profile())});
}

// The callbacks read the form when confirm() calls them. An index of -1 makes profile() 0, which
// validate refuses before any text is composed.
void TimeProfilesViewModel::send()
{
    Command c;
    c.validate = [this] {
        return profileSelected() ? QString() : tr("Profile number is mandatory");
    };
    c.compose = [this] { return setCommandText(); };
    c.store = [this](UtilDB &db, UtilDB::ResultFn ok, UtilDB::ErrorFn err) {
        ProfileRow row;
        row.device_id = deviceId();
        row.num = QString::number(profile());
        // Each limit is stored as a flag and a value, the pair showProfile() reads back.
        row.startTimeChk = m_startTime.storedFlag();
        row.startTime = m_startTime.storedValue();
        row.endTimeChk = m_endTime.storedFlag();
        row.endTime = m_endTime.storedValue();
        row.startDateChk = m_startDate.storedFlag();
        row.startDate = m_startDate.storedValue();
        row.endDateChk = m_endDate.storedFlag();
        row.endDate = m_endDate.storedValue();
        for (int d = 0; d < kDays; ++d)
            row.*kDayColumns[d] = flag(m_days[d]);
        db.insert(row, std::move(ok), std::move(err));
    };
    c.reload = [this] { reload(); };
    confirm(c);
}

void TimeProfilesViewModel::remove()
{
    Command c;
    c.validate = [this] {
        return profileSelected() ? QString() : tr("Profile number is mandatory");
    };
    c.compose = [this] { return deleteCommandText(); };
    c.store = [this](UtilDB &db, UtilDB::ResultFn ok, UtilDB::ErrorFn err) {
        // Device and number name the row to delete; the other columns are not filled in.
        ProfileRow key;
        key.device_id = deviceId();
        key.num = QString::number(profile());
        db.remove(key, std::move(ok), std::move(err));
    };
    c.reload = [this] { reload(); };
    confirm(c);
}
