import QtQuick
import Quorvel

// A round-touch icon control of the action bar: "back" or "help".
TapButton {
    id: control
    property string kind: "back"

    implicitWidth: Theme.touch
    implicitHeight: Theme.touch
    hoverEnabled: Qt.styleHints.useHoverEffects // qmllint disable type
    focusRingColor: Theme.actionBarText
    Accessible.name: kind === "back" ? qsTr("Back") : qsTr("Help")

    background: Rectangle {
        radius: width / 2
        color: control.down ? Theme.actionBarPressed : (control.hovered ? Theme.actionBarHovered : "transparent")
    }

    contentItem: Item {
        // Chevron for back, a ringed "?" for help, drawn so they stay crisp.
        Item {
            visible: control.kind === "back"
            anchors.centerIn: parent
            width: 20; height: 20
            // Back points to the layout's start.
            transform: Scale { origin.x: 10; xScale: control.mirrored ? -1 : 1 }
            Rectangle {
                width: 14; height: 3; radius: 1.5
                color: Theme.actionBarText
                x: 2; y: 5.5
                rotation: -45
                transformOrigin: Item.Left
                antialiasing: true
            }
            Rectangle {
                width: 14; height: 3; radius: 1.5
                color: Theme.actionBarText
                x: 2; y: 8.5
                rotation: 45
                transformOrigin: Item.Left
                antialiasing: true
            }
        }
        Rectangle {
            visible: control.kind === "help"
            anchors.centerIn: parent
            width: 26; height: 26; radius: 13
            color: "transparent"
            border.color: Theme.actionBarText
            border.width: 2
            Text {
                anchors.centerIn: parent
                text: "?"
                color: Theme.actionBarText
                font.pixelSize: 16
                font.bold: true
            }
        }
    }
}
