import QtQuick
import Quorvel

// The vertical slider's track button: four rectangles (shade, border, fill
// and the value's extent below the thumb), drawn alike in every state.
Item {
    id: skin

    // From 0 at the top to 1 at the bottom, where the thumb's centre is.
    property real visualPosition: 0
    property bool pressed: false

    readonly property alias shade: shade
    readonly property alias border: border
    readonly property alias fill: fill
    readonly property alias valueFill: valueFill

    implicitWidth: Theme.sliderTrackWidth
    implicitHeight: Theme.sliderLength

    state: !enabled ? "disabled" : pressed ? "down" : "up"
    states: [
        State { name: "up" },
        State { name: "down" },
        State { name: "over" },
        State { name: "disabled" }
    ]

    Rectangle {
        id: shade
        anchors.fill: parent
        anchors.margins: -Theme.hairline
        radius: width / 2
        color: Theme.sliderTrackShade
    }
    Rectangle {
        id: border
        anchors.fill: parent
        radius: width / 2
        color: Theme.sliderTrackBorder
    }
    Rectangle {
        id: fill
        anchors.fill: parent
        anchors.margins: Theme.hairline
        radius: width / 2
        color: Theme.sliderTrack
    }
    Rectangle {
        id: valueFill
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: Math.max(width, (1 - skin.visualPosition) * parent.height)
        radius: width / 2
        color: Theme.sliderValue
    }
}
