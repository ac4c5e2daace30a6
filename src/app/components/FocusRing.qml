import QtQuick
import Quorvel

// The mark of the keyboard focus around a control: fill the control with it
// and show it while the control has visualFocus.
Rectangle {
    anchors.fill: parent
    z: 1
    color: "transparent"
    border.width: Theme.focusRingWidth
    border.color: Theme.focusRing
}
