import QtQuick
import QtQuick.Controls
import Quorvel

// A flat push button: "default", "green" or "red" fills, square corners.
Button {
    id: control

    property string tint: "default"
    property bool twoLines: false

    readonly property color upColor: tint === "green" ? Theme.greenUp : tint === "red" ? Theme.redUp : Theme.buttonUp
    readonly property color overColor: tint === "green" ? Theme.greenOver : tint === "red" ? Theme.redOver : Theme.buttonOver
    readonly property color downColor: tint === "green" ? Theme.greenDown : tint === "red" ? Theme.redDown : Theme.buttonDown

    implicitHeight: Math.max(Theme.buttonHeight, twoLines ? contentItem.implicitHeight + 16 : 0)
    implicitWidth: Math.max(Theme.dp(50), contentItem.implicitWidth + 32)
    hoverEnabled: true
    opacity: enabled ? 1.0 : 0.5
    font.pixelSize: Theme.fontSize
    font.bold: true

    contentItem: Text {
        text: control.text
        font: control.font
        color: control.enabled ? Theme.buttonText : Theme.buttonTextDisabled
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: control.twoLines ? Text.WordWrap : Text.NoWrap
        maximumLineCount: control.twoLines ? 2 : 1
        elide: Text.ElideRight
    }

    background: Rectangle {
        radius: 0
        color: !control.enabled ? Theme.buttonDisabled
             : control.down ? control.downColor
             : control.hovered ? control.overColor
             : control.upColor
    }
}
