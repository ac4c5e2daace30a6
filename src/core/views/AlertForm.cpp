#include "AlertForm.h"

#include "TypedNumber.h"
#include "commands/Commands.h"
#include "commands/PickerTexts.h"

#include <limits>

namespace {

QString numberField(int k)
{
    static const char *const fields[] = {QT_TRANSLATE_NOOP("AlertForm", "First number"),
                                         QT_TRANSLATE_NOOP("AlertForm", "Second number"),
                                         QT_TRANSLATE_NOOP("AlertForm", "Third number")};
    return AlertForm::tr(fields[k - 1]);
}

// What one SMS holds of the text's encoding.
int singleLimit(const SmsEncoding::Length &length)
{
    return length.encoding == SmsEncoding::Encoding::Ucs2 ? SmsEncoding::kUcs2Single
                                                          : SmsEncoding::kGsm7Single;
}

QDateTime startOfThisMinute()
{
    // The clock is read once, so date, hour and minute belong to the same moment even when a
    // minute or day is just ending. Seconds are dropped: 09:05:42 becomes 09:05.
    const QDateTime now = QDateTime::currentDateTime();
    return Commands::wallClock(now.date(), QTime(now.time().hour(), now.time().minute()));
}

} // namespace

// m_timeStart is copied from m_dateStart, which works because the header declares m_dateStart
// first; members are initialised in declaration order.
AlertForm::AlertForm(NumberPicking::AdvertFn advert, QObject *parent)
    : QObject(parent), m_dateStart(startOfThisMinute()), m_timeStart(m_dateStart)
{
    m_picking = new NumberPicking(
        [this](int option, const QString *number, const QString *name) { fill(option, number, name); },
        std::move(advert), this);
}

void AlertForm::setField(QString &field, const QString &value)
{
    // Null and empty texts compare equal here, so clearing a field that is already empty emits
    // nothing. storedText() evens out the difference when the value is stored.
    if (field == value)
        return;
    field = value;
    emit changed();
    refreshLength();
}

void AlertForm::setSetSelected(bool v)
{
    if (m_setSelected == v)
        return;
    m_setSelected = v;
    emit operationChanged();
}

void AlertForm::fill(int option, const QString *number, const QString *name)
{
    // Options 1 to 3 are the recipients; another option goes to the extra target, or is dropped
    // when none is set. A null pointer means that part was not supplied, and the recipient's field
    // keeps its text.
    if (option >= 1 && option <= 3) {
        if (number)
            setNumber(option, *number);
        if (name)
            setName(option, *name);
    } else if (m_extraTarget) {
        m_extraTarget(option, number, name);
    }
}

void AlertForm::setDateStart(const QDateTime &v)
{
    if (!v.isValid() || Commands::sameWallClock(m_dateStart, v))
        return;
    m_dateStart = v;
    emit changed();
    refreshLength();
}

void AlertForm::setTimeStart(const QDateTime &v)
{
    if (!v.isValid() || Commands::sameWallClock(m_timeStart, v))
        return;
    m_timeStart = v;
    emit changed();
    refreshLength();
}

void AlertForm::pickStartDate(int year, int month, int day)
{
    // An impossible date such as 30 February gives an invalid QDate, and the pick is ignored.
    const QDate date(year, month, day);
    if (date.isValid())
        setDateStart(Commands::wallClock(date, m_dateStart.time()));
}

void AlertForm::pickStartTime(int hours, int minutes)
{
    const QTime time(hours, minutes);
    if (time.isValid())
        setTimeStart(Commands::wallClock(m_timeStart.date(), time));
}

QString AlertForm::scheduleSummary() const
{
    //: %1 a date, %2 a time of day.
    const QString at = tr("%1 at %2")
                           .arg(PickerTexts::shownDate(m_dateStart.date()),
                                PickerTexts::shownTime(m_timeStart.time()));
    const int m = int(qMin<qint64>(wholeNumber(m_months), std::numeric_limits<int>::max()));
    const int d = int(qMin<qint64>(wholeNumber(m_days), std::numeric_limits<int>::max()));
    // One text for one and one with its own plural forms for the rest, so
    // that English reads right with no translation loaded.
    //: %1 is "<date> at <time>".
    if (m == 1)
        return tr("Every %n month, next on %1", "", m).arg(at);
    if (m > 1)
        return tr("Every %n months, next on %1", "", m).arg(at);
    if (d == 1)
        return tr("Every %n day, next on %1", "", d).arg(at);
    if (d > 1)
        return tr("Every %n days, next on %1", "", d).arg(at);
    //: %1 is "<date> at <time>".
    return tr("Once, on %1").arg(at);
}

QString AlertForm::lengthText() const
{
    //: Characters used of what one SMS holds, e.g. "143 / 160".
    return tr("%L1 / %L2").arg(m_length).arg(m_limit);
}

void AlertForm::setComposer(std::function<QString()> compose)
{
    m_compose = std::move(compose);
    refreshLength();
}

void AlertForm::refreshLength()
{
    const QString text = m_compose ? m_compose() : QString();
    if (text == m_text)
        return;
    m_text = text;
    const SmsEncoding::Length length = SmsEncoding::measure(text);
    m_length = length.units;
    m_limit = singleLimit(length);
    m_ucs2 = length.encoding == SmsEncoding::Encoding::Ucs2;
    emit lengthChanged();
}

QString AlertForm::recipientsClause(const QString &n1, const QString &n2, const QString &n3)
{
    const QString send = QStringLiteral(" send ");
    QString clause = send + n1;
    // The first number is added even when empty; firstNumberCheck() is what refuses that. With
    // number 2 empty and number 3 filled the count is 1, so number 3 is left out here and
    // sequenceCheck() reports the gap.
    const int count = recipientCount(n2, n3);
    if (count >= 2)
        clause += send + n2;
    if (count == 3)
        clause += send + n3;
    return clause;
}

int AlertForm::recipientCount(const QString &n2, const QString &n3)
{
    if (n2.isEmpty())
        return 1;
    return n3.isEmpty() ? 2 : 3;
}

QString AlertForm::quotaClause(const QString &quota)
{
    return quota.isEmpty() ? QString() : QStringLiteral(" quota ") + quota;
}

QString AlertForm::messageClause(const QString &text)
{
    return QStringLiteral(" msg ") + text;
}

qint64 AlertForm::wholeNumber(const QString &text)
{
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    if (ok)
        return value;
    // Reached when the conversion failed, either because the text is no number or because it is
    // too large. "12a" gives 0, while twenty nines give the largest qint64, so monthsCheck()
    // refuses such an entry instead of taking it for no interval.
    const QString digits = text.trimmed();
    if (digits.isEmpty())
        return 0;
    for (const QChar c : digits) {
        // isDigit() also accepts digits of other scripts, so the range test limits the run to
        // ASCII.
        if (!c.isDigit() || c.unicode() > 0x7f)
            return 0;
    }
    return std::numeric_limits<qint64>::max();
}

QString AlertForm::intervalPart(const QString &monthsText, const QString &daysText)
{
    // The text goes in as typed, not as the parsed number: "03" gives " 03 months  next ", while
    // storedMonths() gives "3".
    const QString next = QStringLiteral(" next ");
    if (wholeNumber(monthsText) > 0)
        return QStringLiteral(" ") + monthsText + QStringLiteral(" months ") + next;
    if (wholeNumber(daysText) > 0)
        return QStringLiteral(" ") + daysText + QStringLiteral(" days ") + next;
    return {};
}

bool AlertForm::isSingle(const QString &monthsText, const QString &daysText)
{
    return wholeNumber(monthsText) <= 0 && wholeNumber(daysText) <= 0;
}

QString AlertForm::startPart(const QDateTime &date, const QDateTime &time)
{
    return Commands::dateText(date.date()) + QStringLiteral(" ") + Commands::timeText(time.time());
}

QString AlertForm::lengthMessage(const QString &text)
{
    const SmsEncoding::Length length = SmsEncoding::measure(text);
    const int limit = singleLimit(length);
    if (length.units <= limit)
        return {};
    if (length.encoding == SmsEncoding::Encoding::Gsm7)
        return tr("Reduce message length %L1 characters. Max SMS length is %L2 characters")
            .arg(length.units - limit)
            .arg(limit);
    return tr("Reduce message length %L1 characters. Max SMS length is %L2 characters with a "
              "character outside the SMS alphabet")
        .arg(length.units - limit)
        .arg(limit);
}

QString AlertForm::sentNumber(int k) const
{
    return TypedNumber::number(m_number[k - 1], numberField(k)).value;
}

QString AlertForm::recipientsClause() const
{
    return recipientsClause(sentNumber(1), sentNumber(2), sentNumber(3));
}

QString AlertForm::firstNumberCheck() const
{
    return m_number[0].isEmpty() ? tr("First dial number is mandatory") : QString();
}

QString AlertForm::numbersCheck() const
{
    for (int k = 1; k <= 3; ++k) {
        const QString refused = TypedNumber::number(m_number[k - 1], numberField(k)).error;
        if (!refused.isEmpty())
            return refused;
    }
    return {};
}

QString AlertForm::sequenceCheck() const
{
    return m_number[1].isEmpty() && !m_number[2].isEmpty()
        ? tr("Blank numbers in the dialling sequence are not allowed")
        : QString();
}

QString AlertForm::monthsCheck() const
{
    return wholeNumber(m_months) > 24 ? tr("Recurring interval can not be greater than 24 months")
                                      : QString();
}

QString AlertForm::checkSet(const QString &text, const std::function<QString()> &afterFirst,
                            const std::function<QString()> &afterSequence) const
{
    QString failure = firstNumberCheck();
    if (failure.isEmpty())
        failure = numbersCheck();
    if (failure.isEmpty() && afterFirst)
        failure = afterFirst();
    if (failure.isEmpty())
        failure = sequenceCheck();
    if (failure.isEmpty() && afterSequence)
        failure = afterSequence();
    if (failure.isEmpty())
        failure = lengthMessage(text);
    return failure;
}

QString AlertForm::storedText(const QString &text)
{
    // Size 0 gives a text that is empty but not null, which is the whole point of this function.
    return text.isNull() ? QString(0, QChar()) : text;
}

AlertForm::Recipients AlertForm::storedRecipients() const
{
    const int count = recipientCount(m_number[1], m_number[2]);
    const QString none = storedText(QString());
    Recipients r{storedText(sentNumber(1)), storedText(m_name[0]), none, none, none, none};
    if (count >= 2) {
        r.phone2 = storedText(sentNumber(2));
        r.name2 = storedText(m_name[1]);
    }
    if (count == 3) {
        r.phone3 = storedText(sentNumber(3));
        r.name3 = storedText(m_name[2]);
    }
    return r;
}

QString AlertForm::storedStartDate() const
{
    return Commands::storedDateTime(m_dateStart);
}

QString AlertForm::storedStartTime() const
{
    return Commands::storedDateTime(m_timeStart);
}

void AlertForm::fillFromRow(const AlertRecipients &row, const QString *message, const QString &quota,
                            const ShownFn &shown)
{
    // The captions name the field in a warning about a cut text.
    const auto text = [&](const QString &value, const QString &caption) {
        return shown ? shown(value, caption) : value;
    };
    setFirstName(text(row.name1, tr("name 1")));
    setFirstNumber(text(row.phone1, tr("number 1")));
    setSecondName(text(row.name2, tr("name 2")));
    setSecondNumber(text(row.phone2, tr("number 2")));
    setThirdName(text(row.name3, tr("name 3")));
    setThirdNumber(text(row.phone3, tr("number 3")));
    if (message)
        setMessage(text(*message, tr("the message")));
    setQuota(text(quota, tr("the daily quota")));
}

void AlertForm::fillSchedule(const QString &startDate, const QString &startTime, const QString &months,
                             const QString &days)
{
    setDateStart(Commands::parseStoredDateTime(startDate));
    setTimeStart(Commands::parseStoredDateTime(startTime));
    setMonths(QString::number(wholeNumber(months)));
    setDays(QString::number(wholeNumber(days)));
}

// The schedule and the set/delete choice stay as they are. Each field that was filled triggers its
// own changed() and length recount, so the composer can run on a half-cleared form.
void AlertForm::clear()
{
    for (int k = 1; k <= 3; ++k) {
        setNumber(k, QString());
        setName(k, QString());
    }
    setMessage(QString());
    setQuota(QString());
}
