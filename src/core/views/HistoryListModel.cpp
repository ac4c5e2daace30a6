#include "HistoryListModel.h"

#include "commands/Commands.h"
#include "commands/SmsEncoding.h"
#include "store/UtilDB.h"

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
    default: return {};
    }
}

QHash<int, QByteArray> HistoryListModel::roleNames() const
{
    return {{SmsIdRole, "smsId"}, {TimeRole, "time"}, {PhoneRole, "phone"}, {SmsRole, "sms"},
            {ShownSmsRole, "shownSms"}, {PendingRole, "pending"}, {ScreenRole, "screen"},
            {CutNoteRole, "cutNote"}};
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
    beginInsertRows({}, int(m_rows.size()), int(m_rows.size() + page.size() - 1));
    m_rows += page;
    endInsertRows();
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
