import QtQuick
import Quorvel

// The label of a check box or radio button: it breaks between words, and
// where one word is wider than the label its type shrinks until it fits.
Text {
    id: label

    // The type at full size; only the size gives way.
    property font baseFont: Qt.font({ pixelSize: Theme.fontSize })
    readonly property real fullPixelSize: baseFont.pixelSize

    // The width of the whole label on one line at full size.
    readonly property real fullWidth: Math.ceil(metrics.advanceWidth(text))
    readonly property real widestWord: {
        var widest = 0
        for (const word of text.split(/\s+/))
            widest = Math.max(widest, metrics.advanceWidth(word))
        return widest
    }

    FontMetrics {
        id: metrics
        font: label.baseFont
    }

    font.family: baseFont.family
    font.bold: baseFont.bold
    readonly property real smallestPixelSize: Math.round(Theme.fontSizeSmall * 0.75)
    font.pixelSize: width > 0 && widestWord > width
                    ? Math.max(smallestPixelSize, Math.floor(fullPixelSize * width / widestWord))
                    : fullPixelSize
    color: Theme.text
    verticalAlignment: Text.AlignVCenter
    // A word too wide even in the smallest type breaks where it must.
    wrapMode: width > 0 && widestWord * smallestPixelSize / fullPixelSize > width ? Text.Wrap : Text.WordWrap
}
