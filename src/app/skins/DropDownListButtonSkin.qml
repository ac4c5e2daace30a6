import QtQuick
import QtQuick.Templates as T
import Quorvel

// The open button of a drop-down list: a background and a border, drawn
// alike while up, over and down, with the arrow at the right. Disabled adds
// a disabled background above the normal one and draws at half opacity.
// It follows the corner-radius style without drawing any differently.
Item {
    id: skin

    // The drop-down list whose open button this is.
    property T.ComboBox host: null
    property var cornerRadius: undefined
    property color fillColor: Theme.inputFill
    property color borderColor: host && host.activeFocus ? Theme.inputBorderFocused : Theme.inputBorder
    // Off when the drop-down's own skin already dims the whole control.
    property bool dimsItself: true

    readonly property alias background: background
    readonly property alias disabledBackground: disabledBackground
    readonly property alias border: border
    readonly property alias arrow: arrow

    implicitWidth: Theme.touch * 2
    implicitHeight: Theme.inputHeight

    state: !host || host.enabled ? (host && host.pressed ? "down" : host && host.hovered ? "over" : "up")
                                 : "disabled"
    states: [
        State { name: "up" },
        State { name: "over" },
        State { name: "down" },
        State {
            name: "disabled"
            PropertyChanges { target: disabledBackground; visible: true }
            PropertyChanges { target: skin; opacity: skin.dimsItself ? Theme.disabledOpacity : 1.0 }
        }
    ]

    Rectangle {
        id: background
        anchors.fill: parent
        color: skin.fillColor
    }
    Rectangle {
        id: disabledBackground
        anchors.fill: parent
        visible: false
        color: Theme.surface
    }
    Rectangle {
        id: border
        anchors.fill: parent
        color: "transparent"
        border.width: Theme.hairline
        border.color: skin.borderColor
    }

    // A chevron pointing down, in a touch-wide column at the right.
    Item {
        id: arrow
        anchors.right: parent.right
        width: Theme.touch
        height: parent.height
        Item {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -Theme.dp(6)
            width: Theme.dp(20)
            height: Theme.dp(20)
            rotation: 45
            // Its bars drawn as they are: the column moves, the chevron still points down.
            LayoutMirroring.enabled: false
            LayoutMirroring.childrenInherit: true
            Rectangle {
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                width: Theme.thickBorder
                height: parent.height
                color: Theme.textMuted
            }
            Rectangle {
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                width: parent.width
                height: Theme.thickBorder
                color: Theme.textMuted
            }
        }
    }
}
