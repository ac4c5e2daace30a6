#include "RenameRelaysViewModel.h"

#include "Relays.h"

RenameRelaysViewModel::RenameRelaysViewModel(QObject *parent) : ViewModelBase(parent) {}

void RenameRelaysViewModel::setRelay(int k, const QString &name)
{
    if (k < 1 || k > Relays::kCount || m_names[k - 1] == name)
        return;
    m_names[k - 1] = name;
    emit namesChanged();
}

void RenameRelaysViewModel::start()
{
    openStore();
    const QStringList names = readRelayNames(true);
    // A default name shows as an empty field.
    for (int k = 1; k <= Relays::kCount; ++k)
        setRelay(k, names[k - 1] == Relays::defaultName(k) ? QString() : names[k - 1]);
}

void RenameRelaysViewModel::save()
{
    for (int k = 1; k <= Relays::kCount; ++k) {
        if (m_names[k - 1].isEmpty()) {
            showAdvert(tr("Field %1 can not be empty").arg(Relays::defaultName(k)));
            return;
        }
    }
    if (!db())
        openStore();
    // Insert or replace, so that a device whose relay rows are missing gets
    // them; the first failure stops the save and shows why.
    for (int k = 1; k <= Relays::kCount; ++k) {
        bool written = false;
        RelayRow row = deviceRow<RelayRow>();
        row.relay_id = QString::number(k);
        row.name = m_names[k - 1];
        db()->insert(row, [&written](const StatementResult &) { written = true; }, storeError());
        if (!written)
            return;
    }
    showMessage(tr("Relays saved"));
}
