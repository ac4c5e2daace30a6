#include "StoreRowsModel.h"

#include "commands/Commands.h"

int StoreRowsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant StoreRowsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const QVariant value = roleValue(m_rows.at(index.row()), role);
    // A row lays out no more of a stored text than a line can show.
    if (value.typeId() == QMetaType::QString) {
        const QString text = value.toString();
        if (text.size() > kRowTextLimit)
            return text.left(kRowTextLimit);
    }
    return value;
}

void StoreRowsModel::setRows(const QList<StoreRow> &rows)
{
    const int before = count();
    beginResetModel();
    m_rows = rows;
    endResetModel();
    if (count() != before)
        emit countChanged();
}

StoreRow StoreRowsModel::row(int index) const
{
    return index >= 0 && index < m_rows.size() ? m_rows.at(index) : StoreRow();
}

QString StoreRowsModel::actionWord(const StoreRow &row, int relay)
{
    const QString word = row.value(QStringLiteral("relay%1").arg(relay)).toString();
    return Commands::relayWord(Commands::relayIndexForWord(word));
}
