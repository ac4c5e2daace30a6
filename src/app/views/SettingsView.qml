import QtQuick
import QtQuick.Layouts
import Quorvel
import Quorvel.Core

// A relay's pulse time, typed or set with the vertical slider.
Screen {
    id: root
    objectName: "SettingsView"

    viewModel: vm
    submitButton: btnSendCommand
    titleContent: Component { TitleText { screenName: "SettingsView" } }
    state: vm.state

    SettingsViewModel { id: vm }
    Component.onCompleted: vm.start()

    Binding { target: sliderYears; property: "value"; value: vm.sliderValue }

    FormScroll {
        id: form
        anchors.fill: parent

        FieldCaption {
            //: Caption above the choice of relay
            text: qsTr("Relay")
        }
        DropDownList {
            id: listRelays
            objectName: "listRelays"
            Layout.fillWidth: true
            model: vm.relays
            textRole: "label"
            currentIndex: vm.selectedRelay
            onActivated: function (index) { vm.pickRelay(index) }
        }

        Item { Layout.preferredHeight: Theme.spacing / 2 }
        FieldCaption { text: qsTr("Pulse time (seconds)") }

        RowLayout {
            Layout.fillWidth: true
            // Room for the slider's value tip beside the field.
            spacing: Theme.sliderTipRoom

            ColumnLayout {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                spacing: Theme.spacing

                CustomTextInput {
                    id: txtTime
                    value: vm.time
                    objectName: "txtTime"
                    Layout.fillWidth: true
                    prompt: qsTr("%L1 to %L2").arg(1).arg(240)
                    softKeyboardType: "number"
                    maxChars: 6
                    onTextEdited: vm.typeTime(text)
                    onActiveFocusChanged: if (activeFocus) form.ensureVisible(txtTime)
                }
                Text {
                    Layout.fillWidth: true
                    text: qsTr("From %L1 to %L2 seconds. The slider sets up to %L3; type a longer time.").arg(1).arg(240).arg(vm.sliderMaximum)
                    wrapMode: Text.Wrap
                    color: Theme.textMuted
                    font.pixelSize: Theme.fontSizeSmall
                }
            }

            ColumnLayout {
                Layout.alignment: Qt.AlignTop
                spacing: 0

                Text {
                    Layout.alignment: Qt.AlignHCenter
                    text: vm.sliderMaximum
                    color: Theme.textMuted
                    font.pixelSize: Theme.fontSizeSmall
                }
                VSlider {
                    id: sliderYears
                    objectName: "sliderYears"
                    Layout.alignment: Qt.AlignHCenter
                    Layout.preferredHeight: Theme.sliderLength
                    from: vm.sliderMinimum
                    to: vm.sliderMaximum
                    onMoved: vm.slide(Math.round(value))
                }
                Text {
                    Layout.alignment: Qt.AlignHCenter
                    text: vm.sliderMinimum
                    color: Theme.textMuted
                    font.pixelSize: Theme.fontSizeSmall
                }
            }
        }

        Item { Layout.preferredHeight: Theme.spacing }

        FlatButton {
            id: btnSendCommand
            objectName: "btnSendCommand"
            Layout.fillWidth: true
            tint: "green"
            text: qsTr("SEND PULSE TIME")
            onClicked: vm.send()
        }

        Item { Layout.preferredHeight: Theme.spacing }
        FlatCheckBox {
            id: chkModemSend
            objectName: "chkModemSend"
            Layout.fillWidth: true
            enabled: vm.modemAvailable
            checked: vm.modemSend
            text: qsTr("Send through this phone's modem")
            onToggled: vm.modemSend = checked
        }
        Text {
            Layout.fillWidth: true
            text: qsTr("With this on, the app sends each command itself after you press SEND in its own confirmation, and asks for a delivery report.")
            wrapMode: Text.Wrap
            color: Theme.textMuted
            font.pixelSize: Theme.fontSizeSmall
        }
        Text {
            objectName: "lblModemReason"
            Layout.fillWidth: true
            visible: text !== ""
            text: vm.modemReason
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: Theme.warning
            font.pixelSize: Theme.fontSizeSmall
        }
    }

    MessageCallouts { viewModel: vm }
}
