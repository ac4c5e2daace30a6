import QtQuick
import QtQuick.Controls
import QtTest
import Quorvel
import Quorvel.Core
import QuorvelTest

// The authorised calls and PIN code screens through their faces, in the
// app's window with its action bar.
UiTest {
    id: tc
    name: "AuthorisedAndPins"

    function init() {
        testSupport.clear()
        Variables.device_id = 3
        Variables.serial = "S1"
        Variables.phone = "+447700900001"
        makeApp()
    }

    function test_authorised_throughTheFace() {
        var screen = open("AuthorisedIncomingCallsView")
        compare(screen.state, "RejectCall")
        verify(child(screen, "command2").checked)
        verify(child(screen, "listRelay1").visible)
        verify(!child(screen, "txtDelay").visible)
        for (var k = 1; k <= 3; ++k) {
            var label = child(screen, "lblRelay" + k)
            compare(label.text, "Relay " + k)
            verify(label.width > 0, "lblRelay" + k + " is laid out")
        }
        shot("authorised-RejectCall-empty")

        // Validation first.
        tap("btnAuthorise")
        var advert = child(screen, "calloutMessageAdvert")
        tryVerify(function () { return advert.opened })
        compare(advert.text, "Field phone number is mandatory")
        shot("authorised-validation")
        closeCallout(advert)
        compare(testSupport.outbox().length, 0)

        // Answer with relay 3 at Latch and profile 2.
        tap("command3")
        compare(screen.state, "Answer")
        verify(child(screen, "txtDelay").visible)
        type(child(screen, "txtNumber"), "+447700900123")
        type(child(screen, "txtName"), "Ann")
        type(child(screen, "txtDelay"), "15")
        var relay3 = child(screen, "listRelay3")
        relay3.forceActiveFocus()
        keyClick(Qt.Key_Down)
        keyClick(Qt.Key_Down)
        compare(relay3.currentIndex, 2)
        tap("chk2")
        verify(child(screen, "chk2").checked)
        shot("authorised-Answer")
        tap("btnAuthorise")

        compare(lastBody(), "S1 delete number +447700900123 number +447700900123 delay 15"
                            + " relay 1 pulse relay 3 latch periods  2")
        var message = child(screen, "calloutMessage")
        tryVerify(function () { return message.opened })
        compare(message.text, "Authorised Number Added")
        compare(screen.state, "SelectAuthorised")
        shot("authorised-added")
        closeCallout(message)

        // The form was reset, the profile box kept its tick.
        compare(child(screen, "txtNumber").text, "")
        compare(child(screen, "txtDelay").text, "")
        compare(child(screen, "listRelay3").currentIndex, 0)
        verify(child(screen, "chk2").checked)

        var list = child(screen, "listAuthorised")
        compare(list.count, 1)
        waitForRendering(list)
        var row = list.itemAtIndex(0)
        compare(child(row, "lblName").text, "Ann")
        compare(child(row, "lblMode").text, "answer after 15 (sec) or trigger relays")
        compare(child(row, "lblRelayAction3").text, "Relay 3: latch")
        shot("authorised-SelectAuthorised")

        // A tap opens the entry; radios switch the form back and forth.
        mouseClick(row)
        compare(screen.state, "Answer")
        verify(child(screen, "command3").checked)
        compare(child(screen, "txtNumber").text, "+447700900123")
        compare(child(screen, "txtDelay").text, "15")
        compare(child(screen, "listRelay3").currentIndex, 2)
        tap("command1")
        compare(screen.state, "AuthoriseOnly")
        verify(!child(screen, "listRelay1").visible)
        verify(child(screen, "chk1").visible)
        shot("authorised-AuthoriseOnly")
        tap("command3")
        verify(child(screen, "command3").checked && !child(screen, "command1").checked)
        tap("command4")
        compare(screen.state, "DeleteAuthorised")
        verify(!child(screen, "txtName").visible)
        verify(!child(screen, "chk1").visible)
        shot("authorised-DeleteAuthorised")
        tap("btnAuthorise")
        compare(lastBody(), "S1 delete number +447700900123")
        tryVerify(function () { return message.opened })
        compare(message.text, "Authorised Number Deleted")
        compare(screen.state, "RejectCall")
        verify(child(screen, "command2").checked)
        verify(!child(screen, "command4").checked)
        shot("authorised-deleted")
        closeCallout(message)
    }

    function test_authorised_backAndHelp() {
        var screen = open("AuthorisedIncomingCallsView")
        tap("command1")
        type(child(screen, "txtNumber"), "0771")
        tap("btnAuthorise")
        closeCallout(child(screen, "calloutMessage"))
        compare(screen.state, "SelectAuthorised")
        compare(screen.helpTopic, "AuthorisedList")

        tap("btnAddNewDevice")
        compare(screen.state, "RejectCall")
        type(child(screen, "txtNumber"), "0772")

        // Help covers the screen and leaves its form as it was.
        mouseClick(bar("btnHelp"))
        waitForScreen("HelpView")
        compare(app.stack.currentItem.state, "Authorised")
        mouseClick(bar("btnBack"))
        tryVerify(function () { return app.stack.currentItem === screen && !app.stack.busy })
        compare(screen.state, "RejectCall")
        compare(child(screen, "txtNumber").text, "0772")

        // Back: first to the list, then off the screen.
        mouseClick(bar("btnBack"))
        compare(screen.state, "SelectAuthorised")
        compare(app.stack.currentItem, screen)
        mouseClick(bar("btnBack"))
        tryVerify(function () { return app.stack.depth === 1 && !app.stack.busy })
    }

    function test_pins_profilesShownAgain() {
        compare(testSupport.execSql(
            "INSERT INTO pin_codes (device_id, pin_code, relay1, relay2, relay3) VALUES (3, '1111', 'pulse', '', '')"), "")
        var screen = open("ChangePinsView")
        tap("btnAddNewDevice")
        type(child(screen, "txtCode"), "4821")
        tap("chk1")
        tap("chk2")
        tap("btnSendCommand")
        compare(lastBody(), "S1 pin 4821 relay 1 pulse periods  1 2")

        // The boxes follow the code reopened, not what they held.
        var list = child(screen, "listPinCodes")
        waitForRendering(list)
        mouseClick(list.itemAtIndex(1))
        compare(child(screen, "txtCode").text, "4821")
        verify(child(screen, "chk1").checked && child(screen, "chk2").checked && !child(screen, "chk3").checked)
        verify(!child(screen, "lblProfilesUnknown").visible)

        mouseClick(bar("btnBack"))
        tryCompare(screen, "state", "SelectPinCode")
        mouseClick(list.itemAtIndex(0))
        compare(child(screen, "txtCode").text, "1111")
        verify(!child(screen, "chk1").checked && !child(screen, "chk2").checked)
        verify(child(screen, "lblProfilesUnknown").visible)
        shot("pins-profiles-unknown")
    }

    function test_pins_throughTheFace() {
        var screen = open("ChangePinsView")
        compare(screen.state, "AddPin")
        verify(child(screen, "command1").checked)
        verify(!child(screen, "txtNewCode").visible)
        shot("pins-AddPin-empty")

        type(child(screen, "txtCode"), "1234")
        tap("chk1")
        tap("btnSendCommand")
        compare(lastBody(), "S1 pin 1234 relay 1 pulse periods  1")
        compare(screen.state, "SelectPinCode")
        compare(screen.helpTopic, "PINList")

        tap("btnAddNewDevice")
        type(child(screen, "txtCode"), "5678")
        var relay1 = child(screen, "listRelay1")
        relay1.forceActiveFocus()
        keyClick(Qt.Key_Up)
        compare(relay1.currentIndex, 0)
        tap("btnSendCommand")
        compare(lastBody(), "S1 pin 5678 periods  1")

        var list = child(screen, "listPinCodes")
        compare(list.count, 2)
        waitForRendering(list)
        compare(child(list.itemAtIndex(1), "lblRelayAction1").text, "Relay 1: no action")
        shot("pins-SelectPinCode")

        // Change 1234 into the stored 5678: refused before anything is sent, rows kept.
        mouseClick(list.itemAtIndex(0))
        compare(screen.state, "AddPin")
        compare(child(screen, "txtCode").text, "1234")
        tap("command2")
        compare(screen.state, "ChangeCode")
        verify(child(screen, "txtNewCode").visible)
        verify(!child(screen, "listRelay1").visible)
        type(child(screen, "txtNewCode"), "5678")
        shot("pins-ChangeCode")
        var sent = testSupport.outbox().length
        tap("btnSendCommand")
        compare(testSupport.outbox().length, sent)
        var advert = child(screen, "calloutMessageAdvert")
        tryVerify(function () { return advert.opened })
        verify(advert.text.indexOf("5678 is already") >= 0, advert.text)
        shot("pins-change-refused")
        closeCallout(advert)
        compare(screen.state, "ChangeCode")
        compare(list.count, 2)

        tap("command3")
        compare(screen.state, "DeletePin")
        verify(!child(screen, "chk1").visible)
        shot("pins-DeletePin")
        tap("btnSendCommand")
        compare(lastBody(), "S1 delete PIN 1234")
        compare(screen.state, "SelectPinCode")
        compare(list.count, 1)

        // Selecting a code after a delete was sent selects add again.
        mouseClick(list.itemAtIndex(0))
        compare(screen.state, "AddPin")
        verify(child(screen, "command1").checked)
        verify(!child(screen, "command3").checked)
        compare(child(screen, "listRelay1").currentIndex, 0)

        mouseClick(bar("btnHelp"))
        waitForScreen("HelpView")
        compare(app.stack.currentItem.state, "ChangePIN")
        mouseClick(bar("btnBack"))
        tryVerify(function () { return app.stack.currentItem === screen && !app.stack.busy })
        compare(child(screen, "txtCode").text, "5678")

        mouseClick(bar("btnBack"))
        compare(screen.state, "SelectPinCode")
        mouseClick(bar("btnBack"))
        tryVerify(function () { return app.stack.depth === 1 && !app.stack.busy })
    }
}
