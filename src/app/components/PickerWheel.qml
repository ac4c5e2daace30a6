pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel

// One wheel of a picker sheet: rows of touch height (five where there is
// room, three in a short window), the centred row bold and the others
// fading towards the edges. Besides a drag, the mouse wheel, a tap on a
// row and the up and down keys turn it.
Tumbler {
    id: wheel

    property var labels: []

    // Selects row i and shows it at once, without the wheel spinning there.
    function show(i) {
        currentIndex = i
        positionViewAtIndex(i, Tumbler.Center)
    }

    // Moves by n rows, around the ends when the wheel wraps.
    function step(n) {
        if (count <= 0)
            return
        var i = currentIndex + n
        if (wrap)
            i = ((i % count) + count) % count
        else
            i = Math.max(0, Math.min(count - 1, i))
        show(i)
        moved()
    }

    // A tap on a row other than the picked one turns the wheel to it.
    function tapAt(y) {
        forceActiveFocus(Qt.MouseFocusReason)
        var rowHeight = availableHeight / visibleItemCount
        var n = Math.round((y - topPadding - availableHeight / 2) / rowHeight)
        if (n !== 0)
            step(n)
    }

    // A turn by the user other than a drag (which ends in movingChanged).
    signal moved()

    model: labels
    visibleItemCount: height >= 5 * Theme.touch ? 5 : 3
    Layout.fillWidth: true
    Layout.preferredWidth: 1
    Layout.fillHeight: true
    opacity: enabled ? 1.0 : 0.5
    clip: true
    focusPolicy: Qt.StrongFocus
    activeFocusOnTab: true

    background: Rectangle {
        color: "transparent"
        border.width: wheel.visualFocus ? Theme.focusRingWidth : 0
        border.color: Theme.focusRing
    }

    // A spin box to a screen reader: the picked row is its value, and its
    // steps turn the wheel.
    property string caption: ""
    readonly property string currentLabel: currentIndex >= 0 && currentIndex < labels.length ? String(labels[currentIndex]) : ""
    // What the value interface reads.
    readonly property int value: isNaN(parseInt(currentLabel, 10)) ? currentIndex : parseInt(currentLabel, 10)
    Accessible.role: Accessible.SpinBox
    Accessible.name: caption
    Accessible.description: currentLabel
    Accessible.onIncreaseAction: step(1)
    Accessible.onDecreaseAction: step(-1)

    Keys.onUpPressed: step(-1)
    Keys.onDownPressed: step(1)

    // Above the rows, watching only: a drag still reaches the wheel under
    // it (a handler in a row would keep the wheel from following a drag).
    Item {
        anchors.fill: parent
        z: 1
        PointHandler {
            id: finger
            property point pressAt
            property bool dragged: false
            acceptedButtons: Qt.LeftButton
            onActiveChanged: {
                if (active) {
                    pressAt = point.position
                    dragged = false
                } else if (!dragged && !wheel.moving) {
                    wheel.tapAt(pressAt.y)
                }
            }
            onPointChanged: if (active && Math.abs(point.position.y - pressAt.y) > Qt.styleHints.startDragDistance) dragged = true // qmllint disable type
        }
    }

    // Only the mouse wheel: presses and drags stay with the Tumbler.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.NoButton
        property real pending: 0
        onWheel: function(event) {
            var d = event.angleDelta.y !== 0 ? event.angleDelta.y : event.angleDelta.x
            pending += d
            var rows = pending > 0 ? Math.floor(pending / 120) : Math.ceil(pending / 120)
            // A fine-grained touchpad sends small deltas: wait for a whole notch.
            if (rows !== 0) {
                pending -= rows * 120
                wheel.step(-rows)
            }
            event.accepted = true
        }
    }

    delegate: Text {
        required property var modelData
        required property int index
        text: modelData
        color: Theme.text
        font.pixelSize: Theme.fontSizeLarge
        font.bold: Math.abs(Tumbler.displacement) < 0.5
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        opacity: 1.0 - Math.abs(Tumbler.displacement) / (wheel.visibleItemCount / 2 + 0.5)
    }
}
