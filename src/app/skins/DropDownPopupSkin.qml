import QtQuick
import Quorvel

// The pop-up list's frame of a drop-down list: its background, its border
// and the shadow, in the styles of the list's skin.
Item {
    id: frame
    property FlatDropDownListSkin skin: null
    readonly property alias background: fill
    readonly property alias border: border
    readonly property alias dropShadow: dropShadow

    Rectangle {
        id: dropShadow
        visible: frame.skin ? frame.skin.dropShadowShown : true
        x: Theme.dp(4)
        y: Theme.dp(4)
        width: parent.width
        height: parent.height
        color: Theme.shadow
    }
    Rectangle {
        id: fill
        anchors.fill: parent
        anchors.margins: frame.skin ? frame.skin.inset : Theme.hairline
        color: frame.skin ? frame.skin.contentColor : Theme.rowNormal
    }
    Rectangle {
        id: border
        anchors.fill: parent
        visible: frame.skin ? frame.skin.borderShown : true
        color: "transparent"
        border.width: Theme.hairline
        border.color: frame.skin ? frame.skin.borderColor : Theme.inputBorder
        opacity: frame.skin ? frame.skin.borderAlpha : 1.0
    }
}
