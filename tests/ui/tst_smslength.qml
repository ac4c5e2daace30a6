import QtQuick
import QtQuick.Layouts
import QtTest
import Quorvel
import Quorvel.Core

// The length line under a message: the counter and the alphabet note.
Rectangle {
    id: top
    width: 360
    height: 640
    color: Theme.window

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: Theme.margin
        spacing: Theme.spacing

        Repeater {
            id: samples
            model: [
                "820123 alert 1 aux 1 send +447700900111 msg Gate open",
                "820123 alert 1 aux 1 send +447700900111 msg {Gate} [open] ~ 5 €",
                "820123 alert 1 aux 1 send +447700900111 msg Łukasz: brama otwarta ✅ sprawdź proszę czujnik, kłódkę i zamek",
                "820123 alert 5 recur every 1 months  next 01/03/2025 09:00 send +447700900111 msg " +
                    "The monthly reminder: check the gate, the battery, the SIM credit and the relays; " +
                    "then tell the caretaker."
            ]
            // A rich-text Text in a nested layout keeps a stale height on 6.4.
            delegate: Column {
                width: column.width
                property alias line: line
                spacing: Theme.spacing / 4
                Text {
                    width: parent.width
                    text: SmsText.markOutside(modelData, Theme.warning)
                    textFormat: Text.RichText
                    font.pixelSize: Theme.fontSizeSmall
                    color: Theme.text
                    wrapMode: Text.WrapAnywhere
                }
                SmsLengthLine { id: line; text: modelData; width: parent.width }
            }
        }
        Item { Layout.fillHeight: true }
    }

    TestCase {
        name: "SmsLengthLine"
        when: windowShown

        function line(i) { return samples.itemAt(i).line }

        function test_summary_data() {
            return [
                { tag: "GSM", index: 0, summary: "1 message, 53 of 160", note: false },
                { tag: "extension characters", index: 1, summary: "1 message, 69 of 160", note: false },
                { tag: "L and check mark", index: 2, summary: "2 messages, UCS-2, 106 of 134", note: true },
                { tag: "two GSM parts", index: 3, summary: "2 messages, 188 of 306", note: false }
            ]
        }

        function test_summary(data) {
            var l = line(data.index)
            compare(findChild(l, "lblSmsLength").text, data.summary)
            compare(findChild(l, "lblSmsAlphabet").visible, data.note)
        }

        function test_followsText() {
            var l = line(0)
            var before = l.text
            l.text = before + "Ł"
            compare(findChild(l, "lblSmsLength").text, "1 message, UCS-2, 54 of 70")
            verify(findChild(l, "lblSmsAlphabet").visible)
            l.text = before
            verify(!findChild(l, "lblSmsAlphabet").visible)
        }

        function test_zpicture() {
            var dir = testSupport.shotDir()
            if (dir === "")
                skip("set GALLERY_DIR to the folder for the pictures")
            wait(120)
            verify(testSupport.grab(top, dir + "SmsLengthLine.png"))
        }
    }
}
