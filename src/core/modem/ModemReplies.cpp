#include "ModemReplies.h"

#include "commands/Commands.h"
#include "commands/PhoneNumber.h"
#include "store/UtilDB.h"

#include <QRegularExpression>

namespace ModemReplies {

QDateTime receivedAt(const QString &timestamp)
{
    QString text = timestamp.trimmed();
    // An offset in whole hours ("+01") is still ISO 8601.
    static const QRegularExpression shortOffset(QStringLiteral("[+-]\\d\\d$"));
    if (shortOffset.match(text).hasMatch())
        text += QLatin1String(":00");
    return QDateTime::fromString(text, Qt::ISODate);
}

qint64 entryBefore(UtilDB &db, qint64 deviceId, const QDateTime &when)
{
    constexpr int kPage = 100;
    qint64 before = 0;
    for (;;) {
        const QList<SmsSentRow> page = db.smsSentPage(deviceId, before, kPage, {}, {});
        for (const SmsSentRow &entry : page) {
            if (entry.pending == 1)
                continue;
            const QDateTime sent = Commands::parseStoredDateTime(entry.date);
            if (!when.isValid() || !sent.isValid() || sent <= when)
                return entry.sms_id;
        }
        if (page.size() < kPage)
            return 0;
        before = page.last().sms_id;
    }
}

QList<DeviceReplyRow> replies(UtilDB &db, qint64 deviceId)
{
    return db.rows<DeviceReplyRow>(deviceId);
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
        if (!phone.ok || phone.number != from.number)
            continue;
        const QList<DeviceReplyRow> known = replies(db, device.device_id);
        const bool seen = std::any_of(known.cbegin(), known.cend(), [&](const DeviceReplyRow &r) {
            return r.received == timestamp && r.sms == text && r.phone == number;
        });
        if (seen)
            continue;
        DeviceReplyRow row;
        row.device_id = device.device_id;
        row.sms_id = entryBefore(db, device.device_id, received);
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
