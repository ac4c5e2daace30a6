import QtQuick
import QtQuick.Templates as T
import Quorvel

// The radio button: an outer circle, its label and, in the selected states,
// an inner dot over the circle. The chrome colour tints the circle only
// (never the label or the dot); both disabled states draw at half opacity;
// the focus outline leaves out the label.
Item {
    id: skin

    property T.AbstractButton host: null
    property color chromeColor: selected ? Theme.radioChromeSelected : Theme.radioChrome

    readonly property bool selected: !!host && host.checked
    readonly property alias circle: circle
    readonly property alias dot: dot
    readonly property alias labelDisplay: labelDisplay
    readonly property alias focusOutline: focusOutline
    readonly property real hostOpacity: state === "disabled" || state === "disabledAndSelected"
                                        ? Theme.disabledOpacity : 1.0

    implicitWidth: circle.width + (labelDisplay.text.length > 0 ? Theme.spacing + labelDisplay.fullWidth : 0)
    implicitHeight: Math.max(Theme.touch, labelDisplay.implicitHeight)

    state: {
        var base = !host || host.enabled ? (host && host.down ? "down" : host && host.hovered ? "over" : "up")
                                         : "disabled"
        return selected ? base + "AndSelected" : base
    }
    states: [
        State { name: "up" },
        State { name: "over"; PropertyChanges { target: circle; color: Theme.surface } },
        State { name: "down"; PropertyChanges { target: circle; color: Theme.rowHighlight } },
        State { name: "disabled" },
        State { name: "upAndSelected"; PropertyChanges { target: dot; visible: true } },
        State {
            name: "overAndSelected"
            PropertyChanges { target: dot; visible: true }
            PropertyChanges { target: circle; color: Theme.surface }
        },
        State {
            name: "downAndSelected"
            PropertyChanges { target: dot; visible: true }
            PropertyChanges { target: circle; color: Theme.rowHighlight }
        },
        State { name: "disabledAndSelected"; PropertyChanges { target: dot; visible: true } }
    ]

    Rectangle {
        id: circle
        anchors.left: parent.left
        y: (skin.height - height) / 2
        width: Theme.radioSize
        height: Theme.radioSize
        radius: width / 2
        color: Theme.radioFill
        border.width: Theme.thickBorder
        border.color: skin.chromeColor
    }

    Rectangle {
        id: dot
        anchors.centerIn: circle
        visible: false
        width: Theme.radioDotSize
        height: Theme.radioDotSize
        radius: width / 2
        color: Theme.radioDot
    }

    Rectangle {
        id: focusOutline
        anchors.fill: circle
        anchors.margins: -Theme.focusRingWidth
        visible: !!skin.host && skin.host.visualFocus
        radius: width / 2
        color: "transparent"
        border.width: Theme.focusRingWidth
        border.color: Theme.focusRing
    }

    SkinLabel {
        id: labelDisplay
        objectName: "labelDisplay"
        anchors.left: circle.right
        anchors.leftMargin: Theme.spacing
        anchors.right: parent.right
        height: skin.height
        text: skin.host ? skin.host.text : ""
        baseFont: skin.host ? skin.host.font : Qt.font({ pixelSize: Theme.fontSize })
    }
}
