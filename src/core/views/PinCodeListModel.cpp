#include "PinCodeListModel.h"

QVariant PinCodeListModel::roleValue(const StoreRow &row, int role) const
{
    switch (role) {
    case PinCodeRole:
        return row.value(QStringLiteral("pin_code")).toString();
    case Action1Role:
    case Action2Role:
    case Action3Role:
        return actionWord(row, role - Action1Role + 1);
    default:
        return {};
    }
}

QHash<int, QByteArray> PinCodeListModel::roleNames() const
{
    return {{PinCodeRole, "pin_code"},
            {Action1Role, "action1"},
            {Action2Role, "action2"},
            {Action3Role, "action3"}};
}
