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
    readonly property real boxWidth: Math.max(widestBox, Math.round(form.columnWidth * 0.42))
    readonly property real widestBox: Math.max(chkStartTime.implicitWidth, chkEndTime.implicitWidth,
                                               chkStartDate.implicitWidth, chkEndDate.implicitWidth)
    // Each picker under its box where the two do not fit side by side.
    readonly property bool stacked: widestBox + Theme.spacing
                                    + Math.max(timeStart.implicitWidth, dateStart.implicitWidth) > form.columnWidth
    readonly property var dayNames: ["chkMonday", "chkTuesday", "chkWednesday", "chkThursday",
                                     "chkFriday", "chkSaturday", "chkSunday"]

    FormScroll {
        id: form
        objectName: "form"
        anchors.fill: parent

        FieldCaption {
            //: Caption above the choice of time profile, 1 to 3
            text: qsTr("Profile")
        }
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
        GridLayout {
            Layout.fillWidth: true
            columns: root.stacked ? 1 : 2
            columnSpacing: Theme.spacing
            rowSpacing: Theme.spacing / 2
            FlatCheckBox {
                id: chkStartTime
                objectName: "chkStartTime"
                Layout.preferredWidth: root.stacked ? -1 : root.boxWidth
                Layout.fillWidth: root.stacked
                //: A time profile's hours apply from the picked time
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
        GridLayout {
            Layout.fillWidth: true
            columns: root.stacked ? 1 : 2
            columnSpacing: Theme.spacing
            rowSpacing: Theme.spacing / 2
            FlatCheckBox {
                id: chkEndTime
                objectName: "chkEndTime"
                Layout.preferredWidth: root.stacked ? -1 : root.boxWidth
                Layout.fillWidth: root.stacked
                //: A time profile's hours apply until the picked time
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
        GridLayout {
            Layout.fillWidth: true
            columns: root.stacked ? 1 : 2
            columnSpacing: Theme.spacing
            rowSpacing: Theme.spacing / 2
            FlatCheckBox {
                id: chkStartDate
                objectName: "chkStartDate"
                Layout.preferredWidth: root.stacked ? -1 : root.boxWidth
                Layout.fillWidth: root.stacked
                //: A time profile applies from the picked date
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
        GridLayout {
            Layout.fillWidth: true
            columns: root.stacked ? 1 : 2
            columnSpacing: Theme.spacing
            rowSpacing: Theme.spacing / 2
            FlatCheckBox {
                id: chkEndDate
                objectName: "chkEndDate"
                Layout.preferredWidth: root.stacked ? -1 : root.boxWidth
                Layout.fillWidth: root.stacked
                //: A time profile applies until the picked date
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
        FitGrid {
            Layout.fillWidth: true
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

        FitGrid {
            Layout.fillWidth: true
            Layout.topMargin: Theme.spacing / 2
            columnSpacing: Theme.spacing
            rowSpacing: Theme.spacing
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
