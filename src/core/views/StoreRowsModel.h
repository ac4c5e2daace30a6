#pragma once

#include "utils/StoreRow.h"

#include <QAbstractListModel>
#include <QList>
#include <QtQml/qqmlregistration.h>

// Store rows (as a get hands them over) behind a list view: the view only
// asks for the rows it shows. Subclasses say which roles a row has.
class StoreRowsModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    // The most characters of a text role a row is given.
    static constexpr int kRowTextLimit = 200;

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

    int count() const { return int(m_rows.size()); }
    void setRows(const QList<StoreRow> &rows);
    // The stored row; empty for a row that does not exist.
    StoreRow row(int index) const;

signals:
    void countChanged();

protected:
    // The value of a role for one stored row.
    virtual QVariant roleValue(const StoreRow &row, int role) const = 0;
    // The relay action word of a stored row's relay column ("no action" for
    // a word that is not in the list).
    static QString actionWord(const StoreRow &row, int relay);

private:
    QList<StoreRow> m_rows;
};
