import QtQuick
import QtTest
import Quorvel
import Quorvel.Core
import QuorvelTest

// Screenshots of the registry, the menu and help, for looking at them:
//   GALLERY_DIR=DIR tst_ui -input tests/ui/shots_registry.qml   (writes DIR/*.png)
UiTest {
    id: test
    name: "RegistryShots"

    // No stale hover in the picture.
    function look(name) {
        mouseMove(app.header, 2, 2)
        shot(name)
    }

    function back() { mouseClick(bar("btnBack")) }

    function addDevice(name, serial, phone, button) {
        type("txtName", name)
        type("txtSerial", serial)
        type("txtPhone", phone)
        tap(button)
        waitForScreen("CommandListView")
        back()
        waitForScreen("MainView")
    }

    function test_shots() {
        if (testSupport.shotDir() === "")
            skip("set GALLERY_DIR to the folder for the pictures")
        testSupport.clear()
        makeApp()
        look("01-AddFirstDevice")

        type("txtName", "Front gate")
        tap("btnAddDevice")
        look("02-AddFirstDevice-warning")
        findChild(currentScreen(), "calloutMessageAdvert").close()

        tap("imgHelp")
        look("03-calloutHelp")
        findChild(currentScreen(), "calloutHelp").close()

        type("txtSerial", "820123")
        type("txtPhone", "+447700900123")
        tap("btnAddDevice")
        waitForScreen("CommandListView")
        look("04-CommandListView")
        var entry = control("btnAuthorisedCalls")
        mousePress(entry, 30, entry.height / 2)
        look("05-CommandListView-pressed")
        mouseMove(entry, 30, entry.height * 3)
        mouseRelease(entry, 30, entry.height * 3)
        control("menuScroll").children[0].contentY = 10000
        control("menuScroll").children[0].returnToBounds()
        look("06-CommandListView-bottom")
        mouseClick(findChild(app.header, "btnHelp"))
        waitForScreen("HelpView")
        look("07-Help-MainMenu")
        back()
        waitForScreen("CommandListView")
        back()
        waitForScreen("MainView")

        tap("btnAddNewDevice")
        look("08-AddDevice")
        addDevice("Yard door", "710001", "07700900456", "btnNext1")
        tap("btnAddNewDevice")
        addDevice("Warehouse loading bay roller shutter, north side", "8200001234567", "+353 87 123 4567", "btnNext1")
        for (var i = 1; i <= 9; ++i) {
            tap("btnAddNewDevice")
            addDevice("Site " + i, "71000" + i, "0770090000" + i, "btnNext1")
        }
        look("09-SelectDevice")

        var list = control("listDevices")
        mouseClick(list.itemAtIndex(2))
        look("10-DeviceSelected")

        tap("imgModify")
        look("11-ModifyDevice")
        mouseClick(findChild(app.header, "btnHelp"))
        waitForScreen("HelpView")
        look("12-Help-EditDevice")
        findChild(currentScreen(), "helpScroll").contentY = 10000
        findChild(currentScreen(), "helpScroll").returnToBounds()
        look("13-Help-EditDevice-bottom")
        back()
        waitForScreen("MainView")

        list = control("listDevices")
        mouseClick(list.itemAtIndex(0))
        tap("imgDelete")
        look("14-calloutDelete")
        mouseClick(findChild(findChild(currentScreen(), "calloutDelete").contentItem, "btnDelete"))
        look("15-Deleted-message")
        findChild(currentScreen(), "calloutMessage").close()

        mouseClick(findChild(app.header, "btnHelp"))
        waitForScreen("HelpView")
        look("16-Help-SelectDevice")
        back()
        waitForScreen("MainView")

        // A long command-screen help text, through the menu.
        mouseClick(control("listDevices").itemAtIndex(0))
        tap("btnNext2")
        waitForScreen("CommandListView")
        app.pushScreen("HelpView", "PaygBalanceAlerts")
        waitForScreen("HelpView")
        look("17-Help-PaygBalanceAlerts")
        findChild(currentScreen(), "helpScroll").contentY = 900
        look("18-Help-PaygBalanceAlerts-middle")
        back()
        app.pushScreen("HelpView", "Authorised")
        waitForScreen("HelpView")
        look("19-Help-Authorised")
    }
}
