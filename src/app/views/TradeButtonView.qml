import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel
import Quorvel.Core

// The trade button: what each relay does and in which time profiles, or
// the deletion of that setting.
Screen {
    id: root
    objectName: "TradeButtonView"

    viewModel: vm
    titleContent: Component { TitleText { screenName: "TradeButtonView" } }
    state: vm.state

    TradeButtonViewModel { id: vm }
    Component.onCompleted: vm.start()

    ButtonGroup {
        id: commands
        objectName: "commands"
    }

    FormScroll {
        id: form
        anchors.fill: parent

        FieldCaption {
            //: Caption above the choice of command to send (a noun)
            text: qsTr("Command")
        }
        FlatRadioButton {
            id: commandSet
            objectName: "commandSet"
            Layout.fillWidth: true
            ButtonGroup.group: commands
            text: qsTr("Set the trade button")
            checked: vm.commandSet
            onToggled: if (checked) vm.commandSet = true
        }
        FlatRadioButton {
            id: commandDisable
            objectName: "commandDisable"
            Layout.fillWidth: true
            ButtonGroup.group: commands
            text: qsTr("Delete the trade button setting")
            checked: !vm.commandSet
            onToggled: if (checked) vm.commandSet = false
        }

        RelayActionsBlock {
            id: relayBlock
            Layout.fillWidth: true
            enabled: vm.commandSet
            // The relay names' column: a third of the form, whatever the names.
            labelWidth: Math.round(width * 0.34)
            selection: vm.relays
            actionLabels: vm.relayActionLabels
        }

        Item { Layout.preferredHeight: Theme.spacing / 2 }

        FlatButton {
            id: btnSendCommand
            objectName: "btnSendCommand"
            Layout.fillWidth: true
            tint: vm.commandSet ? "green" : "red"
            text: vm.commandSet ? qsTr("SET TRADE BUTTON") : qsTr("DELETE SETTING")
            onClicked: vm.send()
        }
    }

    MessageCallouts { viewModel: vm }
}
