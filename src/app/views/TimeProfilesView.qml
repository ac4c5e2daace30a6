import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel
import Quorvel.Core

// The device's three time profiles: the hours, the dates and the weekdays
// in which a profile applies. Each limit counts only when ticked.
Screen {
    id: root
    objectName: "TimeProfilesView"

    viewModel: vm
    titleContent: Component { TitleText { screenName: "TimeProfilesView" } }
    state: vm.state

    TimeProfilesViewModel { id: vm }
    Component.onCompleted: vm.start()

    // The check boxes' column, so that the pickers line up; a share of the
    // form's own column, which keeps a reading width in a wide window.
    readonly property real boxWidth: Math.round(form.columnWidth * 0.42)
    readonly property var dayNames: ["chkMonday", "chkTuesday", "chkWednesday", "chkThursday",
                                     "chkFriday", "chkSaturday", "chkSunday"]

    FormScroll {
        id: form
        objectName: "form"
        anchors.fill: parent

        FieldCaption { text: qsTr("Profile") }
        DropDownList {
            id: listProfile
            objectName: "listProfile"
            Layout.fillWidth: true
            model: vm.profileEntries
            currentIndex: vm.selectedIndex
            displayText: currentIndex < 0 ? qsTr("Choose a profile") : currentText
            onActivated: function (index) { vm.pickProfile(index) }
        }

        FieldCaption { text: qsTr("Hours (24-hour clock, midnight is 24)") }
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.spacing
            FlatCheckBox {
                id: chkStartTime
                objectName: "chkStartTime"
                Layout.preferredWidth: root.boxWidth
                text: qsTr("From")
                checked: vm.startTime.ticked
                onToggled: vm.startTime.ticked = checked
            }
            TimePickerField {
                id: timeStart
                objectName: "timeStart"
                Layout.fillWidth: true
                title: qsTr("Start time")
                enabled: vm.startTime.ticked
                hours: vm.startTime.hours
                minutes: vm.startTime.minutes
                onPicked: function (hours, minutes) { vm.startTime.setTime(hours, minutes) }
            }
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.spacing
            FlatCheckBox {
                id: chkEndTime
                objectName: "chkEndTime"
                Layout.preferredWidth: root.boxWidth
                text: qsTr("Until")
                checked: vm.endTime.ticked
                onToggled: vm.endTime.ticked = checked
            }
            TimePickerField {
                id: timeEnd
                objectName: "timeEnd"
                Layout.fillWidth: true
                title: qsTr("End time")
                enabled: vm.endTime.ticked
                hours: vm.endTime.hours
                minutes: vm.endTime.minutes
                onPicked: function (hours, minutes) { vm.endTime.setTime(hours, minutes) }
            }
        }

        FieldCaption { text: qsTr("Dates") }
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.spacing
            FlatCheckBox {
                id: chkStartDate
                objectName: "chkStartDate"
                Layout.preferredWidth: root.boxWidth
                text: qsTr("From")
                checked: vm.startDate.ticked
                onToggled: vm.startDate.ticked = checked
            }
            DatePickerField {
                id: dateStart
                objectName: "dateStart"
                Layout.fillWidth: true
                title: qsTr("Start date")
                enabled: vm.startDate.ticked
                year: vm.startDate.year
                month: vm.startDate.month
                day: vm.startDate.day
                onPicked: function (year, month, day) { vm.startDate.setDate(year, month, day) }
            }
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.spacing
            FlatCheckBox {
                id: chkEndDate
                objectName: "chkEndDate"
                Layout.preferredWidth: root.boxWidth
                text: qsTr("Until")
                checked: vm.endDate.ticked
                onToggled: vm.endDate.ticked = checked
            }
            DatePickerField {
                id: dateEnd
                objectName: "dateEnd"
                Layout.fillWidth: true
                title: qsTr("End date")
                enabled: vm.endDate.ticked
                year: vm.endDate.year
                month: vm.endDate.month
                day: vm.endDate.day
                onPicked: function (year, month, day) { vm.endDate.setDate(year, month, day) }
            }
        }

        FieldCaption { text: qsTr("Weekdays") }
        GridLayout {
            Layout.fillWidth: true
            columns: 2
            columnSpacing: Theme.spacing
            rowSpacing: 0
            Repeater {
                model: vm.dayLabels
                FlatCheckBox {
                    required property int index
                    required property string modelData
                    objectName: root.dayNames[index] // qmllint disable unqualified
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    text: modelData
                    checked: vm.days[index] // qmllint disable unqualified
                    onToggled: vm.setDay(index, checked) // qmllint disable unqualified
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.topMargin: Theme.spacing / 2
            spacing: Theme.spacing
            FlatButton {
                id: btnSendCommand
                objectName: "btnSendCommand"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                tint: "green"
                text: qsTr("SET PROFILE")
                onClicked: vm.send()
            }
            FlatButton {
                id: btnDelete
                objectName: "btnDelete"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                tint: "red"
                text: qsTr("DELETE")
                onClicked: vm.remove()
            }
        }
    }

    MessageCallouts { viewModel: vm }
}
