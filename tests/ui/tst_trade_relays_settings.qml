import QtQuick
import QtQuick.Controls
import QtTest
import Quorvel
import Quorvel.Core

Item {
    id: root
    width: 360
    height: 640

    Component { id: appComponent; Quorvel { } }

    TestCase {
        name: "TradeRelaysSettings"
        when: windowShown

        function init() {
            testSupport.clear()
            Variables.device_id = 1
            Variables.name = "Front gate"
            Variables.serial = "812345"
            Variables.phone = "07000111222"
        }

        function makeApp() {
            var app = createTemporaryObject(appComponent, root)
            tryVerify(function () { return app.stack.currentItem !== null && !app.stack.busy })
            return app
        }

        function open(app, screen) {
            app.pushScreen(screen)
            tryVerify(function () { return !app.stack.busy && app.stack.currentItem.objectName === screen })
            return app.stack.currentItem
        }

        function leave(app) {
            app.popScreen()
            tryVerify(function () { return !app.stack.busy })
        }

        function control(screen, name) {
            var c = findChild(screen, name)
            verify(c, name)
            return c
        }

        function bodies() {
            return testSupport.outbox().map(function (line) { return JSON.parse(line).body })
        }

        function shoot(app, name) {
            var dir = testSupport.shotDir()
            if (dir === "")
                return
            var done = false
            wait(50)
            app.contentItem.parent.grabToImage(function (result) {
                result.saveToFile(dir + name + ".png")
                done = true
            })
            tryVerify(function () { return done }, 5000)
        }

        // Opens a drop-down list and taps the row with the given text.
        function pick(list, text) {
            mouseClick(list)
            tryCompare(list.popup, "opened", true)
            var view = list.popup.contentItem
            var row = null
            tryVerify(function () {
                for (var i = 0; i < view.contentItem.children.length; ++i) {
                    var child = view.contentItem.children[i]
                    if (child.text === text)
                        row = child
                }
                return row !== null
            })
            mouseClick(row)
            tryCompare(list.popup, "visible", false)
        }

        function typeInto(field, text) {
            mouseClick(field)
            field.textDisplay.selectAll()
            keyClick(Qt.Key_Delete)
            for (var i = 0; i < text.length; ++i)
                keyClick(text[i])
        }

        function closeCallout(callout) {
            mouseClick(callout.contentItem.children[callout.contentItem.children.length - 1])
            tryCompare(callout, "visible", false)
        }

        function test_tradeButtonSetReopenDelete() {
            var app = makeApp()
            var view = open(app, "TradeButtonView")
            compare(view.helpTopic, "TradeButton")
            compare(control(view, "lblRelay1").text, "Relay 1")
            compare(control(view, "listRelay1").currentText, "Pulse")
            compare(control(view, "listRelay2").currentText, "No action")
            verify(control(view, "commandSet").checked)
            verify(control(view, "btnSendCommand").height >= 48)
            shoot(app, "trade-opened")

            pick(control(view, "listRelay3"), "Toggle")
            mouseClick(control(view, "listRelay2"))
            tryCompare(control(view, "listRelay2").popup, "opened", true)
            shoot(app, "trade-list-open")
            keyClick(Qt.Key_Escape)
            tryCompare(control(view, "listRelay2").popup, "visible", false)
            mouseClick(control(view, "chk2"))
            verify(control(view, "chk2").checked)
            mouseClick(control(view, "btnSendCommand"))
            compare(bodies(), ["812345 trade  periods  2 relay 1 pulse relay 3 toggle"])

            // A screen built anew shows the stored setting.
            leave(app)
            view = open(app, "TradeButtonView")
            compare(control(view, "listRelay1").currentIndex, 1)
            compare(control(view, "listRelay3").currentText, "Toggle")
            verify(control(view, "chk2").checked)
            verify(!control(view, "chk1").checked)

            mouseClick(control(view, "commandDisable"))
            verify(!control(view, "commandSet").checked)
            compare(control(view, "listRelay1").enabled, false)
            compare(control(view, "listRelay1").opacity, 0.5)
            shoot(app, "trade-delete")
            mouseClick(control(view, "btnSendCommand"))
            compare(bodies()[1], "812345 delete trade ")
            // The form keeps what it showed.
            compare(control(view, "listRelay3").currentText, "Toggle")
        }

        function test_relayNamesReachTheOtherScreens() {
            var app = makeApp()
            var view = open(app, "RenameRelaysView")
            compare(view.helpTopic, "RenameRelays")
            compare(control(view, "txtRelay1").text, "")
            shoot(app, "relays-opened")

            typeInto(control(view, "txtRelay1"), "Gate")
            typeInto(control(view, "txtRelay3"), "Garage light")
            mouseClick(control(view, "btnRename"))
            var advert = control(view, "calloutMessageAdvert")
            tryCompare(advert, "opened", true)
            compare(advert.text, "Field Relay 2 can not be empty")
            shoot(app, "relays-empty-field")
            closeCallout(advert)

            typeInto(control(view, "txtRelay2"), "Door")
            mouseClick(control(view, "btnRename"))
            var message = control(view, "calloutMessage")
            tryCompare(message, "opened", true)
            compare(message.text, "Relays saved")
            shoot(app, "relays-saved")
            closeCallout(message)
            compare(bodies(), [])
            leave(app)

            view = open(app, "TradeButtonView")
            compare(control(view, "lblRelay1").text, "Gate")
            compare(control(view, "lblRelay3").text, "Garage light")
            compare(Variables.relay2, "Door")
            shoot(app, "trade-named-relays")
            leave(app)

            view = open(app, "RenameRelaysView")
            compare(control(view, "txtRelay2").text, "Door")
            leave(app)

            view = open(app, "SettingsView")
            var list = control(view, "listRelays")
            compare(list.currentText, "Gate")
            mouseClick(list)
            tryCompare(list.popup, "opened", true)
            shoot(app, "settings-relays-open")
            keyClick(Qt.Key_Escape)
            tryCompare(list.popup, "visible", false)
            pick(list, "Door")
            mouseClick(control(view, "btnSendCommand"))
            compare(bodies(), ["812345 relay 2 strike 3"])
        }

        function test_pulseTimeFieldAndSlider() {
            var app = makeApp()
            var view = open(app, "SettingsView")
            compare(view.helpTopic, "Settings")
            var field = control(view, "txtTime")
            var slider = control(view, "sliderYears")
            compare(field.text, "3")
            compare(slider.value, 3)
            compare(slider.to, 20)
            verify(slider.width >= 48)
            shoot(app, "settings-opened")

            // Typing moves the slider, up to its top.
            typeInto(field, "100")
            compare(field.text, "100")
            compare(slider.value, 20)
            typeInto(field, "7")
            compare(slider.value, 7)
            shoot(app, "settings-typed")

            // Pressing near the top of the track writes the slider's value.
            var thumb = slider.thumb
            mousePress(slider, slider.width / 2, slider.topPadding + 1)
            tryCompare(slider.tip, "visible", true)
            compare(slider.value, 20)
            compare(field.text, "20")
            shoot(app, "settings-slider-held")
            mouseMove(slider, slider.width / 2, slider.topPadding + slider.availableHeight * 0.5)
            mouseRelease(slider, slider.width / 2, slider.topPadding + slider.availableHeight * 0.5)
            verify(!slider.tip.visible)
            verify(slider.value > 8 && slider.value < 13, "value " + slider.value)
            compare(field.text, String(slider.value))

            typeInto(field, "240")
            mouseClick(control(view, "btnSendCommand"))
            compare(bodies(), ["812345 relay 1 strike 240"])

            typeInto(field, "241")
            mouseClick(control(view, "btnSendCommand"))
            var advert = control(view, "calloutMessageAdvert")
            tryCompare(advert, "opened", true)
            compare(advert.text, "Maximum pulse time is 240 sec")
            shoot(app, "settings-too-long")
            closeCallout(advert)
            compare(field.text, "241")
            compare(slider.value, 20)

            typeInto(field, "0")
            mouseClick(control(view, "btnSendCommand"))
            tryCompare(advert, "opened", true)
            compare(advert.text, "Minimun pulse time is 1 sec")
            closeCallout(advert)
            compare(bodies().length, 1)

            // The sent time is what this relay shows next; the others keep 3.
            pick(control(view, "listRelays"), "Relay 2")
            compare(field.text, "3")
            compare(slider.value, 3)
            pick(control(view, "listRelays"), "Relay 1")
            compare(field.text, "240")
            compare(slider.value, 20)

            slider.enabled = false
            compare(slider.opacity, 0.5)
        }
    }
}
