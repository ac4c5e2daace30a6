pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import QtQuick.Layouts
import Quorvel
import Quorvel.Core

// The registry's device list with the selected device's controls.
Item {
    id: pane

    property MainViewModel vm: null

    signal deleteRequested()

    // Ctrl+F on a desktop.
    Shortcut {
        sequences: ["Ctrl+F"]
        enabled: pane.visible
        onActivated: txtDeviceSearch.forceActiveFocus()
    }

    // Search and order, above the list; while searching, the count at the
    // end of the field.
    RowLayout {
        id: searchBar
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: Theme.spacing
        spacing: Theme.spacing

        CustomTextInput {
            id: txtDeviceSearch
            objectName: "txtDeviceSearch"
            Layout.fillWidth: true
            value: pane.vm.search
            //: Placeholder of the device search: a device's name, serial number or phone number
            prompt: qsTr("Name, serial, number")
            textDisplay.anchors.rightMargin: lblSearchCount.visible ? lblSearchCount.width + 2 * Theme.spacing
                                                                    : Theme.spacing
            caption: qsTr("Find a device")
            description: pane.vm.searchCount !== "" ? pane.vm.searchCount : prompt
            onTextEdited: pane.vm.search = text
            // Esc empties a search before it goes back.
            Keys.onShortcutOverride: function(event) {
                event.accepted = event.key === Qt.Key_Escape && pane.vm.search !== ""
            }
            Keys.onEscapePressed: pane.vm.search = ""

            Text {
                id: lblSearchCount
                objectName: "lblSearchCount"
                anchors.right: parent.right
                anchors.rightMargin: Theme.spacing
                anchors.verticalCenter: parent.verticalCenter
                visible: text !== ""
                text: pane.vm.searchCount
                color: Theme.textMuted
                font.pixelSize: Theme.fontSizeSmall
            }
        }
        DropDownList {
            id: listDeviceOrder
            objectName: "listDeviceOrder"
            Layout.preferredWidth: Theme.dp(270)
            Layout.preferredHeight: Theme.inputHeight
            //: Orders of the device list: as added, by name, last used first
            model: [qsTr("Added"), qsTr("Name"), qsTr("Recent")]
            currentIndex: pane.vm.order
            Accessible.name: qsTr("Order of the devices")
            onActivated: function(index) { pane.vm.order = index }
        }
    }

    ListSkin {
        anchors.top: searchBar.bottom
        anchors.topMargin: Theme.spacing
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: bottomBar.top
        // Edge to edge under the bar: the line above the bottom bar is enough.
        borderVisible: false

        ListView {
            id: listDevices
            objectName: "listDevices"
            anchors.fill: parent
            clip: true
            model: pane.vm.devices
            reuseItems: true
            cacheBuffer: 400
            boundsBehavior: Flickable.StopAtBounds
            T.ScrollBar.vertical: FlatScrollBar { }
            // The selection panel takes room: keep the picked row in sight.
            onHeightChanged: if (pane.vm.selectedIndex >= 0) positionViewAtIndex(pane.vm.selectedIndex, ListView.Contain)
            // A new search or order: the selected row, if listed, in sight.
            Connections {
                target: pane.vm
                function onSearchChanged() {
                    if (pane.vm.selectedIndex >= 0)
                        listDevices.positionViewAtIndex(pane.vm.selectedIndex, ListView.Contain)
                    else
                        listDevices.positionViewAtBeginning()
                }
            }
            delegate: DeviceListRenderer {
                selected: index === pane.vm.selectedIndex
                onClicked: pane.vm.selectDevice(index)
            }
        }
    }

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: bottomBar.top
        height: Theme.hairline
        color: Theme.divider
    }

    ColumnLayout {
        id: bottomBar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        spacing: 0

        // What is selected, with its modify and delete controls: made when a
        // device is selected, since most starts select none.
        Loader {
            id: selectionPanel
            Layout.fillWidth: true
            active: pane.vm.state === "DeviceSelected"
            visible: active
            source: "SelectionPanel.qml"
            onLoaded: item.vm = pane.vm
        }
        Connections {
            target: selectionPanel.item
            ignoreUnknownSignals: true
            function onDeleteRequested() { pane.deleteRequested() }
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.margins: Theme.spacing
            spacing: Theme.spacing
            FlatButton {
                id: btnAddNewDevice
                objectName: "btnAddNewDevice"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                text: qsTr("ADD DEVICE")
                onClicked: pane.vm.addNewDevice()
            }
            FlatButton {
                id: btnNext2
                objectName: "btnNext2"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                visible: pane.vm.state === "DeviceSelected"
                enabled: pane.vm.next2Enabled
                tint: "green"
                text: qsTr("CONTINUE")
                onClicked: pane.vm.next()
            }
        }
    }
}
