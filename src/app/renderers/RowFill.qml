import QtQuick
import Quorvel

// A list row's fill, highlighted or not, with the divider under the row.
Rectangle {
    property bool highlighted: false

    color: highlighted ? Theme.rowHighlight : Theme.rowNormal
    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: Theme.hairline
        color: Theme.divider
    }
}
