import QtQuick
import QtQuick.Layouts
import Quorvel
import Quorvel.Core

// The device registry: the device form and the device list.
Screen {
    id: root
    objectName: "MainView"

    property string heading: qsTr("Add Your Device")

    viewModel: vm
    state: vm.state
    backVisible: state === "AddDevice" || state === "ModifyDevice"
    rebuildWhenUncovered: true
    titleContent: Component {
        RowLayout {
            TitleText { text: root.heading; Layout.fillWidth: true } // qmllint disable unqualified
            // Backup and hand-over of the stored devices.
            FlatButton {
                id: btnBackupMenu
                objectName: "btnBackupMenu"
                text: "\u22EE"
                Accessible.name: qsTr("Backup and hand-over")
                focusRingColor: Theme.actionBarText
                // By address and on the first press: the menu's types cost
                // their loading even when it is never opened.
                property var menu: null
                onClicked: {
                    if (!menu)
                        menu = Qt.createComponent("../components/BackupMenu.qml").createObject(btnBackupMenu, {
                            screen: root, // qmllint disable unqualified
                            exportEnabled: Qt.binding(function() { return root.listShown })
                        })
                    menu.open()
                }
            }
        }
    }

    // After the first frame, when the app is idle, the menu's screens are
    // loaded one after the other (their types compiled and cached, nothing
    // made), so that a screen's first push costs about what its later ones
    // do. Kept on the window: the registry is rebuilt when uncovered.
    property bool idleWorkDone: false
    property var toPreload: null
    Connections {
        target: root.rebuilt || root.toPreload ? null : root.Window.window
        // Only a timer here: the first frame is still going out.
        function onFrameSwapped() {
            root.toPreload = []
            preloadTimer.start()
        }
    }
    Timer {
        id: preloadTimer
        interval: 1
        onTriggered: root.preloadNext()
    }
    function preloadNext() {
        if (toPreload.length === 0) {
            // The screen table read only now: naming it in this file would
            // load it with the registry.
            var table = Qt.createQmlObject("import QtQml; import Quorvel.Core; QtObject { readonly property var menu: Screens.menu }", root)
            toPreload = ["CommandListView"].concat(table.menu.map(function(e) { return e.screen })) // qmllint disable type
            table.destroy()
        }
        var component = Qt.createComponent(Qt.resolvedUrl(toPreload[0] + ".qml"), Component.Asynchronous,
                                           root.Window.window)
        toPreload = toPreload.slice(1)
        var done = function() {
            if (root.toPreload.length === 0)
                root.idleWorkDone = true
            else
                preloadTimer.start()
        }
        if (component.status === Component.Loading)
            component.statusChanged.connect(done)
        else
            done()
    }

    // The registry's back control never pops: it returns to the list.
    function back() { vm.back() }

    MainViewModel { id: vm }
    Component.onCompleted: {
        vm.start()
        started = true
        buildPanes()
        keepDevice()
    }
    // Side by side, the list keeps the device whose menu led on: back from
    // a screen shows that menu again.
    function keepDevice() {
        if (wide && started && rebuilt)
            vm.reselectCurrent()
    }
    onWideChanged: keepDevice()

    // Tablets and desktops: the list beside the selected device's menu.
    readonly property bool wide: width >= Theme.wideLayoutWidth
    contentMaxWidth: wide ? width : Theme.contentMaxWidth

    readonly property bool formShown: state === "AddFirstDevice" || state === "AddDevice" || state === "ModifyDevice"
    readonly property bool listShown: state === "SelectDevice" || state === "DeviceSelected"
    // Not before the start has settled: it passes the form state on its way
    // to the list.
    property bool started: false
    function buildPane(loader, file) {
        if (loader.source.toString() !== "")
            return
        loader.setSource(Qt.resolvedUrl("../components/" + file), { vm: vm })
    }
    function buildPanes() {
        if (!started)
            return
        if (formShown)
            buildPane(formPane, "DeviceForm.qml")
        if (listShown)
            buildPane(listPane, "DeviceList.qml")
    }
    onFormShownChanged: buildPanes()
    onListShownChanged: buildPanes()

    states: [
        State { name: "AddFirstDevice" },
        State {
            name: "AddDevice"
            PropertyChanges { target: root; heading: qsTr("Add Device") }
        },
        State {
            name: "ModifyDevice"
            PropertyChanges { target: root; heading: qsTr("Modify Device") }
        },
        State {
            name: "SelectDevice"
            PropertyChanges { target: root; heading: qsTr("Select Device") }
        },
        State {
            name: "DeviceSelected"
            PropertyChanges { target: root; heading: qsTr("Select Device") }
        }
    ]

    // The form of the three form states and the list of the two list
    // states, each built the first time its states come and kept from then
    // on: the registry shows only one of them at start.
    Loader {
        id: formPane
        anchors.fill: parent
        visible: root.formShown
    }
    Loader {
        id: listPane
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        width: root.wide ? Theme.sidePaneWidth : parent.width
        visible: root.listShown
    }

    Rectangle {
        id: menuPane
        objectName: "menuPane"
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.left: listPane.right
        anchors.right: parent.right
        visible: root.wide && root.listShown
        color: Theme.surface

        Rectangle {
            width: Theme.hairline
            height: parent.height
            color: Theme.divider
        }

        Text {
            anchors.centerIn: parent
            width: Math.min(parent.width - 2 * Theme.margin, Theme.contentMaxWidth)
            visible: root.state === "SelectDevice"
            text: qsTr("Select a device to see what you can set on it.")
            color: Theme.textMuted
            font.pixelSize: Theme.fontSize
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }

        // The selected device's menu, as the next screen would show it.
        Loader {
            id: menu
            anchors.fill: parent
            anchors.leftMargin: Theme.hairline
            active: menuPane.visible && root.state === "DeviceSelected"
            source: "CommandListView.qml"
        }
        Connections {
            target: menu.item
            function onPushRequested(name, data) { root.pushRequested(name, data) }
        }
    }
    Connections {
        target: formPane.item
        function onHelpRequested() { root.openCallout(helpLoader, "DeviceHelpCallout.qml", {}) }
    }
    Connections {
        target: listPane.item
        function onDeleteRequested() { root.openCallout(deleteLoader, "DeviceDeleteCallout.qml", { vm: vm }) }
    }

    // The registry's own callouts are made on their first open, by address:
    // most starts show neither, and even a type not made costs its loading.
    function openCallout(loader, file, properties) {
        if (!loader.item)
            loader.setSource(Qt.resolvedUrl("../components/" + file), properties)
        loader.item.open()
    }
    Loader { id: helpLoader }
    Loader { id: deleteLoader }

    MessageCallouts { viewModel: vm }
}
