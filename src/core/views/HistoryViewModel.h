#pragma once

#include "HistoryListModel.h"
#include "ViewModelBase.h"

#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The current device's command history: every text handed off, newest
// first, filtered by a word and by the screen it came from; an entry can be
// copied or handed off again.
class HistoryViewModel : public ViewModelBase
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(HistoryListModel *entries READ entries CONSTANT)
    Q_PROPERTY(QString filter READ filter WRITE setFilter NOTIFY filterChanged)
    // The view of the screen shown alone; empty: every screen.
    Q_PROPERTY(QString screenFilter READ screenFilter WRITE setScreenFilter NOTIFY filterChanged)
    // The screens that handed off entries: {screen, caption}.
    Q_PROPERTY(QVariantList screens READ screens NOTIFY screensChanged)

public:
    explicit HistoryViewModel(QObject *parent = nullptr);

    QString helpTopic() const override { return QStringLiteral("History"); }

    HistoryListModel *entries() { return &m_entries; }
    QString filter() const { return m_filter; }
    void setFilter(const QString &filter);
    QString screenFilter() const { return m_screenFilter; }
    void setScreenFilter(const QString &screen);
    QVariantList screens() const { return m_screens; }

    Q_INVOKABLE void start() override;
    Q_INVOKABLE void activated() override { reload(); }
    // The entry's exact text onto the clipboard; false for no such row.
    Q_INVOKABLE bool copy(int row);
    // The entry's text handed off again to the current device's number,
    // filed under the screen that made the entry.
    Q_INVOKABLE bool sendAgain(int row);

    QString screenName() const override;

    // A screen's caption as the menu shows it; the view name for one that is
    // not in the menu.
    static QString captionOf(const QString &screen);

signals:
    void filterChanged();
    void screensChanged();

private:
    void reload();

    HistoryListModel m_entries;
    QString m_filter, m_screenFilter;
    // The screen of the entry being sent again.
    QString m_resentScreen;
    QVariantList m_screens;
};
