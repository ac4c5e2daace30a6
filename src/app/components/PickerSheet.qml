import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel

// The modal sheet of the picker fields: a title, the value as it will be
// sent, the wheels (given as content) under their captions, and CANCEL /
// OK. Enter picks; a press outside or Escape cancels. In a window wider
// than tall the wheels stand beside the rest, and in a short one they show
// three rows instead of five, so the sheet always fits.
Popup {
    id: sheet

    property string title: ""
    property string preview: ""
    property var captions: []
    default property alias wheels: wheelRow.data

    readonly property real roomWidth: parent ? parent.width - 2 * Theme.margin : 320
    readonly property real roomHeight: parent ? parent.height - 2 * Theme.margin : 640
    readonly property bool sideBySide: parent ? parent.width > parent.height : false
    // Beside each other, the wheels take this share of the width.
    readonly property real wheelShare: 0.6

    signal accepted()

    // Each wheel takes its caption as its name, for a screen reader.
    function wheelsUnder(item, found) {
        for (let i = 0; i < item.children.length; ++i) {
            const child = item.children[i]
            if ("labels" in child && "caption" in child)
                found.push(child)
            else
                wheelsUnder(child, found)
        }
        return found
    }
    onAboutToShow: {
        const found = wheelsUnder(wheelRow, [])
        for (let i = 0; i < found.length && i < captions.length; ++i)
            found[i].caption = captions[i]
    }

    function accept() {
        accepted()
        close()
    }

    parent: Overlay.overlay
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    anchors.centerIn: parent
    width: Math.min(roomWidth, sideBySide ? 640 : 420)
    height: Math.min(roomHeight, implicitHeight)
    padding: Theme.margin

    // The first wheel takes the keys; a wheel may sit in a container.
    function firstWheel(items) {
        for (var i = 0; i < items.length; ++i) {
            if (items[i].activeFocusOnTab && items[i].visible)
                return items[i]
            var inner = firstWheel(items[i].children)
            if (inner)
                return inner
        }
        return null
    }
    function focusNext(forward) {
        var item = contentItem.Window.activeFocusItem
        var next = item ? item.nextItemInFocusChain(forward) : null
        if (next)
            next.forceActiveFocus(Qt.TabFocusReason)
    }
    onOpened: {
        var w = firstWheel(wheelRow.children)
        if (w)
            w.forceActiveFocus(Qt.PopupFocusReason)
    }

    background: Rectangle {
        color: Theme.window
        border.color: Theme.divider
        border.width: Theme.hairline
    }

    contentItem: GridLayout { // qmllint disable deferred-property-id
        id: grid
        columns: sheet.sideBySide ? 2 : 1
        rowSpacing: Theme.spacing
        columnSpacing: Theme.margin

        Keys.onReturnPressed: sheet.accept()
        Keys.onEnterPressed: sheet.accept()
        // Left and right go from wheel to wheel.
        Keys.onLeftPressed: sheet.focusNext(false)
        Keys.onRightPressed: sheet.focusNext(true)

        ColumnLayout {
            Layout.fillWidth: true
            Layout.preferredWidth: sheet.sideBySide ? (sheet.availableWidth - grid.columnSpacing) * (1 - sheet.wheelShare) : -1
            Layout.row: 0
            Layout.column: sheet.sideBySide ? 1 : 0
            Layout.alignment: Qt.AlignTop
            spacing: Theme.spacing

            Text {
                Layout.fillWidth: true
                visible: sheet.title.length > 0
                text: sheet.title
                color: Theme.textMuted
                font.pixelSize: Theme.fontSizeSmall
                font.bold: true
                fontSizeMode: width > 0 && implicitWidth > width ? Text.HorizontalFit : Text.FixedSize
                minimumPixelSize: Math.round(Theme.fontSizeSmall * 0.75)
                elide: Text.ElideRight
            }

            Text {
                objectName: "pickerPreview"
                Layout.fillWidth: true
                text: sheet.preview
                color: Theme.text
                font.pixelSize: Theme.fontSizeLarge * 1.4
                font.bold: true
                fontSizeMode: width > 0 && implicitWidth > width ? Text.HorizontalFit : Text.FixedSize
                minimumPixelSize: Theme.fontSize
                horizontalAlignment: Text.AlignHCenter
            }
        }

        ColumnLayout {
            id: wheelColumn
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.row: sheet.sideBySide ? 0 : 1
            Layout.column: 0
            Layout.rowSpan: sheet.sideBySide ? 2 : 1
            Layout.preferredWidth: sheet.sideBySide ? (sheet.availableWidth - grid.columnSpacing) * sheet.wheelShare : -1
            spacing: Theme.spacing
            // The wheels stand in the order the value reads, left to right,
            // in a mirrored layout too.
            LayoutMirroring.enabled: false
            LayoutMirroring.childrenInherit: true

            RowLayout {
                id: captionRow
                Layout.fillWidth: true
                spacing: 0
                Repeater {
                    model: sheet.captions
                    Text {
                        required property var modelData
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        text: modelData
                        color: Theme.textMuted
                        font.pixelSize: Theme.fontSizeSmall
                        horizontalAlignment: Text.AlignHCenter
                        elide: Text.ElideRight
                    }
                }
            }

            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.minimumHeight: Theme.touch * 3
                Layout.preferredHeight: Theme.touch * 5
                Layout.maximumHeight: Theme.touch * 5

                // The band behind the picked row.
                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width
                    height: Theme.touch
                    color: Theme.pickerBand
                }

                RowLayout {
                    id: wheelRow
                    anchors.fill: parent
                    spacing: 0
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.preferredWidth: sheet.sideBySide ? (sheet.availableWidth - grid.columnSpacing) * (1 - sheet.wheelShare) : -1
            Layout.row: sheet.sideBySide ? 1 : 2
            Layout.column: sheet.sideBySide ? 1 : 0
            Layout.alignment: Qt.AlignBottom
            spacing: Theme.spacing

            FlatButton {
                objectName: "btnPickerCancel"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                text: qsTr("CANCEL")
                onClicked: sheet.close()
            }
            FlatButton {
                objectName: "btnPickerOk"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                tint: "green"
                text: qsTr("OK")
                onClicked: sheet.accept()
            }
        }
    }
}
