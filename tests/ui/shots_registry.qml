import QtQuick
import QtTest
import Quorvel
import Quorvel.Core

// Screenshots of the registry, the menu and help, for looking at them:
//   GALLERY_DIR=DIR tst_ui -input tests/ui/shots_registry.qml   (writes DIR/*.png)
TestCase {
    id: test
    name: "RegistryShots"
    when: windowShown

    Component { id: appComponent; Quorvel {} }

    property var app: null
    readonly property string dir: testSupport.shotDir()

    function currentScreen() { return app.stack.currentItem }

    function waitForScreen(name) {
        tryVerify(function() { return currentScreen() && currentScreen().objectName === name && !app.stack.busy },
                  3000, "screen " + name)
    }

    function control(name) {
        var item = findChild(currentScreen(), name)
        verify(item, name)
        return item
    }

    function settle(item) {
        for (var p = item; p; p = p.parent)
            waitForItemPolished(p)
    }

    function tap(name) {
        var item = control(name)
        tryVerify(function() { return item.visible })
        settle(item)
        mouseClick(item)
    }

    function typeInto(fieldName, text) {
        var field = control(fieldName)
        mouseClick(field)
        tryVerify(function() { return field.textDisplay.activeFocus })
        keyClick(Qt.Key_End)
        for (var i = 0; i < text.length; ++i)
            keyClick(text[i])
    }

    function shot(name) {
        if (test.dir === "")
            skip("set GALLERY_DIR to the folder for the pictures")
        mouseMove(app.header, 2, 2) // no stale hover in the picture
        wait(350) // let callout and stack transitions finish
        var root = app.contentItem.parent
        var done = false
        verify(root.grabToImage(function(result) {
            result.saveToFile(test.dir + name + ".png")
            done = true
        }))
        tryVerify(function() { return done })
    }

    function back() { mouseClick(findChild(app.header, "btnBack")) }

    function addDevice(name, serial, phone, button) {
        typeInto("txtName", name)
        typeInto("txtSerial", serial)
        typeInto("txtPhone", phone)
        tap(button)
        waitForScreen("CommandListView")
        back()
        waitForScreen("MainView")
    }

    function test_shots() {
        testSupport.clear()
        app = createTemporaryObject(appComponent, null)
        app.requestActivate()
        tryVerify(function() { return app.active })
        waitForScreen("MainView")
        shot("01-AddFirstDevice")

        typeInto("txtName", "Front gate")
        tap("btnAddDevice")
        shot("02-AddFirstDevice-warning")
        findChild(currentScreen(), "calloutMessageAdvert").close()

        tap("imgHelp")
        shot("03-calloutHelp")
        findChild(currentScreen(), "calloutHelp").close()

        typeInto("txtSerial", "820123")
        typeInto("txtPhone", "+447700900123")
        tap("btnAddDevice")
        waitForScreen("CommandListView")
        shot("04-CommandListView")
        var entry = control("btnAuthorisedCalls")
        mousePress(entry, 30, entry.height / 2)
        shot("05-CommandListView-pressed")
        mouseMove(entry, 30, entry.height * 3)
        mouseRelease(entry, 30, entry.height * 3)
        control("menuScroll").children[0].contentY = 10000
        control("menuScroll").children[0].returnToBounds()
        shot("06-CommandListView-bottom")
        mouseClick(findChild(app.header, "btnHelp"))
        waitForScreen("HelpView")
        shot("07-Help-MainMenu")
        back()
        waitForScreen("CommandListView")
        back()
        waitForScreen("MainView")

        tap("btnAddNewDevice")
        shot("08-AddDevice")
        addDevice("Yard door", "710001", "07700900456", "btnNext1")
        tap("btnAddNewDevice")
        addDevice("Warehouse loading bay roller shutter, north side", "8200001234567", "+353 87 123 4567", "btnNext1")
        for (var i = 1; i <= 9; ++i) {
            tap("btnAddNewDevice")
            addDevice("Site " + i, "71000" + i, "0770090000" + i, "btnNext1")
        }
        shot("09-SelectDevice")

        var list = control("listDevices")
        mouseClick(list.itemAtIndex(2))
        shot("10-DeviceSelected")

        tap("imgModify")
        shot("11-ModifyDevice")
        mouseClick(findChild(app.header, "btnHelp"))
        waitForScreen("HelpView")
        shot("12-Help-EditDevice")
        findChild(currentScreen(), "helpScroll").contentY = 10000
        findChild(currentScreen(), "helpScroll").returnToBounds()
        shot("13-Help-EditDevice-bottom")
        back()
        waitForScreen("MainView")

        list = control("listDevices")
        mouseClick(list.itemAtIndex(0))
        tap("imgDelete")
        shot("14-calloutDelete")
        mouseClick(findChild(findChild(currentScreen(), "calloutDelete").contentItem, "btnDelete"))
        shot("15-Deleted-message")
        findChild(currentScreen(), "calloutMessage").close()

        mouseClick(findChild(app.header, "btnHelp"))
        waitForScreen("HelpView")
        shot("16-Help-SelectDevice")
        back()
        waitForScreen("MainView")

        // A long command-screen help text, through the menu.
        mouseClick(control("listDevices").itemAtIndex(0))
        tap("btnNext2")
        waitForScreen("CommandListView")
        app.pushScreen("HelpView", "PaygBalanceAlerts")
        waitForScreen("HelpView")
        shot("17-Help-PaygBalanceAlerts")
        findChild(currentScreen(), "helpScroll").contentY = 900
        shot("18-Help-PaygBalanceAlerts-middle")
        back()
        app.pushScreen("HelpView", "Authorised")
        waitForScreen("HelpView")
        shot("19-Help-Authorised")
    }
}
