import QtQuick
import QtQuick.Controls
import QtTest
import Quorvel
import Quorvel.Core

// A picture of every screen in every state, phone-sized, for looking at and
// for the README. Run by scripts/gallery.sh:
//   tst_ui -input tests/ui/gallery.qml
// GALLERY_DIR is where the pictures go, GALLERY_SUFFIX is added to their
// names ("-dark"), and GALLERY_ONLY (comma-separated names) keeps a few.
TestCase {
    id: gallery
    name: "Gallery"
    when: windowShown

    Component { id: appComponent; Quorvel { } }

    property var app: null
    readonly property string dir: testSupport.shotDir()
    readonly property string suffix: testSupport.env("GALLERY_SUFFIX")
    readonly property var only: {
        var o = testSupport.env("GALLERY_ONLY")
        return o.length > 0 ? o.split(",") : []
    }
    property var taken: []
    // The window of the run under way, and what its pictures' names get.
    property size windowSize: Qt.size(360, 640)
    property string sizeSuffix: ""
    property bool everyRun: false

    // The store of the pictures: three devices, the first with a row or
    // more in every feature table.
    readonly property string seed: "
        INSERT INTO devices VALUES (1, 'Front gate', '820123', '+447700900123', 1);
        INSERT INTO devices VALUES (2, 'Warehouse loading bay roller shutter, north side', '8200001234567', '+353 87 123 4567 ext 89', 1);
        INSERT INTO devices VALUES (3, 'Yard door', '710001', '07700900456', 1);
        INSERT INTO relays VALUES (1, 1, 'Gate'), (1, 2, 'Pedestrian door'), (1, 3, 'Courtyard lights and sprinkler');
        INSERT INTO relays VALUES (2, 1, 'Relay 1'), (2, 2, 'Relay 2'), (2, 3, 'Relay 3');
        INSERT INTO relays VALUES (3, 1, 'Relay 1'), (3, 2, 'Relay 2'), (3, 3, 'Relay 3');
        INSERT INTO authorised VALUES (1, '+447700900111', 'Ann Example', 1, '', '', '', 0, 0, 0, 0);
        INSERT INTO authorised VALUES (1, '+447700900222', 'Delivery van, Bartholomew Featherstonehaugh-Cholmondeley', 2, 'pulse', '', 'toggle', 0, 1, 0, 1);
        INSERT INTO authorised VALUES (1, '+447700900333', '', 3, 'pulse', '', '', 15, 0, 0, 0);
        INSERT INTO authorised VALUES (1, '+4477009004441234567890', 'Caretaker', 2, 'latch', 'unlatch', '', 0, 0, 1, 0);
        INSERT INTO authorised VALUES (1, '+447700900555', 'Night porter', 1, '', '', '', 0, 0, 0, 0);
        INSERT INTO pin_codes (device_id, pin_code, relay1, relay2, relay3) VALUES (1, '1234', 'pulse', '', '');
        INSERT INTO pin_codes (device_id, pin_code, relay1, relay2, relay3) VALUES (1, '9876', 'latch', 'unlatch', 'toggle');
        INSERT INTO pin_codes (device_id, pin_code, relay1, relay2, relay3) VALUES (1, '5555555555', '', 'pulse', '');
        INSERT INTO call_buttons VALUES (1, 1, 'Ann Example', '+447700900111', 20, 1, 0, 0, 'Reception desk, ground floor', '+447700900222', 5, 0, 1, 1, '', '', 20, 0, 0, 0);
        INSERT INTO button_names VALUES (1, 0, 101, 'A'), (1, 1, 102, '');
        INSERT INTO profiles VALUES (1, 1, 1, 'Mon Mar 3 08:30:00 GMT+0000 2025', 1, 'Mon Mar 3 17:45:00 GMT+0000 2025', 0, '', 0, '', 1, 1, 1, 1, 1, 0, 0);
        INSERT INTO tradeButton VALUES (1, 1, 0, 4, 1, 0, 1, 0, 0, 0, 0, 0, 0);
        INSERT INTO auxInputAlerts VALUES (1, 1, 1, 0, 90, '+447700900111', 'Ann Example', '+447700900222', 'Reception', '', '', 'Gate forced open', '5');
        INSERT INTO recurringAlerts VALUES (1, 'Mon Mar 3 09:00:00 GMT+0000 2025', 'Mon Mar 3 09:00:00 GMT+0000 2025', 1, 0, '+447700900111', 'Ann Example', '', '', '', '', 'Monthly check: the gate controller is alive', '');
        INSERT INTO paygBalanceAlerts VALUES (1, 'Mon Mar 3 09:00:00 GMT+0000 2025', 'Mon Mar 3 09:00:00 GMT+0000 2025', 0, 7, '+447700900111', 'Ann Example', '', '', '', '', '150', 'BALANCE', 'Network', '');
        INSERT INTO settings VALUES (1, 1, 5)
    "

    function screen() { return app.stack.currentItem }

    function settled() { return screen() !== null && !app.stack.busy }

    function waitFor(name) {
        tryVerify(function () { return settled() && screen().objectName === name }, 5000, name)
        wait(50)
    }

    function open(name, data) {
        app.pushScreen(name, data)
        waitFor(name)
        wait(400)  // wheels and lists settle where the store puts them
        return screen()
    }

    function leave() {
        var depth = app.stack.depth
        app.popScreen()
        tryVerify(function () { return settled() && app.stack.depth === depth - 1 })
    }

    function child(parent, name) {
        var item = findChild(parent, name)
        verify(item, name)
        return item
    }

    // The form around an item, when it is in one.
    function formOf(item) {
        for (var p = item.parent; p; p = p.parent) {
            if (typeof p.ensureVisible === "function")
                return p
        }
        return null
    }

    function reveal(item) {
        var form = formOf(item)
        if (form) {
            form.ensureVisible(item)
            wait(50)
        }
        return item
    }

    function tap(item) {
        mouseClick(reveal(item))
        wait(20)
    }

    function type(field, text) {
        tap(field)
        tryVerify(function () { return field.textDisplay.activeFocus })
        field.textDisplay.selectAll()
        keyClick(Qt.Key_Delete)
        for (var i = 0; i < text.length; ++i)
            keyClick(text[i])
    }

    // In a short landscape window, the screens whose layout changes there.
    readonly property var landscape: ["MainView-AddFirstDevice-SerialHelp", "MainView-DeviceSelected",
        "CommandListView", "TimeProfilesView", "ChangePinsView-AddPin", "RecurringAlertsView-Set",
        "ReplacementView-Review", "ReplacementView-Sending", "ImportView-Preview", "ExportView",
        "HistoryView", "HistoryView-Entry", "ComposerSheet"]

    function wanted(name) {
        if (sizeSuffix === "-640x360" && everyRun && landscape.indexOf(name) < 0)
            return false
        return only.length === 0 || only.indexOf(name) >= 0
    }

    function shot(name, keepPointer) {
        if (!wanted(name))
            return
        if (gallery.dir === "")
            skip("set GALLERY_DIR to the folder for the pictures")
        if (!keepPointer)
            mouseMove(app.contentItem, app.width - 2, app.height - 2)  // no stale hover
        wait(120)
        wait(50)
        verify(testSupport.grab(app, gallery.dir + name + gallery.sizeSuffix + gallery.suffix + ".png"), name)
        taken.push(name)
    }

    // The form scrolled to its end, for forms longer than the screen.
    function shotOfEnd(name) {
        var form = findChild(screen(), "form")
        if (!form) {
            for (var i = 0; i < screen().children.length; ++i) {
                var c = screen().children[i]
                if (typeof c.ensureVisible === "function" && c.visible)
                    form = c
            }
        }
        if (!form || form.contentHeight <= form.height + 1)
            return
        form.contentY = form.contentHeight - form.height
        shot(name)
        form.contentY = 0
    }

    function closePopup(popup) {
        popup.close()
        tryVerify(function () { return !popup.visible })
    }

    function openList(list) {
        tap(list)
        tryVerify(function () { return list.popup.opened })
        wait(50)
    }

    function makeApp() {
        app = createTemporaryObject(appComponent, gallery,
                                    { width: windowSize.width, height: windowSize.height })
        verify(app)
        app.requestActivate()
        tryVerify(function () { return settled() })
        waitFor("MainView")
    }

    function test_gallery() {
        everyScreen(360, 640, "")
    }

    // Tablets and desktops.
    function test_gallery_wide() {
        everyScreen(1280, 800, "-1280x800")
    }

    function test_gallery_landscape() {
        everyRun = true
        everyScreen(640, 360, "-640x360")
        everyRun = false
    }

    // Each picker in a short landscape window.
    function test_gallery_pickers_landscape() {
        everyRun = false
        windowSize = Qt.size(640, 360)
        sizeSuffix = "-640x360"
        testSupport.clear()
        makeApp()   // lays out the store
        app.destroy()
        app = null
        wait(50)
        compare(testSupport.execSql(seed), "")
        makeApp()
        var list = child(screen(), "listDevices")
        tryVerify(function () { return list.itemAtIndex(0) !== null })
        screen().viewModel.selectDevice(0)
        var s = open("TimeProfilesView")
        var pickers = [["timeStart", "TimeProfilesView-TimePicker"], ["dateStart", "TimeProfilesView-DatePicker"]]
        var box = child(s, "chkStartDate")
        if (!box.checked)
            tap(box)
        for (var i = 0; i < pickers.length; ++i) {
            var field = child(s, pickers[i][0])
            if (!field.enabled)
                continue
            tap(field)
            tryVerify(function () { return field.sheet.opened })
            shot(pickers[i][1])
            closePopup(field.sheet)
        }
        leave()
        s = open("AuxTriggeredAlertsView")
        var delay = child(s, "fieldDelay")
        tap(delay)
        tryVerify(function () { return delay.sheet.opened })
        shot("AuxTriggeredAlertsView-DelayPicker")
        closePopup(delay.sheet)
        shot("AuxTriggeredAlertsView-Set")
        leave()
    }

    function everyScreen(w, h, suffix) {
        windowSize = Qt.size(w, h)
        sizeSuffix = suffix
        testSupport.clear()
        makeApp()
        var s = screen()

        // The first start: the empty device form.
        shot("MainView-AddFirstDevice")
        tap(child(s, "btnAddDevice"))
        var advert = child(s, "calloutMessageAdvert")
        tryVerify(function () { return advert.opened })
        shot("MainView-AddFirstDevice-Warning")
        closePopup(advert)
        tap(child(s, "imgHelp"))
        var help = child(s, "calloutHelp")
        tryVerify(function () { return help.opened })
        shot("MainView-AddFirstDevice-SerialHelp")
        closePopup(help)

        // The same app with a store of three devices.
        app.destroy()
        app = null
        wait(50)
        compare(testSupport.execSql(seed), "")
        makeApp()
        s = screen()
        shot("MainView-SelectDevice")

        var list = child(s, "listDevices")
        var longRow = null
        tryVerify(function () {
            for (var i = 0; i < list.count; ++i) {
                var row = list.itemAtIndex(i)
                if (row && row.name.indexOf("Warehouse") === 0)
                    longRow = row
            }
            return longRow !== null
        })
        tap(longRow)
        shot("MainView-DeviceSelected-LongName")
        tap(child(s, "imgDelete"))
        var confirm = child(s, "calloutDelete")
        tryVerify(function () { return confirm.opened })
        shot("MainView-DeviceSelected-ConfirmDelete")
        closePopup(confirm)
        tap(child(s, "btnNext2"))
        waitFor("CommandListView")
        shot("CommandListView-LongName")
        leave()
        waitFor("MainView")
        s = screen()

        list = child(s, "listDevices")
        var firstRow = null
        tryVerify(function () {
            for (var i = 0; i < list.count; ++i) {
                var row = list.itemAtIndex(i)
                if (row && row.name === "Front gate")
                    firstRow = row
            }
            return firstRow !== null
        })
        tap(firstRow)
        shot("MainView-DeviceSelected")
        tap(child(s, "imgModify"))
        tryVerify(function () { return s.state === "ModifyDevice" })
        shot("MainView-ModifyDevice")
        app.goBack()
        tryVerify(function () { return s.state === "DeviceSelected" })
        tap(child(s, "btnAddNewDevice"))
        tryVerify(function () { return s.state === "AddDevice" })
        shot("MainView-AddDevice")
        app.goBack()
        tryVerify(function () { return s.state !== "AddDevice" })
        if (s.state !== "DeviceSelected") {
            list = child(s, "listDevices")
            tap(list.itemAtIndex(0))
        }
        tryVerify(function () { return s.state === "DeviceSelected" })
        tap(child(s, "btnNext2"))
        waitFor("CommandListView")

        // The menu of "Front gate".
        shot("CommandListView")
        var menu = child(screen(), "menuScroll").children[0]
        menu.contentY = menu.contentHeight - menu.height
        shot("CommandListView-End")
        menu.contentY = 0

        authorisedShots()
        pinShots()
        callButtonShots()
        profileShots()
        tradeShots()
        relayNameShots()
        settingsShots()
        auxAlertShots()
        recurringShots()
        paygShots()
        historyShots()
        backupShots()
        replacementShots()
        helpShots()

        // The desktop composer, as a hand-off shows it.
        app.showComposer("+447700900123", "820123 trade  periods  1 3 relay 1 pulse relay 3 toggle")
        tryVerify(function () { return app.composerSheet.opened })
        shot("ComposerSheet")
        closePopup(app.composerSheet)
        // A whole 160-character alert, and one outside the SMS alphabet.
        app.showComposer("+447700900123", "820123 alert 6 message "
                         + "Gate left open at the yard, call the site office now. ".repeat(3).substring(0, 137))
        tryVerify(function () { return app.composerSheet.opened })
        shot("ComposerSheet-160")
        closePopup(app.composerSheet)
        app.showComposer("+447700900123", "820123 alert 5 message Brama otwarta ✅ Łódź")
        tryVerify(function () { return app.composerSheet.opened })
        shot("ComposerSheet-UCS2")
        closePopup(app.composerSheet)

        verify(taken.length > 0, "no pictures taken")
    }

    function authorisedShots() {
        var s = open("AuthorisedIncomingCallsView")
        var vm = s.viewModel
        tryVerify(function () { return s.state === "SelectAuthorised" })
        shot("AuthorisedIncomingCallsView-SelectAuthorised")
        tap(child(s, "btnAddNewDevice"))
        tryVerify(function () { return s.state !== "SelectAuthorised" })
        var names = ["AuthoriseOnly", "RejectCall", "Answer", "DeleteAuthorised"]
        for (var c = 1; c <= 4; ++c) {
            tap(child(s, "command" + c))
            tryVerify(function () { return s.state === names[c - 1] })
            shot("AuthorisedIncomingCallsView-" + names[c - 1])
            shotOfEnd("AuthorisedIncomingCallsView-" + names[c - 1] + "-End")
        }
        tap(child(s, "command2"))
        openList(child(s, "listRelay1"))
        shot("AuthorisedIncomingCallsView-RejectCall-RelayList")
        keyClick(Qt.Key_Escape)
        tryVerify(function () { return !child(s, "listRelay1").popup.visible })
        tap(child(s, "btnAuthorise"))
        var advert = child(s, "calloutMessageAdvert")
        tryVerify(function () { return advert.opened })
        shot("AuthorisedIncomingCallsView-RejectCall-Warning")
        closePopup(advert)
        leave()
    }

    function pinShots() {
        var s = open("ChangePinsView")
        tryVerify(function () { return s.state === "SelectPinCode" })
        shot("ChangePinsView-SelectPinCode")
        tap(child(s, "btnAddNewDevice"))
        tryVerify(function () { return s.state !== "SelectPinCode" })
        var names = ["AddPin", "ChangeCode", "DeletePin"]
        for (var c = 1; c <= 3; ++c) {
            tap(child(s, "command" + c))
            tryVerify(function () { return s.state === names[c - 1] })
            shot("ChangePinsView-" + names[c - 1])
            shotOfEnd("ChangePinsView-" + names[c - 1] + "-End")
        }
        leave()
    }

    function callButtonShots() {
        var s = open("ChangeTelephoneView")
        shot("ChangeTelephoneView")
        shotOfEnd("ChangeTelephoneView-End")
        var list = child(s, "listButtons")
        openList(list)
        shot("ChangeTelephoneView-ButtonList")
        keyClick(Qt.Key_Escape)
        tryVerify(function () { return !list.popup.visible })
        var names = child(s, "calloutNames")
        s.viewModel.pickEntry(list.count - 1)
        tryVerify(function () { return names.opened })
        shot("ChangeTelephoneView-ButtonNames")
        names.close()
        tryVerify(function () { return !names.visible })
        leave()
    }

    function profileShots() {
        var s = open("TimeProfilesView")
        shot("TimeProfilesView")
        shotOfEnd("TimeProfilesView-End")
        var time = child(s, "timeStart")
        if (time.enabled) {
            tap(time)
            tryVerify(function () { return time.sheet.opened })
            shot("TimeProfilesView-TimePicker")
            closePopup(time.sheet)
        }
        var box = child(s, "chkStartDate")
        if (!box.checked)
            tap(box)
        var date = child(s, "dateStart")
        tap(date)
        tryVerify(function () { return date.sheet.opened })
        shot("TimeProfilesView-DatePicker")
        closePopup(date.sheet)
        leave()
    }

    function tradeShots() {
        var s = open("TradeButtonView")
        shot("TradeButtonView-Set")
        tap(child(s, "commandDisable"))
        shot("TradeButtonView-Delete")
        leave()
    }

    function historyShots() {
        compare(testSupport.execSql(
            "INSERT INTO sms_sent (device_id, date, phone, sms, pending, screen) VALUES "
            + "(1, 'Mon Mar 3 09:05:00 GMT+0100 2025', '+447700900123', '820123 pin 1234 relay 1 pulse', 0, 'ChangePinsView'),"
            + "(1, 'Mon Mar 3 09:06:10 GMT+0100 2025', '+447700900123', '820123 trade  periods  1 3 relay 1 pulse', 0, 'TradeButtonView'),"
            + "(1, 'Tue Mar 4 18:30:00 GMT+0100 2025', '+447700900123', '820123 delete number 07700900456', 1, 'AuthorisedIncomingCallsView')"), "")
        var s = open("HistoryView")
        shot("HistoryView")
        tap(child(s, "historyEntry0"))
        var callout = child(s, "calloutHistoryEntry")
        tryVerify(function () { return callout.opened })
        shot("HistoryView-Entry")
        closePopup(callout)
        leave()
    }

    // Export with its passphrase prompt, and the import preview of the file.
    function backupShots() {
        var file = testSupport.dataDir() + "/sites.quorvel"
        var s = open("ExportView")
        type(child(s, "txtFile"), file)
        type(child(s, "txtPassphrase"), "gate keeper")
        type(child(s, "txtPassphrase2"), "gate keeper")
        shot("ExportView")
        tap(child(s, "btnExport"))
        var done = child(s, "calloutMessage")
        tryVerify(function () { return done.opened })
        closePopup(done)
        tap(child(s, "chkPlain"))
        shot("ExportView-Plain")
        leave()
        s = open("ImportView")
        type(child(s, "txtFile"), file)
        type(child(s, "txtPassphrase"), "gate keeper")
        shot("ImportView-Passphrase")
        tap(child(s, "btnOpen"))
        tryVerify(function () { return child(s, "listImportDevices").visible })
        shot("ImportView-Preview")
        leave()
    }

    function replacementShots() {
        var s = open("ReplacementView")
        shot("ReplacementView-" + s.state)
        if (s.state !== "Empty") {
            tap(child(s, "btnReplacementSend"))
            tap(child(s, "btnReplacementSkip"))
            shot("ReplacementView-Sending")
        }
        leave()
    }

    function relayNameShots() {
        var s = open("RenameRelaysView")
        shot("RenameRelaysView")
        leave()
    }

    function settingsShots() {
        var s = open("SettingsView")
        shot("SettingsView")
        var slider = child(s, "sliderYears")
        reveal(slider)
        mousePress(slider, slider.width / 2, slider.topPadding + slider.availableHeight * 0.3)
        tryVerify(function () { return slider.tip.visible })
        shot("SettingsView-SliderHeld", true)
        mouseRelease(slider, slider.width / 2, slider.topPadding + slider.availableHeight * 0.3)
        var field = child(s, "txtTime")
        type(field, "300")
        tap(child(s, "btnSendCommand"))
        var advert = child(s, "calloutMessageAdvert")
        tryVerify(function () { return advert.opened })
        shot("SettingsView-Warning")
        closePopup(advert)
        leave()
    }

    function auxAlertShots() {
        var s = open("AuxTriggeredAlertsView")
        shot("AuxTriggeredAlertsView-Set")
        shotOfEnd("AuxTriggeredAlertsView-Set-End")
        var trigger = child(s, "listTrigger")
        openList(trigger)
        shot("AuxTriggeredAlertsView-Set-TriggerList")
        keyClick(Qt.Key_Escape)
        tryVerify(function () { return !trigger.popup.visible })
        var delay = child(s, "fieldDelay")
        tap(delay)
        tryVerify(function () { return delay.sheet.opened })
        shot("AuxTriggeredAlertsView-DelayPicker")
        closePopup(delay.sheet)
        tap(child(s, "commandDelete"))
        shot("AuxTriggeredAlertsView-Delete")
        leave()
    }

    function recurringShots() {
        var s = open("RecurringAlertsView")
        shot("RecurringAlertsView-Set")
        shotOfEnd("RecurringAlertsView-Set-End")
        var message = child(s, "txtMessageToSend")
        tap(message)
        for (var i = 0; i < 12; ++i)
            keyClick(Qt.Key_End)
        var more = " and the battery is fine, all three relays answered, the SIM has credit left for another month"
        for (var k = 0; k < more.length; ++k)
            keyClick(more[k])
        reveal(message)
        shot("RecurringAlertsView-Set-OverLimit")
        tap(child(s, "commandDelete"))
        shot("RecurringAlertsView-Delete")
        leave()
    }

    function paygShots() {
        var s = open("PaygBalanceAlertsView")
        shot("PaygBalanceAlertsView-Set")
        shotOfEnd("PaygBalanceAlertsView-Set-End")
        var networks = child(s, "listNetworks")
        openList(networks)
        shot("PaygBalanceAlertsView-Set-NetworkList")
        keyClick(Qt.Key_Escape)
        tryVerify(function () { return !networks.popup.visible })
        tap(child(s, "commandDelete"))
        shot("PaygBalanceAlertsView-Delete")
        leave()
    }

    function helpShots() {
        var topics = Screens.helpTopics
        for (var i = 0; i < topics.length; ++i) {
            var s = open("HelpView", topics[i])
            tryVerify(function () { return s.state === topics[i] })
            shot("HelpView-" + topics[i])
            leave()
        }
    }
}
