pragma ComponentBehavior: Bound
import QtQuick
import Quorvel

// One picture entry of the feature menu: a normal and a pressed picture,
// each an icon and the caption. The pressed picture shows while a pointer or
// finger is on the entry; the menu puts every entry back to normal when a
// finger is lifted anywhere.
Item {
    id: root

    property string caption: ""
    property string detail: ""
    property string icon: ""
    property bool pressedPicture: false
    readonly property string picture: pressedPicture ? "pressed" : "normal"

    signal tapped()

    implicitHeight: Math.max(Theme.rowHeight + Theme.dp(24), texts.implicitHeight + 2 * Theme.spacing)
    implicitWidth: 320
    Accessible.role: Accessible.Button
    Accessible.name: caption
    Accessible.onPressAction: root.tapped()
    activeFocusOnTab: true
    Keys.onReturnPressed: root.tapped()
    Keys.onEnterPressed: root.tapped()
    Keys.onSpacePressed: root.tapped()
    Keys.onDownPressed: nextItemInFocusChain(true).forceActiveFocus(Qt.TabFocusReason)
    Keys.onUpPressed: nextItemInFocusChain(false).forceActiveFocus(Qt.BacktabFocusReason)
    onActiveFocusChanged: if (activeFocus) A11y.showInView(root)

    Rectangle {
        id: card
        anchors.fill: parent
        radius: Theme.menuCardRadius
        color: root.pressedPicture ? Theme.menuCardPressed : Theme.menuCard
        border.color: root.activeFocus ? Theme.focusRing : root.pressedPicture ? Theme.menuCardPressed : Theme.divider
        border.width: root.activeFocus ? Theme.focusRingWidth : Theme.hairline

        Rectangle {
            id: tile
            anchors.left: parent.left
            anchors.leftMargin: Theme.spacing
            anchors.verticalCenter: parent.verticalCenter
            width: Theme.touch
            height: Theme.touch
            radius: Theme.menuTileRadius
            color: root.pressedPicture ? Theme.menuInk : Theme.menuTile
            MenuIcon {
                anchors.centerIn: parent
                width: parent.width * 0.62
                height: width
                kind: root.icon
                ink: root.pressedPicture ? Theme.menuTile : Theme.menuInk
            }
        }

        Column {
            id: texts
            anchors.left: tile.right
            anchors.leftMargin: Theme.spacing
            anchors.right: chevron.left
            anchors.rightMargin: Theme.spacing / 2
            anchors.verticalCenter: parent.verticalCenter
            spacing: Theme.spacingTight
            Text {
                width: parent.width
                text: root.caption
                color: root.pressedPicture ? Theme.menuInk : Theme.text
                font.pixelSize: Theme.fontSize
                font.bold: true
                wrapMode: Text.Wrap
            }
            Text {
                width: parent.width
                text: root.detail
                visible: text.length > 0
                color: root.pressedPicture ? Theme.menuInk : Theme.textMuted
                font.pixelSize: Theme.fontSizeSmall
                wrapMode: Text.Wrap
            }
        }

        // A chevron drawn from two bars.
        Item {
            id: chevron
            anchors.right: parent.right
            anchors.rightMargin: Theme.spacing
            anchors.verticalCenter: parent.verticalCenter
            width: 12; height: 16
            // It points onwards: to the left in a mirrored layout.
            transform: Scale { origin.x: 6; xScale: chevron.LayoutMirroring.enabled ? -1 : 1 }
            Repeater {
                model: [45, -45]
                Rectangle {
                    required property real modelData
                    x: 2; y: 7
                    width: 9; height: 2.5
                    radius: 1
                    rotation: modelData
                    transformOrigin: Item.Right
                    color: root.pressedPicture ? Theme.menuInk : Theme.textMuted
                    antialiasing: true
                }
            }
        }
    }

    // Only a real pointer hovers: a lifted finger must not leave a hover behind.
    HoverHandler {
        acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad
        onHoveredChanged: root.pressedPicture = hovered
    }

    MouseArea {
        id: touch
        anchors.fill: parent
        onPressed: root.pressedPicture = true
        onExited: root.pressedPicture = false
        // A scroll gesture takes the finger away from the entry.
        onCanceled: root.pressedPicture = false
        onClicked: root.tapped()
    }
}
