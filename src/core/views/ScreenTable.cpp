#include "ScreenTable.h"

#include <QCoreApplication>
#include <QQmlEngine>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("ScreenTable", text);
}

QList<ScreenInfo> buildTable()
{
    return {
        {"MainView", {}, {}, {}, {}, {"AddDevice", "EditDevice", "SelectDevice"}},
        {"CommandListView", {}, {}, {}, {}, {"MainMenu"}},
        {"ChangeTelephoneView", "btnChangeTelephones", tr("Call Buttons"),
         tr("Numbers each panel button dials"), "callButtons", {"CallButton"}},
        {"ChangePinsView", "btnChangePins", tr("PIN Codes"), tr("Keypad codes and their relays"),
         "pins", {"ChangePIN", "PINList"}},
        {"AuthorisedIncomingCallsView", "btnAuthorisedCalls", tr("Authorised Calls"),
         tr("Who may call the device"), "authorised", {"Authorised", "AuthorisedList"}},
        {"TimeProfilesView", "btnTimeProfiles", tr("Time Profiles"),
         tr("Times when settings apply"), "profiles", {"TimeProfiles"}},
        {"TradeButtonView", "btnTradeButton", tr("Trade Button"),
         tr("Entry for trades at set times"), "trade", {"TradeButton"}},
        {"AuxTriggeredAlertsView", "btnAuxTriggeredAlerts", tr("Aux Triggered Alerts"),
         tr("Texts when an input changes"), "auxAlerts", {"AuxTriggeredAlerts"}},
        {"RecurringAlertsView", "btnRecurringAlerts", tr("Recurring Alerts"),
         tr("A reminder, once or at intervals"), "recurring", {"RecurringAlerts"}},
        {"PaygBalanceAlertsView", "btnPaygBalanceAlerts", tr("PAYG Balance Alerts"),
         tr("Checks of the SIM card's credit"), "payg", {"PaygBalanceAlerts"}},
        {"SettingsView", "btnSystemSettings", tr("System Settings"), tr("Relay pulse times"),
         "settings", {"Settings"}},
        {"RenameRelaysView", "btnRenameRelays", tr("Rename Relays"),
         tr("Relay names shown in this app"), "relays", {"RenameRelays"}},
        {"HistoryView", "btnCommandHistory", tr("Command History"),
         tr("Every command handed off, newest first"), "history", {"History"}},
        {"ReplacementView", "btnReplacement", tr("Set Up Replacement"),
         tr("Send every stored setting to a new device"), "replacement", {"Replacement"}},
        {"ExportView", {}, {}, {}, {}, {"Export"}},
        {"ImportView", {}, {}, {}, {}, {"Import"}},
        {"HelpView", {}, {}, {}, {}, {}},
    };
}

} // namespace

const QList<ScreenInfo> &ScreenTable::all()
{
    static const QList<ScreenInfo> table = buildTable();
    return table;
}

QList<ScreenInfo> ScreenTable::menuScreens()
{
    QList<ScreenInfo> screens;
    for (const ScreenInfo &s : all()) {
        if (!s.button.isEmpty())
            screens.append(s);
    }
    return screens;
}

QStringList ScreenTable::allHelpTopics()
{
    QStringList topics;
    for (const ScreenInfo &s : all())
        topics += s.helpTopics;
    return topics;
}

QVariantList ScreenTable::menu() const
{
    QVariantList entries;
    for (const ScreenInfo &s : menuScreens()) {
        entries.append(QVariantMap{{QStringLiteral("name"), s.button},
                                   {QStringLiteral("screen"), s.view},
                                   {QStringLiteral("icon"), s.icon},
                                   {QStringLiteral("caption"), s.caption},
                                   {QStringLiteral("detail"), s.detail}});
    }
    return entries;
}

QString ScreenTable::title(const QString &view) const
{
    for (const ScreenInfo &s : all()) {
        if (s.view == view)
            return s.caption;
    }
    return {};
}

ScreenTable *ScreenTable::create(QQmlEngine *, QJSEngine *)
{
    static ScreenTable *instance = new ScreenTable;
    QQmlEngine::setObjectOwnership(instance, QQmlEngine::CppOwnership);
    return instance;
}
