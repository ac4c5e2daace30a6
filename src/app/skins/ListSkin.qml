import QtQuick
import Quorvel

// A list's frame: a background, a border and, inside it, the rows with
// their scroller (the list given as content). The drop indicator is a fixed
// 3 by 3 mark, shown only while something is dragged over the list. A
// disabled list draws at half opacity.
Item {
    id: skin

    default property alias content: viewport.data
    property bool borderVisible: true
    property bool dropIndicatorVisible: false

    readonly property alias background: background
    readonly property alias border: border
    readonly property alias viewport: viewport
    readonly property alias dropIndicator: dropIndicator
    readonly property real inset: borderVisible ? Theme.hairline : 0

    implicitWidth: Theme.listMinimumWidth
    implicitHeight: Theme.rowHeight * 3

    state: enabled ? "normal" : "disabled"
    states: [
        State { name: "normal" },
        State { name: "disabled"; PropertyChanges { target: skin; opacity: Theme.disabledOpacity } }
    ]

    component ListSkinInnerClass0: Rectangle {
        width: 3
        height: 3
        color: Theme.accent
    }

    Rectangle {
        id: background
        anchors.fill: parent
        color: Theme.listFill
    }

    Item {
        id: viewport
        anchors.fill: parent
        anchors.margins: skin.inset
        clip: true
    }

    Rectangle {
        id: border
        anchors.fill: parent
        visible: skin.borderVisible
        color: "transparent"
        border.width: Theme.hairline
        border.color: Theme.listBorder
    }

    ListSkinInnerClass0 {
        id: dropIndicator
        objectName: "ListSkinInnerClass0"
        visible: skin.dropIndicatorVisible
        x: skin.inset
        y: skin.inset
    }
}
