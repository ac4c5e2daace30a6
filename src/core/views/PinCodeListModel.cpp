/*
 * Serves a row's pin_code column as text, and an invalid QVariant for other roles.
 */
#include "PinCodeListModel.h"

QVariant PinCodeListModel::ownRoleValue(const StoreRow &row, int role) const
{
    return role == PinCodeRole ? row.value(QStringLiteral("pin_code")).toString() : QVariant();
}
