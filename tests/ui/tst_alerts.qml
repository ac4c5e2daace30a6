import QtQuick
import QtTest
import Quorvel
import Quorvel.Core

// The three alert screens through their real faces.
TestCase {
    id: test
    name: "Alerts"
    when: windowShown

    Component { id: appComponent; Quorvel {} }

    property var app: null

    function open(screenName, serial) {
        testSupport.clear()
        Variables.device_id = 3
        Variables.serial = serial
        Variables.phone = "07700900001"
        app = createTemporaryObject(appComponent, null)
        verify(app)
        app.requestActivate()
        tryVerify(function() { return screen() && screen().objectName === "MainView" && !app.stack.busy })
        app.pushScreen(screenName, undefined)
        tryVerify(function() { return screen().objectName === screenName && !app.stack.busy }, 3000)
        waitForRendering(screen())
    }

    function screen() { return app.stack.currentItem }

    function control(name) {
        var item = findChild(screen(), name)
        verify(item, name)
        return item
    }

    // Brings a control of the scrolling form into view.
    function reveal(item) {
        var flick = item.parent
        while (flick && flick.ensureVisible === undefined)
            flick = flick.parent
        if (flick)
            flick.ensureVisible(item)
        wait(20)
    }

    function tap(name) {
        var item = control(name)
        reveal(item)
        mouseClick(item)
    }

    function typeInto(name, text) {
        var field = control(name)
        reveal(field)
        mouseClick(field)
        var input = field.textDisplay !== undefined ? field.textDisplay : field
        tryVerify(function() { return input.activeFocus }, 1000, name + " focus")
        for (var i = 0; i < text.length; ++i)
            keyClick(text[i])
    }

    function pickFromList(name, row) {
        var list = control(name)
        reveal(list)
        mouseClick(list)
        tryVerify(function() { return list.popup.opened })
        var view = list.popup.contentItem
        tryVerify(function() { return view.itemAtIndex(row) !== null })
        mouseClick(view.itemAtIndex(row))
        tryVerify(function() { return !list.popup.visible })
    }

    function bodies() {
        return testSupport.outbox().map(function(line) { return JSON.parse(line).body })
    }

    function advert() { return findChild(screen(), "calloutMessageAdvert") }

    function closeAdvert() {
        advert().close()
        tryVerify(function() { return !advert().visible })
    }

    function test_auxSetShowsLengthAndSends() {
        open("AuxTriggeredAlertsView", "820000")
        compare(control("listInput").count, 4)
        compare(control("spinnerSeconds").currentIndex, 10)

        typeInto("txtFirstNumber", "0711")
        typeInto("txtMessageToSend", "Gate")
        var expected = "820000 alert 1 aux 1 send 0711 trigger closed delay 10 msg Gate"
        compare(control("lblCommandLength").text, expected.length + " / 160")

        pickFromList("listInput", 2)
        // Another input: the form is reset to its defaults.
        compare(control("txtFirstNumber").text, "")
        compare(control("txtMessageToSend").text, "")
        compare(control("spinnerSeconds").currentIndex, 10)

        typeInto("txtFirstNumber", "0722")
        pickFromList("listTrigger", 1)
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
        compare(screen().viewModel.seconds, seconds)
        compare(control("lblDelaySeconds").text, "Delay: " + seconds + " seconds")
        tap("btnSendCommand")
        compare(bodies(), ["820000 alert 3 aux 3 send 0722 trigger open delay " + seconds + " msg "])

        tap("commandDelete")
        compare(control("btnSendCommand").text, "SEND DELETE")
        tap("btnSendCommand")
        compare(bodies()[1], "820000 delete alert 3")
    }

    function test_auxTwoInputsAndStoredDelayOnTheWheels() {
        open("AuxTriggeredAlertsView", "819999")
        compare(control("listInput").count, 2)
        var vm = screen().viewModel
        vm.pickInput(1)
        vm.form.firstNumber = "0711"
        vm.hours = 1; vm.minutes = 2; vm.seconds = 5
        tap("btnSendCommand")
        compare(bodies(), ["819999 alert 2 aux 2 send 0711 trigger closed delay 3725 msg "])

        // Reopened, the stored delay shows on the three wheels.
        app.popScreen()
        tryVerify(function() { return !app.stack.busy })
        app.pushScreen("AuxTriggeredAlertsView", undefined)
        tryVerify(function() { return screen().objectName === "AuxTriggeredAlertsView" && !app.stack.busy })
        compare(control("spinnerSeconds").currentIndex, 10)
        pickFromList("listInput", 1)
        compare(control("spinnerHours").currentIndex, 1)
        compare(control("spinnerMinutes").currentIndex, 2)
        compare(control("spinnerSeconds").currentIndex, 5)
        compare(control("lblDelaySeconds").text, "Delay: 3725 seconds")
        compare(control("txtFirstNumber").text, "0711")
    }

    function test_auxZeroDelayWarns() {
        open("AuxTriggeredAlertsView", "1")
        var vm = screen().viewModel
        typeInto("txtFirstNumber", "0711")
        vm.seconds = 0
        compare(control("spinnerSeconds").currentIndex, 0)
        tap("btnSendCommand")
        tryVerify(function() { return advert().opened })
        compare(advert().text, "The smallest trigger delay is one second")
        compare(bodies(), [])
        closeAdvert()
    }

    function test_recurringMonthsCheckThenSendAndReload() {
        open("RecurringAlertsView", "555")
        typeInto("txtFirstNumber", "0711")
        typeInto("txtMonths", "25")
        tap("btnSendCommand")
        tryVerify(function() { return advert().opened })
        compare(advert().text, "Recurring interval can not be greater than 24 months")
        closeAdvert()
        compare(bodies(), [])

        screen().viewModel.form.months = ""
        compare(control("txtMonths").text, "")
        typeInto("txtMonths", "03")
        screen().viewModel.form.pickStartDate(2025, 3, 4)
        screen().viewModel.form.pickStartTime(0, 15)
        compare(control("dateStart").valueText, "04/03/2025")
        compare(control("timeStart").valueText, "24:15")
        tap("btnSendCommand")
        compare(bodies(), ["555 alert 5 recur every 03 months  next 04/03/2025 24:15 send 0711 msg "])
        // The form shows the row as stored.
        compare(control("txtMonths").text, "3")
        compare(control("txtDays").text, "0")
    }

    function test_paygNetworkFillsAndSends() {
        open("PaygBalanceAlertsView", "777")
        compare(control("listNetworks").count, 8)
        compare(control("listNetworks").displayText, "Choose a network")
        pickFromList("listNetworks", 2)
        compare(control("txtBalanceCommand").text, "BALANCE")
        compare(control("txtBalanceNumber").text, "150")
        typeInto("txtFirstNumber", "0711")
        var form = screen().viewModel.form
        form.pickStartDate(2025, 3, 4)
        form.pickStartTime(9, 5)
        var expected = "777 alert 6 balance every  once 04/03/2025 09:05 send 0711 msg BALANCE/150"
        compare(control("lblCommandLength").text, expected.length + " / 160")
        tap("btnSendCommand")
        compare(bodies(), [expected])

        pickFromList("listNetworks", 0)
        compare(control("txtBalanceCommand").text, "*#10#")
        compare(control("txtBalanceNumber").text, "")
        tap("commandDelete")
        tap("btnSendCommand")
        compare(bodies()[1], "777 delete alert 6")
    }
}
