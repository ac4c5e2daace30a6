import QtQuick
import QtQuick.Layouts
import Quorvel

// A row's lines, one under the other, in the middle of a row taller than
// they are.
Item {
    default property alias lines: column.data

    implicitWidth: column.implicitWidth
    implicitHeight: column.implicitHeight

    ColumnLayout {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.spacingTight
    }
}
