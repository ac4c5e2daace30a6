import QtQuick
import QtQuick.Layouts
import Quorvel

// One row of the device list: name and SIM number on the left, the serial
// number on the right, a divider under the row.
RowDelegate {
    id: root

    required property int index
    required property var device_id
    required property string name
    required property string serial
    required property string phone
    // The field with what a search found underlined; empty when not there.
    required property string nameMarked
    required property string serialMarked
    required property string phoneMarked
    property bool selected: false
    Accessible.selected: selected

    width: ListView.view ? ListView.view.width : implicitWidth
    // A long name wraps: the row grows to hold it.
    height: Math.max(Theme.rowHeight + Theme.dp(16), implicitContentHeight + 2 * Theme.spacing)
    // Touch screens have no hover; a touch must not leave a row highlighted.
    hoverEnabled: Qt.styleHints.useHoverEffects // qmllint disable type
    padding: 0
    leftPadding: Theme.margin
    rightPadding: Theme.margin
    state: selected ? "selected" : (hovered || down ? "hovered" : "normal")
    //: A row read out: %1 the device's name, %2 its phone number
    Accessible.name: qsTr("%1, %2").arg(name).arg(phone)

    states: [
        State { name: "normal" },
        State { name: "hovered" },
        State { name: "selected" }
    ]

    background: RowFill { highlighted: root.state !== "normal" }

    // The serial beside the name in up to 40 % of the row, if the number
    // still fits in the rest; else under the number.
    FontMetrics { id: serialMetrics; font.pixelSize: Theme.fontSizeSmall }
    //: S/N: short for serial number; %1 is the number
    readonly property string serialText: qsTr("S/N %1").arg(serialMarked !== "" ? serialMarked : serial)
    readonly property real serialWidth: serialMetrics.advanceWidth(qsTr("S/N %1").arg(serial)) + 1
    readonly property bool serialBeside: serialWidth <= width * 0.4
                                         && serialMetrics.advanceWidth(phone) + 1 <= availableWidth - serialWidth - Theme.spacing

    contentItem: GridLayout {
        columns: root.serialBeside ? 2 : 1
        columnSpacing: Theme.spacing
        rowSpacing: Theme.spacingTight
        ColumnLayout {
            Layout.fillWidth: true
            spacing: Theme.spacingTight
            Text {
                objectName: "lblName"
                Layout.fillWidth: true
                text: root.nameMarked !== "" ? root.nameMarked : root.name
                textFormat: root.nameMarked !== "" ? Text.StyledText : Text.PlainText
                color: root.state === "normal" ? Theme.text : Theme.rowHighlightText
                font.pixelSize: Theme.fontSize
                font.bold: true
                wrapMode: Text.Wrap
            }
            Text {
                objectName: "lblPhone"
                Layout.fillWidth: true
                text: root.phoneMarked !== "" ? root.phoneMarked : root.phone
                textFormat: root.phoneMarked !== "" ? Text.StyledText : Text.PlainText
                color: root.state === "normal" ? Theme.textMuted : Theme.rowHighlightText
                font.pixelSize: Theme.fontSizeSmall
                elide: Text.ElideRight
            }
        }
        Text {
            objectName: "lblSerial"
            Layout.maximumWidth: root.serialBeside ? root.width * 0.4 : -1
            Layout.fillWidth: !root.serialBeside
            text: root.serialText
            textFormat: root.serialMarked !== "" ? Text.StyledText : Text.PlainText
            color: root.state === "normal" ? Theme.textMuted : Theme.rowHighlightText
            font.pixelSize: Theme.fontSizeSmall
            elide: Text.ElideRight
            horizontalAlignment: root.serialBeside ? Text.AlignRight : Text.AlignLeft
        }
    }
}
