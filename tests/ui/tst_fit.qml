import QtQuick
import QtQuick.Controls
import QtTest
import Quorvel
import Quorvel.Core
import QuorvelTest

// What the shared pieces must keep at every window size: values shown,
// texts whole, buttons in reach and uncovered, a device kept.
UiTest {
    id: test
    name: "Fit"

    readonly property string longName: "Main vehicle gate at the north"
    readonly property string seed: "
        INSERT INTO devices VALUES (1, 'Front gate', '820123', '+447700900123', 1);
        INSERT INTO devices VALUES (2, 'Yard door', '710001', '07700900456', 1);
        INSERT INTO devices VALUES (3, '" + longName + "', '820777', '+447700900777', 1);
        INSERT INTO relays VALUES (1, 1, 'Gate'), (1, 2, 'Pedestrian door'), (1, 3, 'Courtyard lights')
    "

    // An app on the seeded store in a window of w x h, device `row` selected
    // (none for -1).
    function start(w, h, row) {
        testSupport.clear()
        makeApp({ width: w, height: h })
        app.destroy()   // the first start laid out the store
        wait(20)
        compare(testSupport.execSql(seed), "")
        makeApp({ width: w, height: h })
        var list = control("listDevices")
        tryVerify(function() { return list.itemAtIndex(0) !== null })
        if (row >= 0) {
            list.itemAtIndex(row).clicked()
            tryCompare(currentScreen(), "state", "DeviceSelected")
        }
    }

    function sizes() {
        return [
            { tag: "360x640", w: 360, h: 640 },
            { tag: "640x360", w: 640, h: 360 },
            { tag: "1100x800", w: 1100, h: 800 },
            { tag: "1280x800", w: 1280, h: 800 },
        ]
    }

    // A phone's 360 x 640 pixels with the type 1.5 and 2 times as large.
    function largeType() {
        return [
            { tag: "240x427", w: 240, h: 427 },
            { tag: "180x320", w: 180, h: 320 },
        ]
    }

    function test_timeProfileFieldsShowTheirValues_data() { return sizes().concat(largeType()) }

    function test_timeProfileFieldsShowTheirValues(data) {
        start(data.w, data.h, 0)
        var s = open("TimeProfilesView")
        shot("fit-profiles-" + data.tag)
        for (var name of ["timeStart", "timeEnd", "dateStart", "dateEnd"]) {
            var value = child(control(name), "valueText")
            verify(value.text.length >= 5, name + " " + value.text)
            verify(!value.truncated, name + " cut to " + value.width + " px: " + value.text)
        }
    }

    // A text item shows all of its text inside its own box.
    function whole(text) {
        return text.contentWidth <= text.width + 0.5 && text.contentHeight <= text.height + 0.5 && !text.truncated
    }

    // Buttons and the bar's title keep their whole label in large type.
    function test_buttonsAndTitleKeepTheirWholeText_data() { return largeType() }

    function test_buttonsAndTitleKeepTheirWholeText(data) {
        start(data.w, data.h, 0)
        shot("fit-buttons-" + data.tag)
        for (var name of ["btnAddNewDevice", "btnNext2"]) {
            // Each tint's skin is loaded by address: a button must still get one.
            verify(control(name).skin !== null && control(name).height >= Theme.buttonHeight, name + " drawn")
            var label = control(name).skin.labelDisplay
            settle(label)
            verify(label.text.length > 0, name)
            verify(whole(label), name + " cut: " + label.contentWidth + " x " + label.contentHeight
                   + " in " + label.width + " x " + label.height)
        }
        for (var screen of ["AuthorisedIncomingCallsView", "PaygBalanceAlertsView", "HistoryView", "ReplacementView"]) {
            open(screen)
            var title = child(app.header, "titleGroup").item
            verify(whole(title), screen + " title cut: " + title.contentWidth + " x " + title.contentHeight
                   + " in " + title.width + " x " + title.height)
            leave()
        }
    }

    function centreX(item) { return item.mapToItem(null, item.width / 2, 0).x }

    // Right to left: the bar and the forms mirror, Back points right; the
    // time's wheels and its value still read left to right.
    function test_mirroredLayout() {
        start(360, 640, 0)
        app.mirrored = true
        open("TimeProfilesView")
        var back = bar("btnBack")
        verify(centreX(back) > app.width / 2, "Back at the right")
        verify(centreX(bar("btnHelp")) < app.width / 2, "Help at the left")
        compare(back.contentItem.children[0].transform[0].xScale, -1)
        var check = control("chkStartTime")
        verify(centreX(check.skin.image) > centreX(check.skin.labelDisplay), "box right of its label")
        verify(centreX(control("timeStart")) < centreX(check), "field left of its check box")
        var field = control("timeStart")
        field.open()
        tryVerify(function() { return field.sheet && field.sheet.opened }, 3000, "picker open")
        verify(centreX(field.hoursWheel) < centreX(field.minutesWheel), "hours left of minutes")
        compare(child(field.sheet.contentItem, "pickerPreview").text, field.valueText)
        shot("fit-mirrored-picker")
        field.sheet.close()
        tryVerify(function() { return !field.sheet.visible })
    }

    // Beside the list, back from a screen shows the same device and its menu.
    function test_backKeepsTheDevice_data() {
        return [
            { tag: "wide", w: 1280, h: 800, kept: true },
            { tag: "phone", w: 360, h: 640, kept: false },
        ]
    }

    function test_backKeepsTheDevice(data) {
        start(data.w, data.h, 1)
        if (data.kept) {
            var entry = child(control("menuPane"), "btnChangePins")
            tryVerify(function() { return entry.visible && entry.width > 0 })
            mouseClick(entry)
        } else {
            tap("btnNext2")
            waitForScreen("CommandListView")
            tap("btnChangePins")
        }
        waitForScreen("ChangePinsView")
        mouseClick(bar("btnBack"))
        if (!data.kept) {
            waitForScreen("CommandListView")
            mouseClick(bar("btnBack"))
        }
        waitForScreen("MainView")
        var s = currentScreen()
        // Without the menu beside it, the registry comes back from its start.
        compare(s.state, data.kept ? "DeviceSelected" : "SelectDevice")
        compare(s.viewModel.selectedIndex, data.kept ? 1 : -1)
        compare(Variables.name, "Yard door")
        if (data.kept) {
            var again = child(control("menuPane"), "btnChangePins")
            tryVerify(function() { return again.visible && again.width > 0 })
            compare(child(control("listDevices").itemAtIndex(1), "lblName").text, "Yard door")
            shot("fit-back-keeps-device")
        }
    }

    // The note after a hand-off lies over none of the screen's controls.
    function test_passingNoteCoversNoControl_data() {
        return [
            { tag: "profiles 360x640", w: 360, h: 640, screen: "TimeProfilesView",
              controls: ["btnSendCommand", "btnDelete"] },
            { tag: "profiles 640x360", w: 640, h: 360, screen: "TimeProfilesView",
              controls: ["btnSendCommand", "btnDelete"] },
            { tag: "pins list 360x640", w: 360, h: 640, screen: "ChangePinsView", pin: true,
              controls: ["btnAddNewDevice"] },
        ]
    }

    function overlaps(a, b) {
        var p = a.mapToItem(null, 0, 0), q = b.mapToItem(null, 0, 0)
        return p.x < q.x + b.width && q.x < p.x + a.width && p.y < q.y + b.height && q.y < p.y + a.height
    }

    function test_passingNoteCoversNoControl(data) {
        start(data.w, data.h, 0)
        var s = open(data.screen)
        if (data.pin) {
            type("txtCode", "4821")
            tap("chk1")
        }
        var form = findChild(s, "form")
        if (form)
            form.contentY = Math.max(0, form.contentHeight - form.height)   // the buttons in sight
        tap("btnSendCommand")
        var note = control("calloutHandedOff")
        tryVerify(function() { return note.visible && note.opacity === 1 }, 3000, "note shown")
        settle(s)
        waitForRendering(s)
        shot("fit-note-" + data.tag.replace(/ /g, "-"))
        verify(note.width > app.width / 2 && inWindow(note), "note in the window")
        for (var name of data.controls) {
            var c = control(name)
            verify(c.visible, name)
            verify(!overlaps(note, c), name + " under the note")
        }
        tryVerify(function() { return !note.visible }, 6000, "note gone")
        compare(s.noteRoom, 0)
    }

    // Titles, menu entries and long device names wrap on a phone.
    function test_textsWrapOnAPhone_data() {
        return [ { tag: "360x640", w: 360, h: 640 }, { tag: "320x640", w: 320, h: 640 },
                 { tag: "240x427", w: 240, h: 427 } ]
    }

    function test_textsWrapOnAPhone(data) {
        start(data.w, data.h, 2)
        var row = control("listDevices").itemAtIndex(2)
        var name = child(row, "lblName")
        compare(name.text, longName)
        verify(!name.truncated, "registry row cut: " + name.width)
        tap("btnNext2")
        waitForScreen("CommandListView")
        shot("fit-menu-" + data.tag)
        var deviceName = child(app.header, "lblDeviceName")
        verify(!deviceName.truncated, "menu title cut at " + deviceName.width + " px")
        verify(deviceName.mapToItem(null, 0, 0).y >= 0
               && deviceName.mapToItem(null, 0, deviceName.height).y <= app.header.height, "title in its bar")
        for (var entry of Screens.menu) {
            var item = control(entry.name)
            var texts = [findText(item, entry.caption), findText(item, entry.detail)]
            for (var t of texts) {
                verify(t, entry.name)
                verify(!t.truncated, entry.name + ": " + t.text)
            }
            var flick = item.parent.parent.parent
            flick.contentY = Math.min(item.y, flick.contentHeight - flick.height)
            tap(item)
            waitForScreen(entry.screen)
            var title = child(app.header, "titleGroup").item
            verify(title, entry.screen + " title")
            if (title.truncated !== undefined)
                verify(!title.truncated, entry.screen + " title cut: " + title.text)
            if (entry.screen === "PaygBalanceAlertsView" || entry.screen === "AuxTriggeredAlertsView")
                shot("fit-title-" + entry.screen + "-" + data.tag)
            leave()
            waitForScreen("CommandListView")
        }
    }

    function findText(item, text) {
        if (item.text === text && item.truncated !== undefined)
            return item
        for (var i = 0; i < item.children.length; ++i) {
            var found = findText(item.children[i], text)
            if (found)
                return found
        }
        return null
    }

    // A callout taller than the window scrolls; its close button stays in reach.
    function test_calloutKeepsItsButtonInReach_data() {
        return [
            { tag: "640x360", w: 640, h: 360 },
            { tag: "360x640", w: 360, h: 640 },
            { tag: "1280x800", w: 1280, h: 800 },
        ]
    }

    function test_calloutKeepsItsButtonInReach(data) {
        testSupport.clear()
        makeApp({ width: data.w, height: data.h })
        compare(currentScreen().state, "AddFirstDevice")
        tap("imgHelp")
        var callout = control("calloutHelp")
        tryCompare(callout, "opened", true)
        waitForRendering(callout.contentItem)
        shot("fit-callout-" + data.tag)
        verify(callout.y >= 0 && callout.y + callout.height <= app.height + 0.5,
               "callout " + callout.y + " + " + callout.height + " in " + app.height)
        var close = child(callout.contentItem, "btnCloseHelp")
        verify(inWindow(close), "CLOSE in the window")
        var scroller = child(callout.contentItem, "calloutScroll")
        if (scroller.contentHeight > scroller.height + 1) {
            mouseWheel(scroller, scroller.width / 2, scroller.height / 2, 0, -240)
            tryVerify(function() { return scroller.contentY > 0 }, 3000, "wheel scrolls")
        }
        mouseClick(close)
        tryVerify(function() { return !callout.visible })
    }

    // Each feature screen is titled as its menu entry.
    function test_titleIsTheMenuEntry_data() {
        var screens = ["ChangeTelephoneView", "ChangePinsView", "AuthorisedIncomingCallsView",
                       "TimeProfilesView", "TradeButtonView", "SettingsView", "RenameRelaysView",
                       "HistoryView", "ReplacementView", "AuxTriggeredAlertsView",
                       "RecurringAlertsView", "PaygBalanceAlertsView"]
        return Screens.menu.filter(function(e) { return screens.indexOf(e.screen) >= 0 })
                           .map(function(e) { return { tag: e.screen, caption: e.caption } })
    }

    function test_titleIsTheMenuEntry(data) {
        start(360, 640, 0)
        open(data.tag)
        compare(child(app.header, "titleGroup").item.text, data.caption)
    }

    // The registry's menu in the app's type, its texts centred in their rows.
    function test_backupMenuInTheAppsLook() {
        start(360, 640, -1)
        var button = bar("btnBackupMenu")
        mouseClick(button)
        var menu = button.menu
        tryCompare(menu, "opened", true)
        shot("fit-backup-menu")
        for (var name of ["menuExport", "menuImport"]) {
            var entry = findChild(menu.contentItem, name)
            verify(entry, name)
            verify(entry.height >= Theme.touch, name + " " + entry.height)
            compare(entry.contentItem.font.pixelSize, Theme.fontSize)
            var mid = entry.contentItem.mapToItem(entry, 0, entry.contentItem.height / 2).y
            verify(Math.abs(mid - entry.height / 2) <= 1, name + " text at " + mid + " of " + entry.height)
        }
        compare(menu.background.color, Theme.calloutFill)
        menu.close()
    }

    // The composer breaks lines after spaces; a word is split only when it
    // is longer than a line.
    function test_composerWrapsAtSpaces() {
        testSupport.clear()
        makeApp({ width: 360, height: 640 })
        var body = "820123 relay 1 pulse relay 2 latch relay 3 unlatch periods 1 2 3 " + "x".repeat(60)
        app.showComposer("+447700900123", body)
        var sheet = app.composerSheet
        tryCompare(sheet, "opened", true)
        var shown = findChild(sheet.contentItem, "lblComposerBody")
        waitForRendering(shown)
        shot("fit-composer-wrap")
        verify(shown.lineCount > 3, "lines " + shown.lineCount)
        // A label tells no character positions: an editor laid out as the
        // label is does.
        var mirror = createTemporaryQmlObject("import QtQuick; TextEdit { }", shown.parent)
        mirror.font = shown.font
        mirror.width = shown.width
        mirror.wrapMode = shown.wrapMode
        mirror.text = shown.text
        compare(mirror.lineCount, shown.lineCount)
        var lineHeight = mirror.contentHeight / mirror.lineCount
        var longWord = shown.text.indexOf("x")
        for (var i = 1; i < mirror.lineCount; ++i) {
            var at = mirror.positionAt(1, i * lineHeight + lineHeight / 2)
            var before = shown.text.charAt(at - 1)
            verify(at > longWord || before === "\u200B" || before === "\u00B7",
                   "line " + i + " starts inside a word: ..." + shown.text.substring(at - 5, at + 5))
        }
        compare(shown.text.replace(/\u200B/g, "").replace(/\u00B7/g, " "), body)
        sheet.close()
    }
}
