import QtQuick
import QtQuick.Layouts
import Quorvel

// The caption above a form field. A long one shrinks on its line; one that
// would not fit even in the smallest type wraps at full size instead.
Text {
    id: caption
    readonly property bool fieldCaption: true
    readonly property real smallestPixelSize: Math.round(Theme.fontSizeSmall * 0.75)
    readonly property bool wraps: width > 0 && metrics.advanceWidth(text) * smallestPixelSize / Theme.fontSizeSmall > width

    FontMetrics {
        id: metrics
        font.pixelSize: Theme.fontSizeSmall
        font.bold: true
    }

    Layout.fillWidth: true
    // Set, so that the layout takes the wrapped height (nested layouts keep a stale one).
    Layout.preferredHeight: contentHeight
    color: Theme.textMuted
    font.pixelSize: Theme.fontSizeSmall
    font.bold: true
    wrapMode: wraps ? Text.WordWrap : Text.NoWrap
    fontSizeMode: wraps ? Text.FixedSize : Text.HorizontalFit
    minimumPixelSize: smallestPixelSize
    elide: wraps ? Text.ElideNone : Text.ElideRight
}
