#pragma once

#include "RelayRowsModel.h"

// The device's PIN codes for listPinCodes, with the action words shown
// beside the relay names ("no action" for an empty stored word).
class PinCodeListModel : public RelayRowsModel
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    enum Role { PinCodeRole = FirstOwnRole };

    using RelayRowsModel::RelayRowsModel;

protected:
    QStringList storedWords(const StoreRow &row) const override { return wordsOf(row.as<PinCodeRow>()); }
    QHash<int, QByteArray> ownRoleNames() const override { return {{PinCodeRole, "pin_code"}}; }
    QVariant ownRoleValue(const StoreRow &row, int role) const override;
};
