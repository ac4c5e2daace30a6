import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel
import Quorvel.Core

// The numbers whose calls the device accepts: the list, and the form that
// authorises, rejects with relays, answers after a delay or deletes one.
ListFormScreen {
    id: root
    objectName: "AuthorisedIncomingCallsView"

    viewModel: vm
    submitButton: btnAuthorise
    titleContent: Component { TitleText { screenName: "AuthorisedIncomingCallsView" } }
    state: vm.state

    // What the state shows. Plain flags rather than PropertyChanges on
    // nested items' visible, whose effective value would be saved as the
    // value to restore while the form is hidden.
    property bool nameShown: true
    property bool delayShown: false
    property bool relaysShown: true
    property bool profilesShown: true

    AuthorisedIncomingCallsViewModel { id: vm }
    Component.onCompleted: vm.start()

    listName: "listAuthorised"
    listModel: vm.authoriseds
    listDelegate: Component {
        AuthorisedListRenderer {
            relayNames: vm.relays.relayNames // qmllint disable unqualified
            selected: index === vm.selectedIndex // qmllint disable unqualified
            onClicked: vm.selectEntry(index) // qmllint disable unqualified
        }
    }
    emptyText: qsTr("No authorised numbers on this phone yet.")
    addText: qsTr("ADD NUMBER")

    formContent: [
        FieldCaption {
            //: Caption above the choice of command to send (a noun)
            text: qsTr("Command")
        },
        FitGrid {
            id: commands
            objectName: "commands"
            Layout.fillWidth: true
            wideColumns: 2
            lines: 2
            columnSpacing: Theme.spacing
            rowSpacing: 0

            FlatRadioButton {
                objectName: "command1"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                text: qsTr("Authorise only")
                checked: vm.command === AuthorisedIncomingCallsViewModel.AuthoriseOnly
                onClicked: vm.command = AuthorisedIncomingCallsViewModel.AuthoriseOnly
            }
            FlatRadioButton {
                objectName: "command2"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                text: qsTr("Reject call, trigger relays")
                checked: vm.command === AuthorisedIncomingCallsViewModel.RejectCall
                onClicked: vm.command = AuthorisedIncomingCallsViewModel.RejectCall
            }
            FlatRadioButton {
                objectName: "command3"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                text: qsTr("Answer after a delay")
                checked: vm.command === AuthorisedIncomingCallsViewModel.Answer
                onClicked: vm.command = AuthorisedIncomingCallsViewModel.Answer
            }
            FlatRadioButton {
                objectName: "command4"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                //: A command: delete the number from the device
                text: qsTr("Delete")
                checked: vm.command === AuthorisedIncomingCallsViewModel.Delete
                onClicked: vm.command = AuthorisedIncomingCallsViewModel.Delete
            }
        },
        FieldCaption { Layout.topMargin: Theme.spacing / 2; text: qsTr("Phone number") },
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.spacing / 2
            CustomTextInput {
                id: txtNumber
                value: vm.number
                objectName: "txtNumber"
                Layout.fillWidth: true
                //: An example phone number in international form
                prompt: qsTr("e.g. +447700900123")
                softKeyboardType: "phone"
                onTextEdited: vm.number = text
            }
            AddressBookButton {
                id: imgAddressBook
                objectName: "imgAddressBook"
                visible: root.nameShown
                onClicked: vm.picking.pick()
            }
        },
        FieldCaption { id: lblName; text: qsTr("Name (kept on this phone only)"); visible: root.nameShown },
        CustomTextInput {
            id: txtName
            value: vm.name
            objectName: "txtName"
            Layout.fillWidth: true
            visible: root.nameShown
            prompt: qsTr("Who is calling")
            autoCapitalize: "word"
            onTextEdited: vm.name = text
        },
        FieldCaption { id: lblDelay; text: qsTr("Answer delay (seconds)"); visible: root.delayShown },
        CustomTextInput {
            id: txtDelay
            value: vm.delay
            objectName: "txtDelay"
            Layout.fillWidth: true
            visible: root.delayShown
            prompt: qsTr("e.g. 10")
            restrict: "0-9"
            softKeyboardType: "number"
            onTextEdited: vm.delay = text
        },
        RelayActionsBlock {
            id: relayBlock
            Layout.fillWidth: true
            selection: vm.relays
            actionLabels: vm.relayActionLabels
            relaysVisible: root.relaysShown
            profilesVisible: root.profilesShown
        },
        FlatButton {
            id: btnAuthorise
            objectName: "btnAuthorise"
            Layout.fillWidth: true
            Layout.topMargin: Theme.spacing
            tint: "green"
            text: qsTr("AUTHORISE")
            onClicked: vm.send()
        }
    ]

    MessageCallouts {
        viewModel: vm
        memoryText: qsTr("This phone keeps up to %L1 authorised numbers. Delete one before adding a number that answers.").arg(100)
    }
    ContactCallouts { picking: vm.picking }

    states: [
        State {
            name: "SelectAuthorised"
            PropertyChanges { target: root; listShown: true }
        },
        State {
            name: "AuthoriseOnly"
            PropertyChanges { target: root; relaysShown: false }
        },
        State {
            name: "RejectCall"
        },
        State {
            name: "Answer"
            PropertyChanges { target: root; delayShown: true }
        },
        State {
            name: "DeleteAuthorised"
            PropertyChanges { target: root; nameShown: false; relaysShown: false; profilesShown: false }
            PropertyChanges { target: btnAuthorise; tint: "red"; text: qsTr("DELETE NUMBER") }
        }
    ]
}
