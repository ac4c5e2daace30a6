#include "RenameRelaysViewModel.h"

RenameRelaysViewModel::RenameRelaysViewModel(QObject *parent) : ViewModelBase(parent) {}

namespace {
QString defaultName(int k)
{
    return QStringLiteral("Relay %1").arg(k);
}
} // namespace

void RenameRelaysViewModel::setRelay(int k, const QString &name)
{
    if (k < 1 || k > 3 || m_names[k - 1] == name)
        return;
    m_names[k - 1] = name;
    emit namesChanged();
}

void RenameRelaysViewModel::start()
{
    openStore();
    const QStringList names = readRelayNames(true);
    // A default name shows as an empty field.
    for (int k = 1; k <= 3; ++k)
        setRelay(k, names[k - 1] == defaultName(k) ? QString() : names[k - 1]);
}

void RenameRelaysViewModel::save()
{
    for (int k = 1; k <= 3; ++k) {
        if (m_names[k - 1].isEmpty()) {
            showAdvert(QStringLiteral("Field Relay %1 can not be empty").arg(k));
            return;
        }
    }
    if (!db())
        openStore();
    // Insert or replace, so that a device whose relay rows are missing gets
    // them; the first failure stops the save and shows why.
    for (int k = 1; k <= 3; ++k) {
        bool written = false;
        db()->insertRelay(deviceId(), QString::number(k), m_names[k - 1],
                          [&written](const StatementResult &) { written = true; }, storeError());
        if (!written)
            return;
    }
    showMessage(QStringLiteral("Relays saved"));
}
