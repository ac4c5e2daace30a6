import QtQuick
import QtQuick.Templates as T
import Quorvel

// The thin scroll position mark of lists and pop-ups.
T.ScrollIndicator {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)
    padding: 2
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
