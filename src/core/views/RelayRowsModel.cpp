/*
 * Maps the relay columns of a row to model roles and passes the remaining roles to the subclass.
 */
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
        for (int k = 1; k <= Relays::kCount; ++k)
            words << actionWord(row, k);
        return words;
    }
    // Undoes the offset used in roleNames(): Action2Role gives relay 2.
    if (role >= Action1Role && role < FirstOwnRole)
        return actionWord(row, role - Action1Role + 1);
    return ownRoleValue(row, role);
}
