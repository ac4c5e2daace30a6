import QtQuick
import QtQuick.Controls
import Quorvel

// The thin scroll position mark of lists and pop-ups.
ScrollIndicator {
    id: control
    contentItem: Rectangle {
        implicitWidth: Theme.scrollerWidth
        implicitHeight: Theme.scrollerWidth
        radius: width / 2
        color: Theme.scroller
        visible: control.size < 1.0
        opacity: control.active ? 1.0 : 0.0
        Behavior on opacity { NumberAnimation { duration: 250 } }
    }
}
