#include "RelayRowsModel.h"

QHash<int, QByteArray> RelayRowsModel::roleNames() const
{
    QHash<int, QByteArray> names = ownRoleNames();
    names.insert(ActionsRole, "actions");
    // Relay k sits at Action1Role + k - 1, so relay 3 is Action3Role, the last role before
    // FirstOwnRole.
    for (int k = 1; k <= Relays::kCount; ++k)
        names.insert(Action1Role + k - 1, "action" + QByteArray::number(k));
    return names;
}

QVariant RelayRowsModel::roleValue(const StoreRow &row, int role) const
{
    if (role == ActionsRole) {
        QStringList words;
        for (const QString &stored : storedWords(row))
            words << actionWord(stored);
        return words;
    }
    if (role >= Action1Role && role < FirstOwnRole)
        return actionWord(storedWords(row).value(role - Action1Role));
    return ownRoleValue(row, role);
}
