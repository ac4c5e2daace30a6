import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel
import Quorvel.Core

// A delay field that shows the delay in words ("1 h 2 min 5 s"). A press
// opens hours, minutes and seconds wheels; OK emits picked(h, m, s). The
// wheels live in the sheet, never in the scrolling form, so a page scroll
// cannot turn them. While the sheet is closed they follow the bound values.
PickerField {
    id: control

    property int hours: 0
    property int minutes: 0
    property int seconds: 0
    property int hoursCount: 24
    property string title: ""
    caption: title

    readonly property alias sheet: sheet
    readonly property alias hoursWheel: hoursWheel
    readonly property alias minutesWheel: minutesWheel
    readonly property alias secondsWheel: secondsWheel

    signal picked(int hours, int minutes, int seconds)

    component Container: Item {
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.preferredWidth: 1
    }

    function follow() {
        if (sheet.visible)
            return
        hoursWheel.currentIndex = hours
        minutesWheel.currentIndex = minutes
        secondsWheel.currentIndex = seconds
    }

    glyph: "time"
    valueText: PickerTexts.delayText(hours * 3600 + minutes * 60 + seconds)
    onClicked: sheet.open()

    onHoursChanged: follow()
    onMinutesChanged: follow()
    onSecondsChanged: follow()
    // Only once the wheels are complete: moving one while its rows arrive
    // leaves it unable to follow a drag.
    Component.onCompleted: follow()

    PickerSheet {
        id: sheet
        objectName: "pickerSheet"
        title: control.title
        //: Captions over the delay picker's wheels
        captions: [qsTr("Hours"), qsTr("Minutes"), qsTr("Seconds")]
        preview: PickerTexts.delayText(hoursWheel.currentIndex * 3600 + minutesWheel.currentIndex * 60
                                       + secondsWheel.currentIndex)

        onAboutToShow: {
            hoursWheel.show(Math.max(0, Math.min(control.hoursCount - 1, control.hours)))
            minutesWheel.show(Math.max(0, Math.min(59, control.minutes)))
            secondsWheel.show(Math.max(0, Math.min(59, control.seconds)))
        }
        onAccepted: control.picked(hoursWheel.currentIndex, minutesWheel.currentIndex, secondsWheel.currentIndex)
        // A cancel leaves the wheels where the values are.
        onClosed: control.follow()

        Container {
            objectName: "spinnerContainer1"
            PickerWheel { id: hoursWheel; anchors.fill: parent; labels: control.numbers(0, control.hoursCount - 1) }
        }
        Container {
            objectName: "spinnerContainer2"
            PickerWheel { id: minutesWheel; anchors.fill: parent; labels: control.numbers(0, 59) }
        }
        Container {
            objectName: "spinnerContainer3"
            PickerWheel { id: secondsWheel; anchors.fill: parent; labels: control.numbers(0, 59) }
        }
    }
}
