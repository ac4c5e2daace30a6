#include "PinCodeListModel.h"

QVariant PinCodeListModel::ownRoleValue(const StoreRow &row, int role) const
{
    return role == PinCodeRole ? row.as<PinCodeRow>().pin_code : QVariant();
}
