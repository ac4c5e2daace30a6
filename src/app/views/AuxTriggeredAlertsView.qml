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
    state: vm.state
    titleContent: Component { TitleText { text: qsTr("Aux input alerts") } }

    AuxTriggeredAlertsViewModel { id: vm }
    Component.onCompleted: vm.start()

    readonly property bool editing: vm.form.setSelected

    component DelayWheel: ColumnLayout {
        id: wheelBox
        property alias wheel: wheel
        property string caption: ""
        property int count: 60
        property int value: 0
        signal edited(int value)
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        spacing: 0
        Text {
            Layout.fillWidth: true
            text: wheelBox.caption
            color: Theme.textMuted
            font.pixelSize: Theme.fontSizeSmall
            horizontalAlignment: Text.AlignHCenter
        }
        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: Theme.touch * 3
            // The band behind the picked row.
            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width
                height: Theme.touch
                color: Theme.pickerBand
            }
            PickerWheel {
                id: wheel
                anchors.fill: parent
                visibleItemCount: 3
                labels: {
                    var rows = []
                    for (var i = 0; i < wheelBox.count; ++i)
                        rows.push((i < 10 ? "0" : "") + i)
                    return rows
                }
                // Pushed in, not bound: a drag assigns currentIndex itself.
                // Only once the wheel is complete: moving it while its rows
                // arrive leaves it unable to follow a drag.
                function put(v) { if (currentIndex !== v) currentIndex = v }
                Component.onCompleted: put(wheelBox.value)
                onMovingChanged: if (!moving && currentIndex !== wheelBox.value) wheelBox.edited(currentIndex)
            }
            Connections {
                target: wheelBox
                function onValueChanged() { wheel.put(wheelBox.value) }
            }
        }
    }

    FormScroll {
        id: scroll
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: sendBar.top

        FieldCaption { text: qsTr("Input") }
        DropDownList {
            objectName: "listInput"
            Layout.fillWidth: true
            model: vm.inputLabels
            currentIndex: vm.inputIndex
            onActivated: function(index) { vm.pickInput(index) }
        }

        AlertOperation {
            form: vm.form
            setText: qsTr("Set alert %1").arg(vm.inputIndex + 1)
            deleteText: qsTr("Delete alert %1").arg(vm.inputIndex + 1)
        }

        FieldCaption { text: qsTr("Send the alert"); Layout.topMargin: Theme.spacing / 2 }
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

        FieldCaption { text: qsTr("After the contacts have changed for"); Layout.topMargin: Theme.spacing / 2 }
        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: wheels.implicitHeight
            enabled: root.editing
            opacity: enabled ? 1.0 : Theme.disabledOpacity
            color: Theme.surface
            border.width: Theme.hairline
            border.color: Theme.inputBorder
            RowLayout {
                id: wheels
                anchors.left: parent.left
                anchors.right: parent.right
                spacing: 0
                DelayWheel {
                    objectName: "spinnerContainer1"
                    wheel.objectName: "spinnerHours"
                    caption: qsTr("Hours")
                    count: vm.hoursCount
                    value: vm.hours
                    onEdited: function(value) { vm.hours = value }
                }
                DelayWheel {
                    objectName: "spinnerContainer2"
                    wheel.objectName: "spinnerMinutes"
                    caption: qsTr("Minutes")
                    value: vm.minutes
                    onEdited: function(value) { vm.minutes = value }
                }
                DelayWheel {
                    objectName: "spinnerContainer3"
                    wheel.objectName: "spinnerSeconds"
                    caption: qsTr("Seconds")
                    value: vm.seconds
                    onEdited: function(value) { vm.seconds = value }
                }
            }
        }
        Text {
            objectName: "lblDelaySeconds"
            Layout.fillWidth: true
            text: vm.delaySeconds === 0 ? qsTr("No delay: pick at least one second")
                                        : qsTr("Delay: %1 seconds").arg(vm.delaySeconds)
            color: vm.delaySeconds === 0 ? Theme.warning : Theme.textMuted
            font.pixelSize: Theme.fontSizeSmall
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
