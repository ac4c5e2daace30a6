import QtQuick
import Quorvel

// The action bar's way to the command history: a clock face.
BarIcon {
    id: control
    kind: "history"
    Accessible.name: qsTr("Command history")

    contentItem: Item {
        Rectangle {
            anchors.centerIn: parent
            width: 26; height: 26; radius: 13
            color: "transparent"
            border.color: Theme.actionBarText
            border.width: 2
        }
        Rectangle {
            x: parent.width / 2 - 1; y: parent.height / 2 - 8
            width: 2.5; height: 9; radius: 1
            color: Theme.actionBarText
        }
        Rectangle {
            x: parent.width / 2 - 1; y: parent.height / 2 - 1
            width: 7; height: 2.5; radius: 1
            color: Theme.actionBarText
        }
    }
}
