import QtQuick
import QtQuick.Layouts
import Quorvel

// When a scheduled alert goes: every M months or D days (both empty or 0:
// once), from the start date and time.
ColumnLayout {
    id: root

    property var form: null

    Layout.fillWidth: true
    spacing: Theme.spacing / 2

    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.spacing
        ColumnLayout {
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            spacing: Theme.spacing / 2
            //: Caption over a field with a number of months between two alerts
            FieldCaption { text: qsTr("Every … months") }
            CustomTextInput {
                id: months
                value: root.form ? root.form.months : ""
                objectName: "txtMonths"
                Layout.fillWidth: true
                prompt: qsTr("0 to 24")
                restrict: "0-9"
                maxChars: 3
                softKeyboardType: "number"
                onTextEdited: root.form.months = text
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            spacing: Theme.spacing / 2
            //: Caption over a field with a number of days between two alerts
            FieldCaption { text: qsTr("or every … days") }
            CustomTextInput {
                id: days
                value: root.form ? root.form.days : ""
                objectName: "txtDays"
                Layout.fillWidth: true
                prompt: qsTr("Days")
                restrict: "0-9"
                maxChars: 4
                softKeyboardType: "number"
                onTextEdited: root.form.days = text
            }
        }
    }

    RowLayout {
        Layout.fillWidth: true
        Layout.topMargin: Theme.spacing / 2
        spacing: Theme.spacing
        ColumnLayout {
            Layout.fillWidth: true
            Layout.preferredWidth: 3
            spacing: Theme.spacing / 2
            FieldCaption { text: qsTr("Start date") }
            DatePickerField {
                objectName: "dateStart"
                Layout.fillWidth: true
                title: qsTr("Start date")
                year: root.form ? root.form.startYear : 2025
                month: root.form ? root.form.startMonth : 1
                day: root.form ? root.form.startDay : 1
                onPicked: function(year, month, day) { root.form.pickStartDate(year, month, day) }
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.preferredWidth: 2
            spacing: Theme.spacing / 2
            FieldCaption { text: qsTr("Start time") }
            TimePickerField {
                objectName: "timeStart"
                Layout.fillWidth: true
                title: qsTr("Start time")
                hours: root.form ? root.form.startHours : 0
                minutes: root.form ? root.form.startMinutes : 0
                onPicked: function(hours, minutes) { root.form.pickStartTime(hours, minutes) }
            }
        }
    }


    Text {
        objectName: "lblSchedule"
        Layout.fillWidth: true
        text: root.form ? root.form.scheduleSummary : ""
        color: Theme.textMuted
        font.pixelSize: Theme.fontSizeSmall
        wrapMode: Text.Wrap
    }
}
