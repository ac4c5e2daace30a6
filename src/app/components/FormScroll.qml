import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel

// A vertically scrolling form column with the app's margins. Children go
// into a ColumnLayout; give them Layout.fillWidth: true.
Flickable {
    id: root

    default property alias content: column.data
    property alias spacing: column.spacing

    clip: true
    contentWidth: width
    contentHeight: column.implicitHeight + 2 * Theme.margin
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

    // Keep the field being typed in visible when the keyboard shrinks the window.
    function ensureVisible(item) {
        if (!item)
            return
        var p = item.mapToItem(root.contentItem, 0, 0)
        if (p.y < contentY)
            contentY = Math.max(0, p.y - Theme.margin)
        else if (p.y + item.height > contentY + height)
            contentY = Math.min(contentHeight - height, p.y + item.height - height + Theme.margin)
    }

    ColumnLayout {
        id: column
        x: Theme.margin
        y: Theme.margin
        width: root.width - 2 * Theme.margin
        spacing: Theme.spacing
    }
}
