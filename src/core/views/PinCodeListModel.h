#pragma once

#include "StoreRowsModel.h"

// The rows of getPinCodes for listPinCodes, with the action words shown
// beside the relay names ("no action" for an empty stored word).
class PinCodeListModel : public StoreRowsModel
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    enum Role { PinCodeRole = Qt::UserRole + 1, Action1Role, Action2Role, Action3Role };

    using StoreRowsModel::StoreRowsModel;

    QHash<int, QByteArray> roleNames() const override;

protected:
    QVariant roleValue(const StoreRow &row, int role) const override;
};
