#pragma once

#include "commands/SmsEncoding.h"
#include "contacts/NumberPicking.h"
#include "store/StoreTables.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <functional>

// The form the three alert screens share: three recipients (with address-book
// picking), the daily quota, the message, the set/delete choice and, on the
// recurring and balance screens, the schedule. Also the clauses, checks and
// store values built from it, and the running length of the command.
class AlertForm : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString firstNumber READ firstNumber WRITE setFirstNumber NOTIFY changed)
    Q_PROPERTY(QString firstName READ firstName WRITE setFirstName NOTIFY changed)
    Q_PROPERTY(QString secondNumber READ secondNumber WRITE setSecondNumber NOTIFY changed)
    Q_PROPERTY(QString secondName READ secondName WRITE setSecondName NOTIFY changed)
    Q_PROPERTY(QString thirdNumber READ thirdNumber WRITE setThirdNumber NOTIFY changed)
    Q_PROPERTY(QString thirdName READ thirdName WRITE setThirdName NOTIFY changed)
    Q_PROPERTY(QString quota READ quota WRITE setQuota NOTIFY changed)
    Q_PROPERTY(QString message READ message WRITE setMessage NOTIFY changed)
    // commandSet checked; otherwise the delete operation runs.
    Q_PROPERTY(bool setSelected READ setSelected WRITE setSetSelected NOTIFY operationChanged)

    Q_PROPERTY(QString months READ months WRITE setMonths NOTIFY changed)
    Q_PROPERTY(QString days READ days WRITE setDays NOTIFY changed)
    Q_PROPERTY(int startYear READ startYear NOTIFY changed)
    Q_PROPERTY(int startMonth READ startMonth NOTIFY changed)
    Q_PROPERTY(int startDay READ startDay NOTIFY changed)
    Q_PROPERTY(int startHours READ startHours NOTIFY changed)
    Q_PROPERTY(int startMinutes READ startMinutes NOTIFY changed)
    Q_PROPERTY(QString scheduleSummary READ scheduleSummary NOTIFY changed)

    // The set command as it stands, against what one SMS holds: "143 / 160"
    // in the SMS alphabet (some signs count two), "52 / 70" once a character
    // outside it sends the whole text as UCS-2.
    Q_PROPERTY(int commandLength READ commandLength NOTIFY lengthChanged)
    Q_PROPERTY(int maxLength READ maxLength NOTIFY lengthChanged)
    Q_PROPERTY(bool ucs2 READ ucs2 NOTIFY lengthChanged)
    Q_PROPERTY(bool overLimit READ overLimit NOTIFY lengthChanged)
    Q_PROPERTY(QString lengthText READ lengthText NOTIFY lengthChanged)
    // The set command itself, for its SMS length and alphabet.
    Q_PROPERTY(QString commandText READ commandText NOTIFY lengthChanged)

    Q_PROPERTY(NumberPicking *picking READ picking CONSTANT)

public:
    // Fills an address-book target the form does not own (the balance number).
    using ExtraTargetFn = NumberPicking::FillFn;

    explicit AlertForm(NumberPicking::AdvertFn advert, QObject *parent = nullptr);

    QString firstNumber() const { return m_number[0]; }
    QString firstName() const { return m_name[0]; }
    QString secondNumber() const { return m_number[1]; }
    QString secondName() const { return m_name[1]; }
    QString thirdNumber() const { return m_number[2]; }
    QString thirdName() const { return m_name[2]; }
    QString number(int k) const { return m_number[k - 1]; }
    QString name(int k) const { return m_name[k - 1]; }
    QString quota() const { return m_quota; }
    QString message() const { return m_message; }
    bool setSelected() const { return m_setSelected; }

    void setFirstNumber(const QString &v) { setField(m_number[0], v); }
    void setFirstName(const QString &v) { setField(m_name[0], v); }
    void setSecondNumber(const QString &v) { setField(m_number[1], v); }
    void setSecondName(const QString &v) { setField(m_name[1], v); }
    void setThirdNumber(const QString &v) { setField(m_number[2], v); }
    void setThirdName(const QString &v) { setField(m_name[2], v); }
    void setNumber(int k, const QString &v) { setField(m_number[k - 1], v); }
    void setName(int k, const QString &v) { setField(m_name[k - 1], v); }
    void setQuota(const QString &v) { setField(m_quota, v); }
    void setMessage(const QString &v) { setField(m_message, v); }
    void setSetSelected(bool v);

    // Schedule
    QString months() const { return m_months; }
    QString days() const { return m_days; }
    void setMonths(const QString &v) { setField(m_months, v); }
    void setDays(const QString &v) { setField(m_days, v); }
    // The whole values of the date and the time picker.
    QDateTime dateStart() const { return m_dateStart; }
    QDateTime timeStart() const { return m_timeStart; }
    void setDateStart(const QDateTime &v);
    void setTimeStart(const QDateTime &v);
    int startYear() const { return m_dateStart.date().year(); }
    int startMonth() const { return m_dateStart.date().month(); }
    int startDay() const { return m_dateStart.date().day(); }
    int startHours() const { return m_timeStart.time().hour(); }
    int startMinutes() const { return m_timeStart.time().minute(); }
    // A pick in the date picker keeps the picked value's time of day; one in
    // the time picker keeps its date.
    Q_INVOKABLE void pickStartDate(int year, int month, int day);
    Q_INVOKABLE void pickStartTime(int hours, int minutes);
    // "Once on 04/03/2025 at 09:05", "Every 3 months from ...": what the
    // schedule will do, in words.
    QString scheduleSummary() const;

    int commandLength() const { return m_length; }
    QString commandText() const { return m_text; }
    int maxLength() const { return m_limit; }
    bool ucs2() const { return m_ucs2; }
    bool overLimit() const { return m_length > m_limit; }
    QString lengthText() const;

    NumberPicking *picking() const { return m_picking; }
    void setExtraTarget(ExtraTargetFn fill) { m_extraTarget = std::move(fill); }

    // The screen's set command as it would be sent now; drives commandLength.
    void setComposer(std::function<QString()> compose);
    // Recounts the length (the screen calls it when its own fields change).
    void refreshLength();

    // --- Clauses -----------------------------------------------------------
    // " send " + each number of the dialling sequence (number 3 only after 2).
    static QString recipientsClause(const QString &n1, const QString &n2, const QString &n3);
    // 1, 2 or 3: how many recipients go into the command and the store.
    static int recipientCount(const QString &n2, const QString &n3);
    // " quota " + text, or nothing for an empty quota.
    static QString quotaClause(const QString &quota);
    // " msg " + text, also for an empty text.
    static QString messageClause(const QString &text);
    // A field read as a whole number: empty or no number is 0; a run of
    // digits too long for the type saturates.
    static qint64 wholeNumber(const QString &text);
    // " M months  next " / " D days  next ", or empty for a single alert.
    static QString intervalPart(const QString &monthsText, const QString &daysText);
    static bool isSingle(const QString &monthsText, const QString &daysText);
    // "DD/MM/YYYY HH:NN" from the date of one picker and the time of the other.
    static QString startPart(const QDateTime &date, const QDateTime &time);
    // The length message for a text that does not fit one SMS, else empty.
    static QString lengthMessage(const QString &text);

    // Number k as the device is sent it and the store keeps it: cleaned, or
    // as typed while it is refused.
    QString sentNumber(int k) const;
    QString recipientsClause() const;
    QString quotaClause() const { return quotaClause(m_quota); }
    QString messageClause() const { return messageClause(m_message); }
    QString intervalPart() const { return intervalPart(m_months, m_days); }
    bool isSingle() const { return isSingle(m_months, m_days); }
    QString startPart() const { return startPart(m_dateStart, m_timeStart); }

    // --- Checks ------------------------------------------------------------
    QString firstNumberCheck() const;
    // The refusal of the first number that cannot be sent, naming its field.
    QString numbersCheck() const;
    QString sequenceCheck() const;
    QString monthsCheck() const;
    // The set operation's checks in their order: number 1, the numbers, the screen's
    // afterFirst check, the dialling sequence, its afterSequence check, then
    // the length of the composed text.
    QString checkSet(const QString &text, const std::function<QString()> &afterFirst = {},
                     const std::function<QString()> &afterSequence = {}) const;

    // --- Store -------------------------------------------------------------
    // A text for a NOT NULL column: a null text would be bound as NULL.
    static QString storedText(const QString &text);
    // The recipients of the recipient count; the rest are empty.
    using Recipients = AlertRecipients;
    Recipients storedRecipients() const;
    QString storedMessage() const { return storedText(m_message); }
    QString storedQuota() const { return storedText(m_quota); }
    QString storedMonths() const { return QString::number(wholeNumber(m_months)); }
    QString storedDays() const { return QString::number(wholeNumber(m_days)); }
    QString storedStartDate() const;
    QString storedStartTime() const;

    // Gives the text a stored column shows as, with the field's caption.
    using ShownFn = std::function<QString(const QString &text, const QString &caption)>;
    // The recipients, message and quota from a stored row (message only when
    // the row has one), each through shown when given.
    void fillFromRow(const AlertRecipients &row, const QString *message, const QString &quota,
                     const ShownFn &shown = {});
    // Months, days and the two pickers from a stored row; a date text that
    // does not parse leaves its picker as it was.
    void fillSchedule(const QString &startDate, const QString &startTime, const QString &months,
                      const QString &days);
    // Recipients, message and quota emptied.
    void clear();

signals:
    void changed();
    void operationChanged();
    void lengthChanged();

private:
    void setField(QString &field, const QString &value);
    void fill(int option, const QString *number, const QString *name);

    QString m_number[3];
    QString m_name[3];
    QString m_quota;
    QString m_message;
    bool m_setSelected = true;
    QString m_months;
    QString m_days;
    QDateTime m_dateStart;
    QDateTime m_timeStart;
    int m_length = 0;
    int m_limit = SmsEncoding::kGsm7Single;
    bool m_ucs2 = false;
    QString m_text;
    std::function<QString()> m_compose;
    ExtraTargetFn m_extraTarget;
    NumberPicking *m_picking = nullptr;
};
