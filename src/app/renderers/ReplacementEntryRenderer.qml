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
                text: (row.index + 1) + ". " + row.modelData.caption
                color: row.next ? Theme.rowHighlightText : Theme.textMuted
                font.pixelSize: Theme.fontSizeSmall
                font.bold: row.next
            }
            Text {
                objectName: "lblReplacementStatus"
                visible: text !== ""
                text: row.status === "sent" ? qsTr("handed off")
                    : row.status === "done" ? qsTr("done before")
                    : row.status === "skipped" ? qsTr("skipped") : ""
                color: row.status === "skipped" ? Theme.warning : Theme.accent
                font.pixelSize: Theme.fontSizeSmall
                font.bold: true
            }
        }
        Text {
            width: parent.width
            text: SmsText.withVisibleSpaces(row.modelData.text)
            wrapMode: Text.WrapAnywhere
            textFormat: Text.PlainText
            color: row.next ? Theme.rowHighlightText : Theme.text
            opacity: row.status === "" || row.next ? 1 : 0.6
            font.pixelSize: Theme.fontSize
            font.family: "monospace"
        }
    }
}
