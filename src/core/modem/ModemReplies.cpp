/*
 * Ties texts received from devices to the history entries they follow, and reads the results back
 * for display. record() matches the sender against stored devices by cleaned number, and
 * entryBefore() picks the entry by time. byEntry() groups the stored replies, and byText() builds
 * on it, adding the modem's state through sendOf() and sendStateText(). No state is kept here:
 * everything goes through the UtilDB passed in, and its callbacks fill locals that are read
 * straight after the call.
 */
#include "ModemReplies.h"

#include "commands/Commands.h"
#include "commands/PhoneNumber.h"
#include "store/UtilDB.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace ModemReplies {

QDateTime receivedAt(const QString &timestamp)
{
    QString text = timestamp.trimmed();
    // An offset in whole hours ("+01") is still ISO 8601.
    static const QRegularExpression shortOffset(QStringLiteral("[+-]\\d\\d$"));
    // "2027-01-03T15:04:05+01" becomes "...+01:00"; an offset that already has minutes does not
    // match, because its last two digits follow a colon.
    if (shortOffset.match(text).hasMatch())
        text += QLatin1String(":00");
    return QDateTime::fromString(text, Qt::ISODate);
}

qint64 entryBefore(UtilDB &db, qint64 deviceId, const QDateTime &when)
{
    constexpr int kPage = 100;
    qint64 before = 0;
    // Walks back page by page, with the last id of one page as the cursor for the next. With
    // entries at 15:10 and 15:00, a text received at 15:04 passes over the first and returns the
    // second.
    for (;;) {
        const QList<SmsSentRow> page = db.smsSentPage(deviceId, before, kPage, {}, {});
        for (const SmsSentRow &entry : page) {
            if (entry.pending == 1)
                continue;
            const QDateTime sent = Commands::parseStoredDateTime(entry.date);
            // If either time cannot be read there is nothing to compare, so the newest entry
            // reached that is not pending is taken.
            if (!when.isValid() || !sent.isValid() || sent <= when)
                return entry.sms_id;
        }
        // A short page is the last one. This also covers an empty page, so last() below always has
        // a row.
        if (page.size() < kPage)
            return 0;
        before = page.last().sms_id;
    }
}

QList<DeviceReplyRow> replies(UtilDB &db, qint64 deviceId)
{
    return db.rows<DeviceReplyRow>(deviceId);
}

QHash<qint64, QList<DeviceReplyRow>> byEntry(UtilDB &db, qint64 deviceId)
{
    QHash<qint64, QList<DeviceReplyRow>> out;
    for (const DeviceReplyRow &reply : replies(db, deviceId)) {
        // An id of 0 means no entry preceded the reply, so there is nothing to group it under.
        if (reply.sms_id > 0)
            out[reply.sms_id] << reply;
    }
    return out;
}

QHash<QString, Outcome> byText(UtilDB &db, qint64 deviceId, const QString &screen)
{
    QHash<QString, Outcome> out;
    const QHash<qint64, QList<DeviceReplyRow>> replied = byEntry(db, deviceId);
    constexpr int kPage = 200;
    qint64 before = 0;
    for (;;) {
        const QList<SmsSentRow> page = db.smsSentPage(deviceId, before, kPage, {}, screen);
        for (const SmsSentRow &entry : page) {
            // The first entry met for a text stands for it, and later pages cannot overwrite it. A
            // pending entry is passed over, so an earlier one with the same text can still be
            // used.
            if (entry.pending == 1 || out.contains(entry.sms))
                continue;
            Outcome &outcome = out[entry.sms];
            for (const DeviceReplyRow &reply : replied.value(entry.sms_id))
                outcome.replies << reply.sms;
            // Without a modem row the state stays empty, which marks a plain hand-off.
            if (const std::optional<ModemSendRow> send = sendOf(db, entry.sms_id))
                outcome.sendState = sendStateText(*send);
        }
        if (page.size() < kPage)
            return out;
        before = page.last().sms_id;
    }
}

std::optional<ModemSendRow> sendOf(UtilDB &db, qint64 smsId)
{
    ModemSendRow key;
    key.sms_id = smsId;
    return db.find(key);
}

QString sendStateText(const ModemSendRow &send)
{
    if (send.state == QLatin1String("delivered")) {
        return send.reason.isEmpty() ? QCoreApplication::translate("ModemReplies", "Delivered")
                                     : QCoreApplication::translate("ModemReplies", "Delivered (%1)").arg(send.reason);
    }
    if (send.state == QLatin1String("trying")) {
        //: %1: the network's reason, e.g. "the device's phone is busy"
        return QCoreApplication::translate("ModemReplies", "Sent, not delivered yet: %1").arg(send.reason);
    }
    if (send.state == QLatin1String("failed")) {
        //: %1: the network's reason, e.g. "validity period expired"
        return QCoreApplication::translate("ModemReplies", "Failed: %1").arg(send.reason);
    }
    // The "sent" state stored when the modem accepts a message ends up here, until a delivery
    // report replaces it.
    return QCoreApplication::translate("ModemReplies", "Sent through this phone's modem");
}

QList<qint64> record(UtilDB &db, const QString &number, const QString &text, const QString &timestamp)
{
    const PhoneNumber::Cleaned from = PhoneNumber::cleanNumber(number);
    QList<qint64> out;
    if (!from.ok)
        return out;
    QList<DeviceRow> devices;
    db.getDevices([&devices](const StatementResult &r) { devices = rowsAs<DeviceRow>(r.rows); });
    const QDateTime received = receivedAt(timestamp);
    for (const DeviceRow &device : devices) {
        const PhoneNumber::Cleaned phone = PhoneNumber::cleanNumber(device.phone);
        // Both sides are compared in cleaned form, so different spellings of a number can match.
        // Devices sharing a number each get their own row.
        if (!phone.ok || phone.number != from.number)
            continue;
        const QList<DeviceReplyRow> known = replies(db, device.device_id);
        // The raw strings identify a text, so the same one presented again is skipped, while equal
        // words with another timestamp count as a new reply.
        const bool seen = std::any_of(known.cbegin(), known.cend(), [&](const DeviceReplyRow &r) {
            return r.received == timestamp && r.sms == text && r.phone == number;
        });
        if (seen)
            continue;
        DeviceReplyRow row;
        row.device_id = device.device_id;
        row.sms_id = entryBefore(db, device.device_id, received);
        // An unreadable timestamp falls back to the current time; the raw one is still stored for
        // the duplicate check above.
        row.date = Commands::storedDateTime(received.isValid() ? received.toLocalTime() : QDateTime::currentDateTime());
        row.phone = number;
        row.sms = text;
        row.received = timestamp;
        bool stored = false;
        db.insert(row, [&stored](const StatementResult &r) { stored = r.rowsAffected > 0; });
        if (stored)
            out << device.device_id;
    }
    return out;
}

} // namespace ModemReplies
