import QtQuick
import Quorvel

// One history entry: time and number above the start of its text, each
// space shown as a dot.
RowDelegate {
    id: row

    required property int index
    required property string time
    required property string phone
    required property string sms
    required property string shownSms
    required property bool pending
    required property string cutNote
    // What the modem made of it ("" for a hand-off), and the device's replies.
    required property string sendState
    required property string replies

    signal chosen(int row, string preview, string note)

    objectName: "historyEntry" + index
    padding: Theme.spacing
    onClicked: chosen(index, shownSms, cutNote)

    background: Rectangle {
        color: row.down ? Theme.rowHighlight : Theme.rowNormal
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: Theme.hairline
            color: Theme.divider
        }
    }

    contentItem: Column {
        spacing: Theme.spacingTight
        Flow {
            width: parent.width
            spacing: Theme.spacing
            Text {
                text: row.time
                color: row.down ? Theme.rowHighlightText : Theme.textMuted
                font.pixelSize: Theme.fontSizeSmall
            }
            Text {
                text: row.phone
                color: row.down ? Theme.rowHighlightText : Theme.textMuted
                font.pixelSize: Theme.fontSizeSmall
            }
            Text {
                objectName: "lblNotConfirmed"
                visible: row.pending
                //: The hand-off of this command was never confirmed in the messaging app's sheet
                text: qsTr("not confirmed")
                color: Theme.warning
                font.pixelSize: Theme.fontSizeSmall
                font.bold: true
            }
            Text {
                objectName: "lblSendState"
                visible: text !== ""
                text: row.sendState
                textFormat: Text.PlainText
                color: row.down ? Theme.rowHighlightText : Theme.accent
                font.pixelSize: Theme.fontSizeSmall
                font.bold: true
            }
        }
        Text {
            width: parent.width
            text: row.shownSms
            wrapMode: Text.WrapAnywhere
            maximumLineCount: 4
            elide: Text.ElideRight
            textFormat: Text.PlainText
            color: row.down ? Theme.rowHighlightText : Theme.text
            font.pixelSize: Theme.fontSize
            font.family: "monospace"
        }
        // The device's answers, as received, a line each.
        Text {
            objectName: "lblReplies"
            width: parent.width
            visible: text !== ""
            leftPadding: Theme.spacing
            text: row.replies
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            maximumLineCount: 12
            elide: Text.ElideRight
            color: row.down ? Theme.rowHighlightText : Theme.text
            font.pixelSize: Theme.fontSizeSmall
        }
    }
}
