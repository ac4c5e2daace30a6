import QtQuick
import Quorvel

// A link of the help screen: opens its address in the system browser and
// leaves the screen stack as it is.
TapButton {
    id: control

    property string url: ""

    implicitHeight: Theme.touch
    implicitWidth: implicitContentWidth
    hoverEnabled: true
    Accessible.role: Accessible.Link
    Accessible.name: text

    contentItem: Text {
        text: control.text
        color: Theme.accent
        font.pixelSize: Theme.fontSize
        font.underline: true
        font.bold: control.hovered
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    onClicked: Qt.openUrlExternally(url)
}
