import QtQuick
import QtQuick.Templates as T
import Quorvel

// The scroll bar of forms and long lists: a thin bar, shown while needed.
T.ScrollBar {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)
    padding: 2
    visible: policy !== T.ScrollBar.AlwaysOff
    minimumSize: orientation === Qt.Horizontal ? height / width : width / height
    // In a binding of this file the policy is a compiled constant; chosen in
    // the user's file, it would be looked up at run time.
    property bool alwaysShown: false
    policy: alwaysShown ? T.ScrollBar.AlwaysOn : T.ScrollBar.AsNeeded
    contentItem: Rectangle {
        implicitWidth: Theme.scrollerWidth
        implicitHeight: Theme.scrollerWidth
        radius: width / 2
        color: Theme.scroller
        opacity: control.size < 1.0 && (control.policy === T.ScrollBar.AlwaysOn || control.active) ? 1.0 : 0.0
        Behavior on opacity { NumberAnimation { duration: 250 } }
    }
}
