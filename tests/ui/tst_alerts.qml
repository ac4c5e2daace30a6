import QtQuick
import QtTest
import Quorvel
import Quorvel.Core
import QuorvelTest

// The three alert screens through their real faces.
UiTest {
    id: test
    name: "Alerts"

    // A new app on device `serial`, showing the screen.
    function start(screenName, serial) {
        testSupport.clear()
        Variables.device_id = 3
        Variables.serial = serial
        Variables.phone = "07700900001"
        makeApp()
        open(screenName)
    }

    function advert() { return findChild(currentScreen(), "calloutMessageAdvert") }

    function test_auxSetShowsLengthAndSends() {
        start("AuxTriggeredAlertsView", "820000")
        compare(control("listInput").count, 4)
        compare(control("spinnerSeconds").currentIndex, 10)

        type("txtFirstNumber", "0711")
        type("txtMessageToSend", "Gate")
        var expected = "820000 alert 1 aux 1 send 0711 trigger closed delay 10 msg Gate"
        compare(control("lblCommandLength").text, expected.length + " / 160")

        pick("listInput", 2)
        // Another input: the form is reset to its defaults.
        compare(control("txtFirstNumber").text, "")
        compare(control("txtMessageToSend").text, "")
        compare(control("spinnerSeconds").currentIndex, 10)

        type("txtFirstNumber", "0722")
        pick("listTrigger", 1)
        // A drag on a wheel of the delay sheet, then OK, is what gets sent.
        var field = control("fieldDelay")
        tap("fieldDelay")
        tryVerify(function() { return field.sheet.opened })
        var wheel = control("spinnerSeconds")
        var x = wheel.width / 2, y = wheel.height / 2
        mousePress(wheel, x, y)
        for (var step = 1; step <= 10; ++step)
            mouseMove(wheel, x, y - step * 10, 15)
        mouseRelease(wheel, x, y - 100)
        tryVerify(function() { return !wheel.moving && wheel.currentIndex !== 10 }, 3000)
        var seconds = wheel.currentIndex
        mouseClick(findChild(field.sheet.contentItem, "btnPickerOk"))
        tryVerify(function() { return !field.sheet.visible })
        compare(currentScreen().viewModel.seconds, seconds)
        compare(control("lblDelaySeconds").text, "Delay: " + seconds + " seconds")
        tap("btnSendCommand")
        compare(bodies(), ["820000 alert 3 aux 3 send 0722 trigger open delay " + seconds + " msg "])

        tap("commandDelete")
        compare(control("btnSendCommand").text, "SEND DELETE")
        tap("btnSendCommand")
        compare(bodies()[1], "820000 delete alert 3")
    }

    function test_auxTwoInputsAndStoredDelayOnTheWheels() {
        start("AuxTriggeredAlertsView", "819999")
        compare(control("listInput").count, 2)
        var vm = currentScreen().viewModel
        vm.pickInput(1)
        vm.form.firstNumber = "0711"
        vm.hours = 1; vm.minutes = 2; vm.seconds = 5
        tap("btnSendCommand")
        compare(bodies(), ["819999 alert 2 aux 2 send 0711 trigger closed delay 3725 msg "])

        // Reopened, the stored delay shows on the three wheels.
        leave()
        open("AuxTriggeredAlertsView")
        compare(control("spinnerSeconds").currentIndex, 10)
        pick("listInput", 1)
        compare(control("spinnerHours").currentIndex, 1)
        compare(control("spinnerMinutes").currentIndex, 2)
        compare(control("spinnerSeconds").currentIndex, 5)
        // The count in the locale's digits and grouping.
        compare(control("lblDelaySeconds").text, "Delay: " + Number(3725).toLocaleString(Qt.locale(), "f", 0) + " seconds")
        compare(control("txtFirstNumber").text, "0711")
    }

    function test_auxZeroDelayWarns() {
        start("AuxTriggeredAlertsView", "1")
        var vm = currentScreen().viewModel
        type("txtFirstNumber", "0711")
        vm.seconds = 0
        compare(control("spinnerSeconds").currentIndex, 0)
        tap("btnSendCommand")
        tryVerify(function() { return advert().opened })
        compare(advert().text, "The smallest trigger delay is one second")
        compare(bodies(), [])
        closeCallout(advert())
    }

    function test_recurringMonthsCheckThenSendAndReload() {
        start("RecurringAlertsView", "555")
        type("txtFirstNumber", "0711")
        type("txtMonths", "25")
        tap("btnSendCommand")
        tryVerify(function() { return advert().opened })
        compare(advert().text, "Recurring interval can not be greater than 24 months")
        closeCallout(advert())
        compare(bodies(), [])

        currentScreen().viewModel.form.months = ""
        compare(control("txtMonths").text, "")
        type("txtMonths", "03")
        currentScreen().viewModel.form.pickStartDate(2025, 3, 4)
        currentScreen().viewModel.form.pickStartTime(0, 15)
        compare(control("dateStart").valueText, "04/03/2025")
        compare(control("timeStart").valueText, "24:15")
        tap("btnSendCommand")
        compare(bodies(), ["555 alert 5 recur every 03 months  next 04/03/2025 24:15 send 0711 msg "])
        // The form shows the row as stored.
        compare(control("txtMonths").text, "3")
        compare(control("txtDays").text, "0")
    }

    function test_paygNetworkFillsAndSends() {
        start("PaygBalanceAlertsView", "777")
        compare(control("listNetworks").count, 8)
        compare(control("listNetworks").displayText, "Choose a network")
        pick("listNetworks", 2)
        compare(control("txtBalanceCommand").text, "BALANCE")
        compare(control("txtBalanceNumber").text, "150")
        type("txtFirstNumber", "0711")
        var form = currentScreen().viewModel.form
        form.pickStartDate(2025, 3, 4)
        form.pickStartTime(9, 5)
        var expected = "777 alert 6 balance every  once 04/03/2025 09:05 send 0711 msg BALANCE/150"
        compare(control("lblCommandLength").text, expected.length + " / 160")
        tap("btnSendCommand")
        compare(bodies(), [expected])

        pick("listNetworks", 0)
        compare(control("txtBalanceCommand").text, "*#10#")
        compare(control("txtBalanceNumber").text, "")
        tap("commandDelete")
        tap("btnSendCommand")
        compare(bodies()[1], "777 delete alert 6")
    }

    // The visible texts of the item that are cut short.
    function cutTexts(item, out) {
        if (!item.visible)
            return out
        if (item.truncated === true)
            out.push(item.objectName + " \"" + item.text + "\"")
        for (var i = 0; i < item.children.length; ++i)
            cutTexts(item.children[i], out)
        return out
    }

    function test_nothingCutAt360_data() {
        return [
            { tag: "aux", screen: "AuxTriggeredAlertsView" },
            { tag: "recurring", screen: "RecurringAlertsView" },
            { tag: "payg", screen: "PaygBalanceAlertsView" },
        ]
    }

    // Every line of the form and the send bar wraps or fits, with the
    // longest notes the screen shows (the title belongs to the bar above).
    function test_nothingCutAt360(data) {
        testSupport.clear()
        Variables.device_id = 3
        Variables.serial = "820000"
        Variables.phone = "07700900001"
        makeApp({ width: 360, height: 640 })
        var vm = open(data.screen).viewModel
        vm.form.firstNumber = "0711"
        vm.form.message = "Gate \u0142 " + "m".repeat(120)
        vm.form.months = "24"
        if (data.screen === "AuxTriggeredAlertsView")
            vm.seconds = 0
        if (data.screen === "PaygBalanceAlertsView")
            pick("listNetworks", 3)
        settle(currentScreen())
        compare(cutTexts(currentScreen(), []), [])
        tap("commandDelete")
        settle(currentScreen())
        compare(cutTexts(currentScreen(), []), [])
    }
}
