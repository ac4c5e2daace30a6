import QtQuick
import QtQuick.Layouts
import Quorvel
import Quorvel.Core

// Alert 6: the device checks its prepaid balance and texts the answer.
Screen {
    id: root
    objectName: "PaygBalanceAlertsView"
    viewModel: vm
    submitButton: sendBar.button
    state: vm.state
    titleContent: Component { TitleText { screenName: "PaygBalanceAlertsView" } }

    PaygBalanceAlertsViewModel { id: vm }
    Component.onCompleted: vm.start()

    readonly property bool editing: vm.form.setSelected

    FormScroll {
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: sendBar.top

        AlertOperation { form: vm.form }

        FieldCaption { text: qsTr("Network of the device's SIM") }
        DropDownList {
            objectName: "listNetworks"
            Layout.fillWidth: true
            enabled: root.editing
            model: vm.networkLabels
            currentIndex: vm.networkIndex
            displayText: currentIndex < 0 ? qsTr("Choose a network") : currentText
            onActivated: function(index) { vm.pickNetwork(index) }
        }

        FieldCaption { text: qsTr("Balance command"); Layout.topMargin: Theme.spacing / 2 }
        CustomTextInput {
            id: txtBalanceCommand
            value: vm.balanceCommand
            objectName: "txtBalanceCommand"
            Layout.fillWidth: true
            enabled: root.editing
            prompt: qsTr("e.g. *#10# or BALANCE")
            autoCapitalize: "all"
            onTextEdited: vm.balanceCommand = text
        }
        Text {
            objectName: "lblBalanceRoute"
            Layout.fillWidth: true
            text: vm.balanceNumberSent
                  ? qsTr("Texted to the balance number below.")
                  : qsTr("Sent as a network code: the balance number is not sent.")
            color: Theme.textMuted
            font.pixelSize: Theme.fontSizeSmall
            wrapMode: Text.Wrap
        }
        AlertContactFields {
            enabled: root.editing
            picking: vm.form.picking
            pickerTarget: 4
            number: vm.balanceNumber
            name: vm.balanceName
            onNumberEdited: function(text) { vm.balanceNumber = text }
            onNameEdited: function(text) { vm.balanceName = text }
            numberObjectName: "txtBalanceNumber"; nameObjectName: "txtBalanceName"
            bookObjectName: "imgAddressBook4"
            caption: qsTr("Balance number")
            numberPrompt: qsTr("Where the command is texted")
        }

        AlertSchedule {
            Layout.topMargin: Theme.spacing / 2
            form: vm.form
            enabled: root.editing
        }
        AlertRecipients {
            Layout.topMargin: Theme.spacing / 2
            form: vm.form
            enabled: root.editing
        }
        AlertMessageBlock {
            Layout.topMargin: Theme.spacing / 2
            form: vm.form
            showMessage: false
            enabled: root.editing
        }
    }

    AlertSendBar {
        id: sendBar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        form: vm.form
        onSend: vm.send()
    }

    MessageCallouts { viewModel: vm }
    ContactCallouts { picking: vm.form.picking }
}
