#pragma once

#include "Relays.h"
#include "StoreRowsModel.h"
#include "store/StoreTables.h"

#include <QStringList>

// Store rows that name an action per relay in their relay1.. columns: the
// action words as the roles "actions" (one list) and "action1".., after
// which each subclass adds its own roles.
class RelayRowsModel : public StoreRowsModel
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    enum RelayRole {
        ActionsRole = Qt::UserRole + 1,
        Action1Role,
        Action2Role,
        Action3Role,
        FirstOwnRole = Action1Role + Relays::kCount,
    };

    using StoreRowsModel::StoreRowsModel;

    QHash<int, QByteArray> roleNames() const override;

protected:
    // The stored words of a row's relay1.. columns.
    virtual QStringList storedWords(const StoreRow &row) const = 0;
    template<typename Row>
    static QStringList wordsOf(const Row &row)
    {
        return {row.relay1, row.relay2, row.relay3};
    }
    virtual QHash<int, QByteArray> ownRoleNames() const = 0;
    virtual QVariant ownRoleValue(const StoreRow &row, int role) const = 0;

private:
    QVariant roleValue(const StoreRow &row, int role) const final;
};
