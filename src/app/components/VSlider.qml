import QtQuick
import QtQuick.Controls
import Quorvel

// A vertical slider: a track, a thumb and a tip with the value while the
// thumb is held. Whole steps; the screen reacts to a user's move in onMoved.
Slider {
    id: control

    // The tip shows while the thumb is held; set it to keep it shown.
    property bool tipAlwaysVisible: false
    readonly property alias track: track
    readonly property alias thumb: thumb
    readonly property alias tip: tip

    orientation: Qt.Vertical
    stepSize: 1
    snapMode: Slider.SnapAlways
    live: true
    padding: thumb.height / 2
    // A thumb-sized touch column around the narrow track.
    implicitWidth: Theme.touch
    implicitHeight: Theme.dp(400)
    opacity: enabled ? 1.0 : 0.5

    background: Item {
        x: control.leftPadding
        y: control.topPadding
        width: control.availableWidth
        height: control.availableHeight

        Rectangle {
            id: track
            objectName: "track"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Theme.dp(12)
            height: parent.height
            radius: width / 2
            color: Theme.divider
            border.color: Theme.inputBorder
            border.width: 1

            // The part below the thumb: the value's extent.
            Rectangle {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                height: (1 - control.visualPosition) * parent.height
                radius: parent.radius
                color: Theme.accent
            }
        }
    }

    handle: Rectangle {
        id: thumb
        objectName: "thumb"
        x: control.leftPadding + (control.availableWidth - width) / 2
        y: control.topPadding + control.visualPosition * control.availableHeight - height / 2
        implicitWidth: Theme.dp(56)
        implicitHeight: Theme.dp(56)
        radius: width / 2
        color: control.pressed ? Theme.buttonDown : Theme.accent
        border.color: Theme.window
        border.width: Theme.dp(4)

        // The value tip, to the left of the thumb so a thumb on the right
        // edge of a form keeps it on screen.
        Rectangle {
            id: tip
            objectName: "valueTip"
            visible: control.pressed || control.tipAlwaysVisible
            anchors.right: parent.left
            anchors.rightMargin: Theme.dp(12)
            anchors.verticalCenter: parent.verticalCenter
            width: Math.max(40, tipText.implicitWidth + Theme.spacing)
            height: Math.max(24, tipText.implicitHeight + Theme.dp(8))
            color: Theme.actionBar
            radius: 2
            Text {
                id: tipText
                anchors.centerIn: parent
                text: Math.round(control.value)
                color: Theme.actionBarText
                font.pixelSize: Theme.fontSize
                font.bold: true
            }
        }
    }
}
