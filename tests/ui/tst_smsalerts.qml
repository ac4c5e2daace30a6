import QtQuick
import QtTest
import Quorvel
import Quorvel.Core

// The alert screens count the set command in SMS parts and alphabet, under
// the 160-character counter.
TestCase {
    id: test
    name: "SmsAlerts"
    when: windowShown

    Component { id: appComponent; Quorvel {} }

    property var app: null

    function open(screenName) {
        testSupport.clear()
        Variables.device_id = 3
        Variables.serial = "820000"
        Variables.phone = "07700900001"
        app = createTemporaryObject(appComponent, null)
        verify(app)
        tryVerify(function() { return screen() && screen().objectName === "MainView" && !app.stack.busy })
        app.pushScreen(screenName, undefined)
        tryVerify(function() { return screen().objectName === screenName && !app.stack.busy }, 3000)
    }

    function screen() { return app.stack.currentItem }

    function control(name) {
        var item = findChild(screen(), name)
        verify(item, name)
        return item
    }

    function test_lengthLine_data() {
        return [
            { tag: "aux, plain", screen: "AuxTriggeredAlertsView", message: "Gate", parts: "1 message, ", ucs2: false },
            { tag: "aux, emoji", screen: "AuxTriggeredAlertsView", message: "Gate \u{1F6AA}", parts: "1 message, UCS-2, ", ucs2: true },
            { tag: "recurring, plain", screen: "RecurringAlertsView", message: "Service due", parts: "1 message, ", ucs2: false },
            { tag: "recurring, long ucs-2", screen: "RecurringAlertsView", message: "\u00e7".repeat(80), parts: "2 messages, UCS-2, ", ucs2: true },
        ]
    }

    function test_lengthLine(data) {
        open(data.screen)
        var form = screen().viewModel.form
        form.firstNumber = "0711"
        form.message = data.message
        var length = control("lblSmsLength")
        var counter = control("lblCommandLength")
        compare(counter.text, form.commandText.length + " / 160")
        verify(length.text.indexOf(data.parts) === 0, length.text)
        compare(control("lblSmsAlphabet").visible, data.ucs2)
    }

    function test_paygCountsItsCommand() {
        open("PaygBalanceAlertsView")
        var form = screen().viewModel.form
        form.firstNumber = "0711"
        compare(control("lblSmsLength").text.indexOf("1 message, "), 0)
        verify(form.commandText.indexOf(" alert 6 balance every ") > 0, form.commandText)
    }
}
