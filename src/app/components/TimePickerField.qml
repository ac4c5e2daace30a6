import QtQuick
import QtQuick.Controls
import Quorvel
import Quorvel.Core

// A time field that shows the time as the device is sent it: "HH:MM" on the
// 24-hour clock, the hour after midnight written 24. A press opens hour and
// minute wheels; OK emits picked(hours, minutes) with hours 0 to 23. The
// field only shows the bound values: the screen writes a pick back to its
// view model.
PickerField {
    id: control

    property int hours: 0
    property int minutes: 0
    property string title: ""
    caption: title

    // The sheet and its wheels exist from the first press on (null before).
    readonly property var sheet: sheetLoader.item
    readonly property PickerWheel hoursWheel: sheet ? sheet.hoursWheel : null
    readonly property PickerWheel minutesWheel: sheet ? sheet.minutesWheel : null

    signal picked(int hours, int minutes)

    function two(n) { return (n < 10 ? "0" : "") + n }

    function open() {
        sheetLoader.active = true
        sheet.open()
    }

    glyph: "time"
    valueText: PickerTexts.timeText(hours, minutes)
    onClicked: open()

    // Built on the first press: a screen may have several fields, and the
    // wheels are most of what they cost.
    Loader {
        id: sheetLoader
        active: false
        sourceComponent: PickerSheet {
            id: sheet
            objectName: "pickerSheet"
            readonly property alias hoursWheel: hoursWheel
            readonly property alias minutesWheel: minutesWheel
            title: control.title // qmllint disable unqualified
            //: Captions over the time picker's wheels
            captions: [qsTr("Hours"), qsTr("Minutes")]
            preview: PickerTexts.timeText((hoursWheel.currentIndex + 1) % 24, minutesWheel.currentIndex)

            onAboutToShow: {
                hoursWheel.show((((control.hours % 24) + 24) % 24 + 23) % 24) // qmllint disable unqualified
                minutesWheel.show(Math.max(0, Math.min(59, control.minutes)))
            }
            onAccepted: control.picked((hoursWheel.currentIndex + 1) % 24, minutesWheel.currentIndex) // qmllint disable unqualified

            // Rows read 01 .. 24: row i stands for the hour (i + 1) % 24.
            PickerWheel {
                id: hoursWheel
                objectName: "wheelHours"
                labels: {
                    var rows = []
                    for (var i = 1; i <= 24; ++i)
                        rows.push(control.two(i)) // qmllint disable unqualified
                    return rows
                }
            }
            PickerWheel {
                id: minutesWheel
                objectName: "wheelMinutes"
                labels: {
                    var rows = []
                    for (var i = 0; i < 60; ++i)
                        rows.push(control.two(i)) // qmllint disable unqualified
                    return rows
                }
            }
        }
    }
}
