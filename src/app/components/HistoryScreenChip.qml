import QtQuick
import Quorvel

// A screen's name that shows only that screen's commands while ticked.
TapButton {
    id: chip

    property string caption: ""
    property bool ticked: false

    implicitHeight: Theme.touch
    implicitWidth: (contentItem ? contentItem.implicitWidth : 0) + 2 * Theme.spacing
    Accessible.name: caption
    Accessible.role: Accessible.CheckBox
    Accessible.checkable: true
    Accessible.checked: ticked

    background: Rectangle {
        anchors.fill: parent
        anchors.topMargin: Theme.spacing / 2
        anchors.bottomMargin: Theme.spacing / 2
        radius: height / 2
        color: chip.ticked ? Theme.accent : Theme.surface
        border.color: chip.ticked ? Theme.accent : Theme.divider
        border.width: Theme.hairline
    }
    contentItem: Text {
        text: chip.caption
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        color: chip.ticked ? Theme.buttonText : Theme.text
        font.pixelSize: Theme.fontSizeSmall
    }
}
