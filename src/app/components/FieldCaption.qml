import QtQuick
import QtQuick.Layouts
import Quorvel

// The caption above a form field.
Text {
    readonly property bool fieldCaption: true
    Layout.fillWidth: true
    color: Theme.textMuted
    font.pixelSize: Theme.fontSizeSmall
    font.bold: true
    wrapMode: Text.Wrap
}
