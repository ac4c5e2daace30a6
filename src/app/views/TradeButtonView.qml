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
    state: vm.state
    titleContent: Component { TitleText { text: qsTr("Trade Button") } }

    TradeButtonViewModel { id: vm }
    Component.onCompleted: vm.start()

    readonly property var relays: vm.relays
    // The relay names' column: a third of the form, whatever the names.
    readonly property real labelWidth: Math.round((width - 2 * Theme.margin) * 0.34)

    ButtonGroup {
        id: commands
        objectName: "commands"
    }

    FormScroll {
        id: form
        anchors.fill: parent

        FieldCaption { text: qsTr("Command") }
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

        FieldCaption { text: qsTr("Relay actions"); Layout.topMargin: Theme.spacing / 2 }

        ColumnLayout {
            id: relayRows
            Layout.fillWidth: true
            spacing: Theme.spacing / 2
            enabled: vm.commandSet

            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.spacing
                Text {
                    id: lblRelay1
                    objectName: "lblRelay1"
                    Layout.preferredWidth: root.labelWidth
                    text: root.relays.relayNames[0]
                    color: Theme.text
                    font.pixelSize: Theme.fontSize
                    elide: Text.ElideRight
                    opacity: enabled ? 1.0 : Theme.disabledOpacity
                }
                DropDownList {
                    id: listRelay1
                    objectName: "listRelay1"
                    Layout.fillWidth: true
                    model: vm.relayActionLabels
                    currentIndex: root.relays.relay1
                    onActivated: function (index) { root.relays.relay1 = index }
                }
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.spacing
                Text {
                    id: lblRelay2
                    objectName: "lblRelay2"
                    Layout.preferredWidth: root.labelWidth
                    text: root.relays.relayNames[1]
                    color: Theme.text
                    font.pixelSize: Theme.fontSize
                    elide: Text.ElideRight
                    opacity: enabled ? 1.0 : Theme.disabledOpacity
                }
                DropDownList {
                    id: listRelay2
                    objectName: "listRelay2"
                    Layout.fillWidth: true
                    model: vm.relayActionLabels
                    currentIndex: root.relays.relay2
                    onActivated: function (index) { root.relays.relay2 = index }
                }
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.spacing
                Text {
                    id: lblRelay3
                    objectName: "lblRelay3"
                    Layout.preferredWidth: root.labelWidth
                    text: root.relays.relayNames[2]
                    color: Theme.text
                    font.pixelSize: Theme.fontSize
                    elide: Text.ElideRight
                    opacity: enabled ? 1.0 : Theme.disabledOpacity
                }
                DropDownList {
                    id: listRelay3
                    objectName: "listRelay3"
                    Layout.fillWidth: true
                    model: vm.relayActionLabels
                    currentIndex: root.relays.relay3
                    onActivated: function (index) { root.relays.relay3 = index }
                }
            }
        }

        FieldCaption { text: qsTr("Works in time profiles"); Layout.topMargin: Theme.spacing / 2 }

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.spacing / 2
            enabled: vm.commandSet

            FlatCheckBox {
                id: chk1
                objectName: "chk1"
                Layout.fillWidth: true
                text: qsTr("Profile 1")
                checked: root.relays.chk1
                onToggled: root.relays.chk1 = checked
            }
            FlatCheckBox {
                id: chk2
                objectName: "chk2"
                Layout.fillWidth: true
                text: qsTr("Profile 2")
                checked: root.relays.chk2
                onToggled: root.relays.chk2 = checked
            }
            FlatCheckBox {
                id: chk3
                objectName: "chk3"
                Layout.fillWidth: true
                text: qsTr("Profile 3")
                checked: root.relays.chk3
                onToggled: root.relays.chk3 = checked
            }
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
