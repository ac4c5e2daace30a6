import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel
import Quorvel.Core

// The keypad's PIN codes: the list, and the form that adds a code with its
// relay actions, changes a code into another or deletes one.
Screen {
    id: root
    objectName: "ChangePinsView"

    viewModel: vm
    state: vm.state
    titleContent: Component { TitleText { text: qsTr("PIN Codes") } }

    // What the state shows. Plain flags rather than PropertyChanges on
    // nested items' visible, whose effective value would be saved as the
    // value to restore while the form is hidden.
    property bool listShown: false
    property bool newCodeShown: false
    property bool relaysShown: true
    property bool profilesShown: true

    // First back to the list, then off the screen.
    function back() { vm.goBack() }

    ChangePinsViewModel { id: vm }
    Component.onCompleted: vm.start()

    Item {
        id: listPanel
        anchors.fill: parent
        visible: root.listShown

        ListSkin {
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: addBar.top
            borderVisible: false

            ListView {
                id: listPinCodes
                objectName: "listPinCodes"
                anchors.fill: parent
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                model: vm.pinCodes
                ScrollIndicator.vertical: FlatScrollIndicator { }
                delegate: PinCodeListRenderer {
                    relayNames: vm.relays.relayNames
                    selected: index === vm.selectedIndex
                    onClicked: vm.selectCode(index)
                }
            }

            Text {
                anchors.centerIn: parent
                width: parent.width - 2 * Theme.margin
                visible: listPinCodes.count === 0
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: qsTr("No PIN codes on this phone yet.")
                color: Theme.textMuted
                font.pixelSize: Theme.fontSize
            }
        }

        Rectangle {
            id: addBar
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: btnAddNewDevice.height + 2 * Theme.margin
            color: Theme.surface

            FlatButton {
                id: btnAddNewDevice
                objectName: "btnAddNewDevice"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                anchors.leftMargin: Theme.margin
                anchors.rightMargin: Theme.margin
                tint: "green"
                text: qsTr("ADD PIN CODE")
                onClicked: vm.addNew()
            }
        }
    }

    FormScroll {
        id: form
        objectName: "form"
        anchors.fill: parent
        visible: !root.listShown

        FieldCaption { text: qsTr("Command") }
        RowLayout {
            id: commands
            objectName: "commands"
            Layout.fillWidth: true
            spacing: Theme.spacing / 2

            FlatRadioButton {
                objectName: "command1"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                text: qsTr("Add")
                checked: vm.command === 1
                onClicked: vm.command = 1
            }
            FlatRadioButton {
                objectName: "command2"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                text: qsTr("Change code")
                checked: vm.command === 2
                onClicked: vm.command = 2
            }
            FlatRadioButton {
                objectName: "command3"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                text: qsTr("Delete")
                checked: vm.command === 3
                onClicked: vm.command = 3
            }
        }

        FieldCaption { id: lblCode; Layout.topMargin: Theme.spacing / 2; text: qsTr("PIN") }
        CustomTextInput {
            id: txtCode
            objectName: "txtCode"
            Layout.fillWidth: true
            prompt: qsTr("Keypad code")
            softKeyboardType: "number"
            onTextEdited: vm.code = text
        }
        Binding { target: txtCode; property: "text"; value: vm.code }

        FieldCaption { id: lblNewCode; text: qsTr("New code"); visible: root.newCodeShown }
        CustomTextInput {
            id: txtNewCode
            objectName: "txtNewCode"
            Layout.fillWidth: true
            visible: root.newCodeShown
            prompt: qsTr("The code that replaces it")
            softKeyboardType: "number"
            onTextEdited: vm.newCode = text
        }
        Binding { target: txtNewCode; property: "text"; value: vm.newCode }

        RelayActionsBlock {
            id: relayBlock
            Layout.fillWidth: true
            selection: vm.relays
            actionLabels: vm.relayActionLabels
            relaysVisible: root.relaysShown
            profilesVisible: root.profilesShown
        }

        FlatButton {
            id: btnSendCommand
            objectName: "btnSendCommand"
            Layout.fillWidth: true
            Layout.topMargin: Theme.spacing
            tint: "green"
            text: qsTr("ADD PIN")
            onClicked: vm.send()
        }
    }

    MessageCallouts {
        viewModel: vm
        memoryText: qsTr("This phone keeps up to 100 PIN codes. Delete one before adding another.")
    }

    states: [
        State {
            name: "SelectPinCode"
            PropertyChanges { target: root; listShown: true }
        },
        State {
            name: "AddPin"
        },
        State {
            name: "ChangeCode"
            PropertyChanges { target: root; newCodeShown: true; relaysShown: false }
            PropertyChanges { target: lblCode; text: qsTr("PIN in use") }
            PropertyChanges { target: btnSendCommand; text: qsTr("CHANGE CODE") }
        },
        State {
            name: "DeletePin"
            PropertyChanges { target: root; relaysShown: false; profilesShown: false }
            PropertyChanges { target: btnSendCommand; tint: "red"; text: qsTr("DELETE PIN") }
        }
    ]
}
