import QtQuick
import QtQuick.Controls
import QtTest
import Quorvel
import Quorvel.Core
import QuorvelTest

// The screens in a phone window, a short landscape one and a desktop one.
UiTest {
    id: test
    name: "Layout"

    readonly property string seed: "
        INSERT INTO devices VALUES (1, 'Front gate', '820123', '+447700900123', 1);
        INSERT INTO devices VALUES (2, 'Yard door', '710001', '07700900456', 1);
        INSERT INTO relays VALUES (1, 1, 'Gate'), (1, 2, 'Pedestrian door'), (1, 3, 'Main vehicle gate at the north');
        INSERT INTO authorised VALUES (1, '+447700900111', 'Ann Example', 1, '', '', '', 0, 0, 0, 0);
        INSERT INTO pin_codes (device_id, pin_code, relay1, relay2, relay3) VALUES (1, '1234', 'pulse', '', '')
    "

    // An app on the seeded store, in a window of w x h, on its first screen.
    function start(w, h) {
        testSupport.clear()
        makeApp({ width: w, height: h })
        app.destroy()   // the first start laid out the store
        wait(20)
        compare(testSupport.execSql(seed), "")
        makeApp({ width: w, height: h })
        var list = findChild(currentScreen(), "listDevices")
        tryVerify(function() { return list && list.itemAtIndex(0) !== null })
        waitForRendering(currentScreen())
    }

    Component {
        id: formComponent
        FormScroll {
            width: 300
            height: 200
            property alias filler: filler
            Item { id: filler; implicitHeight: 100 }
        }
    }

    // A form's scroller is made once the form outgrows its room, and at
    // once where it is always shown.
    function test_formScrollerMadeWhenNeeded() {
        var form = createTemporaryObject(formComponent, test)
        compare(form.ScrollBar.vertical, null)
        form.filler.implicitHeight = 400
        tryVerify(function() { return form.ScrollBar.vertical !== null })
        compare(form.ScrollBar.vertical.policy, ScrollBar.AsNeeded)
        compare(form.ScrollBar.vertical.parent, form)
        var always = createTemporaryObject(formComponent, test, { scrollerAlwaysShown: true })
        verify(always.ScrollBar.vertical !== null)
        compare(always.ScrollBar.vertical.policy, ScrollBar.AlwaysOn)
    }

    function test_wideWindowKeepsAReadingWidth_data() {
        return [
            { tag: "help text", screen: "HelpView", data: "MainMenu", item: "lblHelp" },
            { tag: "pin form button", screen: "ChangePinsView", add: true, item: "btnSendCommand" },
            { tag: "aux delay field", screen: "AuxTriggeredAlertsView", item: "fieldDelay" },
            { tag: "send bar button", screen: "AuxTriggeredAlertsView", item: "btnSendCommand" },
        ]
    }

    function test_wideWindowKeepsAReadingWidth(data) {
        start(1280, 800)
        findChild(currentScreen(), "listDevices").itemAtIndex(0).clicked()
        var s = open(data.screen, data.data)
        if (data.add)
            mouseClick(control("btnAddNewDevice"))
        var item = control(data.item)
        verify(item.width <= Theme.contentMaxWidth, item.width + " wide")
        // Centred in the window.
        var mid = item.mapToItem(null, item.width / 2, 0).x
        verify(Math.abs(mid - app.width / 2) < Theme.contentMaxWidth / 2, "centre at " + mid)
    }

    function test_registryBesideTheMenuOnADesktop() {
        start(1280, 800)
        var s = currentScreen()
        var menuPane = control("menuPane")
        verify(menuPane.visible)
        var list = control("listDevices")
        verify(list.width < app.width / 2)
        list.itemAtIndex(1).clicked()
        tryVerify(function() { return s.state === "DeviceSelected" })
        var entry = findChild(menuPane, "btnPinCodes") || findChild(menuPane, "btnChangePins")
        verify(entry)
        tryVerify(function() { return entry.visible && entry.width > 0 })
        verify(entry.mapToItem(null, 0, 0).x >= list.width)
        compare(Variables.name, "Yard door")
        mouseClick(entry)
        waitForScreen("ChangePinsView")
    }

    function test_phoneRegistryUnchanged() {
        start(360, 640)
        var list = control("listDevices")
        compare(list.width, 360)
        verify(!control("menuPane").visible)
        var help = open("HelpView", "MainMenu")
        compare(control("lblHelp").width, 360 - 2 * Theme.margin)
    }

    function test_relayNamesWrapRatherThanCut() {
        start(360, 640)
        findChild(currentScreen(), "listDevices").itemAtIndex(0).clicked()
        open("AuthorisedIncomingCallsView")
        mouseClick(control("btnAddNewDevice"))
        var form = control("form")
        var command = control("command2")
        form.ensureVisible(command)
        mouseClick(command)
        var label = control("lblRelay2")
        tryVerify(function() { return label.visible })
        compare(label.text, "Pedestrian door")
        verify(!label.truncated, "cut to " + label.width + " px, " + label.lineCount + " lines, h " + label.height + " of " + label.implicitHeight)
        // A name of the full 30 characters wraps, on the PIN screen.
        leave()
        open("ChangePinsView")
        mouseClick(control("btnAddNewDevice"))
        var named = control("lblRelay3")
        tryVerify(function() { return named.visible })
        compare(named.text, "Main vehicle gate at the north")
        verify(!named.truncated && named.height >= named.implicitHeight - 1,
               "cut to " + named.lineCount + " lines, h " + named.height + " of " + named.implicitHeight)
    }
}
