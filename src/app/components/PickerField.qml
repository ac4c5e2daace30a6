import QtQuick
import Quorvel

// The face shared by the time and date fields: an input-like box with the
// value and a small glyph ("time" or "date"); a press opens the field's sheet.
TapButton {
    id: control

    property string valueText: ""
    property string glyph: "time"

    implicitHeight: Math.max(Theme.inputHeight, Theme.touch)
    implicitWidth: 160
    opacity: enabled ? 1.0 : 0.5
    focusPolicy: Qt.StrongFocus
    font.pixelSize: Theme.fontSize
    text: valueText
    // The spoken name: the field's own title where it has one, else the
    // caption above it; the value is its description.
    property string caption: ""
    Accessible.name: {
        if (caption.length > 0)
            return caption
        const above = A11y.captionFor(control) as Text
        return above ? above.text : ""
    }
    Accessible.description: valueText

    // The wheel labels from one number to another, two digits at least.
    function numbers(from, to) {
        let rows = []
        for (let i = from; i <= to; ++i)
            rows.push((i < 10 ? "0" : "") + i)
        return rows
    }

    background: Rectangle {
        color: Theme.inputFill
        border.width: Theme.hairline
        border.color: control.activeFocus || control.down ? Theme.inputBorderFocused : Theme.inputBorder
    }

    // The glyph gives up its room when the value would not fit beside it.
    readonly property real glyphRoom: {
        var room = availableWidth - valueMetrics.width - 2 * Theme.spacing
        return room >= 24 ? Math.min(Theme.touch, room) : 0
    }

    TextMetrics {
        id: valueMetrics
        font.pixelSize: Theme.fontSize
        font.bold: true
        text: control.valueText
    }

    contentItem: Item {
        // The whole value: in a narrow field its type shrinks.
        Text {
            objectName: "valueText"
            anchors.left: parent.left
            anchors.leftMargin: Theme.spacing
            anchors.right: parent.right
            anchors.rightMargin: control.glyphRoom > 0 ? control.glyphRoom : Theme.spacing
            height: parent.height
            text: control.valueText
            color: Theme.text
            font.pixelSize: Theme.fontSize
            font.bold: true
            fontSizeMode: width > 0 && valueMetrics.width > width ? Text.HorizontalFit : Text.FixedSize
            minimumPixelSize: Math.round(Theme.fontSizeSmall * 0.75)
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }

        Item {
            anchors.right: parent.right
            width: control.glyphRoom
            visible: width > 0
            height: parent.height

            // A clock face.
            Rectangle {
                visible: control.glyph === "time"
                anchors.centerIn: parent
                width: 18; height: 18; radius: 9
                color: "transparent"
                border.width: 2
                border.color: Theme.textMuted
                Rectangle { x: 8; y: 4; width: 2; height: 6; color: Theme.textMuted }
                Rectangle { x: 8; y: 8; width: 5; height: 2; color: Theme.textMuted }
            }

            // A calendar leaf.
            Rectangle {
                visible: control.glyph === "date"
                anchors.centerIn: parent
                width: 18; height: 17
                color: "transparent"
                border.width: 2
                border.color: Theme.textMuted
                Rectangle { width: parent.width; height: 5; color: Theme.textMuted }
                Rectangle { x: 4; y: 8; width: 3; height: 3; color: Theme.textMuted }
                Rectangle { x: 10; y: 8; width: 3; height: 3; color: Theme.textMuted }
            }
        }
    }
}
