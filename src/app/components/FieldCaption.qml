import QtQuick
import QtQuick.Layouts
import Quorvel

// The caption above a form field. A long one shrinks on its line; one that
// would not fit even in the smallest type wraps at full size instead.
Text {
    id: caption
    readonly property bool fieldCaption: true
    readonly property real smallestPixelSize: Math.round(Theme.fontSizeSmall * 0.75)
    property bool wraps: false
    // Measured after the layout has settled: nested layouts in Qt 6.4 keep a
    // height that changed during their own pass, so a passing width would
    // leave a gap, or a caption over the field below.
    property real fitHeight: Math.ceil(metrics.height)

    function measure() {
        wraps = width > 0 && metrics.advanceWidth(text) * smallestPixelSize / Theme.fontSizeSmall > width
        fitHeight = wraps ? contentHeight : Math.max(Math.ceil(metrics.height), contentHeight)
    }
    onWidthChanged: settle.restart()
    onTextChanged: settle.restart()
    onContentHeightChanged: if (wraps) settle.restart()

    Timer {
        id: settle
        interval: 0
        onTriggered: caption.measure()
    }

    FontMetrics {
        id: metrics
        font.pixelSize: Theme.fontSizeSmall
        font.bold: true
    }

    Layout.fillWidth: true
    Layout.preferredHeight: fitHeight
    color: Theme.textMuted
    font.pixelSize: Theme.fontSizeSmall
    font.bold: true
    wrapMode: wraps ? Text.WordWrap : Text.NoWrap
    fontSizeMode: wraps || width <= 0 || implicitWidth <= width ? Text.FixedSize : Text.HorizontalFit
    minimumPixelSize: smallestPixelSize
    elide: wraps ? Text.ElideNone : Text.ElideRight
}
