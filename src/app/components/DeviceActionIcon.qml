import QtQuick
import Quorvel

// The registry's image controls: "help" (a ringed ?), "modify" (a pencil)
// and "delete" (a bin), drawn so they stay crisp at any density.
TapButton {
    id: control

    property string kind: "help"
    property color tint: kind === "delete" ? Theme.warning : Theme.accent
    // What the bin's slots show through: the surface the icon sits on.
    property color paper: Theme.surface

    implicitWidth: Theme.touch
    implicitHeight: Theme.touch
    hoverEnabled: true
    Accessible.name: kind === "help" ? qsTr("Where is the serial number?")
                   : kind === "modify" ? qsTr("Modify device") : qsTr("Delete device")

    background: Rectangle {
        radius: width / 2
        color: control.down ? Qt.darker(Theme.rowHighlight, 1.1)
             : control.hovered ? Theme.rowHighlight : "transparent"
    }

    // Only the drawing of its own kind is made.
    contentItem: Item {
        Loader {
            anchors.centerIn: parent
            sourceComponent: control.kind === "help" ? helpMark : control.kind === "modify" ? pencil : bin
        }
    }

    Component {
        id: helpMark
        Rectangle {
            width: 28; height: 28; radius: 14
            color: control.tint // qmllint disable unqualified
            Text {
                anchors.centerIn: parent
                text: "?"
                color: Theme.buttonText
                font.pixelSize: Theme.fontSizeLarge
                font.bold: true
            }
        }
    }

    // Pencil: a slanted body, a pointed tip and an eraser band.
    Component {
        id: pencil
        Item {
            width: 28; height: 28
            rotation: 45
            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 0
                width: 8; height: 5; radius: 1.5
                color: control.tint // qmllint disable unqualified
                antialiasing: true
            }
            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 6
                width: 8; height: 15
                color: control.tint // qmllint disable unqualified
                antialiasing: true
            }
            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 18
                width: 5.6; height: 5.6
                rotation: 45
                color: control.tint // qmllint disable unqualified
                antialiasing: true
            }
        }
    }

    // Bin: lid with handle, and a body with three slots.
    Component {
        id: bin
        Item {
            width: 24; height: 26
            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 0
                width: 8; height: 4; radius: 1
                color: control.tint // qmllint disable unqualified
            }
            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 3
                width: 22; height: 3; radius: 1
                color: control.tint // qmllint disable unqualified
            }
            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 8
                width: 17; height: 18; radius: 2
                color: control.tint // qmllint disable unqualified
                Row {
                    anchors.centerIn: parent
                    spacing: 3
                    Repeater {
                        model: 3
                        Rectangle { width: 2; height: 11; radius: 1; color: control.paper } // qmllint disable unqualified
                    }
                }
            }
        }
    }
}
