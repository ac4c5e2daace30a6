/*
 * Builds the list of screens once and answers from it: menu entries, titles, menu membership and
 * help topics. The lookups walk all(), so row order decides the order of the menu and of the help
 * topics. A row with a button name is a menu entry; one without is known to the app but stays out
 * of the menu. Captions are kept untranslated and go through the translator when they are read.
 */
#include "ScreenTable.h"

#include <QCoreApplication>
#include <QQmlEngine>

namespace {

// Rows are filled by position, so the values must keep ScreenInfo's field order: view, button,
// caption, detail, icon, help topics. QT_TRANSLATE_NOOP only marks a literal for extraction and
// yields it unchanged. The TimeProfilesView row names btnTimeProfiles and is therefore listed,
// while ExportView has {} there and null texts, so it is not.
QList<ScreenInfo> buildTable()
{
    return {
        {"MainView", {}, nullptr, nullptr, {}, {"AddDevice", "EditDevice", "SelectDevice"}},
        {"CommandListView", {}, nullptr, nullptr, {}, {"MainMenu"}},
        {"ChangeTelephoneView", "btnChangeTelephones",
         QT_TRANSLATE_NOOP("ScreenTable", "Call Buttons"),
         QT_TRANSLATE_NOOP("ScreenTable", "Numbers each panel button dials"),
         "callButtons", {"CallButton"}},
        {"ChangePinsView", "btnChangePins",
         QT_TRANSLATE_NOOP("ScreenTable", "PIN Codes"),
         QT_TRANSLATE_NOOP("ScreenTable", "Keypad codes and their relays"),
         "pins", {"ChangePIN", "PINList"}},
        {"AuthorisedIncomingCallsView", "btnAuthorisedCalls",
         QT_TRANSLATE_NOOP("ScreenTable", "Authorised Calls"),
         QT_TRANSLATE_NOOP("ScreenTable", "Who may call the device"),
         "authorised", {"Authorised", "AuthorisedList"}},
        {"TimeProfilesView", "btnTimeProfiles",
         QT_TRANSLATE_NOOP("ScreenTable", "Time Profiles"),
         QT_TRANSLATE_NOOP("ScreenTable", "Times when settings apply"),
         "profiles", {"TimeProfiles"}},
        {"TradeButtonView", "btnTradeButton",
         QT_TRANSLATE_NOOP("ScreenTable", "Trade Button"),
         QT_TRANSLATE_NOOP("ScreenTable", "Entry for trades at set times"),
         "trade", {"TradeButton"}},
        {"AuxTriggeredAlertsView", "btnAuxTriggeredAlerts",
         QT_TRANSLATE_NOOP("ScreenTable", "Aux Triggered Alerts"),
         QT_TRANSLATE_NOOP("ScreenTable", "Texts when an input changes"),
         "auxAlerts", {"AuxTriggeredAlerts"}},
        {"RecurringAlertsView", "btnRecurringAlerts",
         QT_TRANSLATE_NOOP("ScreenTable", "Recurring Alerts"),
         QT_TRANSLATE_NOOP("ScreenTable", "A reminder, once or at intervals"),
         "recurring", {"RecurringAlerts"}},
        {"PaygBalanceAlertsView", "btnPaygBalanceAlerts",
         QT_TRANSLATE_NOOP("ScreenTable", "PAYG Balance Alerts"),
         QT_TRANSLATE_NOOP("ScreenTable", "Checks of the SIM card's credit"),
         "payg", {"PaygBalanceAlerts"}},
        {"SettingsView", "btnSystemSettings",
         QT_TRANSLATE_NOOP("ScreenTable", "System Settings"),
         QT_TRANSLATE_NOOP("ScreenTable", "Relay pulse times"),
         "settings", {"Settings"}},
        {"RenameRelaysView", "btnRenameRelays",
         QT_TRANSLATE_NOOP("ScreenTable", "Rename Relays"),
         QT_TRANSLATE_NOOP("ScreenTable", "Relay names shown in this app"),
         "relays", {"RenameRelays"}},
        {"HistoryView", "btnCommandHistory",
         QT_TRANSLATE_NOOP("ScreenTable", "Command History"),
         QT_TRANSLATE_NOOP("ScreenTable", "Every command handed off, newest first"),
         "history", {"History"}},
        {"ReplacementView", "btnReplacement",
         QT_TRANSLATE_NOOP("ScreenTable", "Set Up Replacement"),
         QT_TRANSLATE_NOOP("ScreenTable", "Send every stored setting to a new device"),
         "replacement", {"Replacement"}},
        {"ExportView", {}, nullptr, nullptr, {}, {"Export"}},
        {"ImportView", {}, nullptr, nullptr, {}, {"Import"}},
        {"HelpView", {}, nullptr, nullptr, {}, {}},
    };
}

} // namespace

QString ScreenInfo::shownCaption() const
{
    // The context must equal the one given to QT_TRANSLATE_NOOP, or the lookup finds no
    // translation and returns the source text. A null caption gives an empty string.
    return caption ? QCoreApplication::translate("ScreenTable", caption) : QString();
}

QString ScreenInfo::shownDetail() const
{
    return detail ? QCoreApplication::translate("ScreenTable", detail) : QString();
}

const QList<ScreenInfo> &ScreenTable::all()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. Caching ties the table to no language, because the rows hold source texts.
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
    // A row may add several topics or, like HelpView, none; repeats are not removed.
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
                                   {QStringLiteral("caption"), s.shownCaption()},
                                   {QStringLiteral("detail"), s.shownDetail()}});
    }
    return entries;
}

QString ScreenTable::title(const QString &view) const
{
    for (const ScreenInfo &s : all()) {
        if (s.view == view)
            return s.shownCaption();
    }
    return {};
}

// An unknown name gives false, just like a row without a button: TradeButtonView gives true,
// MainView and a misspelt name both give false.
bool ScreenTable::inMenu(const QString &view) const
{
    for (const ScreenInfo &s : all()) {
        if (s.view == view)
            return !s.button.isEmpty();
    }
    return false;
}

ScreenTable *ScreenTable::create(QQmlEngine *, QJSEngine *)
{
    static ScreenTable *instance = new ScreenTable;
    // The QML engine owns a singleton returned by its factory unless told otherwise. It would then
    // delete the object along with itself and leave the static pointer dangling for the next
    // create().
    QQmlEngine::setObjectOwnership(instance, QQmlEngine::CppOwnership);
    return instance;
}
