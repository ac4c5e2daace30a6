import QtQuick
import QtQuick.Layouts
import Quorvel

// Its items side by side in up to `wideColumns` equal columns: the most
// columns in which each keeps its whole label (in up to `lines` lines, no
// word split), one under the other at the least. Give the items
// Layout.fillWidth and Layout.preferredWidth: 1.
GridLayout {
    id: grid

    property int wideColumns: 2
    property int lines: 1

    readonly property int fittingColumns: {
        for (var n = wideColumns; n > 1; --n) {
            var share = (width - (n - 1) * columnSpacing) / n
            var all = true
            for (var i = 0; i < children.length && all; ++i)
                all = !children[i].visible || fits(children[i], share)
            if (all)
                return n
        }
        return 1
    }

    function fits(item, share) {
        if (item.text === undefined || item.font === undefined || item.text.length === 0)
            return item.implicitWidth <= share
        var m = item.font.bold ? boldMetrics : plainMetrics
        var scale = item.font.pixelSize > 0 ? item.font.pixelSize / Theme.fontSize : 1
        var whole = m.advanceWidth(item.text) * scale
        // What the item draws beside its label: a box, a circle, padding.
        var chrome = Math.max(0, item.implicitWidth - whole)
        var widest = 0
        for (var word of item.text.split(/\s+/))
            widest = Math.max(widest, m.advanceWidth(word) * scale)
        if (chrome + widest > share)
            return false
        // Lines seldom break at the very end: leave a word's room on each.
        return lines <= 1 ? item.implicitWidth <= share
                          : whole + (lines - 1) * widest <= lines * (share - chrome)
    }

    columns: fittingColumns

    FontMetrics { id: plainMetrics; font.pixelSize: Theme.fontSize }
    FontMetrics { id: boldMetrics; font.pixelSize: Theme.fontSize; font.bold: true }
}
