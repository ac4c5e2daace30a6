#pragma once

#include "ViewModelBase.h"

#include <QAbstractListModel>
#include <QHash>
#include <QList>
#include <QString>
#include <QtQml/qqmlregistration.h>

class UtilDB;

// The current device's command history, newest first, read from the store a
// page at a time by key (entries older than the last one shown), so a long
// history never comes into memory whole.
class HistoryListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ANONYMOUS
    // Every entry that matches, loaded or not.
    Q_PROPERTY(int total READ total NOTIFY totalChanged)

public:
    static constexpr int kPageSize = 100;

    // The most characters of an entry a row or the entry's callout lays out.
    static constexpr int kPreviewLimit = ViewModelBase::kShownLimit;

    enum Role { SmsIdRole = Qt::UserRole + 1, TimeRole, PhoneRole, SmsRole, ShownSmsRole,
                PendingRole, ScreenRole, CutNoteRole, RepliesRole, SendStateRole };

    using Entry = SmsSentRow;

    explicit HistoryListModel(QObject *parent = nullptr);

    // Counts the matching entries and loads the first page.
    void reload(UtilDB *db, qint64 deviceId, const QString &filter, const QString &screen);

    int total() const { return m_total; }
    Entry entry(int row) const { return m_rows.value(row); }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    bool canFetchMore(const QModelIndex &parent) const override;
    void fetchMore(const QModelIndex &parent) override;
    // A row got a delegate: near the last loaded row, the next page is read
    // once control is back in the event loop (a view's own asking misses
    // rows on reused delegates).
    Q_INVOKABLE void rowShown(int row);
    // The replies and modem states of the loaded entries read again.
    void refreshModem();

    // The first kPreviewLimit characters (never half a pair), each space
    // shown as a dot.
    static QString preview(const QString &text);
    // For a text longer than the preview: how much of it shows; else empty.
    static QString cutNote(const QString &text);

    // "Mon Mar 3 09:05:00 GMT+0100 2025" as the locale writes it ("3 Mar 2025
    // 09:05:00" with no locale set); an unreadable date as it is.
    static QString timeText(const QString &stored);

signals:
    void totalChanged();
    // A page could not be read: the engine's detail text.
    void failed(const QString &detail);

private:
    UtilDB *m_db = nullptr;
    qint64 m_deviceId = 0;
    QString m_filter, m_screen;
    void readModem(const QList<Entry> &rows);

    QList<Entry> m_rows;
    // By entry: its replies (a line each) and its modem send state.
    QHash<qint64, QString> m_replies;
    QHash<qint64, QString> m_sendStates;
    int m_total = 0;
    bool m_atEnd = true;
    bool m_fetchQueued = false;
};
