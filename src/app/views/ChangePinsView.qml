import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel
import Quorvel.Core

// The keypad's PIN codes: the list, and the form that adds a code with its
// relay actions, changes a code into another or deletes one.
ListFormScreen {
    id: root
    objectName: "ChangePinsView"

    viewModel: vm
    submitButton: btnSendCommand
    state: vm.state
    titleContent: Component { TitleText { screenName: "ChangePinsView" } }

    // What the state shows. Plain flags rather than PropertyChanges on
    // nested items' visible, whose effective value would be saved as the
    // value to restore while the form is hidden.
    property bool newCodeShown: false
    property bool relaysShown: true
    property bool profilesShown: true

    ChangePinsViewModel { id: vm }
    Component.onCompleted: vm.start()

    listName: "listPinCodes"
    listModel: vm.pinCodes
    listDelegate: Component {
        PinCodeListRenderer {
            relayNames: vm.relays.relayNames // qmllint disable unqualified
            selected: index === vm.selectedIndex // qmllint disable unqualified
            onClicked: vm.selectCode(index) // qmllint disable unqualified
        }
    }
    emptyText: qsTr("No PIN codes on this phone yet.")
    addText: qsTr("ADD PIN CODE")

    formContent: [
        FieldCaption {
            //: Caption above the choice of command to send (a noun)
            text: qsTr("Command")
        },
        FitGrid {
            id: commands
            objectName: "commands"
            Layout.fillWidth: true
            wideColumns: 3
            lines: 2
            columnSpacing: Theme.spacing / 2
            rowSpacing: 0

            FlatRadioButton {
                objectName: "command1"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                //: A command: add a PIN code to the device
                text: qsTr("Add")
                checked: vm.command === ChangePinsViewModel.Add
                onClicked: vm.command = ChangePinsViewModel.Add
            }
            FlatRadioButton {
                objectName: "command2"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                //: A command: replace a PIN code with another
                text: qsTr("Change code")
                checked: vm.command === ChangePinsViewModel.ChangeCode
                onClicked: vm.command = ChangePinsViewModel.ChangeCode
            }
            FlatRadioButton {
                objectName: "command3"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                //: A command: delete the PIN code from the device
                text: qsTr("Delete")
                checked: vm.command === ChangePinsViewModel.Delete
                onClicked: vm.command = ChangePinsViewModel.Delete
            }
        },
        FieldCaption { id: lblCode; Layout.topMargin: Theme.spacing / 2; text: qsTr("PIN") },
        CustomTextInput {
            id: txtCode
            value: vm.code
            objectName: "txtCode"
            Layout.fillWidth: true
            prompt: qsTr("Keypad code")
            softKeyboardType: "number"
            onTextEdited: vm.code = text
        },
        FieldCaption { id: lblNewCode; text: qsTr("New code"); visible: root.newCodeShown },
        CustomTextInput {
            id: txtNewCode
            value: vm.newCode
            objectName: "txtNewCode"
            Layout.fillWidth: true
            visible: root.newCodeShown
            prompt: qsTr("The code that replaces it")
            softKeyboardType: "number"
            onTextEdited: vm.newCode = text
        },
        RelayActionsBlock {
            id: relayBlock
            Layout.fillWidth: true
            selection: vm.relays
            actionLabels: vm.relayActionLabels
            relaysVisible: root.relaysShown
            profilesVisible: root.profilesShown
        },
        Text {
            objectName: "lblProfilesUnknown"
            Layout.fillWidth: true
            visible: root.profilesShown && vm.profilesUnknown
            text: qsTr("This phone did not record this code's time profiles: tick the ones it should have.")
            wrapMode: Text.Wrap
            color: Theme.warning
            font.pixelSize: Theme.fontSizeSmall
        },
        FlatButton {
            id: btnSendCommand
            objectName: "btnSendCommand"
            Layout.fillWidth: true
            Layout.topMargin: Theme.spacing
            tint: "green"
            text: qsTr("ADD PIN")
            onClicked: vm.send()
        }
    ]

    MessageCallouts {
        viewModel: vm
        memoryText: qsTr("This phone keeps up to %L1 PIN codes. Delete one before adding another.").arg(100)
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
