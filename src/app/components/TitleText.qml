import QtQuick
import QtQuick.Layouts
import Quorvel
import Quorvel.Core

// A screen's heading, as title content of the action bar. A long one wraps
// between words, and its type shrinks until the widest word and all its
// lines fit the bar, rather than being cut.
// Given a screen name, it reads that screen's menu caption.
Text {
    property string screenName: ""

    // In a row layout of the bar it takes the bar's height to fit into.
    Layout.fillHeight: true

    text: screenName.length > 0 ? Screens.title(screenName) : ""
    Accessible.role: Accessible.Heading
    Accessible.name: text
    color: Theme.actionBarText
    font.pixelSize: Theme.fontSizeLarge
    font.bold: true
    wrapMode: Text.WordWrap
    lineHeight: 0.95
    // Fitting costs layouts at every width change: only while it does not fit.
    fontSizeMode: width > 0 && height > 0 && (implicitWidth > width || implicitHeight > height) ? Text.Fit : Text.FixedSize
    minimumPixelSize: Math.round(Theme.fontSizeSmall * 0.75)
    verticalAlignment: Text.AlignVCenter
}
