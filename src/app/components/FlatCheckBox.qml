import QtQuick
import QtQuick.Controls
import Quorvel

// A check box with a 64-unit (authored) box and an 8-unit gap to its label.
CheckBox {
    id: control

    readonly property real boxSize: Theme.dp(64)
    readonly property real borderSize: Theme.dp(3)

    spacing: Theme.dp(8)
    padding: 0
    implicitHeight: Math.max(Theme.touch, boxSize)
    font.pixelSize: Theme.fontSize
    opacity: enabled ? 1.0 : 0.5

    indicator: Rectangle {
        objectName: "checkBoxImage"
        x: control.leftPadding
        y: (control.height - height) / 2
        implicitWidth: control.boxSize
        implicitHeight: control.boxSize
        color: control.checked ? Theme.accent : Theme.inputFill
        border.color: control.checked ? Theme.accent : Theme.inputBorderFocused
        border.width: control.borderSize
        radius: control.borderSize
        Rectangle {
            // The tick, drawn as two strokes.
            visible: control.checked
            anchors.fill: parent
            color: "transparent"
            Rectangle {
                x: parent.width * 0.22; y: parent.height * 0.50
                width: parent.width * 0.28; height: control.borderSize
                rotation: 45; transformOrigin: Item.Left
                color: Theme.buttonText; antialiasing: true
            }
            Rectangle {
                x: parent.width * 0.40; y: parent.height * 0.70
                width: parent.width * 0.48; height: control.borderSize
                rotation: -50; transformOrigin: Item.Left
                color: Theme.buttonText; antialiasing: true
            }
        }
    }

    contentItem: Text {
        text: control.text
        font: control.font
        color: Theme.text
        verticalAlignment: Text.AlignVCenter
        leftPadding: control.indicator.width + control.spacing
        elide: Text.ElideRight
    }
}
