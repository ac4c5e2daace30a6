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

    // Reads what COPY put on the clipboard.
    TextEdit { id: pasteTarget; visible: false }
    SignalSpy { id: handedOff; target: SmsAne; signalName: "handedOff" }

    UiTest {
        name: "ComposerSheet"

        readonly property string alert: "820123 alert 6 message " + "Gate left open at the yard, call the site office now. ".repeat(3).substring(0, 137)

        function test_everythingReachable_data() {
            return [
                { tag: "phone 360x640", w: 360, h: 640 },
                { tag: "landscape 640x360", w: 640, h: 360 },
                { tag: "laptop 1280x800", w: 1280, h: 800 },
                { tag: "short 360x300", w: 360, h: 300 }
            ]
        }
        function test_everythingReachable(data) {
            compare(alert.length, 160)
            var app = makeApp({ width: data.w, height: data.h })
            app.showComposer("+447700900123", alert)
            var sheet = app.composerSheet
            tryCompare(sheet, "opened", true)
            waitForRendering(sheet.contentItem)
            for (var name of ["lblComposerNumber", "btnCopyNumber", "btnCopyBody", "btnComposerClose"])
                verify(inWindow(findChild(sheet.contentItem, name)), name)

            // The text is all there, scrolled to if it must be.
            var scroller = sheet.scroller
            var body = findChild(sheet.contentItem, "lblComposerBody")
            compare(body.text.replace(/\u200B/g, "").replace(/\u00B7/g, " "), alert)
            scroller.contentY = Math.max(0, scroller.contentHeight - scroller.height)
            var bottom = body.mapToItem(scroller, 0, body.height).y
            verify(bottom <= scroller.height + 0.5, "body bottom " + bottom + " > " + scroller.height)

            var qr = findChild(sheet.contentItem, "imgComposerQr")
            verify(qr.modules > 0)
            // Whole pixels a module, at least three of them: a camera reads it off a screen.
            verify(Math.floor(qr.width / qr.modules) >= 3, "QR " + qr.width + " for " + qr.modules)

            mouseClick(findChild(sheet.contentItem, "btnComposerClose"))
            tryCompare(sheet, "opened", false)
        }

        function test_copyButtonsSayCopied() {
            var app = makeApp({ width: 360, height: 640 })
            app.showComposer("+44", "1 pin 1234")
            var sheet = app.composerSheet
            tryCompare(sheet, "opened", true)
            var copyNumber = findChild(sheet.contentItem, "btnCopyNumber")
            var copyBody = findChild(sheet.contentItem, "btnCopyBody")
            mouseClick(copyBody)
            compare(copyBody.text, "Copied")
            mouseClick(copyNumber)
            compare(copyNumber.text, "Copied")
            compare(copyBody.text, "COPY TEXT")
            tryCompare(copyNumber, "text", "COPY NUMBER", 5000)
            sheet.close()
        }

        function init() {
            testSupport.clear()
            Variables.device_id = 1
            Variables.name = "Front gate"
            Variables.serial = "812345"
            Variables.phone = "07000111222"
        }
        function cleanup() { testSupport.useSheet(false) }

        // Only DONE hands the command off (stored, in History, the note);
        // Esc or Back closes the sheet and nothing is stored or listed.
        function test_onlyDoneHandsOff_data() {
            return [
                { tag: "DONE", key: 0, stored: true },
                { tag: "Esc", key: Qt.Key_Escape, stored: false },
                { tag: "Back", key: Qt.Key_Back, stored: false }
            ]
        }
        function test_onlyDoneHandsOff(data) {
            var app = makeApp({ width: 360, height: 640 })
            testSupport.useSheet(true)
            open("TradeButtonView")
            var vm = currentScreen().viewModel
            tap("btnSendCommand")
            var sheet = app.composerSheet
            tryCompare(sheet, "opened", true)
            compare(vm.msgNote, "")
            if (data.key)
                keyClick(data.key)
            else
                mouseClick(findChild(sheet.contentItem, "btnComposerClose"))
            tryCompare(sheet, "opened", false)
            compare(currentScreen().objectName, "TradeButtonView", "Esc closes the sheet, not the screen")
            if (data.stored) {
                compare(vm.msgNote, "Saved on this phone. It takes effect on the device when you send the message.")
            } else {
                compare(vm.msgNote, "")
                verify(vm.msgText.indexOf("Nothing was sent or saved") === 0, vm.msgText)
                var callout = made(currentScreen(), "calloutMessage")
                tryVerify(function () { return callout.opened }, 3000, "says so")
                shot("composer-cancelled")
                closeCallout(callout)
            }
            testSupport.useSheet(false)
            open("HistoryView")
            var list = control("listHistory")
            stackIdle()
            compare(list.count, data.stored ? 1 : 0)
            if (data.stored) {
                tryVerify(function () { return list.itemAtIndex(0) !== null })
                verify(!findChild(list.itemAtIndex(0), "lblNotConfirmed").visible, "confirmed")
            }
            verify(bodies().length === 0)
        }

        // After a hand-off to an SMS app, its note leads back to the exact
        // text whatever the app made of it: COPY TEXT copies it, SHOW CODE
        // shows it with a QR code that reads back; closing that changes nothing.
        function test_noteLeadsBackToTheText_data() {
            return [
                { tag: "note strip, CLOSE", screen: "TradeButtonView", send: "btnSendCommand", note: "calloutHandedOff", key: 0 },
                { tag: "confirmation, Esc", screen: "AuthorisedIncomingCallsView", number: "+447700900123",
                  send: "btnAuthorise", note: "calloutMessage", key: Qt.Key_Escape },
                { tag: "note strip, Back", screen: "TradeButtonView", send: "btnSendCommand", note: "calloutHandedOff", key: Qt.Key_Back }
            ]
        }
        function test_noteLeadsBackToTheText(data) {
            Variables.serial = "81 #&+%  é"
            var app = makeApp({ width: 360, height: 640 })
            testSupport.useSmsApp()
            var screen = open(data.screen)
            if (data.number)
                type(child(screen, "txtNumber"), data.number)
            handedOff.clear()
            tap(data.send)
            compare(handedOff.count, 1)
            var number = handedOff.signalArguments[0][1]
            var body = handedOff.signalArguments[0][2]
            verify(body.indexOf("81 #&+%  é ") === 0, body)
            var note = made(currentScreen(), data.note)
            tryVerify(function () { return note.visible }, 3000, "the note")
            compare(screen.viewModel.msgNote.split("\n")[0], "Opened in Test SMS.")
            var inside = note.contentItem !== undefined ? note.contentItem : note
            var copy = child(inside, "btnNoteCopyText")
            tryVerify(function () { return copy.visible })
            shot("handed-off-" + data.screen)
            pasteTarget.text = ""
            mouseClick(copy)
            pasteTarget.paste()
            compare(pasteTarget.text, body)
            compare(copy.text, "Copied")

            mouseClick(child(inside, "btnNoteShowCode"))
            var sheet = child(screen, "codeSheet")
            tryCompare(sheet, "opened", true)
            waitForRendering(sheet.contentItem)
            compare(child(sheet.contentItem, "lblComposerNumber").text, number)
            var shown = child(sheet.contentItem, "lblComposerBody")
            compare(shown.Accessible.description, body)
            compare(shown.text.replace(/\u200B/g, "").replace(/\u00B7/g, " "), body)
            verify(!child(sheet.contentItem, "btnOpenPhoneApp").visible)
            var close = child(sheet.contentItem, "btnComposerClose")
            compare(close.text, "CLOSE")
            verify(inWindow(close))
            shot("handed-off-code-" + data.screen)
            var qr = child(sheet.contentItem, "imgComposerQr")
            var png = testSupport.dataDir() + "/qr.png"
            var grabbed = false
            qr.grabToImage(function (result) { grabbed = result.saveToFile(png) })
            tryVerify(function () { return grabbed }, 5000, "the QR code grabbed")
            if (data.key)
                keyClick(data.key)
            else
                mouseClick(close)
            tryCompare(sheet, "opened", false)
            compare(currentScreen().objectName, data.screen, "the screen stays")
            compare(handedOff.count, 1, "nothing handed off again")
            verify(note.visible, "the note stays")
            if (data.note === "calloutMessage")
                closeCallout(note)
            else
                mouseClick(child(note, "btnNoteClose"))
            tryVerify(function () { return !note.visible })

            testSupport.useSheet(false)
            open("HistoryView")
            var list = control("listHistory")
            stackIdle()
            compare(list.count, 1, "listed once")
            tryVerify(function () { return list.itemAtIndex(0) !== null })
            verify(!findChild(list.itemAtIndex(0), "lblNotConfirmed").visible, "confirmed")
            if (!testSupport.canDecodeQr())
                skip("zbarimg is missing: install zbar-tools to decode the QR code")
            compare(testSupport.decodeQr(png), "SMSTO:" + number + ":" + body)
        }

        // A stored entry of a million characters (right-to-left and control
        // characters among them) sent again: the sheet lays out only its
        // start, COPY TEXT copies all, and DONE lists it once more.
        function test_longBodyShowsABoundedPreview() {
            makeApp().destroy()
            compare(testSupport.execSql("INSERT INTO sms_sent (device_id, date, phone, sms, pending, screen) VALUES "
                + "(1, 'd', '+1', '812345 ' || char(1614, 1575, 8238, 7, 13) || replace(hex(zeroblob(500000)), '00', 'a '), 0, 'TradeButtonView')"), "")
            var app = makeApp({ width: 360, height: 640 })
            testSupport.useSheet(true)
            open("HistoryView")
            var list = control("listHistory")
            tryVerify(function () { return list.itemAtIndex(0) !== null })
            var full = list.itemAtIndex(0).sms
            compare(full.length, 1000012)
            tap(list.itemAtIndex(0))
            var callout = control("calloutHistoryEntry")
            tryVerify(function () { return callout.opened })
            tap(child(callout.contentItem, "btnHistorySendAgain"))

            var sheet = app.composerSheet
            tryCompare(sheet, "opened", true)
            waitForRendering(sheet.contentItem)
            verify(sheet.body === full, "the whole body goes")
            verify(sheet.shownBody.length <= 500, "shown " + sheet.shownBody.length)
            verify(full.indexOf(sheet.shownBody) === 0)
            var body = findChild(sheet.contentItem, "lblComposerBody")
            compare(body.Accessible.description, sheet.shownBody)
            var length = findChild(sheet.contentItem, "lblComposerLength")
            verify(length.text.indexOf("1000012") >= 0 && length.text.indexOf("first 500") >= 0, length.text)
            verify(inWindow(findChild(sheet.contentItem, "btnComposerClose")))
            shot("composer-long")
            mouseClick(findChild(sheet.contentItem, "btnCopyBody"))
            pasteTarget.text = ""
            pasteTarget.paste()
            compare(pasteTarget.length, full.length)
            verify(pasteTarget.text === full.replace("\r", "\n"), "copied whole")
            compare(list.count, 1, "listed once it went")
            mouseClick(findChild(sheet.contentItem, "btnComposerClose"))
            tryCompare(sheet, "opened", false)
            tryCompare(list, "count", 2)
        }

        // Screen readers get the recipient and the text as sent (spaces, not
        // the dots); the press actions do what a tap does.
        function test_accessible() {
            var app = makeApp({ width: 360, height: 640 })
            app.showComposer("+447700900123", "812345 trade  periods 1")
            var sheet = app.composerSheet
            tryCompare(sheet, "opened", true)
            compare(sheet.contentItem.Accessible.role, Accessible.Dialog)
            compare(sheet.contentItem.Accessible.name, "Message to send")
            var number = findChild(sheet.contentItem, "lblComposerNumber")
            verify(number.Accessible.name.indexOf("+447700900123") >= 0, number.Accessible.name)
            compare(findChild(sheet.contentItem, "lblComposerBody").Accessible.description, "812345 trade  periods 1")
            var copyBody = findChild(sheet.contentItem, "btnCopyBody")
            copyBody.Accessible.pressAction()
            compare(copyBody.text, "Copied")
            pasteTarget.text = ""
            pasteTarget.paste()
            compare(pasteTarget.text, "812345 trade  periods 1")
            findChild(sheet.contentItem, "btnCopyNumber").Accessible.pressAction()
            pasteTarget.text = ""
            pasteTarget.paste()
            compare(pasteTarget.text, "+447700900123")
            findChild(sheet.contentItem, "btnComposerClose").Accessible.pressAction()
            tryCompare(sheet, "opened", false)
        }

        // The message's length in the SMS alphabet, and its characters outside
        // it marked in the text.
        function test_lengthAndAlphabet_data() {
            return [
                { tag: "GSM", body: "820123 alert 5 message Gate open", summary: "1 message", note: false },
                { tag: "outside", body: "820123 alert 5 message Łódź ✅", summary: "UCS-2", note: true }
            ]
        }
        function test_lengthAndAlphabet(data) {
            var app = makeApp({ width: 360, height: 640 })
            app.showComposer("+447700900123", data.body)
            var sheet = app.composerSheet
            tryCompare(sheet, "opened", true)
            var length = findChild(sheet.contentItem, "lblSmsLength")
            verify(length.text.indexOf(data.summary) >= 0, length.text)
            compare(findChild(sheet.contentItem, "lblSmsAlphabet").visible, data.note)
            var body = findChild(sheet.contentItem, "lblComposerBody")
            compare(body.textFormat === Text.RichText, data.note)
            shot("composer-" + data.tag)
            sheet.close()
        }
    }
}
