import QtQuick
import Quorvel
import Quorvel.Core

// A screen's heading, as title content of the action bar. A long one wraps
// to a second line, in a smaller type where it must, rather than being cut.
// Given a screen name, it reads that screen's menu caption.
Text {
    property string screenName: ""

    text: screenName.length > 0 ? Screens.title(screenName) : ""
    Accessible.role: Accessible.Heading
    Accessible.name: text
    color: Theme.actionBarText
    font.pixelSize: Theme.fontSizeLarge
    font.bold: true
    wrapMode: Text.Wrap
    maximumLineCount: 2
    lineHeight: 0.95
    fontSizeMode: Text.HorizontalFit
    minimumPixelSize: Theme.fontSize
    elide: Text.ElideRight
    verticalAlignment: Text.AlignVCenter
}
