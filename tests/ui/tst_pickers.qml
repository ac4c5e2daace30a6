import QtQuick
import QtQuick.Controls
import QtTest
import Quorvel
import Quorvel.Core
import QuorvelTest

// The picker sheets as a user meets them: in a short window, by mouse
// wheel, tap and keys, and the delay field inside a scrolling form.
Item {
    id: top
    width: 640
    height: 360

    Component {
        id: fieldsComponent
        Rectangle {
            anchors.fill: parent
            color: Theme.window
            property alias time: time
            property alias date: date
            property alias delay: delay
            property var picks: []
            Column {
                anchors.fill: parent
                anchors.margins: Theme.margin
                spacing: Theme.spacing
                TimePickerField {
                    id: time
                    width: parent.width
                    hours: 9; minutes: 30
                    onPicked: function (h, m) { picks.push([h, m]) }
                }
                DatePickerField {
                    id: date
                    width: parent.width
                    year: 2024; month: 2; day: 29
                    onPicked: function (y, m, d) { picks.push([y, m, d]) }
                }
                DelayPickerField {
                    id: delay
                    width: parent.width
                    hours: 0; minutes: 0; seconds: 10
                    onPicked: function (h, m, s) { picks.push([h, m, s]) }
                }
            }
        }
    }

    UiTest {
        id: test
        name: "PickerSheets"

        property var form: null

        function init() {
            top.Window.window.width = 640
            top.Window.window.height = 360
            form = createTemporaryObject(fieldsComponent, top)
            verify(form)
        }

        function openSheet(field) {
            mouseClick(field)
            tryCompare(field.sheet, "opened", true)
            waitForRendering(field.sheet.contentItem)
            return field.sheet
        }

        function preview(sheet) { return findChild(sheet.contentItem, "pickerPreview").text }

        function test_sheetFitsTheWindow_data() {
            return [
                { tag: "time 640x360", field: "time", w: 640, h: 360 },
                { tag: "date 640x360", field: "date", w: 640, h: 360 },
                { tag: "delay 640x360", field: "delay", w: 640, h: 360 },
                { tag: "date 360x640", field: "date", w: 360, h: 640 },
                { tag: "time 800x300", field: "time", w: 800, h: 300 },
            ]
        }

        function test_sheetFitsTheWindow(data) {
            top.Window.window.width = data.w
            top.Window.window.height = data.h
            wait(50)
            var field = form[data.field]
            var sheet = openSheet(field)
            var ok = child(sheet, "btnPickerOk")
            var cancel = child(sheet, "btnPickerCancel")
            verify(inWindow(sheet.contentItem), "sheet inside the window")
            verify(inWindow(ok), "OK inside the window")
            verify(inWindow(cancel), "CANCEL inside the window")
            var wheels = field.sheet.contentItem
            // Every wheel shows its picked row between others.
            var wheel = data.field === "time" ? field.hoursWheel
                      : data.field === "date" ? field.dayWheel : field.secondsWheel
            verify(inWindow(wheel))
            verify(wheel.width >= Theme.touch, "the wheels have room")
            verify(wheel.visibleItemCount >= 3)
            compare(wheel.height / wheel.visibleItemCount, Theme.touch)
            mouseClick(ok)
            tryCompare(sheet, "visible", false)
            compare(form.picks.length, 1)
        }

        // Each way of turning the hours wheel moves it by one row.
        function test_wheelTurns_data() {
            return [
                { tag: "mouse wheel back", how: "wheel", delta: -120, hours: 10 },
                { tag: "mouse wheel forward", how: "wheel", delta: 120, hours: 8 },
                { tag: "two small touchpad steps", how: "wheel2", delta: -60, hours: 10 },
                { tag: "key down", how: "key", key: Qt.Key_Down, hours: 10 },
                { tag: "key up", how: "key", key: Qt.Key_Up, hours: 8 },
                { tag: "tap the row below", how: "tap", rows: 1, hours: 10 },
                { tag: "tap the row above", how: "tap", rows: -1, hours: 8 },
            ]
        }

        function test_wheelTurns(data) {
            var sheet = openSheet(form.time)
            var wheel = form.time.hoursWheel
            compare(wheel.currentItem.text, "09")
            var cx = wheel.width / 2, cy = wheel.height / 2
            if (data.how === "wheel") {
                mouseWheel(wheel, cx, cy, 0, data.delta)
            } else if (data.how === "wheel2") {
                mouseWheel(wheel, cx, cy, 0, data.delta)
                mouseWheel(wheel, cx, cy, 0, data.delta)
            } else if (data.how === "key") {
                verify(wheel.activeFocus, "the first wheel takes the keys")
                keyClick(data.key)
            } else {
                mouseClick(wheel, cx, cy + data.rows * wheel.height / wheel.visibleItemCount)
            }
            tryCompare(wheel, "moving", false)
            compare(preview(sheet), PickerTexts.timeText(data.hours, 30))
            keyClick(Qt.Key_Return)
            tryCompare(sheet, "visible", false)
            compare(form.picks, [[data.hours, 30]])
        }

        function test_keysAcrossWheelsEnterAndEscape() {
            var date = form.date
            var sheet = openSheet(date)
            // The day wheel has the keys; right to the month: March keeps the 29th.
            verify(date.dayWheel.activeFocus)
            keyClick(Qt.Key_Right)
            verify(date.monthWheel.activeFocus)
            keyClick(Qt.Key_Down)
            compare(preview(sheet), "29/03/2024")
            keyClick(Qt.Key_Right)
            keyClick(Qt.Key_Up)
            compare(preview(sheet), "29/03/2023")
            // 2023 has no 29 February: back to February, the day moves to the 28th.
            keyClick(Qt.Key_Left)
            keyClick(Qt.Key_Up)
            compare(preview(sheet), "28/02/2023")
            keyClick(Qt.Key_Enter)
            tryCompare(sheet, "visible", false)
            compare(form.picks, [[2023, 2, 28]])

            // Escape picks nothing.
            sheet = openSheet(form.delay)
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Escape)
            tryCompare(sheet, "visible", false)
            compare(form.picks.length, 1)
            compare(form.delay.secondsWheel.currentIndex, 10)
        }

        function test_delayFieldShowsTheDelay_data() {
            return [
                { tag: "seconds", h: 0, m: 0, s: 10, text: "10 s" },
                { tag: "all three", h: 1, m: 2, s: 5, text: "1 h 2 min 5 s" },
                { tag: "whole hour", h: 2, m: 0, s: 0, text: "2 h" },
                { tag: "none", h: 0, m: 0, s: 0, text: "0 s" },
            ]
        }

        function test_delayFieldShowsTheDelay(data) {
            var d = form.delay
            d.hours = data.h; d.minutes = data.m; d.seconds = data.s
            compare(d.valueText, data.text)
            compare(d.secondsWheel.currentIndex, data.s)
            compare(d.hoursWheel.currentIndex, data.h)
        }

        // A page scroll that starts on the delay leaves the delay alone.
        function test_formScrollLeavesTheDelay() {
            top.Window.window.width = 360
            top.Window.window.height = 640
            testSupport.clear()
            Variables.device_id = 3
            Variables.serial = "820000"
            Variables.phone = "07700900001"
            makeApp()
            var screen = open("AuxTriggeredAlertsView")
            var vm = screen.viewModel
            compare(vm.seconds, 10)
            var field = findChild(screen, "fieldDelay")
            verify(field)
            compare(findChild(field, "valueText").text, "10 s")
            var x = field.width / 2, y = field.height / 2
            mousePress(field, x, y)
            for (var step = 1; step <= 12; ++step)
                mouseMove(field, x, y - step * 15, 10)
            mouseRelease(field, x, y - 180, Qt.LeftButton, Qt.NoModifier, 10)
            wait(500)
            compare(vm.delaySeconds, 10)
            verify(!field.sheet.visible)

            // In the app, Escape closes the sheet, not the screen.
            reveal(field)
            mouseClick(field)
            tryCompare(field.sheet, "opened", true)
            keyClick(Qt.Key_Up)
            keyClick(Qt.Key_Escape)
            tryCompare(field.sheet, "visible", false)
            compare(app.stack.currentItem, screen)
            compare(vm.delaySeconds, 10)
            // Enter takes what the keys picked.
            mouseClick(field)
            tryCompare(field.sheet, "opened", true)
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Enter)
            tryCompare(field.sheet, "visible", false)
            compare(vm.delaySeconds, 3610)
            compare(findChild(field, "valueText").text, "1 h 10 s")
        }
    }
}
