pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quorvel
import Quorvel.Core

// One row of listPinCodes: the code and, per relay, its name and action.
RowDelegate {
    id: root

    required property int index
    required property string pin_code
    // The action word of each relay.
    required property var actions
    property var relayNames: Relays.defaultNames
    property bool selected: false
    Accessible.selected: selected

    readonly property color mainColor: state === "normal" ? Theme.text : Theme.rowHighlightText
    readonly property color mutedColor: state === "normal" ? Theme.textMuted : Theme.rowHighlightText

    width: ListView.view ? ListView.view.width : implicitWidth
    implicitHeight: Math.max(Theme.rowHeight, implicitContentHeight + topPadding + bottomPadding)
    hoverEnabled: true
    leftPadding: Theme.margin
    rightPadding: Theme.margin
    topPadding: Theme.spacing / 2
    bottomPadding: Theme.spacing / 2
    state: selected ? "selected" : (hovered || down ? "hovered" : "normal")
    Accessible.name: pin_code

    states: [
        State { name: "normal" },
        State { name: "hovered" },
        State { name: "selected" }
    ]

    background: RowFill { highlighted: root.state !== "normal" }

    contentItem: RowLines {
        Text {
            objectName: "lblCode"
            Layout.fillWidth: true
            text: root.pin_code
            color: root.mainColor
            font.pixelSize: Theme.fontSize
            font.bold: true
            elide: Text.ElideRight
        }
        Repeater {
            model: Relays.count
            delegate: Text {
                required property int index
                objectName: "lblRelayAction" + (index + 1)
                Layout.fillWidth: true
                //: %1 a relay's name, %2 what the code does with it (Pulse, Latch, ...)
                text: qsTr("%1: %2").arg(root.relayNames[index]).arg(root.actions[index])
                color: root.mutedColor
                font.pixelSize: Theme.fontSizeSmall
                wrapMode: Text.Wrap
            }
        }
    }
}
