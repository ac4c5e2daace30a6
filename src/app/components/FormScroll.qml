import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel

// A vertically scrolling form column with the app's margins. Children go
// into a ColumnLayout; give them Layout.fillWidth: true.
//
// The field being typed in stays in sight: when it takes the focus, when
// the window shrinks for the on-screen keyboard, and when a keyboard that
// does not resize the window covers the form's lower part.
Flickable {
    id: root

    default property alias content: column.data
    property alias spacing: column.spacing
    property real margin: Theme.margin
    property bool scrollerAlwaysShown: false
    // The width the form's fields share.
    readonly property alias columnWidth: column.width
    // Without a margin, the fields keep clear of the scroller.
    readonly property real scrollerRoom: margin >= 2 * Theme.scrollerWidth ? 0 : Theme.scrollerWidth + Theme.spacing / 2

    // The height of the form that no on-screen keyboard covers.
    readonly property real visibleHeight: {
        var kb = Qt.inputMethod.keyboardRectangle // qmllint disable type
        if (!Qt.inputMethod.visible || kb.height <= 0 || !root.Window.window)
            return height
        var top = root.mapFromItem(null, 0, kb.y).y
        return Math.max(0, Math.min(height, top))
    }
    // The window's focused item; followed when it is a text field in the form.
    readonly property Item focusedItem: Window.activeFocusItem

    clip: true
    contentWidth: width
    contentHeight: column.implicitHeight + 2 * margin
    boundsBehavior: Flickable.StopAtBounds
    // The scroller is made the first time the form is taller than its room
    // (or always shown): a form that fits never pays for it.
    readonly property bool scrollerWanted: scrollerAlwaysShown || contentHeight > height
    onScrollerWantedChanged: makeScroller()
    Component.onCompleted: makeScroller()
    function makeScroller() {
        if (scrollerWanted && !ScrollBar.vertical)
            ScrollBar.vertical = scrollerComponent.createObject(root)
    }
    Component {
        id: scrollerComponent
        FlatScrollBar {
            alwaysShown: root.scrollerAlwaysShown // qmllint disable unqualified
        }
    }

    // Scrolls as little as needed to show the item, with a margin around it.
    function ensureVisible(item) {
        if (!item)
            return
        var p = item.mapToItem(root.contentItem, 0, 0)
        var room = Math.max(item.height, visibleHeight)
        if (p.y < contentY)
            contentY = Math.max(0, p.y - margin)
        else if (p.y + item.height > contentY + room)
            contentY = Math.max(0, Math.min(contentHeight - room, p.y + item.height - room + margin))
    }

    function isTextField(item) {
        return !!item && item.cursorPosition !== undefined && item.selectByMouse !== undefined
    }

    function inForm(item) {
        for (var p = item; p; p = p.parent) {
            if (p === root.contentItem)
                return true
        }
        return false
    }

    // A control reached with the keyboard comes into sight as well.
    function follows(item) {
        return (isTextField(item) || (!!item && item.visualFocus === true)) && inForm(item)
    }
    // Waits for the layouts to settle (a resize reflows the column) first.
    function followFocus() {
        if (visible && follows(focusedItem))
            Qt.callLater(function () { // qmllint disable type
                if (root.follows(root.focusedItem))
                    root.ensureVisible(root.focusedItem)
            })
    }

    // A form scrolled to its end stays there when it loses height (a note
    // at the screen's foot): the controls last tapped stay in sight.
    property real lastHeight: 0
    onHeightChanged: {
        var end = contentHeight - lastHeight
        if (height < lastHeight && end > 0 && contentY >= end - 1)
            contentY = Math.max(0, contentHeight - height)
        lastHeight = height
    }

    onFocusedItemChanged: followFocus()
    onVisibleHeightChanged: followFocus()

    ColumnLayout {
        id: column
        width: Math.min(root.width - 2 * root.margin - root.scrollerRoom, Theme.contentMaxWidth)
        x: Math.max(root.margin, (root.width - root.scrollerRoom - width) / 2)
        y: root.margin
        spacing: Theme.spacing
    }
}
