/*
 * Writes one stored row for a named kind, then opens the screen of that kind and sends the row
 * from there, so that a test can compare the texts. seed() comes first, because the screen object
 * is made and started inside sendOnScreen(). Both choose by the kind's text, which has to match an
 * entry of kKinds exactly. The rows belong to device 5, so that device has to be the current one
 * when a screen is opened. outboxBodies() then reads what was handed off.
 */
#pragma once

// One stored row of each kind that the replacement set-up sends, for device 5, and the
// screen that sends it as a user would.
#include "TestSupport.h"
#include "commands/Commands.h"
#include "store/UtilDB.h"
#include "views/AuthorisedIncomingCallsViewModel.h"
#include "views/AuxTriggeredAlertsViewModel.h"
#include "views/ChangePinsViewModel.h"
#include "views/ChangeTelephoneViewModel.h"
#include "views/PaygBalanceAlertsViewModel.h"
#include "views/RecurringAlertsViewModel.h"
#include "views/ReplacementViewModel.h"
#include "views/SettingsViewModel.h"
#include "views/TimeProfilesViewModel.h"
#include "views/TradeButtonViewModel.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace SeededRows {

inline const QString kDevice = QStringLiteral("5");

// Fields that hold only a time use 1 January 2000 as their date, and fields that hold only a date
// use midnight.
inline QString stamp(int y, int mo, int d, int h, int mi)
{
    return Commands::storedDateTime(QDateTime(QDate(y, mo, d), QTime(h, mi)));
}

// One stored row of the given kind for device 5.
inline void seed(const QString &kind)
{
    UtilDB db;
    // A kind that matches no branch inserts nothing and gives no warning, so a misspelt one shows
    // up later as a missing row.
    if (kind == "pulse time")
        db.insertSetting(kDevice, "2", "12");
    else if (kind == "time profile")
        db.insertProfiles(kDevice, "2", "1", stamp(2000, 1, 1, 7, 30), "1", stamp(2000, 1, 1, 18, 5),
                          "1", stamp(2031, 3, 4, 0, 0), "0", "", "1", "0", "1", "0", "1", "0", "1");
    else if (kind == "authorised, allow")
        db.insertAuthorised(kDevice, "07700900123", "Ann", "1", "", "", "", "0", "1", "0", "1");
    else if (kind == "authorised, answer")
        db.insertAuthorised(kDevice, "+447700900124", "Bob", "3", "pulse", "", "toggle", "15", "0", "1",
                            "0");
    else if (kind == "PIN code")
        db.insertPinCode(kDevice, "4321", "latch", "", "pulse");
    else if (kind == "call button")
        db.insertCallButton(kDevice, "3", "A", "07700900125", "2", "1", "0", "0", "B", "07700900126",
                            "4", "0", "1", "1", "", "", "", "", "", "");
    else if (kind == "trade button")
        db.insertTradeButton(kDevice, "1", "0", "4", "1", "0", "1", "0", "0", "0", "0", "0", "0");
    else if (kind == "aux alert")
        db.insertAuxInputAlerts(kDevice, "2", "2", "1", "75", "07700900127", "Cy", "", "", "", "",
                                "Gate open", "3");
    else if (kind == "recurring alert")
        db.insertRecurringAlerts(kDevice, stamp(2031, 5, 6, 0, 0), stamp(2000, 1, 1, 9, 15), "1", "0",
                                 "07700900128", "Di", "", "", "", "", "Service due", "1");
    else if (kind == "balance alert")
        db.insertPaygBalanceAlerts(kDevice, stamp(2031, 5, 6, 0, 0), stamp(2000, 1, 1, 8, 0), "0", "7",
                                   "07700900129", "Ed", "", "", "", "", "*100#", "", "", "2");
}

// Act is deduced from the argument, but ViewModel appears in no parameter, so the caller has to
// name it.
template <typename ViewModel, typename Act>
void onScreen(Act act)
{
    ViewModel vm;
    vm.start();
    act(vm);
}

// The stored row of that kind sent from its own screen, as a user would.
inline void sendOnScreen(const QString &kind)
{
    // Positions count from 0 and are one less than the number seeded: relay "2" is pickRelay(1),
    // and call button "3" is pickEntry(2).
    if (kind == "pulse time")
        onScreen<SettingsViewModel>([](auto &vm) { vm.pickRelay(1); vm.send(); });
    else if (kind == "time profile")
        onScreen<TimeProfilesViewModel>([](auto &vm) { vm.pickProfile(1); vm.send(); });
    else if (kind.startsWith("authorised"))
        onScreen<AuthorisedIncomingCallsViewModel>([](auto &vm) { vm.selectEntry(0); vm.send(); });
    else if (kind == "PIN code")
        onScreen<ChangePinsViewModel>([](auto &vm) { vm.selectCode(0); vm.send(); });
    else if (kind == "call button")
        onScreen<ChangeTelephoneViewModel>([](auto &vm) { vm.pickEntry(2); vm.update(); });
    else if (kind == "trade button")
        onScreen<TradeButtonViewModel>([](auto &vm) { vm.send(); });
    else if (kind == "aux alert")
        onScreen<AuxTriggeredAlertsViewModel>([](auto &vm) { vm.pickInput(1); vm.send(); });
    else if (kind == "recurring alert")
        onScreen<RecurringAlertsViewModel>([](auto &vm) { vm.send(); });
    else if (kind == "balance alert")
        onScreen<PaygBalanceAlertsViewModel>([](auto &vm) { vm.send(); });
}

inline QStringList texts(const QList<ReplacementViewModel::Item> &items)
{
    QStringList out;
    for (const auto &item : items)
        out << item.text;
    return out;
}

// Both authorised kinds are sent as list entry 0, so they can't be told apart by sendOnScreen() if
// both rows are stored at once.
inline const QStringList kKinds = {"pulse time",   "time profile", "authorised, allow", "authorised, answer",
                            "PIN code",     "call button",  "trade button",      "aux alert",
                            "recurring alert", "balance alert"};

// The bodies handed off so far, in order.
inline QStringList outboxBodies(const TempStore &store)
{
    QStringList bodies;
    QFile f(store.outboxPath());
    // No outbox file means that nothing was handed off yet, which gives an empty list.
    if (!f.open(QIODevice::ReadOnly))
        return bodies;
    for (const QByteArray &line : f.readAll().split('\n')) {
        // Splitting after the last line break leaves an empty piece, which must not count as a
        // body. A line that isn't JSON would still add an empty text.
        if (!line.trimmed().isEmpty())
            bodies << QJsonDocument::fromJson(line).object().value("body").toString();
    }
    return bodies;
}

} // namespace SeededRows
