#include "AuthorisedListModel.h"

#include "commands/Commands.h"

AuthorisedListModel::AuthorisedListModel(QObject *parent) : QAbstractListModel(parent) {}

int AuthorisedListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QString AuthorisedListModel::modeCaption(int mode, const QString &delay)
{
    switch (mode) {
    case 1:
        return QStringLiteral("Authorised");
    case 2:
        return QStringLiteral("Reject call and trigger relays");
    case 3:
        return QStringLiteral("answer after ") + delay + QStringLiteral(" (sec) or trigger relays");
    default:
        return {};
    }
}

QVariant AuthorisedListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const QVariantMap &row = m_rows.at(index.row());
    const int mode = row.value(QStringLiteral("mode")).toInt();
    switch (role) {
    case PhoneRole:
        return row.value(QStringLiteral("phone")).toString();
    case NameRole:
        return row.value(QStringLiteral("name")).toString();
    case ModeRole:
        return mode;
    case DelayRole:
        return row.value(QStringLiteral("delay")).toString();
    case ModeCaptionRole:
        return modeCaption(mode, row.value(QStringLiteral("delay")).toString());
    case ShowsRelaysRole:
        return mode == 2 || mode == 3;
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

QHash<int, QByteArray> AuthorisedListModel::roleNames() const
{
    return {{PhoneRole, "phone"},           {NameRole, "name"},
            {ModeRole, "mode"},             {DelayRole, "delay"},
            {ModeCaptionRole, "modeCaption"}, {ShowsRelaysRole, "showsRelays"},
            {Action1Role, "action1"},       {Action2Role, "action2"},
            {Action3Role, "action3"}};
}

void AuthorisedListModel::setRows(const QList<QVariantMap> &rows)
{
    const int before = count();
    beginResetModel();
    m_rows = rows;
    endResetModel();
    if (count() != before)
        emit countChanged();
}

QVariantMap AuthorisedListModel::row(int index) const
{
    return index >= 0 && index < m_rows.size() ? m_rows.at(index) : QVariantMap();
}
