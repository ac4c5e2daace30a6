import QtQuick
import QtTest
import Quorvel
import Quorvel.Core
import QuorvelTest

// In German (and the right-to-left pseudo-language) the same taps send the same bytes as in
// English, on every screen that sends.
Item {
    id: root
    width: 360
    height: 640

    UiTest {
        name: "SentLanguage"

        // Rows that the forms open with, at fixed dates and times.
        readonly property string seed: "
            INSERT INTO devices VALUES (1, 'Front gate', '820123', '+447700900123', 1);
            INSERT INTO relays VALUES (1, 1, 'Gate'), (1, 2, 'Door'), (1, 3, 'Lights');
            INSERT INTO call_buttons VALUES (1, 1, 'Ann', '+447700900111', 20, 1, 0, 0, 'Desk', '+447700900222', 5, 0, 1, 1, '', '', 20, 0, 0, 0);
            INSERT INTO profiles VALUES (1, 1, 1, 'Mon Mar 3 08:30:00 GMT+0000 2025', 1, 'Mon Mar 3 17:45:00 GMT+0000 2025', 0, '', 0, '', 1, 1, 1, 1, 1, 0, 0);
            INSERT INTO tradeButton VALUES (1, 1, 0, 4, 1, 0, 1, 0, 0, 0, 0, 0, 0);
            INSERT INTO auxInputAlerts VALUES (1, 1, 1, 0, 90, '+447700900111', 'Ann', '', '', '', '', 'Gate forced open', '5');
            INSERT INTO recurringAlerts VALUES (1, 'Mon Mar 3 09:00:00 GMT+0000 2025', 'Mon Mar 3 09:00:00 GMT+0000 2025', 1, 0, '+447700900111', 'Ann', '', '', '', '', 'Monthly check', '');
            INSERT INTO paygBalanceAlerts VALUES (1, 'Mon Mar 3 09:00:00 GMT+0000 2025', 'Mon Mar 3 09:00:00 GMT+0000 2025', 0, 7, '+447700900111', 'Ann', '', '', '', '', '150', 'BALANCE', 'Network', '');
            INSERT INTO settings VALUES (1, 1, 5)
        "

        // One command per screen, as a user taps it.
        function sendOnEveryScreen() {
            open("AuthorisedIncomingCallsView")
            type("txtNumber", "07700900111")
            tap("command1")
            tap("btnAuthorise")
            leave()

            open("ChangePinsView")   // no code stored: the form is open
            type("txtCode", "4821")
            tap("chk1")
            tap("btnSendCommand")
            leave()

            open("TradeButtonView")
            tap("chk2")
            tap("btnSendCommand")
            leave()

            open("ChangeTelephoneView")
            tap("btnUpdate")
            leave()

            open("TimeProfilesView")
            tap("btnSendCommand")
            leave()

            open("SettingsView")
            tap("btnSendCommand")
            leave()

            var screens = ["AuxTriggeredAlertsView", "RecurringAlertsView", "PaygBalanceAlertsView"]
            for (var i = 0; i < screens.length; ++i) {
                open(screens[i])
                tap("btnSendCommand")
                leave()
            }
            return bodies()
        }

        function sentIn(language) {
            testSupport.clear()
            verify(testSupport.setLanguage(language), language)
            makeApp()   // makes the store's tables
            app.destroy()
            wait(50)
            compare(testSupport.execSql(seed), "")
            Variables.device_id = 1
            Variables.name = "Front gate"
            Variables.serial = "820123"
            Variables.phone = "+447700900123"
            makeApp()
            var sent = sendOnEveryScreen()
            app.destroy()
            return sent
        }

        function cleanupTestCase() { testSupport.setLanguage("en") }

        property var english: []

        function test_sameBytesAsEnglish_data() {
            // The pseudo-language has every text translated, whatever German has so far.
            return [{ tag: "German", language: "de" }, { tag: "pseudo right to left", language: "pseudo-rtl" }]
        }

        function test_sameBytesAsEnglish(data) {
            if (english.length === 0)
                english = sentIn("en")
            compare(english.length, 9, JSON.stringify(english))
            var sent = sentIn(data.language)
            compare(sent.length, english.length, JSON.stringify(sent))
            for (var i = 0; i < english.length; ++i)
                compare(sent[i], english[i])
        }
    }
}
