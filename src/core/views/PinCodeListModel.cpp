#include "PinCodeListModel.h"

#include "commands/Commands.h"

PinCodeListModel::PinCodeListModel(QObject *parent) : QAbstractListModel(parent) {}

int PinCodeListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant PinCodeListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const QVariantMap &row = m_rows.at(index.row());
    switch (role) {
    case PinCodeRole:
        return row.value(QStringLiteral("pin_code")).toString();
    case Action1Role:
    case Action2Role:
    case Action3Role: {
        const QString column = QStringLiteral("relay%1").arg(role - Action1Role + 1);
        return Commands::relayWord(Commands::relayIndexForWord(row.value(column).toString()));
    }
    default:
        return {};
    }
}

QHash<int, QByteArray> PinCodeListModel::roleNames() const
{
    return {{PinCodeRole, "pin_code"},
            {Action1Role, "action1"},
            {Action2Role, "action2"},
            {Action3Role, "action3"}};
}

void PinCodeListModel::setRows(const QList<QVariantMap> &rows)
{
    const int before = count();
    beginResetModel();
    m_rows = rows;
    endResetModel();
    if (count() != before)
        emit countChanged();
}

QVariantMap PinCodeListModel::row(int index) const
{
    return index >= 0 && index < m_rows.size() ? m_rows.at(index) : QVariantMap();
}
