import QtQuick
import QtTest
import Quorvel
import Quorvel.Core
import QuorvelTest

// Finding a device in the registry's list, and the list's orders.
UiTest {
    id: test
    name: "Search"

    readonly property string seed: "
        INSERT INTO devices VALUES (1, 'Front gate', '820123', '+447700900123', 1);
        INSERT INTO devices VALUES (2, 'Riverside car park', '710001', '+353 87 123 4567', 1);
        INSERT INTO devices VALUES (3, 'Caf\u00e9 \u00c9lys\u00e9e', '930777', '07700900456', 1);
        INSERT INTO devices VALUES (4, 'Yard door', '555001', '+12025550123', 1);
        INSERT INTO relays VALUES (2, 1, 'Gate'), (2, 2, 'Door'), (2, 3, 'Light')
    "

    // The registry on the seeded store (and more SQL, if any).
    function start(more) {
        testSupport.clear()
        makeApp()
        app.destroy() // the first start laid out the store
        wait(20)
        compare(testSupport.execSql(seed + (more || "")), "")
        makeApp()
        waitForScreen("MainView")
        tryVerify(function() { return list().itemAtIndex(0) !== null })
    }

    function list() { return control("listDevices") }

    function names() {
        var out = []
        for (var i = 0; i < list().count; ++i) {
            list().positionViewAtIndex(i, ListView.Contain)
            out.push(list().itemAtIndex(i).name)
        }
        return out
    }

    function search(text) {
        retype("txtDeviceSearch", text)
        tryCompare(list(), "count", list().count) // one frame for the rows
        waitForRendering(list())
    }

    function test_findsByWhatIsTyped_data() {
        return [
            { tag: "part of a name", typed: "side CAR", names: ["Riverside car park"],
              field: "lblName", marked: "River<u>side car</u> park" },
            { tag: "serial", typed: "930777", names: ["Caf\u00e9 \u00c9lys\u00e9e"],
              field: "lblSerial", marked: "S/N <u>930777</u>" },
            { tag: "number with spaces", typed: "87 123 45", names: ["Riverside car park"],
              field: "lblPhone", marked: "+353 <u>87 123 45</u>67" },
            { tag: "national form", typed: "07700 900", names: ["Front gate", "Caf\u00e9 \u00c9lys\u00e9e"],
              field: "lblPhone", marked: "+44<u>7700900</u>123" },
            { tag: "accented name typed without accents", typed: "cafe elysee", names: ["Caf\u00e9 \u00c9lys\u00e9e"],
              field: "lblName", marked: "<u>Caf\u00e9 \u00c9lys\u00e9e</u>" },
        ]
    }
    function test_findsByWhatIsTyped(data) {
        start()
        compare(control("lblSearchCount").visible, false)
        search(data.typed)
        compare(names(), data.names)
        compare(control("lblSearchCount").text, data.names.length + " of 4")
        compare(findChild(list().itemAtIndex(0), data.field).text, data.marked)
        shot("search-" + data.tag.replace(/ /g, "-"))
    }

    // A stored name is text, never markup, whether or not a search marks it.
    function test_namesAreShownAsText() {
        start(";INSERT INTO devices VALUES (5, '<b>Bold</b> & <i>x</i>', '444001', '+447700900999', 1)")
        list().positionViewAtIndex(4, ListView.Contain)
        var row = list().itemAtIndex(4)
        var label = findChild(row, "lblName")
        compare(label.text, "<b>Bold</b> & <i>x</i>")
        compare(label.textFormat, Text.PlainText)
        verify(label.contentWidth > label.font.pixelSize * 10, "the tags are drawn: " + label.contentWidth)
        search("bold")
        label = findChild(list().itemAtIndex(0), "lblName")
        compare(label.text, "&lt;b&gt;<u>Bold</u>&lt;/b&gt; &amp; &lt;i&gt;x&lt;/i&gt;")
    }

    function test_selectModifyAndDeleteAFoundDevice() {
        start()
        search("yard")
        mouseClick(list().itemAtIndex(0))
        compare(currentScreen().state, "DeviceSelected")
        compare(control("txtNameSelected").text, "Yard door")

        tap("imgModify")
        compare(currentScreen().state, "ModifyDevice")
        retype("txtName", "Yard gate")
        tap("btnNext1")
        compare(closeCallout("calloutMessage"), "Device Modified")
        // Still searching: the renamed device is still found.
        compare(control("txtDeviceSearch").text, "yard")
        compare(names(), ["Yard gate"])
        compare(control("lblSearchCount").text, "1 of 4")

        mouseClick(list().itemAtIndex(0))
        tap("imgDelete")
        var confirm = control("calloutDelete")
        tryVerify(function() { return confirm.opened })
        mouseClick(findChild(confirm.contentItem, "btnDelete"))
        compare(closeCallout("calloutMessage"), "Device Deleted")
        compare(list().count, 0)
        compare(control("lblSearchCount").text, "0 of 3")
        search("")
        compare(names(), ["Front gate", "Riverside car park", "Caf\u00e9 \u00c9lys\u00e9e"])
    }

    // Esc empties the search; the device picked in it stays selected and in view.
    function test_clearingKeepsTheSelection() {
        start("; WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 400) "
              + "INSERT INTO devices (name, serial, phone, sms) SELECT 'Site ' || i, 'S' || i, '+4470' || i, 1 FROM n")
        compare(list().count, 404)
        keySequence("Ctrl+F")
        tryVerify(function() { return control("txtDeviceSearch").textDisplay.activeFocus })
        compare(control("txtDeviceSearch").textDisplay.Accessible.name, "Find a device")
        keys("site 321")
        tryCompare(list(), "count", 1)
        waitForRendering(list())
        mouseClick(list().itemAtIndex(0))
        compare(control("txtNameSelected").text, "Site 321")

        focusOn(control("txtDeviceSearch"))
        keyClick(Qt.Key_Escape)
        compare(control("txtDeviceSearch").text, "")
        compare(currentScreen().objectName, "MainView")
        compare(currentScreen().state, "DeviceSelected")
        compare(list().count, 404)
        tryVerify(function() { return list().itemAtIndex(324) !== null && inWindow(list().itemAtIndex(324)) })
        compare(list().itemAtIndex(324).state, "selected")
        shot("search-cleared-selection-kept")
    }

    // A command sent on another device brings it to the top, and the order
    // holds for the next start.
    function test_recentFirstAfterACommand() {
        start()
        pick("listDeviceOrder", "Recent")
        mouseClick(list().itemAtIndex(3))
        compare(control("txtNameSelected").text, "Yard door")
        // Rows do not move under the finger: the order is kept until the list is read again.
        compare(names()[3], "Yard door")

        Variables.device_id = 2
        Variables.name = "Riverside car park"
        Variables.serial = "710001"
        Variables.phone = "+353 87 123 4567"
        var view = open("TradeButtonView")
        mouseClick(child(view, "btnSendCommand"))
        compare(bodies().length, 1)
        leave()
        waitForScreen("MainView")
        tryVerify(function() { return list().itemAtIndex(0) !== null })
        compare(control("listDeviceOrder").currentText, "Recent")
        compare(names(), ["Riverside car park", "Yard door", "Caf\u00e9 \u00c9lys\u00e9e", "Front gate"])

        pick("listDeviceOrder", "Name")
        compare(names(), ["Caf\u00e9 \u00c9lys\u00e9e", "Front gate", "Riverside car park", "Yard door"])
    }
}
