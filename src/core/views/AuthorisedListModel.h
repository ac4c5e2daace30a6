#pragma once

#include "StoreRowsModel.h"

// The rows of getAuthoriseds for listAuthorised, with each entry's mode
// caption and the action words shown beside the relay names.
class AuthorisedListModel : public StoreRowsModel
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    enum Role {
        PhoneRole = Qt::UserRole + 1,
        NameRole,
        ModeRole,
        DelayRole,
        ModeCaptionRole,
        ShowsRelaysRole,
        Action1Role,
        Action2Role,
        Action3Role,
    };

    using StoreRowsModel::StoreRowsModel;

    QHash<int, QByteArray> roleNames() const override;

    // "Authorised", "Reject call and trigger relays" or the answer caption.
    static QString modeCaption(int mode, const QString &delay);

protected:
    QVariant roleValue(const StoreRow &row, int role) const override;
};
