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
