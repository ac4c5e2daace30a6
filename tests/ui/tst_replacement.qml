import QtQuick
import QtTest
import Quorvel
import Quorvel.Core
import QuorvelTest

// The replacement set-up through its face: the list first, then one
// command a tap, and the place kept when the screen is left.
UiTest {
    name: "Replacement"

    function init() {
        testSupport.clear()
        Variables.device_id = 4
        Variables.serial = "812345"
        Variables.phone = "+447700900001"
        makeApp()
        compare(testSupport.execSql(
            "INSERT INTO settings (device_id, relay, strike) VALUES (4, 1, 5);"
            + "INSERT INTO pin_codes (device_id, pin_code, relay1, relay2, relay3) VALUES (4, '1111', 'pulse', '', '');"
            + "INSERT INTO pin_codes (device_id, pin_code, relay1, relay2, relay3) VALUES (4, '2222', '', 'latch', '');"
            + "INSERT INTO tradeButton (device_id, relay1, relay2, relay3, profile1, profile2, profile3, profile4, profile5, profile6, profile7, profile8, profile9) "
            + "VALUES (4, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0)"), "")
    }

    function test_menuEntryOpensIt() {
        var menu = open("CommandListView")
        var flick = child(menu, "menuScroll").children[0]
        flick.contentY = flick.contentHeight - flick.height
        waitForRendering(flick, 1000)
        tap("btnReplacement")
        waitForScreen("ReplacementView")
    }

    function test_sendTwoStopResume() {
        open("CommandListView")
        var screen = open("ReplacementView")
        compare(screen.state, "Review")
        var list = control("listReplacement")
        tryCompare(list, "count", 4)
        compare(control("lblReplacementCount").text, "4 commands")
        compare(control("lblReplacementProgress").text, "1 of 4")
        compare(bodies().length, 0)

        tap("btnReplacementSend")
        tap("btnReplacementSend")
        var items = screen.replacementVm.items
        compare(bodies(), [items[0].text, items[1].text])
        compare(items[0].text, "812345 relay 1 strike 5")
        compare(control("lblReplacementProgress").text, "3 of 4")
        verify(!control("txtNewSerial").enabled)

        shot("replacement-two-sent")
        tap("btnReplacementStop")
        waitForScreen("CommandListView")

        open("ReplacementView")
        compare(control("lblReplacementProgress").text, "3 of 4")
        tap("btnReplacementSkip")
        tap("btnReplacementSend")
        compare(currentScreen().state, "Done")
        compare(bodies().length, 3)
        verify(bodies()[2].indexOf("812345 trade ") === 0, bodies()[2])
    }

    function test_newSerial() {
        open("ReplacementView")
        type("txtNewSerial", "830001")
        tap("btnReplacementSend")
        compare(bodies().length, 1)
        verify(bodies()[0].indexOf("830001 relay 1 strike 5") === 0, bodies()[0])
    }
}
