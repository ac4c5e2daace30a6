import QtQuick
import QtQuick.Controls
import Quorvel

// The scroll bar of forms and long lists: a thin bar, shown while needed.
ScrollBar {
    id: control
    policy: ScrollBar.AsNeeded
    contentItem: Rectangle {
        implicitWidth: Theme.scrollerWidth
        implicitHeight: Theme.scrollerWidth
        radius: width / 2
        color: Theme.scroller
        opacity: control.size < 1.0 && (control.policy === ScrollBar.AlwaysOn || control.active) ? 1.0 : 0.0
        Behavior on opacity { NumberAnimation { duration: 250 } }
    }
}
