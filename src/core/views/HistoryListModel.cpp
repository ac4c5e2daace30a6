#include "HistoryListModel.h"

#include "commands/Commands.h"
#include "commands/SmsEncoding.h"
#include "store/UtilDB.h"
#include "modem/ModemReplies.h"

#include <QLocale>

HistoryListModel::HistoryListModel(QObject *parent) : QAbstractListModel(parent) {}

void HistoryListModel::reload(UtilDB *db, qint64 deviceId, const QString &filter, const QString &screen)
{
    beginResetModel();
    m_db = db;
    m_deviceId = deviceId;
    m_filter = filter;
    m_screen = screen;
    m_rows.clear();
    m_replies.clear();
    m_sendStates.clear();
    m_atEnd = false;
    int total = 0;
    if (m_db) {
        total = int(m_db->smsSentCount(deviceId, filter, screen,
                                       [this](const StoreError &error) { emit failed(error.detail); }));
    }
    m_atEnd = total == 0;
    endResetModel();
    if (m_total != total) {
        m_total = total;
        emit totalChanged();
    }
    fetchMore({});
}

int HistoryListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant HistoryListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const Entry &e = m_rows.at(index.row());
    switch (role) {
    case SmsIdRole: return e.sms_id;
    case TimeRole: return timeText(e.date);
    case PhoneRole: return e.phone;
    case Qt::DisplayRole:
    case SmsRole: return e.sms;
    case ShownSmsRole: return preview(e.sms);
    case CutNoteRole: return cutNote(e.sms);
    case PendingRole: return e.pending == 1;
    case ScreenRole: return e.screen;
    case RepliesRole: return m_replies.value(e.sms_id);
    case SendStateRole: return m_sendStates.value(e.sms_id);
    default: return {};
    }
}

QHash<int, QByteArray> HistoryListModel::roleNames() const
{
    return {{SmsIdRole, "smsId"}, {TimeRole, "time"}, {PhoneRole, "phone"}, {SmsRole, "sms"},
            {ShownSmsRole, "shownSms"}, {PendingRole, "pending"}, {ScreenRole, "screen"},
            {CutNoteRole, "cutNote"}, {RepliesRole, "replies"}, {SendStateRole, "sendState"}};
}

bool HistoryListModel::canFetchMore(const QModelIndex &parent) const
{
    return !parent.isValid() && !m_atEnd && m_db;
}

void HistoryListModel::fetchMore(const QModelIndex &parent)
{
    if (!canFetchMore(parent))
        return;
    const qint64 before = m_rows.isEmpty() ? 0 : m_rows.last().sms_id;
    bool ok = true;
    const QList<Entry> page = m_db->smsSentPage(m_deviceId, before, kPageSize, m_filter, m_screen,
                                                [&](const StoreError &error) {
        ok = false;
        emit failed(error.detail);
    });
    // A failed read or a short page ends the list; reload starts it again.
    m_atEnd = !ok || page.size() < kPageSize;
    if (page.isEmpty())
        return;
    readModem(page);
    beginInsertRows({}, int(m_rows.size()), int(m_rows.size() + page.size() - 1));
    m_rows += page;
    endInsertRows();
}

void HistoryListModel::readModem(const QList<Entry> &rows)
{
    if (!m_db)
        return;
    const QHash<qint64, QList<DeviceReplyRow>> replied = ModemReplies::byEntry(*m_db, m_deviceId);
    for (const Entry &e : rows) {
        QStringList replies;
        for (const DeviceReplyRow &reply : replied.value(e.sms_id)) {
            //: %1: when the device's reply came, %2: its text as received
            replies << tr("Reply %1: %2").arg(timeText(reply.date), ViewModelBase::shownPart(reply.sms));
        }
        if (replies.isEmpty())
            m_replies.remove(e.sms_id);
        else
            m_replies.insert(e.sms_id, replies.join(QLatin1Char('\n')));
        if (const std::optional<ModemSendRow> send = ModemReplies::sendOf(*m_db, e.sms_id))
            m_sendStates.insert(e.sms_id, ModemReplies::sendStateText(*send));
    }
}

void HistoryListModel::refreshModem()
{
    if (m_rows.isEmpty())
        return;
    readModem(m_rows);
    emit dataChanged(index(0), index(int(m_rows.size()) - 1), {RepliesRole, SendStateRole});
}

void HistoryListModel::rowShown(int row)
{
    if (m_fetchQueued || row < m_rows.size() - kPageSize / 4 || !canFetchMore({}))
        return;
    m_fetchQueued = true;
    QMetaObject::invokeMethod(this, [this] {
        m_fetchQueued = false;
        fetchMore({});
    }, Qt::QueuedConnection);
}

QString HistoryListModel::preview(const QString &text)
{
    return SmsText::visibleSpaces(ViewModelBase::shownPart(text));
}

QString HistoryListModel::cutNote(const QString &text)
{
    if (text.size() <= kPreviewLimit)
        return {};
    //: COPY and SEND AGAIN are the buttons beside the text.
    return tr("Showing the first %1 of %2 characters; COPY and SEND AGAIN take the whole text.")
        .arg(kPreviewLimit)
        .arg(text.size());
}

QString HistoryListModel::timeText(const QString &stored)
{
    const QDateTime when = Commands::parseStoredDateTime(stored);
    if (!when.isValid())
        return stored;
    // The locale's short form; with no locale set (C) that is "3 Mar 2025 09:05:00".
    return QLocale().toString(when, QLocale::ShortFormat);
}
