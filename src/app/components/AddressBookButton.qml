import QtQuick
import Quorvel

// The address-book image beside a number field.
TapButton {
    id: control

    implicitWidth: Theme.touch
    implicitHeight: Theme.touch
    hoverEnabled: true
    opacity: enabled ? 1.0 : Theme.disabledOpacity
    Accessible.name: qsTr("Pick from address book")

    background: Rectangle {
        color: control.down ? Theme.rowHighlight : (control.hovered ? Theme.surface : "transparent")
        radius: width / 2
    }

    // A person silhouette: head and shoulders.
    contentItem: Item {
        Rectangle {
            width: 14; height: 14; radius: 7
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height / 2 - 13
            color: Theme.accent
        }
        Rectangle {
            width: 24; height: 12
            radius: 6
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height / 2 + 3 // under the head
            color: Theme.accent
        }
    }
}
