pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quorvel
import Quorvel.Core

// One row of listAuthorised: name and number, the mode's caption and, for
// the modes that trigger relays, one line per relay with its action.
RowDelegate {
    id: root

    required property int index
    required property string phone
    required property string name
    required property string modeCaption
    required property bool showsRelays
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
    //: A row read out: %1 the caller's name, %2 the number, %3 what the device does with the call
    Accessible.name: name.length > 0 ? qsTr("%1, %2, %3").arg(name).arg(phone).arg(modeCaption)
                                     //: A row read out: %1 the number, %2 what the device does with the call
                                     : qsTr("%1, %2").arg(phone).arg(modeCaption)

    states: [
        State { name: "normal" },
        State { name: "hovered" },
        State { name: "selected" }
    ]

    background: RowFill { highlighted: root.state !== "normal" }

    // The number beside the name where both are whole there, else under it.
    FontMetrics { id: nameMetrics; font.pixelSize: Theme.fontSize; font.bold: true }
    FontMetrics { id: numberMetrics; font.pixelSize: Theme.fontSizeSmall }
    readonly property real numberWidth: Math.ceil(numberMetrics.advanceWidth(phone)) + 1
    readonly property bool numberBeside: name.length === 0
        || nameMetrics.advanceWidth(name) + Theme.spacing + numberWidth <= availableWidth

    contentItem: RowLines {
        // The number beside the name, or under it where both would be cut.
        Item {
            Layout.fillWidth: true
            implicitHeight: root.numberBeside || !children[1].visible
                            ? Math.max(children[0].implicitHeight, children[1].visible ? children[1].implicitHeight : 0)
                            : children[0].implicitHeight + children[1].implicitHeight
            // Anchored, so that a right-to-left layout mirrors them.
            Text {
                objectName: "lblName"
                anchors.left: parent.left
                width: root.numberBeside && root.name.length > 0 ? parent.width - root.numberWidth - Theme.spacing
                                                                 : parent.width
                // Without a name the number heads the row.
                text: root.name.length > 0 ? root.name : root.phone
                color: root.mainColor
                font.pixelSize: Theme.fontSize
                font.bold: true
                wrapMode: Text.Wrap
            }
            Text {
                objectName: "lblNumber"
                anchors.left: root.numberBeside ? undefined : parent.left
                anchors.right: root.numberBeside ? parent.right : undefined
                y: root.numberBeside ? (parent.children[0].height - height) / 2 : parent.children[0].height
                width: root.numberBeside ? root.numberWidth : parent.width
                // Longer than a line under the name, it breaks rather than is cut.
                wrapMode: root.numberBeside ? Text.NoWrap : Text.WrapAnywhere
                visible: root.name.length > 0
                text: root.phone
                color: root.mutedColor
                font.pixelSize: Theme.fontSizeSmall
            }
        }
        Text {
            objectName: "lblMode"
            Layout.fillWidth: true
            text: root.modeCaption
            color: root.mainColor
            font.pixelSize: Theme.fontSizeSmall
            wrapMode: Text.Wrap
        }
        Repeater {
            model: root.showsRelays ? Relays.count : 0
            delegate: Text {
                required property int index
                objectName: "lblRelayAction" + (index + 1)
                Layout.fillWidth: true
                //: %1 a relay's name, %2 what the call does with it (Pulse, Latch, ...)
                text: qsTr("%1: %2").arg(root.relayNames[index]).arg(root.actions[index])
                color: root.mutedColor
                font.pixelSize: Theme.fontSizeSmall
                wrapMode: Text.Wrap
            }
        }
    }
}
