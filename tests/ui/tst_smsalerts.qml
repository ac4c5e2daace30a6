import QtQuick
import QtTest
import Quorvel
import Quorvel.Core
import QuorvelTest

// The alert screens count the set command against what one SMS holds: one
// counter, in sight while typing, whose limit falls to 70 as UCS-2.
UiTest {
    id: test
    name: "SmsAlerts"

    function start(screenName, width, height) {
        testSupport.clear()
        Variables.device_id = 3
        Variables.serial = "820000"
        Variables.phone = "07700900001"
        makeApp({ width: width, height: height })
        open(screenName)
    }

    // Whole inside the window and not clipped off by the scrolling form.
    function inSight(item) {
        if (!inWindow(item))
            return false
        var p = item.mapToItem(null, 0, 0)
        for (var form = item.parent; form; form = form.parent) {
            if (typeof form.ensureVisible === "function") {
                var f = form.mapToItem(null, 0, 0)
                return p.y >= f.y - 0.5 && p.y + item.height <= f.y + form.height + 0.5
            }
        }
        return true
    }

    function test_oneCounter_data() {
        var rows = []
        var sizes = [[360, 640], [640, 360], [1280, 800]]
        var screens = [
            { screen: "AuxTriggeredAlertsView", field: "txtMessageToSend" },
            { screen: "RecurringAlertsView", field: "txtMessageToSend" },
            { screen: "PaygBalanceAlertsView", field: "txtBalanceCommand" },
        ]
        for (var s = 0; s < sizes.length; ++s) {
            for (var k = 0; k < screens.length; ++k) {
                var size = sizes[s][0] + "x" + sizes[s][1]
                var r = { tag: screens[k].screen + " " + size, width: sizes[s][0], height: sizes[s][1],
                          size: size }
                for (var key in screens[k])
                    r[key] = screens[k][key]
                rows.push(r)
            }
        }
        return rows
    }

    // A text with a letter outside the SMS alphabet, typed on past 70.
    function test_oneCounter(data) {
        start(data.screen, data.width, data.height)
        var vm = currentScreen().viewModel
        var form = vm.form
        form.firstNumber = "0711"
        var field = control(data.field)
        type(field, "Gate open at the yard ")
        // As an input method commits it (key clicks reach ASCII only).
        if (data.field === "txtMessageToSend")
            form.message += "\u0142"
        else
            vm.balanceCommand += "\u0142"
        type(field, " please check it now")

        var counter = control("lblCommandLength")
        var hint = control("lblCommandLengthHint")
        verify(form.ucs2)
        verify(form.commandText.length > 70, form.commandText)
        compare(counter.text, form.commandText.length + " / 70")
        compare(hint.text, (form.commandText.length - 70) + " too many, UCS-2")
        compare(counter.color, Theme.warning)
        // The only counter: no second line with another limit.
        compare(findChild(currentScreen(), "lblSmsLength"), null)
        // In sight while the field still has the keys.
        verify(field.activeFocus || (field.textDisplay && field.textDisplay.activeFocus), "focus kept")
        verify(inSight(counter), "counter in sight")
        verify(inSight(hint), "hint in sight")
        verify(inSight(field), "field in sight")
        if (data.field === "txtMessageToSend")
            verify(inSight(control("lblSmsAlphabet")), "alphabet note in sight")
        shot("Alerts-UCS2-" + data.screen + "-" + data.size)

        tap("btnSendCommand")
        compare(closeCallout("calloutMessageAdvert"),
                "Reduce message length " + (form.commandText.length - 70)
                + " characters. Max SMS length is 70 characters with a character outside the SMS alphabet")
        compare(bodies(), [])
    }

    function test_plainTextCountsTo160() {
        start("RecurringAlertsView", 360, 640)
        var form = currentScreen().viewModel.form
        form.firstNumber = "0711"
        type("txtMessageToSend", "Service [due]")
        // The brackets count two each, as the phone sends them.
        compare(control("lblCommandLength").text, (form.commandText.length + 2) + " / 160")
        compare(control("lblCommandLengthHint").text, "characters")
        verify(!control("lblSmsAlphabet").visible)
    }
}
