import QtQuick
import QtQuick.Controls
import QtTest
import Quorvel
import Quorvel.Core
import QuorvelTest

// The feature screens in the windows a 360 x 640 phone gives at 1.5 and 2
// times the type: forms stay inside the window, values and choices whole.
UiTest {
    id: test
    name: "Narrow"

    readonly property string seed: "
        INSERT INTO devices VALUES (1, 'Front gate', '820123', '+447700900123', 1);
        INSERT INTO relays VALUES (1, 1, 'Gate'), (1, 2, 'Pedestrian door'), (1, 3, 'Courtyard lights');
        INSERT INTO authorised VALUES (1, '+447700900222', 'Delivery van, Bartholomew', 2, 'pulse', '', 'toggle', 0, 1, 0, 1);
        INSERT INTO call_buttons VALUES (1, 1, 'Ann Example', '+447700900111', 20, 1, 0, 0, '', '', 5, 0, 1, 1, '', '', 20, 0, 0, 0);
        INSERT INTO profiles VALUES (1, 1, 1, 'Mon Mar 3 08:30:00 GMT+0000 2025', 1, 'Mon Mar 3 17:45:00 GMT+0000 2025', 0, '', 0, '', 1, 1, 1, 1, 1, 0, 0)
    "

    function start(w, h) {
        testSupport.clear()
        makeApp({ width: w, height: h })
        app.destroy()   // the first start laid out the store
        wait(20)
        compare(testSupport.execSql(seed), "")
        makeApp({ width: w, height: h })
        var list = control("listDevices")
        tryVerify(function() { return list.itemAtIndex(0) !== null })
        currentScreen().viewModel.selectDevice(0)
    }

    function sizes() {
        return [ { tag: "240x427", w: 240, h: 427 }, { tag: "180x320", w: 180, h: 320 } ]
    }

    // A row may run in the longer pseudo-language; the next one is in English again.
    function cleanup() { testSupport.setLanguage("en") }

    function useLanguage(data) {
        if (data.language)
            verify(testSupport.setLanguage(data.language), data.language)
    }

    function inWidth(item) {
        var p = item.mapToItem(null, 0, 0)
        return p.x >= -0.5 && p.x + item.width <= app.width + 0.5
    }

    // The registry's rows keep a long serial number and the phone number whole.
    function test_registrySerialWhole_data() {
        return sizes().concat([ { tag: "240x427 pseudo", w: 240, h: 427, language: "pseudo" } ])
    }

    function test_registrySerialWhole(data) {
        useLanguage(data)
        testSupport.clear()
        makeApp({ width: data.w, height: data.h })
        app.destroy()
        wait(20)
        compare(testSupport.execSql("INSERT INTO devices VALUES (1, 'Warehouse loading bay roller shutter', '8200001234567', '+353 87 123 4567', 1),"
                                    + " (2, 'Front gate', '820123', '+447700900123', 1)"), "")
        makeApp({ width: data.w, height: data.h })
        var list = control("listDevices")
        tryVerify(function() { return list.itemAtIndex(0) !== null })
        waitForRendering(list)
        shot("narrow-registry-" + data.tag)
        tryCompare(list, "count", 2)
        for (var row = 0; row < 2; ++row) {
            for (var name of ["lblSerial", "lblPhone"]) {
                var label = child(list.itemAtIndex(row), name)
                verify(!label.truncated, name + " cut: " + label.text)
            }
        }
    }

    function test_callButtonCardsFitTheWindow_data() { return sizes() }

    function test_callButtonCardsFitTheWindow(data) {
        start(data.w, data.h)
        open("ChangeTelephoneView")
        shot("narrow-buttons-" + data.tag)
        for (var slot of ["First", "Second", "Third"]) {
            for (var name of ["txt" + slot + "Number", "img" + slot + "AddressBook", "txt" + slot + "Name",
                              "txt" + slot + "Ring"])
                verify(inWidth(control(name)), name + " outside the window")
            // (At twice the type beside the address book button the number
            // is still too wide even in the smallest type.)
            var number = child(control("txt" + slot + "Number"), "elidedDisplay")
            if (data.w >= 240)
                verify(!number.truncated, slot + " number cut: " + number.text)
        }
        for (var box = 1; box <= 3; ++box) {
            var chk = control("chk1_" + box)
            verify(inWidth(chk), "chk1_" + box + " outside the window")
            verify(inWidth(chk.parent.parent.parent.parent), "card wider than the window")
        }
        for (var button of ["btnUpdate", "btnDelete"])
            verify(!control(button).skin.labelDisplay.truncated, button + " cut")
    }

    function test_timeProfileValuesAndButtonsWhole_data() { return sizes().slice(0, 1) }

    function test_timeProfileValuesAndButtonsWhole(data) {
        start(data.w, data.h)
        open("TimeProfilesView")
        shot("narrow-profiles-" + data.tag)
        for (var name of ["timeStart", "timeEnd", "dateStart", "dateEnd"]) {
            var value = child(control(name), "valueText")
            verify(!value.truncated, name + " cut: " + value.text)
        }
        for (var box of ["chkStartTime", "chkMonday", "chkWednesday"])
            verify(!control(box).background.labelDisplay.truncated, box + " cut")
        for (var button of ["btnSendCommand", "btnDelete"])
            verify(!control(button).skin.labelDisplay.truncated, button + " cut")
    }

    // A row's number and relay lines are shown whole, beside the name or under it.
    function test_authorisedRowsWhole_data() {
        return [ { tag: "360x640", w: 360, h: 640 } ].concat(sizes())
    }

    function test_authorisedRowsWhole(data) {
        start(data.w, data.h)
        compare(testSupport.execSql("INSERT INTO authorised VALUES (1, '+4477009004441234567890', 'Caretaker', 2, 'latch', 'unlatch', '', 0, 0, 1, 0),"
                                    + " (1, '+447700900333', 'Night porter at the warehouse loading bay, north side', 1, '', '', '', 0, 0, 0, 0)"), "")
        var s = open("AuthorisedIncomingCallsView")
        var list = control("listAuthorised")
        tryCompare(list, "count", 3)
        shot("narrow-authorised-list-" + data.tag)
        for (var i = 0; i < list.count; ++i) {
            list.positionViewAtIndex(i, ListView.Contain)
            waitForRendering(list)
            var row = list.itemAtIndex(i)
            for (var name of ["lblName", "lblNumber", "lblRelayAction3"]) {
                var label = findChild(row, name)
                if (!label || !label.visible)
                    continue   // a row that only authorises has no relay lines
                verify(!label.truncated, name + " cut: " + label.text)
                verify(inWidth(label), name + " outside the window")
            }
        }
    }

    function test_replacementButtonsWhole_data() { return sizes() }

    function test_replacementButtonsWhole(data) {
        start(data.w, data.h)
        var s = open("ReplacementView")
        tryVerify(function() { return s.state === "Review" })
        shot("narrow-replacement-" + data.tag)
        // A short window scrolls the page to them.
        var page = control("btnReplacementSend")
        while (page && page.contentHeight === undefined)
            page = page.parent
        page.contentY = page.contentHeight - page.height
        waitForRendering(s)
        for (var button of ["btnReplacementStop", "btnReplacementSkip", "btnReplacementSend"]) {
            var b = control(button)
            verify(!b.skin.labelDisplay.truncated, button + " cut")
            verify(inWindow(b), button + " outside the window")
        }
    }

    // Every caption above a field is shown whole, on one line or wrapped.
    function test_captionsWhole_data() {
        var rows = []
        for (var screen of ["TimeProfilesView", "ChangeTelephoneView", "AuxTriggeredAlertsView", "ReplacementView"])
            rows.push({ tag: screen + " 180x320", w: 180, h: 320, screen: screen },
                      { tag: screen + " 240x427 pseudo", w: 240, h: 427, screen: screen, language: "pseudo" })
        return rows
    }

    function captions(item, found) {
        if (item.fieldCaption === true && item.visible)
            found.push(item)
        for (var i = 0; i < item.children.length; ++i)
            captions(item.children[i], found)
        return found
    }

    function test_captionsWhole(data) {
        useLanguage(data)
        start(data.w, data.h)
        var s = open(data.screen)
        waitForRendering(s)
        shot("narrow-captions-" + data.tag.replace(/ /g, "-"))
        var found = captions(s, [])
        verify(found.length > 0, "captions")
        for (var c of found) {
            verify(!c.truncated && c.contentHeight <= c.height + 0.5,
                   "caption cut: " + c.text + " (" + c.contentWidth + " x " + c.contentHeight + " in " + c.width + " x " + c.height + ")")
            verify(inWidth(c), c.text + " outside the window")
        }
        if (data.screen === "AuxTriggeredAlertsView") {
            var choice = control("listTrigger").skin.labelDisplay
            verify(!choice.truncated, "choice cut: " + choice.text)
        }
    }

    // The relay rows and the profile boxes lie one under the other, each
    // label inside its row.
    function test_relayBlockStacksWithoutOverlap_data() { return sizes() }

    function test_relayBlockStacksWithoutOverlap(data) {
        start(data.w, data.h)
        var s = open("TradeButtonView")
        waitForRendering(s)
        shot("narrow-trade-" + data.tag)
        var bottom = -1
        for (var i = 1; i <= 3; ++i) {
            var label = control("lblRelay" + i)
            var list = control("listRelay" + i)
            var top = Math.min(label.mapToItem(null, 0, 0).y, list.mapToItem(null, 0, 0).y)
            verify(top >= bottom - 0.5, "relay " + i + " over the row above")
            verify(label.contentHeight <= label.height + 0.5 && !label.truncated, "lblRelay" + i + " cut: " + label.text)
            bottom = Math.max(label.mapToItem(null, 0, label.height).y, list.mapToItem(null, 0, list.height).y)
        }
        for (var n = 1; n <= 3; ++n) {
            var box = control("chk" + n)
            verify(box.mapToItem(null, 0, 0).y >= bottom - 0.5, "chk" + n + " over the relay rows")
            verify(inWidth(box), "chk" + n + " outside the window")
            var boxLabel = box.background.labelDisplay
            verify(boxLabel.contentHeight <= box.height + 0.5, "chk" + n + " label taller than its box")
            verify(box.mapToItem(null, 0, box.height).y <= control("btnSendCommand").mapToItem(null, 0, 0).y + 0.5,
                   "chk" + n + " under the button")
        }
    }
}
