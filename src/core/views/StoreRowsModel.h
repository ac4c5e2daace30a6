#pragma once

#include "store/StoreRow.h"

#include <QAbstractListModel>
#include <QHash>
#include <QList>
#include <QtQml/qqmlregistration.h>
#include <functional>

// Store rows behind a list view: the view only asks for the rows it shows.
// Either all rows at once (setRows), or a row count and a reader of pages
// (setPaged): then only the pages the view asks for are read, and only the
// last few of them are kept, so a long table costs what is on screen.
// Subclasses say which roles a row has.
class StoreRowsModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    // The most characters of a text role a row is given.
    static constexpr int kRowTextLimit = 200;

    // Reads up to `limit` rows from `offset` in the table's order. `previous`
    // is the row just before `offset` when it is known (empty otherwise), for
    // a reader that continues after its key instead of counting from the top.
    // A failed read returns no rows.
    using PageReader = std::function<QList<StoreRow>(int offset, int limit, const StoreRow &previous)>;

    static constexpr int kPageSize = 50;
    static constexpr int kKeptPages = 8;

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

    int count() const { return m_total; }
    void setRows(const QList<StoreRow> &rows);
    void setPaged(int total, PageReader reader);
    // The stored row; empty for a row that does not exist.
    StoreRow row(int index) const;
    // Pages read since the last setRows/setPaged (for tests and benchmarks).
    int pagesRead() const { return m_pagesRead; }

signals:
    void countChanged();

protected:
    // The value of a role for one stored row.
    virtual QVariant roleValue(const StoreRow &row, int role) const = 0;
    // The relay action word of a stored row's relay column ("no action" for
    // a word that is not in the list), as shown: in the user's language.
    static QString actionWord(const QString &stored);

private:
    const StoreRow *rowAt(int index) const;
    void reset(const QList<StoreRow> &rows, PageReader reader, int total);

    int m_total = 0;
    QList<StoreRow> m_rows; // setRows
    PageReader m_reader;
    // Read pages by number, and their numbers from least to most recently used.
    mutable QHash<int, QList<StoreRow>> m_pages;
    mutable QList<int> m_recent;
    mutable int m_pagesRead = 0;
};
