import QtQuick
import QtTest
import Quorvel
import Quorvel.Core
import QuorvelTest

// The registry, the menu and help through the real faces.
UiTest {
    id: test
    name: "Registry"

    readonly property var entryNames: [
        "btnChangeTelephones", "btnChangePins", "btnAuthorisedCalls", "btnTimeProfiles",
        "btnTradeButton", "btnAuxTriggeredAlerts", "btnRecurringAlerts",
        "btnPaygBalanceAlerts", "btnSystemSettings", "btnRenameRelays"]

    function init() {
        testSupport.clear()
        makeApp()
    }

    function addDevice(name, serial, phone, button) {
        type("txtName", name)
        type("txtSerial", serial)
        type("txtPhone", phone)
        tap(button)
    }

    function test_firstStartAddsDeviceAndOpensMenu() {
        compare(currentScreen().state, "AddFirstDevice")
        compare(control("txtName").text, "")
        verify(!bar("btnBack").visible)
        verify(control("btnAddDevice").visible)

        // The checks come in their order, before anything is stored.
        type("txtName", "Front gate")
        tap("btnAddDevice")
        var advert = findChild(currentScreen(), "calloutMessageAdvert")
        tryVerify(function() { return advert.opened })
        compare(advert.text, "Serial number is mandatory")
        advert.close()
        tryVerify(function() { return !advert.visible })

        type("txtSerial", "820123")
        type("txtPhone", "+447700900123")
        tap("btnAddDevice")
        waitForScreen("CommandListView")
        compare(Variables.name, "Front gate")
        compare(Variables.serial, "820123")
        verify(Variables.device_id > 0)
        var title = findChild(app.header, "lblDeviceName")
        verify(title)
        compare(title.text, "Front gate")
        compare(findChild(app.header, "lblDevicePhone").text, "+447700900123")

        // Back from the menu: the registry from its start.
        mouseClick(bar("btnBack"))
        waitForScreen("MainView")
        compare(currentScreen().state, "SelectDevice")
        compare(control("listDevices").count, 1)
        verify(!bar("btnBack").visible)
    }

    function test_selectModifyAndDelete() {
        addDevice("Front gate", "820123", "+447700900123", "btnAddDevice")
        waitForScreen("CommandListView")
        mouseClick(bar("btnBack"))
        waitForScreen("MainView")

        // A second device from the list.
        tap("btnAddNewDevice")
        compare(currentScreen().state, "AddDevice")
        verify(bar("btnBack").visible)
        compare(control("txtSerial").textDisplay.echoMode, TextInput.Normal)
        addDevice("Yard door", "710001", "07700900456", "btnNext1")
        waitForScreen("CommandListView")
        mouseClick(bar("btnBack"))
        waitForScreen("MainView")

        var list = control("listDevices")
        compare(list.count, 2)
        tryVerify(function() { return list.itemAtIndex(0) !== null })
        mouseClick(list.itemAtIndex(0))
        compare(currentScreen().state, "DeviceSelected")
        compare(control("txtNameSelected").text, "Front gate")
        compare(list.itemAtIndex(0).state, "selected")
        compare(list.itemAtIndex(1).state, "normal")

        tap("imgModify")
        compare(currentScreen().state, "ModifyDevice")
        compare(control("txtSerial").text, "820123")
        compare(control("txtSerial").textDisplay.echoMode, TextInput.Password)
        // The masked serial can be shown, and hidden again.
        tap("btnShowSerial")
        compare(control("txtSerial").textDisplay.echoMode, TextInput.Normal)
        compare(control("btnShowSerial").text, "HIDE")
        tap("btnShowSerial")
        compare(control("txtSerial").textDisplay.echoMode, TextInput.Password)
        compare(control("btnNext1").text, "MODIFY")
        type("txtName", "2")
        tap("btnNext1")
        var message = findChild(currentScreen(), "calloutMessage")
        tryVerify(function() { return message.opened })
        compare(message.text, "Device Modified")
        compare(currentScreen().state, "SelectDevice")
        message.close()
        tryVerify(function() { return !message.visible })

        mouseClick(list.itemAtIndex(0))
        compare(control("txtNameSelected").text, "Front gate2")
        tap("imgDelete")
        var confirm = findChild(currentScreen(), "calloutDelete")
        tryVerify(function() { return confirm.opened })
        mouseClick(findChild(confirm.contentItem, "btnCancel"))
        tryVerify(function() { return !confirm.visible })
        compare(list.count, 2)

        tap("imgDelete")
        tryVerify(function() { return confirm.opened })
        mouseClick(findChild(confirm.contentItem, "btnDelete"))
        tryVerify(function() { return message.opened })
        compare(message.text, "Device Deleted")
        compare(currentScreen().state, "SelectDevice")
        compare(list.count, 1)
    }

    function test_backWithNothingSelectedShowsList() {
        addDevice("Front gate", "820123", "+447700900123", "btnAddDevice")
        waitForScreen("CommandListView")
        mouseClick(bar("btnBack"))
        waitForScreen("MainView")
        tap("btnAddNewDevice")
        mouseClick(bar("btnBack"))
        compare(currentScreen().state, "SelectDevice")
        // Made only while a device is selected.
        verify(!findChild(currentScreen(), "selectionPanel"))
        verify(!control("btnNext2").visible)
    }

    function test_helpFromEachRegistryState_data() {
        return [
            { tag: "first device", devices: 0, action: "", topic: "AddDevice" },
            { tag: "list", devices: 1, action: "", topic: "SelectDevice" },
            { tag: "modify", devices: 1, action: "modify", topic: "EditDevice" }
        ]
    }

    function test_helpFromEachRegistryState(data) {
        if (data.devices > 0) {
            addDevice("Front gate", "820123", "+447700900123", "btnAddDevice")
            waitForScreen("CommandListView")
            mouseClick(bar("btnBack"))
            waitForScreen("MainView")
        }
        if (data.action === "modify") {
            var list = control("listDevices")
            tryVerify(function() { return list.itemAtIndex(0) !== null })
            mouseClick(list.itemAtIndex(0))
            tap("imgModify")
        }
        mouseClick(bar("btnHelp"))
        waitForScreen("HelpView")
        compare(currentScreen().state, data.topic)
        verify(!bar("btnHelp").visible)
        verify(control("lblHelp").text.length > 200)
        compare(control("lblVersion").text.indexOf(Qt.application.version) >= 0, true)

        // Back from help rebuilds the registry from its start.
        mouseClick(bar("btnBack"))
        waitForScreen("MainView")
        compare(currentScreen().state, data.devices > 0 ? "SelectDevice" : "AddFirstDevice")
        compare(app.stack.depth, 1)
    }

    function test_menuEntriesPushTheirScreens() {
        addDevice("Front gate", "820123", "+447700900123", "btnAddDevice")
        waitForScreen("CommandListView")
        var names = entryNames
        var screens = ["ChangeTelephoneView", "ChangePinsView", "AuthorisedIncomingCallsView",
                       "TimeProfilesView", "TradeButtonView", "AuxTriggeredAlertsView",
                       "RecurringAlertsView", "PaygBalanceAlertsView", "SettingsView",
                       "RenameRelaysView"]
        var previousY = -1
        for (var i = 0; i < names.length; ++i) {
            var entry = control(names[i])
            verify(entry.y > previousY, names[i] + " in order")
            previousY = entry.y
        }
        for (i = 0; i < names.length; ++i) {
            entry = control(names[i])
            var flick = control("menuScroll").children[0]
            // Bring the entry into view before tapping it.
            flick.contentY = Math.max(0, Math.min(entry.y, flick.contentHeight - flick.height))
            mouseClick(entry)
            waitForScreen(screens[i])
            mouseClick(bar("btnBack"))
            waitForScreen("CommandListView")
        }

        mouseClick(bar("btnHelp"))
        waitForScreen("HelpView")
        compare(currentScreen().state, "MainMenu")
        mouseClick(bar("btnBack"))
        waitForScreen("CommandListView")
        compare(app.stack.depth, 2)
    }

    function test_menuPicturesFollowTheFinger() {
        addDevice("Front gate", "820123", "+447700900123", "btnAddDevice")
        waitForScreen("CommandListView")
        var first = control("btnChangeTelephones")
        var second = control("btnChangePins")
        compare(first.picture, "normal")

        // Press and slide off: back to normal; lift: all normal.
        mousePress(first, 20, first.height / 2)
        compare(first.picture, "pressed")
        mouseMove(first, 20, first.height + second.height / 2)
        compare(first.picture, "normal")
        mouseRelease(first, 20, first.height + second.height / 2)
        compare(second.picture, "normal")

        // A scroll that starts on an entry leaves nothing pressed.
        var flick = control("menuScroll").children[0]
        mousePress(second, 20, second.height / 2)
        compare(second.picture, "pressed")
        for (var dy = 0; dy <= 200; dy += 20)
            mouseMove(second, 20, second.height / 2 - dy)
        mouseRelease(second, 20, second.height / 2 - 200)
        tryVerify(function() { return !flick.moving })
        verify(flick.contentY > 0)
        for (var i = 0; i < 10; ++i) {
            var entry = findChild(control("menuScroll"), entryNames[i])
            compare(entry.picture, "normal", entry.objectName)
        }
        compare(currentScreen().objectName, "CommandListView")
    }

    function test_menuPicturesUnderATouchScroll() {
        addDevice("Front gate", "820123", "+447700900123", "btnAddDevice")
        waitForScreen("CommandListView")
        var area = control("menuScroll")
        var flick = area.children[0]
        var entry = control("btnTimeProfiles")
        var x = 40, y = entry.height / 2

        // Points in the scrolling area's own coordinates, which do not move
        // with the content.
        var start = entry.mapToItem(area, x, y)
        var touch = touchEvent(area)
        touch.press(0, area, start.x, start.y).commit()
        compare(entry.picture, "pressed")
        for (var dy = 10; dy <= 200; dy += 10)
            touch.move(0, area, start.x, start.y - dy).commit()
        touch.release(0, area, start.x, start.y - 200).commit()
        tryVerify(function() { return !flick.moving })
        verify(flick.contentY > 0)
        for (var i = 0; i < entryNames.length; ++i)
            compare(findChild(area, entryNames[i]).picture, "normal", entryNames[i])
        compare(currentScreen().objectName, "CommandListView")

        // A touch tap opens the entry's screen.
        entry = control("btnTradeButton")
        flick.contentY = Math.min(flick.contentY, entry.mapToItem(flick.contentItem, 0, 0).y)
        touch = touchEvent(entry)
        touch.press(0, entry, x, y).commit()
        touch.release(0, entry, x, y).commit()
        waitForScreen("TradeButtonView")
    }

    function test_helpLinksAndSerialPicture() {
        compare(currentScreen().state, "AddFirstDevice")
        tap("imgHelp")
        var calloutHelp = findChild(currentScreen(), "calloutHelp")
        tryVerify(function() { return calloutHelp.opened })
        var picture = findChild(calloutHelp.contentItem, "imgSerialNumber")
        verify(picture && picture.width > 100 && picture.height > 80)
        mouseClick(findChild(calloutHelp.contentItem, "btnCloseHelp"))
        tryVerify(function() { return !calloutHelp.visible })

        mouseClick(bar("btnHelp"))
        waitForScreen("HelpView")
        compare(control("lblWeb").url, "https://www.example.com/")
        compare(control("lblPrivacy").url, "https://www.example.org/app-privacy-policy.html")
    }
}
