import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel
import Quorvel.Core

// Alerts 1 to 4: text up to three numbers when an aux input changes.
Screen {
    id: root
    objectName: "AuxTriggeredAlertsView"
    viewModel: vm
    submitButton: sendBar.button
    state: vm.state
    titleContent: Component { TitleText { screenName: "AuxTriggeredAlertsView" } }

    AuxTriggeredAlertsViewModel { id: vm }
    Component.onCompleted: vm.start()

    readonly property bool editing: vm.form.setSelected

    FormScroll {
        id: scroll
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: sendBar.top

        FieldCaption {
            //: Caption above the choice of the device's aux input
            text: qsTr("Input")
        }
        DropDownList {
            objectName: "listInput"
            Layout.fillWidth: true
            model: vm.inputLabels
            currentIndex: vm.inputIndex
            onActivated: function(index) { vm.pickInput(index) }
        }

        AlertOperation {
            form: vm.form
            //: %1 is the alert's number, 1 to 4 (one per aux input)
            setText: qsTr("Set alert %1").arg(vm.inputIndex + 1)
            //: %1 is the alert's number, 1 to 4 (one per aux input)
            deleteText: qsTr("Delete alert %1").arg(vm.inputIndex + 1)
        }

        FieldCaption {
            //: Caption above the choice of the input change that sends the alert
            text: qsTr("Send the alert")
            Layout.topMargin: Theme.spacing / 2
        }
        DropDownList {
            id: listTrigger
            objectName: "listTrigger"
            Layout.fillWidth: true
            // The labels are long: two lines rather than cut off.
            labelLines: 2
            enabled: root.editing
            model: vm.triggerLabels
            currentIndex: vm.triggerIndex
            onActivated: function(index) { vm.triggerIndex = index }
        }

        FieldCaption {
            //: Caption above the delay picker: how long the input's contacts must stay changed
            text: qsTr("After the contacts have changed for")
            Layout.topMargin: Theme.spacing / 2
        }
        DelayPickerField {
            id: fieldDelay
            objectName: "fieldDelay"
            Layout.fillWidth: true
            enabled: root.editing
            title: qsTr("Trigger delay")
            hoursCount: vm.hoursCount
            hours: vm.hours
            minutes: vm.minutes
            seconds: vm.seconds
            hoursWheel.objectName: "spinnerHours"
            minutesWheel.objectName: "spinnerMinutes"
            secondsWheel.objectName: "spinnerSeconds"
            onPicked: function(h, m, s) {
                vm.hours = h
                vm.minutes = m
                vm.seconds = s
            }
        }
        Text {
            objectName: "lblDelaySeconds"
            Layout.fillWidth: true
            text: vm.delaySeconds === 0 ? qsTr("No delay: pick at least one second")
                                        : qsTr("Delay: %Ln second(s)", "", vm.delaySeconds)
            color: vm.delaySeconds === 0 ? Theme.warning : Theme.textMuted
            font.pixelSize: Theme.fontSizeSmall
            wrapMode: Text.Wrap
        }
        Text {
            objectName: "lblDelayNote"
            Layout.fillWidth: true
            visible: text.length > 0
            text: vm.delayNote
            color: Theme.warning
            font.pixelSize: Theme.fontSizeSmall
            wrapMode: Text.Wrap
        }

        AlertRecipients {
            Layout.topMargin: Theme.spacing / 2
            form: vm.form
            enabled: root.editing
        }
        AlertMessageBlock {
            Layout.topMargin: Theme.spacing / 2
            form: vm.form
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
