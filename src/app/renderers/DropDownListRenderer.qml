import QtQuick
import QtQuick.Templates as T
import Quorvel

// One row of an open drop-down list: a fill, the entry's label and a
// separator under it. Rows of long entries may take two lines.
T.ItemDelegate {
    id: root

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)

    property bool selected: false
    property int maximumLines: 1

    width: ListView.view ? ListView.view.width : implicitWidth
    height: maximumLines > 1 ? Theme.dropDownRowHeightTwoLines : Theme.dropDownRowHeight
    leftPadding: Theme.spacing
    rightPadding: Theme.spacing
    topPadding: maximumLines > 1 ? Theme.spacing / 2 : 0
    bottomPadding: topPadding
    hoverEnabled: true
    Accessible.onPressAction: root.clicked()
    state: selected ? "selected" : (hovered || down ? "hovered" : "normal")

    states: [
        State { name: "normal" },
        State { name: "hovered" },
        State { name: "selected" }
    ]

    background: RowFill { highlighted: root.state !== "normal" }

    contentItem: Text {
        text: root.text
        font.pixelSize: Theme.fontSize
        color: root.state === "normal" ? Theme.text : Theme.rowHighlightText
        verticalAlignment: Text.AlignVCenter
        wrapMode: root.maximumLines > 1 ? Text.Wrap : Text.NoWrap
        maximumLineCount: root.maximumLines
        elide: Text.ElideRight
    }
}
