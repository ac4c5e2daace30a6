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

    x: parent ? parent.width - width : 0
    y: parent ? parent.height : 0

    MenuItem {
        objectName: "menuExport"
        text: qsTr("Export…")
        enabled: menu.exportEnabled
        onTriggered: menu.screen.pushRequested("ExportView", undefined)
    }
    MenuItem {
        objectName: "menuImport"
        text: qsTr("Import…")
        onTriggered: menu.screen.pushRequested("ImportView", undefined)
    }
}
