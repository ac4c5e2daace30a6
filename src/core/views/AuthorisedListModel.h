#pragma once

#include "RelayRowsModel.h"

// The device's authorised numbers for listAuthorised, with each entry's mode
// caption and the action words shown beside the relay names.
class AuthorisedListModel : public RelayRowsModel
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    enum Role {
        PhoneRole = FirstOwnRole,
        NameRole,
        ModeRole,
        DelayRole,
        ModeCaptionRole,
        ShowsRelaysRole,
    };

    using RelayRowsModel::RelayRowsModel;

    // "Authorised", "Reject call and trigger relays" or the answer caption.
    static QString modeCaption(int mode, const QString &delay);

protected:
    QStringList storedWords(const StoreRow &row) const override { return wordsOf(row.as<AuthorisedRow>()); }
    QHash<int, QByteArray> ownRoleNames() const override;
    QVariant ownRoleValue(const StoreRow &row, int role) const override;
};
