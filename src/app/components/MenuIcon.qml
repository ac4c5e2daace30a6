import QtQuick
import Quorvel

// The pictogram of one feature-menu entry: images/menu/<kind>.svg drawn in `ink`.
TintedIcon {
    property string kind: ""
    property alias ink: icon.color

    id: icon
    implicitWidth: 32
    implicitHeight: 32
    source: kind.length > 0 ? "qrc:/Quorvel/images/menu/" + kind + ".svg" : ""
    color: Theme.menuInk
}
