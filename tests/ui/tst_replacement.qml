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
        begin()
    }

    function begin(size) {
        testSupport.clear()
        Variables.device_id = 4
        Variables.serial = "812345"
        Variables.phone = "+447700900001"
        makeApp(size)
        compare(testSupport.execSql(
            "INSERT INTO settings (device_id, relay, strike) VALUES (4, 1, 5);"
            + "INSERT INTO pin_codes VALUES (4, '1111', 'pulse', '', '', 0, 0, 0);"
            + "INSERT INTO pin_codes VALUES (4, '2222', '', 'latch', '', 0, 0, 0);"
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

    function test_startOverAsksFirst() {
        open("ReplacementView")
        tap("btnReplacementSend")
        compare(control("lblReplacementProgress").text, "2 of 4")
        var restart = control("btnReplacementRestart")
        var send = control("btnReplacementSend")
        verify(restart.visible)
        // Not where SEND is.
        var r = restart.mapToItem(null, 0, 0), s = send.mapToItem(null, 0, 0)
        verify(r.y + restart.height <= s.y || s.y + send.height <= r.y, "apart: " + r.y + " / " + s.y)

        tap(restart)
        var callout = control("calloutReplacementRestart")
        tryCompare(callout, "opened", true)
        compare(control("lblReplacementProgress").text, "2 of 4")
        tap(findChild(callout, "btnReplacementRestartCancel"))
        tryCompare(callout, "visible", false)
        compare(control("lblReplacementProgress").text, "2 of 4")

        tap(restart)
        tryCompare(callout, "opened", true)
        tap(findChild(callout, "btnReplacementRestartConfirm"))
        tryCompare(callout, "visible", false)
        compare(control("lblReplacementProgress").text, "1 of 4")
        compare(currentScreen().state, "Review")
    }

    function test_needsAttentionIsSentOnlyWhenChecked() {
        compare(testSupport.execSql(
            "DELETE FROM settings; DELETE FROM tradeButton;"
            + "INSERT INTO pin_codes (device_id, pin_code, relay1) VALUES (4, '3333', 'pulse')"), "")
        open("ReplacementView")
        compare(control("lblReplacementCount").text, "3 commands, 1 needs attention")
        tap("btnReplacementSend")
        tap("btnReplacementSend")
        compare(bodies().length, 2)
        var chk = control("chkReplacementChecked")
        verify(chk.visible)
        verify(!control("btnReplacementSend").enabled)
        compare(control("lblReplacementAttention").text, "Time profiles unknown: check before sending")
        shot("replacement-attention")
        tap(chk)
        verify(control("btnReplacementSend").enabled)
        tap("btnReplacementSend")
        compare(bodies().length, 3)
        compare(bodies()[2], "812345 pin 3333 relay 1 pulse")
    }

    function test_sizes_data() {
        return [{ tag: "360x640", w: 360, h: 640 }, { tag: "640x360", w: 640, h: 360 },
                { tag: "1280x800", w: 1280, h: 800 }]
    }

    function test_sizes(data) {
        app.destroy()
        begin({ width: data.w, height: data.h })
        open("ReplacementView")
        tap("btnReplacementSend")
        var list = control("listReplacement")
        tryVerify(function () { return list.height >= list.itemAtIndex(0).height }, 3000,
                  "list height " + list.height)
        verify(inWindow(control("btnReplacementSend")))
        verify(inWindow(control("btnReplacementRestart")))
        verify(inWindow(control("lblReplacementProgress")))
        shot("replacement-" + data.tag)
    }
}
