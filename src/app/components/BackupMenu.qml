import QtQuick
import QtQuick.Controls
import Quorvel

// The registry's backup menu under its title button: export and import of
// the stored devices. Built on the first press, so that the registry's first
// frame loads no menu types.
Menu {
    id: menu

    // The registry screen: whether devices are listed, and where a push goes.
    property Screen screen: null
    property bool exportEnabled: false

    // Under the button's end edge, in a mirrored layout too.
    x: parent && !mirrored ? parent.width - width : 0
    y: parent ? parent.height : 0
    topPadding: Theme.spacingTight
    bottomPadding: Theme.spacingTight

    background: Rectangle {
        implicitWidth: 200
        color: Theme.calloutFill
        border.color: Theme.calloutFrame
        border.width: Theme.hairline
        radius: Theme.dp(4)
    }

    // An entry in the app's type and colours, its text centred in a touch-high row.
    component Entry: MenuItem {
        id: entry
        implicitHeight: Math.max(Theme.touch, implicitContentHeight + topPadding + bottomPadding)
        leftPadding: Theme.margin
        rightPadding: Theme.margin
        font.pixelSize: Theme.fontSize
        opacity: enabled ? 1.0 : Theme.disabledOpacity
        Accessible.onPressAction: if (enabled) triggered()
        contentItem: Text {
            text: entry.text
            font: entry.font
            color: entry.highlighted ? Theme.rowHighlightText : Theme.text
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.Wrap
        }
        background: Rectangle {
            color: entry.highlighted || entry.down ? Theme.rowHighlight : "transparent"
        }
    }

    Entry {
        objectName: "menuExport"
        text: qsTr("Export…")
        enabled: menu.exportEnabled
        onTriggered: menu.screen.pushRequested("ExportView", undefined)
    }
    Entry {
        objectName: "menuImport"
        text: qsTr("Import…")
        onTriggered: menu.screen.pushRequested("ImportView", undefined)
    }
}
