import QtQuick
import QtQuick.Controls
import QtTest
import Quorvel
import Quorvel.Core
import QuorvelTest

Item {
    id: top
    width: 360
    height: 640

    function shoot(testCase, item, name) {
        var dir = testSupport.shotDir()
        if (dir === "")
            return
        var done = false
        item.grabToImage(function (result) {
            result.saveToFile(dir + name + ".png")
            done = true
        })
        testCase.tryVerify(function () { return done }, 5000)
    }

    Component {
        id: pickersComponent
        Rectangle {
            anchors.fill: parent
            color: Theme.window
            property alias time: time
            property alias date: date
            property var lastTime: []
            property var lastDate: []
            Column {
                anchors.fill: parent
                anchors.margins: Theme.margin
                spacing: Theme.spacing
                TimePickerField {
                    id: time
                    objectName: "timeStart"
                    width: parent.width
                    hours: 0
                    minutes: 15
                    onPicked: function (h, m) { lastTime = [h, m] }
                }
                DatePickerField {
                    id: date
                    objectName: "dateStart"
                    width: parent.width
                    year: 2024
                    month: 1
                    day: 31
                    onPicked: function (y, m, d) { lastDate = [y, m, d] }
                }
                TimePickerField {
                    objectName: "timeDisabled"
                    width: parent.width
                    enabled: false
                    hours: 23
                    minutes: 59
                }
            }
        }
    }

    UiTest {
        name: "Pickers"

        function test_time_field() {
            var form = createTemporaryObject(pickersComponent, top)
            var time = form.time
            compare(time.valueText, "24:15")
            verify(time.height >= 48)
            compare(findChild(form, "timeDisabled").valueText, "23:59")
            compare(findChild(form, "timeDisabled").opacity, 0.5)

            mouseClick(time)
            tryCompare(time.sheet, "opened", true)
            compare(time.hoursWheel.currentItem.text, "24")
            compare(time.minutesWheel.currentItem.text, "15")
            shoot(this, top.Window.window.contentItem, "picker-time-open")

            time.hoursWheel.currentIndex = 22   // row "23"
            time.minutesWheel.currentIndex = 59
            compare(findChild(time.sheet.contentItem, "pickerPreview").text, "23:59")
            mouseClick(child(time.sheet.contentItem, "btnPickerOk"))
            tryCompare(time.sheet, "visible", false)
            compare(form.lastTime, [23, 59])
            // The field shows the bound values until its user writes them back.
            compare(time.valueText, "24:15")
            time.hours = 23; time.minutes = 59
            compare(time.valueText, "23:59")

            // CANCEL picks nothing; the wheels open on the bound value again.
            form.lastTime = []
            mouseClick(time)
            tryCompare(time.sheet, "opened", true)
            compare(time.hoursWheel.currentItem.text, "23")
            time.hoursWheel.currentIndex = 23   // row "24": hour 0
            mouseClick(child(time.sheet.contentItem, "btnPickerCancel"))
            tryCompare(time.sheet, "visible", false)
            compare(form.lastTime, [])

            mouseClick(time)
            tryCompare(time.sheet, "opened", true)
            time.hoursWheel.currentIndex = 23
            time.minutesWheel.currentIndex = 0
            mouseClick(child(time.sheet.contentItem, "btnPickerOk"))
            tryCompare(time.sheet, "visible", false)
            compare(form.lastTime, [0, 0])
        }

        function test_wheels_follow_a_thumb() {
            var form = createTemporaryObject(pickersComponent, top)
            var time = form.time
            mouseClick(time)
            tryCompare(time.sheet, "opened", true)
            var wheel = time.minutesWheel
            compare(wheel.currentIndex, 15)
            // Two rows up, slowly, as a thumb would.
            var x = wheel.width / 2, y = wheel.height / 2
            mousePress(wheel, x, y)
            for (var step = 1; step <= 12; ++step)
                mouseMove(wheel, x, y - step * 8, 16)
            mouseRelease(wheel, x, y - 96)
            tryCompare(wheel, "moving", false)
            verify(wheel.currentIndex > 15, "moved to " + wheel.currentIndex)
            var minutes = wheel.currentIndex
            compare(findChild(time.sheet.contentItem, "pickerPreview").text,
                    "24:" + (minutes < 10 ? "0" : "") + minutes)
            mouseClick(child(time.sheet.contentItem, "btnPickerOk"))
            tryCompare(time.sheet, "visible", false)
            compare(form.lastTime, [0, minutes])
        }

        function test_date_field() {
            var form = createTemporaryObject(pickersComponent, top)
            var date = form.date
            compare(date.valueText, "31/01/2024")
            verify(date.height >= 48)

            mouseClick(date)
            tryCompare(date.sheet, "opened", true)
            compare(date.dayWheel.currentItem.text, "31")
            compare(date.monthWheel.currentItem.text, "01")
            compare(date.yearWheel.currentItem.text, "2024")
            shoot(this, top.Window.window.contentItem, "picker-date-open")

            // 31 January -> February of a leap year: the 29th.
            date.monthWheel.currentIndex = 1
            compare(date.dayWheel.count, 29)
            compare(date.dayWheel.currentItem.text, "29")
            compare(findChild(date.sheet.contentItem, "pickerPreview").text, "29/02/2024")
            // 2025 is no leap year.
            date.yearWheel.currentIndex = 25
            compare(date.dayWheel.count, 28)
            compare(date.pickedDay, 28)
            date.monthWheel.currentIndex = 3     // April
            compare(date.dayWheel.count, 30)
            compare(date.pickedDay, 28)
            mouseClick(child(date.sheet.contentItem, "btnPickerOk"))
            tryCompare(date.sheet, "visible", false)
            compare(form.lastDate, [2025, 4, 28])
            compare(date.valueText, "31/01/2024")

            // Reopening starts from the bound value, with its month's days.
            mouseClick(date)
            tryCompare(date.sheet, "opened", true)
            compare(date.dayWheel.count, 31)
            compare(date.pickedDay, 31)
            compare(date.pickedMonth, 1)
            keyClick(Qt.Key_Escape)
            tryCompare(date.sheet, "visible", false)
        }
    }

    // The two screens in the app's window, with its action bar.
    UiTest {
        id: screens
        name: "ButtonsAndProfiles"

        function init() {
            testSupport.clear()
            Variables.device_id = 5
            Variables.serial = "S1"
            Variables.phone = "+447700900001"
            makeApp()
        }

        function shotOfEnd(name) {
            var form = findChild(currentScreen(), "form")
            form.contentY = Math.max(0, form.contentHeight - form.height)
            shot(name)
        }

        function test_callButtons() {
            var screen = open("ChangeTelephoneView")
            var list = child(screen, "listButtons")
            compare(list.displayText, "Button 1")
            compare(list.count, 11)
            compare(child(screen, "txtFirstRing").text, "20")
            compare(child(screen, "txtThirdRing").text, "20")
            verify(!child(screen, "chk2_3").checked)
            shot("buttons-open")

            tap(child(screen, "btnUpdate"))
            var advert = made(screen, "calloutMessageAdvert")
            tryVerify(function () { return advert.opened })
            compare(screen.viewModel.msgText, "First dial number is mandatory")
            shot("buttons-advert")
            advert.close()
            tryVerify(function () { return !advert.visible })

            type(child(screen, "txtFirstNumber"), "0711")
            type(child(screen, "txtFirstName"), "Ann")
            var ring = child(screen, "txtFirstRing")
            tap(ring)
            keyClick(Qt.Key_End); keyClick(Qt.Key_Backspace); keyClick(Qt.Key_Backspace)
            keyClick("5")
            tap(child(screen, "chk1_1"))
            tap(child(screen, "chk1_3"))
            type(child(screen, "txtSecondNumber"), "+4422")
            tap(child(screen, "chk2_2"))
            shot("buttons-filled")
            tap(child(screen, "btnUpdate"))
            compare(bodies(), ["S1 button 1 dial 0711 ring 5 periods  1 3 dial +4422 ring 20 periods  2"])
            var message = child(screen, "calloutMessage")
            tryVerify(function () { return message.opened })
            compare(screen.viewModel.msgText, "Button Updated")
            shot("buttons-updated")
            message.close()
            tryVerify(function () { return !message.visible })
            shotOfEnd("buttons-end")

            // Another button shows its own (empty) sequence, button 1 comes back.
            pick(list, 3)
            compare(list.displayText, "Button 4")
            compare(child(screen, "txtFirstNumber").text, "")
            verify(!child(screen, "chk1_1").checked)
            pick(list, 0)
            compare(child(screen, "txtFirstNumber").text, "0711")
            compare(child(screen, "txtSecondNumber").text, "+4422")
            verify(child(screen, "chk1_3").checked)

            // Names: button 1 becomes 7B, button 7 is then named 7 still.
            pick(list, 10, "buttons-list-open")
            var names = child(screen, "calloutNames")
            tryVerify(function () { return names.opened })
            compare(list.currentIndex, -1)
            compare(list.displayText, "Choose a button")
            compare(child(names.contentItem, "txtNumber3").text, "3")
            shot("buttons-names")
            var number1 = child(names.contentItem, "txtNumber1")
            mouseClick(number1)
            keyClick(Qt.Key_End); keyClick(Qt.Key_Backspace)
            keyClick("7")
            tap(child(names.contentItem, "txtLetter1"))
            keys("b")
            mouseClick(child(names.contentItem, "btnSaveNames"))
            tryVerify(function () { return !names.visible })
            compare(list.model[0], "Button 7B")
            compare(list.model[6], "Button 7")
            compare(bodies().length, 1)

            tap(child(screen, "btnUpdate"))
            tryVerify(function () { return advert.opened })
            compare(screen.viewModel.msgText, "Please, select a button")
            advert.close()
            tryVerify(function () { return !advert.visible })

            pick(list, 0)
            compare(list.displayText, "Button 7B")
            tap(child(screen, "btnUpdate"))
            tryVerify(function () { return message.opened })
            message.close()
            tryVerify(function () { return !message.visible })
            tap(child(screen, "btnDelete"))
            var sent = bodies()
            compare(sent[1], "S1 button 7B dial 0711 ring 5 periods  1 3 dial +4422 ring 20 periods  2")
            compare(sent[2], "S1 delete button 1")
            tryVerify(function () { return message.opened })
            compare(screen.viewModel.msgText, "Button Deleted")
        }

        function test_timeProfiles() {
            var screen = open("TimeProfilesView")
            var list = child(screen, "listProfile")
            compare(list.displayText, "TIME PROFILE 1")
            var timeStart = child(screen, "timeStart")
            verify(!timeStart.enabled)
            compare(timeStart.opacity, 0.5)
            shot("profiles-open")

            pick(list, 1)
            tap(child(screen, "chkStartTime"))
            verify(timeStart.enabled)
            tap(timeStart)
            tryCompare(timeStart.sheet, "opened", true)
            timeStart.hoursWheel.show(23)     // 24, the hour after midnight
            timeStart.minutesWheel.show(15)
            shot("profiles-time-picker")
            mouseClick(child(timeStart.sheet.contentItem, "btnPickerOk"))
            tryCompare(timeStart.sheet, "visible", false)
            compare(timeStart.valueText, "24:15")
            compare(screen.viewModel.startTime.hours, 0)

            tap(child(screen, "chkEndDate"))
            var dateEnd = child(screen, "dateEnd")
            tap(dateEnd)
            tryCompare(dateEnd.sheet, "opened", true)
            dateEnd.yearWheel.show(25)
            dateEnd.monthWheel.show(11)
            dateEnd.dayWheel.show(30)
            shot("profiles-date-picker")
            mouseClick(child(dateEnd.sheet.contentItem, "btnPickerOk"))
            tryCompare(dateEnd.sheet, "visible", false)
            compare(dateEnd.valueText, "31/12/2025")

            tap(child(screen, "chkMonday"))
            tap(child(screen, "chkFriday"))
            shot("profiles-filled")
            shotOfEnd("profiles-end")
            tap(child(screen, "btnSendCommand"))
            compare(bodies(), ["S1 profile 2 start 24:15 end 31/12/2025 days  mo fr"])

            // Profile 1 has nothing stored; profile 2 shows what was just set.
            pick(list, 0)
            verify(!child(screen, "chkStartTime").checked)
            verify(!child(screen, "chkMonday").checked)
            compare(timeStart.valueText, "24:15")
            pick(list, 1)
            verify(child(screen, "chkStartTime").checked)
            verify(child(screen, "chkEndDate").checked)
            verify(child(screen, "chkFriday").checked)
            verify(!child(screen, "chkSunday").checked)
            compare(dateEnd.valueText, "31/12/2025")

            tap(child(screen, "btnDelete"))
            compare(bodies()[1], "S1 delete profile 2")
            compare(child(screen, "calloutMessage").visible, false)
        }
    }
}

