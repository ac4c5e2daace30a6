import QtQuick
import QtQuick.Layouts
import Quorvel

// The caption above a form field. A long one shrinks before it is cut. (It
// stays on one line: nested layouts keep a stale height for wrapped text.)
Text {
    readonly property bool fieldCaption: true
    Layout.fillWidth: true
    color: Theme.textMuted
    font.pixelSize: Theme.fontSizeSmall
    font.bold: true
    fontSizeMode: Text.HorizontalFit
    minimumPixelSize: Math.round(Theme.fontSizeSmall * 0.75)
    elide: Text.ElideRight
}
