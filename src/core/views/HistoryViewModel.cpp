/*
 * Drives the list of texts already handed off. Either filter, the screen becoming active and a
 * repeated hand-off all lead to one reload, which rereads the screens from the store and then has
 * the list model count and load its entries. The list model's read failures are shown as adverts,
 * while replies and send states from the modem only refresh the entries already loaded. start must
 * open the store before its reload.
 */
#include "HistoryViewModel.h"

#include "modem/ModemService.h"
#include "sms/SmsAne.h"
#include "state/Variables.h"
#include "views/ScreenTable.h"

HistoryViewModel::HistoryViewModel(QObject *parent) : ViewModelBase(parent)
{
    connect(&m_entries, &HistoryListModel::failed, this, [this](const QString &detail) { showAdvert(detail); });
    ModemService *modem = ModemService::getInstance();
    connect(modem, &ModemService::replyRecorded, &m_entries, &HistoryListModel::refreshModem);
    connect(modem, &ModemService::sendStateChanged, &m_entries, &HistoryListModel::refreshModem);
}

void HistoryViewModel::setFilter(const QString &filter)
{
    if (m_filter == filter)
        return;
    m_filter = filter;
    emit filterChanged();
    reload();
}

void HistoryViewModel::setScreenFilter(const QString &screen)
{
    if (m_screenFilter == screen)
        return;
    m_screenFilter = screen;
    emit filterChanged();
    reload();
}

void HistoryViewModel::start()
{
    openStore();
    reload();
}

// A match in the table without a caption is passed over; the name then loses its ending, so
// CommandListView would give CommandList.
QString HistoryViewModel::captionOf(const QString &screen)
{
    for (const ScreenInfo &s : ScreenTable::all()) {
        if (s.view == screen && s.caption)
            return s.shownCaption();
    }
    QString name = screen;
    if (name.endsWith(QLatin1String("View")))
        name.chop(4);
    return name;
}

void HistoryViewModel::reload()
{
    UtilDB *db = store();
    const qint64 device = Variables::getInstance()->device_id();
    QVariantList screens;
    for (const QString &screen : db->smsSentScreens(device)) {
        screens.append(QVariantMap{{QStringLiteral("screen"), screen},
                                   {QStringLiteral("caption"), captionOf(screen)}});
    }
    // Compared whole, captions included, so a reload that finds the same screens emits nothing.
    if (m_screens != screens) {
        m_screens = screens;
        emit screensChanged();
    }
    m_entries.reload(db, device, m_filter, m_screenFilter);
}

bool HistoryViewModel::copy(int row)
{
    if (row < 0 || row >= m_entries.rowCount())
        return false;
    SmsAne::getInstance()->copyText(m_entries.entry(row).sms);
    return true;
}

QString HistoryViewModel::screenName() const
{
    return m_resentScreen.isEmpty() ? ViewModelBase::screenName() : m_resentScreen;
}

bool HistoryViewModel::sendAgain(int row)
{
    if (row < 0 || row >= m_entries.rowCount())
        return false;
    const HistoryListModel::Entry entry = m_entries.entry(row);
    // Captured by value, so the command keeps its text when handedOff reloads the rows.
    const QString text = entry.sms;
    Command command;
    command.compose = [text] { return text; };
    command.handedOff = [this] { reload(); };
    // While this is set, screenName answers with the entry's screen. It must be cleared after
    // confirm, or later texts would be filed there too.
    m_resentScreen = entry.screen;
    const bool handedOff = confirm(command);
    m_resentScreen.clear();
    return handedOff;
}
