import QtQuick
import Quorvel

// A screen's heading, as title content of the action bar.
Text {
    color: Theme.actionBarText
    font.pixelSize: Theme.fontSizeLarge
    font.bold: true
    elide: Text.ElideRight
    verticalAlignment: Text.AlignVCenter
}
