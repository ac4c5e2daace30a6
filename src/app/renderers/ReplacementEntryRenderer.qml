import QtQuick
import Quorvel
import Quorvel.Core

// One command of the replacement sequence: its number, screen and status
// above the exact text, each space shown as a dot.
Rectangle {
    id: row

    required property int index
    required property var modelData

    readonly property string status: modelData.status
    readonly property bool next: status === "next"
    readonly property string attention: modelData.attention
    readonly property bool pending: status === "" || next

    objectName: "replacementEntry" + index
    implicitHeight: column.implicitHeight + 2 * Theme.spacing
    color: next ? Theme.rowHighlight : Theme.rowNormal

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: Theme.hairline
        color: Theme.divider
    }

    Column {
        id: column
        anchors.fill: parent
        anchors.margins: Theme.spacing
        spacing: Theme.spacingTight
        Flow {
            width: parent.width
            spacing: Theme.spacing
            Text {
                width: Math.min(implicitWidth, parent.width)
                wrapMode: Text.Wrap
                //: %L1 the command's place in the sequence, %2 the screen it comes from
                text: qsTr("%L1. %2").arg(row.index + 1).arg(row.modelData.caption)
                color: row.next ? Theme.rowHighlightText : Theme.textMuted
                font.pixelSize: Theme.fontSizeSmall
                font.bold: row.next
            }
            Text {
                objectName: "lblReplacementStatus"
                visible: text !== ""
                //: Status of a command: handed off to the messaging app
                text: row.status === "sent" ? qsTr("handed off")
                    //: Status of a command: handed off on an earlier visit
                    : row.status === "done" ? qsTr("done before")
                    //: Status of a command: skipped, not handed off
                    : row.status === "skipped" ? qsTr("skipped") : ""
                color: row.status === "skipped" ? Theme.warning : Theme.accent
                font.pixelSize: Theme.fontSizeSmall
                font.bold: true
            }
            Text {
                objectName: "lblReplacementNeedsAttention"
                visible: row.pending && row.attention !== ""
                text: row.modelData.refused ? qsTr("needs attention: not sent") : qsTr("needs attention")
                color: row.next ? Theme.rowHighlightText : Theme.warning
                font.pixelSize: Theme.fontSizeSmall
                font.bold: true
            }
        }
        Text {
            objectName: "lblReplacementReason"
            width: parent.width
            visible: row.pending && row.attention !== ""
            text: row.attention
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            color: row.next ? Theme.rowHighlightText : Theme.warning
            font.pixelSize: Theme.fontSizeSmall
        }
        Text {
            width: parent.width
            // A break after each shown space, so words stay whole.
            text: SmsText.withVisibleSpaces(row.modelData.text).replace(/\u00B7/g, "\u00B7\u200B")
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            textFormat: Text.PlainText
            color: row.next ? Theme.rowHighlightText : Theme.text
            opacity: row.status === "" || row.next ? 1 : 0.6
            font.pixelSize: Theme.fontSize
            font.family: "monospace"
        }
        Text {
            objectName: "lblReplacementSendState"
            width: parent.width
            visible: text !== ""
            text: row.modelData.sendState
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: row.next ? Theme.rowHighlightText : Theme.accent
            font.pixelSize: Theme.fontSizeSmall
        }
        // What the device answered to this step, as received, a line each.
        Text {
            objectName: "lblReplacementReplies"
            width: parent.width
            visible: text !== ""
            //: %1: the device's replies as received, a line each
            text: row.modelData.replies === "" ? "" : qsTr("Reply: %1").arg(row.modelData.replies)
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: row.next ? Theme.rowHighlightText : Theme.text
            font.pixelSize: Theme.fontSizeSmall
        }
    }
}
