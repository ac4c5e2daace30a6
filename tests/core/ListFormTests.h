/*
 * Puts rows into the store and reads them back for the tests of the authorised-caller and PIN code
 * screens, and fills a RelaySelection with actions and ticks. The seeding helpers write through a
 * short-lived UtilDB of their own, so they have to run before the screen under test reads its
 * list.
 */
#pragma once

#include "TestSupport.h"
#include "store/UtilDB.h"
#include "views/RelaySelection.h"

#include <QStringList>

// Stored rows of the two list-and-form screens, for device 7.

inline void seedAuthorised(const QString &phone, const QString &mode, const QString &r1 = {},
                           const QString &r2 = {}, const QString &r3 = {},
                           const QString &delay = "0", const QString &p1 = "0",
                           const QString &p2 = "0", const QString &p3 = "0",
                           const QString &name = "Seeded")
{
    // The insert takes the name before the mode, while this helper takes the name last, where a
    // caller can leave it out.
    UtilDB().insertAuthorised("7", phone, name, mode, r1, r2, r3, delay, p1, p2, p3);
}

inline QList<StoreRow> storedAuthoriseds(const QString &deviceId = QStringLiteral("7"))
{
    return rowsOf(&UtilDB::getAuthoriseds, deviceId);
}

inline QStringList storedPhones()
{
    QStringList phones;
    for (const StoreRow &row : storedAuthoriseds())
        phones << row.value("phone").toString();
    return phones;
}

inline void seedPin(const QString &code, const QString &r1, const QString &r2, const QString &r3)
{
    UtilDB().insertPinCode("7", code, r1, r2, r3);
}

// The stored codes as "code:relay1,relay2,relay3", in code order.
inline QStringList storedPinCodes()
{
    QStringList codes;
    for (const StoreRow &row : rowsOf(&UtilDB::getPinCodes, "7"))
        codes << row.value("pin_code").toString() + ":" + row.value("relay1").toString() + ","
                     + row.value("relay2").toString() + "," + row.value("relay3").toString();
    return codes;
}

// The form's relay actions and profile ticks, 1..3.
inline void setRelays(RelaySelection *relays, const QList<int> &actions, const QList<bool> &profiles)
{
    // Relays count from 1 and the lists from 0, so both lists need at least three entries: k = 3
    // reads entry 2.
    for (int k = 1; k <= 3; ++k) {
        relays->setRelay(k, actions[k - 1]);
        relays->setChk(k, profiles[k - 1]);
    }
}
