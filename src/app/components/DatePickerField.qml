import QtQuick
import QtQuick.Controls
import Quorvel
import Quorvel.Core

// A date field that shows "DD/MM/YYYY". A press opens day, month and year
// wheels; the day wheel holds as many days as the picked month has, and a
// day beyond them moves to the month's last day. OK emits
// picked(year, month, day), month 1 to 12. The field only shows the bound
// values: the screen writes a pick back to its view model.
PickerField {
    id: control

    property int year: 2025
    property int month: 1
    property int day: 1
    property string title: ""
    caption: title
    property int firstYear: 2000
    property int lastYear: 2099

    // The sheet and its wheels exist from the first press on (null before).
    readonly property var sheet: sheetLoader.item
    readonly property PickerWheel dayWheel: sheet ? sheet.dayWheel : null
    readonly property PickerWheel monthWheel: sheet ? sheet.monthWheel : null
    readonly property PickerWheel yearWheel: sheet ? sheet.yearWheel : null

    signal picked(int year, int month, int day)

    readonly property int pickedYear: yearWheel ? firstYear + yearWheel.currentIndex : year
    readonly property int pickedMonth: monthWheel ? monthWheel.currentIndex + 1 : month
    readonly property int pickedDay: dayWheel ? dayWheel.currentIndex + 1 : day

    // Rebuilds the day wheel for the picked month, keeping the picked day
    // where the month has it and moving it to the last day otherwise.
    function fitDays(wanted, always) {
        // Read the wheels, not pickedYear / pickedMonth: this runs from their
        // change notices, possibly before those bindings have caught up.
        var count = PickerTexts.daysInMonth(firstYear + yearWheel.currentIndex, monthWheel.currentIndex + 1)
        if (dayWheel.count === count && !always)
            return
        if (dayWheel.count !== count)
            dayWheel.labels = control.numbers(1, count)
        dayWheel.show(Math.max(1, Math.min(wanted, count)) - 1)
    }

    function open() {
        sheetLoader.active = true
        sheet.open()
    }

    glyph: "date"
    valueText: PickerTexts.dateText(year, month, day)
    onClicked: open()

    // Built on the first press, as in the time field.
    Loader {
        id: sheetLoader
        active: false
        sourceComponent: PickerSheet {
            id: sheet
            objectName: "pickerSheet"
            readonly property alias dayWheel: dayWheel
            readonly property alias monthWheel: monthWheel
            readonly property alias yearWheel: yearWheel
            title: control.title // qmllint disable unqualified
            //: Captions over the date picker's wheels
            captions: [qsTr("Day"), qsTr("Month"), qsTr("Year")]
            preview: PickerTexts.dateText(control.pickedYear, control.pickedMonth, control.pickedDay) // qmllint disable unqualified

            property bool filling: false

            onAboutToShow: {
                filling = true
                yearWheel.show(Math.max(control.firstYear, Math.min(control.lastYear, control.year)) - control.firstYear) // qmllint disable unqualified
                monthWheel.show(Math.max(1, Math.min(12, control.month)) - 1)
                filling = false
                control.fitDays(control.day, true)
            }
            onAccepted: control.picked(control.pickedYear, control.pickedMonth, control.pickedDay) // qmllint disable unqualified

            PickerWheel {
                id: dayWheel
                objectName: "wheelDay"
                labels: control.numbers(1, 31) // qmllint disable unqualified
            }
            PickerWheel {
                id: monthWheel
                objectName: "wheelMonth"
                labels: control.numbers(1, 12) // qmllint disable unqualified
                onCurrentIndexChanged: if (sheet.visible && !sheet.filling) control.fitDays(dayWheel.currentIndex + 1) // qmllint disable unqualified
            }
            PickerWheel {
                id: yearWheel
                objectName: "wheelYear"
                wrap: false
                labels: control.numbers(control.firstYear, control.lastYear) // qmllint disable unqualified
                onCurrentIndexChanged: if (sheet.visible && !sheet.filling) control.fitDays(dayWheel.currentIndex + 1) // qmllint disable unqualified
            }
        }
    }
}
