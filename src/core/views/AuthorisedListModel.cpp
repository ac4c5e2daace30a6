/*
 * Turns a stored authorised-number row into the values the QML list shows: its own columns, plus a
 * caption and a relay flag that both follow from its mode.
 */
#include "AuthorisedListModel.h"

QString AuthorisedListModel::modeCaption(int mode, const QString &delay)
{
    switch (mode) {
    case 1:
        //: How an authorised number's call is treated: the caller is let in.
        return tr("Authorised");
    case 2:
        return tr("Reject call and trigger relays");
    case 3:
        //: %1 the answer delay in seconds.
        return tr("answer after %1 (sec) or trigger relays").arg(delay);
    default:
        return {};
    }
}

QVariant AuthorisedListModel::ownRoleValue(const StoreRow &row, int role) const
{
    const auto entry = row.as<AuthorisedRow>();
    // Empty or non-numeric text becomes 0, so such a row gets an empty caption and no relay words,
    // like any other mode outside 1 to 3.
    const int mode = entry.mode.toInt();
    switch (role) {
    case PhoneRole:
        return entry.phone;
    case NameRole:
        return entry.name;
    case ModeRole:
        return mode;
    case DelayRole:
        return entry.delay;
    case ModeCaptionRole:
        return modeCaption(mode, entry.delay);
    case ShowsRelaysRole:
        return mode == 2 || mode == 3;
    default:
        return {};
    }
}

QHash<int, QByteArray> AuthorisedListModel::ownRoleNames() const
{
    return {{PhoneRole, "phone"},         {NameRole, "name"},
            {ModeRole, "mode"},           {DelayRole, "delay"},
            {ModeCaptionRole, "modeCaption"}, {ShowsRelaysRole, "showsRelays"}};
}
