import QtQuick
import QtQuick.Controls
import QtTest
import Quorvel
import Quorvel.Core
import QuorvelTest

Item {
    id: root
    width: 360
    height: 640

    UiTest {
        name: "TradeRelaysSettings"

        function init() {
            testSupport.clear()
            Variables.device_id = 1
            Variables.name = "Front gate"
            Variables.serial = "812345"
            Variables.phone = "07000111222"
        }

        function test_tradeButtonSetReopenDelete() {
            makeApp()
            var view = open("TradeButtonView")
            compare(view.helpTopic, "TradeButton")
            compare(child(view, "lblRelay1").text, "Relay 1")
            compare(child(view, "listRelay1").currentText, "Pulse")
            compare(child(view, "listRelay2").currentText, "No action")
            verify(child(view, "commandSet").checked)
            verify(child(view, "btnSendCommand").height >= 48)
            shot("trade-opened")

            pick(child(view, "listRelay3"), "Toggle")
            mouseClick(child(view, "listRelay2"))
            tryCompare(child(view, "listRelay2").popup, "opened", true)
            shot("trade-list-open")
            keyClick(Qt.Key_Escape)
            tryCompare(child(view, "listRelay2").popup, "visible", false)
            mouseClick(child(view, "chk2"))
            verify(child(view, "chk2").checked)
            mouseClick(child(view, "btnSendCommand"))
            compare(bodies(), ["812345 trade  periods  2 relay 1 pulse relay 3 toggle"])

            // A screen built anew shows the stored setting.
            leave()
            view = open("TradeButtonView")
            compare(child(view, "listRelay1").currentIndex, 1)
            compare(child(view, "listRelay3").currentText, "Toggle")
            verify(child(view, "chk2").checked)
            verify(!child(view, "chk1").checked)

            mouseClick(child(view, "commandDisable"))
            verify(!child(view, "commandSet").checked)
            compare(child(view, "listRelay1").enabled, false)
            compare(child(view, "listRelay1").opacity, 0.5)
            shot("trade-delete")
            mouseClick(child(view, "btnSendCommand"))
            compare(bodies()[1], "812345 delete trade ")
            // The form keeps what it showed.
            compare(child(view, "listRelay3").currentText, "Toggle")
        }

        // A relay name stops at 30 characters, and the field says so.
        function test_relayNameLengthIsShownAtTheField() {
            makeApp()
            var view = open("RenameRelaysView")
            var field = child(view, "txtRelay1")
            tap(field)
            var typed = "Pedestrian door by the north car park"
            for (var i = 0; i < typed.length; ++i)
                keyClick(typed[i])
            compare(field.text, "Pedestrian door by the north c")
            var length = child(view, "lblRelayLength1")
            verify(length.text.indexOf("30 of 30") === 0, length.text)
            verify(length.text.indexOf("the most") > 0, length.text)
            compare(child(view, "lblRelayLength2").text, "0 of 30 characters")
            shot("relays-at-the-limit")
            leave()
        }

        function test_relayNamesReachTheOtherScreens() {
            makeApp()
            var view = open("RenameRelaysView")
            compare(view.helpTopic, "RenameRelays")
            compare(child(view, "txtRelay1").text, "")
            shot("relays-opened")

            retype(child(view, "txtRelay1"), "Gate")
            retype(child(view, "txtRelay3"), "Garage light")
            mouseClick(child(view, "btnRename"))
            var advert = child(view, "calloutMessageAdvert")
            tryCompare(advert, "opened", true)
            compare(advert.text, "Field Relay 2 can not be empty")
            shot("relays-empty-field")
            closeCallout(advert)

            retype(child(view, "txtRelay2"), "Door")
            mouseClick(child(view, "btnRename"))
            var message = child(view, "calloutMessage")
            tryCompare(message, "opened", true)
            compare(message.text, "Relays saved")
            shot("relays-saved")
            closeCallout(message)
            compare(bodies(), [])
            leave()

            view = open("TradeButtonView")
            compare(child(view, "lblRelay1").text, "Gate")
            compare(child(view, "lblRelay3").text, "Garage light")
            compare(Variables.relay2, "Door")
            shot("trade-named-relays")
            leave()

            view = open("RenameRelaysView")
            compare(child(view, "txtRelay2").text, "Door")
            leave()

            view = open("SettingsView")
            var list = child(view, "listRelays")
            compare(list.currentText, "Gate")
            mouseClick(list)
            tryCompare(list.popup, "opened", true)
            shot("settings-relays-open")
            keyClick(Qt.Key_Escape)
            tryCompare(list.popup, "visible", false)
            pick(list, "Door")
            mouseClick(child(view, "btnSendCommand"))
            compare(bodies(), ["812345 relay 2 strike 3"])
        }

        function test_pulseTimeFieldAndSlider() {
            makeApp()
            var view = open("SettingsView")
            compare(view.helpTopic, "Settings")
            var field = child(view, "txtTime")
            var slider = child(view, "sliderYears")
            compare(field.text, "3")
            compare(slider.value, 3)
            compare(slider.to, 20)
            verify(slider.width >= 48)
            shot("settings-opened")

            // Typing moves the slider, up to its top.
            retype(field, "100")
            compare(field.text, "100")
            compare(slider.value, 20)
            retype(field, "7")
            compare(slider.value, 7)
            shot("settings-typed")

            // Pressing near the top of the track writes the slider's value.
            var thumb = slider.thumb
            mousePress(slider, slider.width / 2, slider.topPadding + 1)
            tryCompare(slider.tip, "visible", true)
            compare(slider.value, 20)
            compare(field.text, "20")
            shot("settings-slider-held")
            mouseMove(slider, slider.width / 2, slider.topPadding + slider.availableHeight * 0.5)
            mouseRelease(slider, slider.width / 2, slider.topPadding + slider.availableHeight * 0.5)
            verify(!slider.tip.visible)
            verify(slider.value > 8 && slider.value < 13, "value " + slider.value)
            compare(field.text, String(slider.value))

            retype(field, "240")
            mouseClick(child(view, "btnSendCommand"))
            compare(bodies(), ["812345 relay 1 strike 240"])

            retype(field, "241")
            mouseClick(child(view, "btnSendCommand"))
            var advert = child(view, "calloutMessageAdvert")
            tryCompare(advert, "opened", true)
            compare(advert.text, "Maximum pulse time is 240 sec")
            shot("settings-too-long")
            closeCallout(advert)
            compare(field.text, "241")
            compare(slider.value, 20)

            retype(field, "0")
            mouseClick(child(view, "btnSendCommand"))
            tryCompare(advert, "opened", true)
            compare(advert.text, "Minimun pulse time is 1 sec")
            closeCallout(advert)
            compare(bodies().length, 1)

            // The sent time is what this relay shows next; the others keep 3.
            pick(child(view, "listRelays"), "Relay 2")
            compare(field.text, "3")
            compare(slider.value, 3)
            pick(child(view, "listRelays"), "Relay 1")
            compare(field.text, "240")
            compare(slider.value, 20)

            slider.enabled = false
            compare(slider.opacity, 0.5)
        }
    }
}
