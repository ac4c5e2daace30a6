import QtQuick
import QtQuick.Controls
import QtTest
import Quorvel
import Quorvel.Core
import QuorvelTest

UiTest {
    id: test
    name: "History"

    // Reads what COPY put on the clipboard.
    TextEdit { id: pasteTarget; visible: false }

    function init() {
        testSupport.clear()
        Variables.device_id = 1
        Variables.name = "Front gate"
        Variables.serial = "812345"
        Variables.phone = "07000111222"
    }

    // The store laid out by a first app, then the rows of `sql`.
    function seed(sql) {
        makeApp().destroy()
        compare(testSupport.execSql(sql), "")
    }

    // n entries "812345 pin <i>" for device 1, i from 1 (the oldest), odd
    // ones from the PIN screen, even ones from the trade button's.
    function seedNumbered(n) {
        seed("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " + n + ") "
             + "INSERT INTO sms_sent (device_id, date, phone, sms, pending, screen) "
             + "SELECT 1, 'Mon Mar 3 09:05:00 GMT+0100 2025', '+1', '812345 pin ' || i, 0, "
             + "CASE WHEN i % 2 THEN 'ChangePinsView' ELSE 'TradeButtonView' END FROM n")
    }

    // Scrolls the list to its end until nothing more comes.
    function scrollToOldest(list) {
        var before = -1
        for (var rounds = 0; rounds < 1000 && list.count !== before; ++rounds) {
            before = list.count
            list.positionViewAtEnd()
            for (var spins = 0; spins < 5 && list.count === before; ++spins)
                wait(1)
        }
    }

    function lastItem(list) {
        tryVerify(function () {
            list.positionViewAtEnd()
            return list.itemAtIndex(list.count - 1) !== null
        })
        return list.itemAtIndex(list.count - 1)
    }

    function chipFor(caption) {
        var chips = control("listHistoryScreens")
        for (var i = 0; i < chips.count; ++i) {
            var chip = chips.itemAtIndex(i)
            if (chip && chip.caption === caption)
                return chip
        }
        return null
    }

    function entryCallout() { return control("calloutHistoryEntry") }

    function openEntry(row) {
        var list = control("listHistory")
        tryVerify(function () { return list.itemAtIndex(row) !== null })
        tap(list.itemAtIndex(row))
        var callout = entryCallout()
        tryVerify(function () { return callout.opened })
        return callout
    }

    // A command sent on a feature screen shows up in the history reached
    // from that screen's bar, can be copied and handed off again from there,
    // and the new entry is filed under that screen.
    function test_sentCommandIsListedCopiedAndSentAgain() {
        makeApp()
        open("TradeButtonView")
        tap("btnSendCommand")
        tryCompare(bodies(), "length", 1)
        var sent = bodies()[0]

        verify(bar("btnHistory").visible)
        tap(bar("btnHistory"))
        waitForScreen("HistoryView")
        verify(!bar("btnHistory").visible, "no history button on the history itself")

        var list = control("listHistory")
        tryVerify(function () { return list.itemAtIndex(0) !== null })
        compare(list.itemAtIndex(0).sms, sent)
        verify(findChild(list.itemAtIndex(0), "lblNotConfirmed").visible === false)

        var callout = openEntry(0)
        var copy = child(callout.contentItem, "btnHistoryCopy")
        compare(copy.text, "COPY")
        tap(copy)
        compare(copy.text, "Copied")
        verify(callout.opened, "stays open to show it was copied")
        pasteTarget.text = ""
        pasteTarget.paste()
        compare(pasteTarget.text, sent)

        tap(child(callout.contentItem, "btnHistorySendAgain"))
        tryCompare(bodies(), "length", 2)
        compare(bodies()[1], sent)
        tryCompare(list, "count", 2)
        compare(currentScreen().viewModel.screens.length, 1, "filed under the trade button, no chip of its own")

        compare(openEntry(0), callout)
        compare(child(callout.contentItem, "btnHistoryCopy").text, "COPY", "a new entry, not copied yet")
    }

    function test_filterField() {
        seed("INSERT INTO sms_sent (device_id, date, phone, sms, screen) VALUES "
             + "(1, 'd', '+1', '812345 pin 1234', 'ChangePinsView'), (1, 'd', '+1', '812345 delete trade ', 'TradeButtonView'),"
             + "(2, 'd', '+1', '9 pin 1', 'ChangePinsView')")
        makeApp()
        var history = open("HistoryView")
        var list = control("listHistory")
        tryCompare(list, "count", 2)
        type("txtHistoryFilter", "Pin")
        tryCompare(list, "count", 1)
        compare(list.itemAtIndex(0).sms, "812345 pin 1234")
        compare(history.viewModel.entries.total, 1)
    }

    // Scrolling pages through all of a long history, and through all of a
    // screen's or a word's share of it.
    function test_scrollingReachesTheOldestEntry() {
        seedNumbered(10000)
        makeApp()
        var history = open("HistoryView")
        var list = control("listHistory")
        tryVerify(function () { return list.count > 0 })
        scrollToOldest(list)
        compare(list.count, 10000)
        compare(lastItem(list).sms, "812345 pin 1")

        tap(chipFor("Trade Button"))
        compare(history.viewModel.entries.total, 5000)
        scrollToOldest(list)
        compare(list.count, 5000)
        compare(lastItem(list).sms, "812345 pin 2")

        type("txtHistoryFilter", "99")   // even i holding "99": 95 of them, down to 990
        compare(history.viewModel.entries.total, 95)
        scrollToOldest(list)
        compare(list.count, 95)
        compare(lastItem(list).sms, "812345 pin 990")
    }

    // A text of a million characters (right-to-left and control characters
    // among them) shows as a bounded preview with a note of its length; COPY
    // and SEND AGAIN take it whole.
    function test_longEntryShowsABoundedPreview() {
        seed("INSERT INTO sms_sent (device_id, date, phone, sms, pending, screen) VALUES "
             + "(1, 'd', '+1', '812345 ' || char(1614, 1575, 8238, 7, 13) || replace(hex(zeroblob(500000)), '00', 'a '), 0, 'TradeButtonView')")
        makeApp()
        open("HistoryView")
        var list = control("listHistory")
        tryVerify(function () { return list.itemAtIndex(0) !== null })
        var full = list.itemAtIndex(0).sms
        compare(full.length, 1000012)
        verify(list.itemAtIndex(0).shownSms.length <= 500, "row " + list.itemAtIndex(0).shownSms.length)

        var callout = openEntry(0)
        var preview = child(callout.contentItem, "lblHistoryEntryText")
        verify(preview.text.length <= 500, "preview " + preview.text.length)
        compare(preview.text, list.itemAtIndex(0).shownSms)
        var note = child(callout.contentItem, "lblHistoryEntryNote")
        verify(note.visible)
        verify(note.text.indexOf("1000012") >= 0, note.text)
        shot("HistoryView-LongEntry")

        tap(child(callout.contentItem, "btnHistoryCopy"))
        pasteTarget.text = ""
        pasteTarget.paste()
        compare(pasteTarget.length, full.length)

        tap(child(callout.contentItem, "btnHistorySendAgain"))
        tryCompare(bodies(), "length", 1)
        verify(bodies()[0] === full, "sent whole")
    }

    // More screens than fit in 360 px: the chip strip scrolls with the
    // wheel (either direction) and by drag, and each chip shows its whole
    // caption.
    function test_chipStripScrolls() {
        var screens = ["ChangePinsView", "AuthorisedIncomingCallsView", "TradeButtonView", "AuxTriggeredAlertsView",
                       "RecurringAlertsView", "PaygBalanceAlertsView", "ReplacementView"]
        seed("INSERT INTO sms_sent (device_id, date, phone, sms, pending, screen) VALUES "
             + screens.map(function (s) { return "(1, 'd', '+1', '812345 x', 0, '" + s + "')" }).join(","))
        makeApp({ width: 360, height: 640 })
        open("HistoryView")
        var strip = control("listHistoryScreens")
        tryCompare(strip, "count", screens.length)
        verify(strip.contentWidth > strip.width, "more than fits")
        for (var i = 0; i < strip.count; ++i) {
            var chip = strip.itemAtIndex(i)
            if (!chip)
                continue
            verify(chip.width >= chip.contentItem.implicitWidth, chip.caption)
            verify(!chip.contentItem.truncated, chip.caption)
        }

        shot("HistoryView-Chips")
        var start = strip.contentX
        mouseWheel(strip, strip.width / 2, strip.height / 2, 0, -120)
        tryVerify(function () { return strip.contentX > start }, 1000, "vertical wheel")
        var afterVertical = strip.contentX
        mouseWheel(strip, strip.width / 2, strip.height / 2, -120, 0)
        tryVerify(function () { return strip.contentX > afterVertical }, 1000, "horizontal wheel")
        for (var k = 0; k < 50; ++k)
            mouseWheel(strip, strip.width / 2, strip.height / 2, 0, -120)
        tryVerify(function () { return strip.atXEnd }, 1000, "wheel reaches the last chip")
        compare(strip.contentX, strip.originX + strip.contentWidth - strip.width)
        shot("HistoryView-ChipsEnd")

        var end = strip.contentX
        mouseDrag(strip, strip.width / 2, strip.height / 2, strip.width / 3, 0)
        tryVerify(function () { return strip.contentX < end }, 2000, "drag")
    }

    // At the sizes of a phone, both ways up, and of a desktop window.
    function test_fitsTheWindow_data() {
        return [{ tag: "360x640", width: 360, height: 640 },
                { tag: "640x360", width: 640, height: 360 },
                { tag: "1280x800", width: 1280, height: 800 }]
    }

    function test_fitsTheWindow(data) {
        var longText = "812345 " + new Array(200).join("pin 1 ")
        var screens = ["ChangePinsView", "AuthorisedIncomingCallsView", "HistoryView", "TradeButtonView"]
        seed("INSERT INTO sms_sent (device_id, date, phone, sms, pending, screen) VALUES "
             + screens.map(function (s) { return "(1, 'd', '+1', '812345 pin 1234 relay 1 pulse', 0, '" + s + "')" }).join(","))
        makeApp({ width: data.width, height: data.height })
        open("HistoryView")
        var strip = control("listHistoryScreens")
        tryCompare(strip, "count", screens.length)
        for (var i = 0; i < strip.count; ++i) {
            var chip = strip.itemAtIndex(i)
            if (chip)
                verify(!chip.contentItem.truncated, chip.caption)
        }
        compare(testSupport.execSql("INSERT INTO sms_sent (device_id, date, phone, sms, pending, screen) "
                                    + "VALUES (1, 'd', '+1', '" + longText + "', 0, 'ChangePinsView')"), "")
        currentScreen().viewModel.activated()
        verify(inWindow(control("lblHistoryCount")), "count line")
        var title = bar("lblHistoryTitle")
        verify(!title.truncated && inWindow(title), "title")
        shot("HistoryView-" + data.tag)
        var callout = openEntry(0)
        compare(child(callout.contentItem, "lblHistoryEntryText").text.length, 500)
        waitForItemPolished(callout.contentItem)
        verify(inWindow(child(callout.contentItem, "btnHistorySendAgain")), "SEND AGAIN in the window")
        verify(inWindow(child(callout.contentItem, "btnHistoryCopy")), "COPY in the window")
        shot("HistoryView-Entry-" + data.tag)
    }
}
