pragma ComponentBehavior: Bound
import QtQuick
import Quorvel

// The app's mark: a gate under a signal-strength sign, and the word mark.
Row {
    id: root

    property real size: Theme.logoSize

    spacing: size * 0.25

    Rectangle {
        id: mark
        width: root.size
        height: root.size
        radius: root.size * 0.22
        color: Theme.logoTile

        readonly property real u: width / 64

        // Signal bars, top right.
        Row {
            x: 38 * mark.u; y: 8 * mark.u
            spacing: 2.5 * mark.u
            Repeater {
                model: [5, 9, 13, 17]
                Rectangle {
                    required property int index
                    required property real modelData
                    anchors.bottom: parent.bottom
                    width: 3.5 * mark.u
                    height: modelData * mark.u
                    radius: 1 * mark.u
                    color: index < 3 ? Theme.logoSignalOn : Theme.logoSignalOff
                }
            }
        }

        // Gate: two posts, a top rail and the bars between them.
        Item {
            x: 10 * mark.u; y: 28 * mark.u
            width: 44 * mark.u; height: 28 * mark.u
            Rectangle { x: 0; y: 0; width: 5 * mark.u; height: parent.height; radius: 1 * mark.u; color: Theme.logoInk }
            Rectangle { x: parent.width - width; y: 0; width: 5 * mark.u; height: parent.height; radius: 1 * mark.u; color: Theme.logoInk }
            Rectangle { x: 0; y: 3 * mark.u; width: parent.width; height: 3 * mark.u; color: Theme.logoInk }
            Rectangle { x: 0; y: parent.height - 6 * mark.u; width: parent.width; height: 3 * mark.u; color: Theme.logoInk }
            Row {
                x: 9 * mark.u; y: 3 * mark.u
                spacing: 5.5 * mark.u
                Repeater {
                    model: 4
                    Rectangle { width: 2.5 * mark.u; height: 22 * mark.u; color: Theme.logoInk }
                }
            }
        }
    }

    Column {
        anchors.verticalCenter: parent.verticalCenter
        Text {
            text: "Quorvel"
            color: Theme.text
            font.pixelSize: root.size * 0.42
            font.bold: true
        }
        Text {
            text: qsTr("Door and gate controller set-up")
            color: Theme.textMuted
            font.pixelSize: Math.max(11, root.size * 0.19)
        }
    }
}
