import QtQuick
import QtQuick.Controls
import QtTest
import Quorvel
import Quorvel.Core
import QuorvelTest

// The face of modem sending: the confirmation shows the exact text, SEND
// sends it, Esc sends nothing.
UiTest {
    name: "ModemSheet"

    function init() {
        testSupport.clear()
        Variables.device_id = 1
        Variables.serial = "820123"
        Variables.phone = "+447700900123"
    }
    function cleanup() {
        Modem.sendEnabled = false
    }

    function sheet() {
        tryVerify(function () { return app.modemSendSheet && app.modemSendSheet.opened }, 5000, "ModemSendSheet open")
        return app.modemSendSheet
    }

    function test_sendAndCancel_data() {
        return [{ tag: "SEND", press: true }, { tag: "Esc", press: false }]
    }
    function test_sendAndCancel(data) {
        makeApp()
        tryVerify(function () { return Modem.available }, 10000, "modem")
        Modem.sendEnabled = true
        open("SettingsView")
        retype("txtTime", "12")
        tap("btnSendCommand")
        var shown = sheet()
        compare(child(shown.contentItem, "lblModemNumber").text, "+447700900123")
        verify(child(shown.contentItem, "lblModemText0").Accessible.description === "820123 relay 1 strike 12")
        if (data.press) {
            tap(child(shown.contentItem, "btnModemSend"))
            tryVerify(function () { return !Modem.confirming && !shown.visible })
            // Said once the sheet is gone, as after any hand-off.
            tryVerify(function () { return made(currentScreen(), "calloutHandedOff").visible }, 5000, "note")
            verify(currentScreen().viewModel.msgNote.indexOf("Sent through this phone's modem") === 0)
        } else {
            keyClick(Qt.Key_Escape)
            tryVerify(function () { return !Modem.confirming && !shown.visible })
            tryVerify(function () { return control("calloutMessageAdvert").visible }, 5000, "cancel note")
        }
        compare(bodies(), [])
    }
}
