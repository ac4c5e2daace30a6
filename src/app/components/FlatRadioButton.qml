import QtQuick
import QtQuick.Controls
import Quorvel

// A radio button: an outer circle and, when selected, an inner dot.
RadioButton {
    id: control

    padding: 0
    spacing: Theme.spacing
    implicitHeight: Theme.touch
    font.pixelSize: Theme.fontSize
    opacity: enabled ? 1.0 : 0.5

    indicator: Rectangle {
        x: control.leftPadding
        y: (control.height - height) / 2
        implicitWidth: 24
        implicitHeight: 24
        radius: 12
        color: Theme.inputFill
        border.width: 2
        border.color: control.checked ? Theme.accent : Theme.inputBorderFocused
        Rectangle {
            anchors.centerIn: parent
            width: 12; height: 12; radius: 6
            color: Theme.accent
            visible: control.checked
        }
    }

    contentItem: Text {
        text: control.text
        font: control.font
        color: Theme.text
        verticalAlignment: Text.AlignVCenter
        leftPadding: control.indicator.width + control.spacing
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
    }
}
