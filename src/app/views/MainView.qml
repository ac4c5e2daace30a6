import QtQuick
import QtQuick.Controls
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
    titleContent: Component { TitleText { text: root.heading } }

    // The registry's back control never pops: it returns to the list.
    function back() { vm.back() }

    MainViewModel { id: vm }
    Component.onCompleted: vm.start()

    Binding { target: txtName; property: "text"; value: vm.name }
    Binding { target: txtSerial; property: "text"; value: vm.serial }
    Binding { target: txtPhone; property: "text"; value: vm.phone }

    states: [
        State {
            name: "AddFirstDevice"
            PropertyChanges { target: form; visible: true }
            PropertyChanges { target: lblIntro; visible: true }
            PropertyChanges { target: btnAddDevice; visible: true }
        },
        State {
            name: "AddDevice"
            PropertyChanges { target: root; heading: qsTr("Add Device") }
            PropertyChanges { target: form; visible: true }
            PropertyChanges { target: btnNext1; visible: true; text: qsTr("CONTINUE") }
        },
        State {
            name: "ModifyDevice"
            PropertyChanges { target: root; heading: qsTr("Modify Device") }
            PropertyChanges { target: form; visible: true }
            PropertyChanges { target: txtSerial; displayAsPassword: true }
            PropertyChanges { target: btnNext1; visible: true; text: qsTr("MODIFY") }
        },
        State {
            name: "SelectDevice"
            PropertyChanges { target: root; heading: qsTr("Select Device") }
            PropertyChanges { target: listPane; visible: true }
        },
        State {
            name: "DeviceSelected"
            PropertyChanges { target: root; heading: qsTr("Select Device") }
            PropertyChanges { target: listPane; visible: true }
            PropertyChanges { target: selectionPanel; visible: true }
            PropertyChanges { target: btnNext2; visible: true }
        }
    ]

    // The device form of the three form states.
    FormScroll {
        id: form
        anchors.fill: parent
        visible: false

        Text {
            id: lblIntro
            Layout.fillWidth: true
            visible: false
            text: qsTr("Add the door or gate controller you want to set up. You can add more devices later.")
            wrapMode: Text.Wrap
            color: Theme.textMuted
            font.pixelSize: Theme.fontSize
        }

        FieldCaption { text: qsTr("Name") }
        CustomTextInput {
            id: txtName
            objectName: "txtName"
            Layout.fillWidth: true
            prompt: qsTr("e.g. Front gate")
            autoCapitalize: "words"
            onTextEdited: vm.name = text
            onActiveFocusChanged: if (activeFocus) form.ensureVisible(txtName)
        }

        FieldCaption { text: qsTr("Serial Number") }
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.spacing / 2
            CustomTextInput {
                id: txtSerial
                objectName: "txtSerial"
                Layout.fillWidth: true
                prompt: qsTr("As on the device label")
                onTextEdited: vm.serial = text
                onActiveFocusChanged: if (activeFocus) form.ensureVisible(txtSerial)
            }
            DeviceActionIcon {
                id: imgHelp
                objectName: "imgHelp"
                kind: "help"
                onClicked: calloutHelp.open()
            }
        }

        FieldCaption { text: qsTr("Phone Number") }
        CustomTextInput {
            id: txtPhone
            objectName: "txtPhone"
            Layout.fillWidth: true
            prompt: qsTr("Number of the SIM in the device")
            softKeyboardType: "phone"
            onTextEdited: vm.phone = text
            onActiveFocusChanged: if (activeFocus) form.ensureVisible(txtPhone)
        }

        Item { Layout.preferredHeight: Theme.spacing }

        FlatButton {
            id: btnAddDevice
            objectName: "btnAddDevice"
            Layout.fillWidth: true
            visible: false
            tint: "green"
            text: qsTr("ADD DEVICE")
            onClicked: vm.confirmForm()
        }
        FlatButton {
            id: btnNext1
            objectName: "btnNext1"
            Layout.fillWidth: true
            visible: false
            tint: "green"
            text: qsTr("CONTINUE")
            onClicked: vm.confirmForm()
        }
    }

    // The device list of the two list states.
    Item {
        id: listPane
        anchors.fill: parent
        visible: false

        ListSkin {
            anchors.top: parent.top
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
                model: vm.devices
                reuseItems: true
                cacheBuffer: 400
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: FlatScrollBar { }
                // The selection panel takes room: keep the picked row in sight.
                onHeightChanged: if (vm.selectedIndex >= 0) positionViewAtIndex(vm.selectedIndex, ListView.Contain)
                delegate: DeviceListRenderer {
                    selected: index === vm.selectedIndex
                    onClicked: vm.selectDevice(index)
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

            // What is selected, with its modify and delete controls.
            Rectangle {
                id: selectionPanel
                objectName: "selectionPanel"
                Layout.fillWidth: true
                Layout.preferredHeight: panelRow.implicitHeight + 2 * Theme.spacing
                visible: false
                color: Theme.surface

                RowLayout {
                    id: panelRow
                    anchors.fill: parent
                    anchors.leftMargin: Theme.margin
                    anchors.rightMargin: Theme.spacing / 2
                    spacing: Theme.spacing / 2
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: Theme.spacingTight
                        Text {
                            id: txtNameSelected
                            objectName: "txtNameSelected"
                            Layout.fillWidth: true
                            text: vm.selectedName
                            color: Theme.text
                            font.pixelSize: Theme.fontSizeLarge
                            font.bold: true
                            elide: Text.ElideRight
                        }
                        Text {
                            id: txtPhoneSelected
                            objectName: "txtPhoneSelected"
                            Layout.fillWidth: true
                            text: vm.selectedPhone
                            color: Theme.textMuted
                            font.pixelSize: Theme.fontSize
                            elide: Text.ElideRight
                        }
                    }
                    DeviceActionIcon {
                        id: imgModify
                        objectName: "imgModify"
                        kind: "modify"
                        onClicked: vm.modifyDevice()
                    }
                    DeviceActionIcon {
                        id: imgDelete
                        objectName: "imgDelete"
                        kind: "delete"
                        onClicked: calloutDelete.open()
                    }
                }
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
                    onClicked: vm.addNewDevice()
                }
                FlatButton {
                    id: btnNext2
                    objectName: "btnNext2"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    visible: false
                    enabled: vm.next2Enabled
                    tint: "green"
                    text: qsTr("CONTINUE")
                    onClicked: vm.next()
                }
            }
        }
    }

    Callout {
        id: calloutHelp
        objectName: "calloutHelp"
        text: qsTr("The serial number is printed on the label of the device, after S/N. Type it exactly as printed.")
        closeButtonName: "btnCloseHelp"
        body: Item {
            implicitHeight: picture.width * picture.aspect
            SerialNumberPicture {
                id: picture
                objectName: "imgSerialNumber"
                anchors.fill: parent
            }
        }
    }

    Callout {
        id: calloutDelete
        objectName: "calloutDelete"
        warning: true
        text: qsTr("Remove \"%1\" from this phone? The device itself keeps its settings.").arg(vm.selectedName)
        closeText: ""
        body: RowLayout {
            spacing: Theme.spacing
            FlatButton {
                objectName: "btnCancel"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                text: qsTr("CANCEL")
                onClicked: calloutDelete.close()
            }
            FlatButton {
                objectName: "btnDelete"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                tint: "red"
                text: qsTr("DELETE")
                onClicked: {
                    calloutDelete.close()
                    vm.deleteDevice()
                }
            }
        }
    }

    MessageCallouts { viewModel: vm }
}
