import QtQuick
import QtQuick.Controls
import Quorvel

// One row of an open drop-down list.
ItemDelegate {
    id: root

    property bool selected: false

    width: ListView.view ? ListView.view.width : implicitWidth
    height: Theme.dropDownRowHeight
    hoverEnabled: true
    state: selected ? "selected" : (hovered || down ? "hovered" : "normal")

    states: [
        State { name: "normal"; PropertyChanges { target: fill; color: Theme.rowNormal } },
        State { name: "hovered"; PropertyChanges { target: fill; color: Theme.rowHighlight } },
        State { name: "selected"; PropertyChanges { target: fill; color: Theme.rowHighlight } }
    ]

    background: Rectangle {
        id: fill
        color: Theme.rowNormal
        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 1
            color: Theme.divider
        }
    }

    contentItem: Text {
        text: root.text
        font.pixelSize: Theme.fontSize
        color: root.state === "normal" ? Theme.text : Theme.rowHighlightText
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
}
