import QtQuick
import QtQuick.Templates as T
import Quorvel

// The check box: the image of an unticked or a ticked box, then the label.
// The sizes come from the density table (this app is authored at 320 dpi).
// Behind the image a rounded rectangle in the chrome colour starts one
// border size inside the image's top-left corner. No symbol over the image,
// no margins; the focus outline leaves out the label.
Item {
    id: skin

    property T.AbstractButton host: null
    property color chromeColor: Theme.checkBoxChrome

    readonly property var metrics: Theme.checkBoxMetrics(Theme.authoredDpi)
    readonly property real gap: Theme.dp(metrics.gap)
    readonly property real minimumSize: Theme.dp(metrics.minimum)
    readonly property real borderSize: Theme.dp(metrics.border)
    readonly property real iconSize: Theme.dp(metrics.image)
    readonly property bool selected: !!host && host.checked

    readonly property alias image: image
    readonly property alias uncheckedImage: uncheckedImage
    readonly property alias checkedImage: checkedImage
    readonly property alias chrome: chrome
    readonly property alias labelDisplay: labelDisplay
    readonly property alias focusOutline: focusOutline
    readonly property real hostOpacity: state === "disabled" || state === "disabledAndSelected"
                                        ? Theme.disabledOpacity : 1.0

    implicitWidth: Math.max(minimumSize, image.width + (labelDisplay.text.length > 0 ? gap + labelDisplay.fullWidth : 0))
    implicitHeight: Math.max(minimumSize, Theme.touch, labelDisplay.implicitHeight)

    state: {
        var base = !host || host.enabled ? (host && host.down ? "down" : host && host.hovered ? "over" : "up")
                                         : "disabled"
        return selected ? base + "AndSelected" : base
    }
    states: [
        State { name: "up" },
        State { name: "over" },
        State { name: "down" },
        State { name: "disabled" },
        State { name: "upAndSelected" },
        State { name: "overAndSelected" },
        State { name: "downAndSelected" },
        State { name: "disabledAndSelected" }
    ]
    // The image keeps the table's icon size whatever state it enters.
    onStateChanged: sizeImage()
    Component.onCompleted: sizeImage()
    function sizeImage() {
        image.width = iconSize
        image.height = iconSize
    }

    Rectangle {
        id: chrome
        x: image.x + skin.borderSize
        y: image.y + skin.borderSize
        width: image.width - 2 * skin.borderSize
        height: image.height - 2 * skin.borderSize
        radius: skin.borderSize
        color: skin.chromeColor
    }

    Item {
        id: image
        objectName: "checkBoxImage"
        anchors.left: parent.left
        y: (skin.height - height) / 2

        // Unticked (up and down): a frame, the chrome showing through.
        Rectangle {
            id: uncheckedImage
            anchors.fill: parent
            visible: !skin.selected
            color: "transparent"
            radius: skin.borderSize
            border.width: skin.borderSize
            border.color: skin.host && skin.host.down ? Theme.accent : Theme.checkBoxFrame
        }

        // Ticked (up and down): a filled box with the tick.
        Rectangle {
            id: checkedImage
            anchors.fill: parent
            visible: skin.selected
            radius: skin.borderSize
            color: skin.host && skin.host.down ? Qt.darker(Theme.checkBoxTicked, 1.15) : Theme.checkBoxTicked
            Rectangle {
                x: parent.width * 0.22; y: parent.height * 0.50
                width: parent.width * 0.28; height: skin.borderSize
                rotation: 45; transformOrigin: Item.Left
                color: Theme.checkBoxTick; antialiasing: true
            }
            Rectangle {
                x: parent.width * 0.40; y: parent.height * 0.70
                width: parent.width * 0.48; height: skin.borderSize
                rotation: -50; transformOrigin: Item.Left
                color: Theme.checkBoxTick; antialiasing: true
            }
        }
    }

    Rectangle {
        id: focusOutline
        anchors.fill: image
        anchors.margins: -Theme.focusRingWidth
        visible: !!skin.host && skin.host.visualFocus
        color: "transparent"
        radius: skin.borderSize + Theme.focusRingWidth
        border.width: Theme.focusRingWidth
        border.color: Theme.focusRing
    }

    SkinLabel {
        id: labelDisplay
        objectName: "labelDisplay"
        anchors.left: image.right
        anchors.leftMargin: skin.gap
        anchors.right: parent.right
        height: skin.height
        text: skin.host ? skin.host.text : ""
        baseFont: skin.host ? skin.host.font : Qt.font({ pixelSize: Theme.fontSize })
    }
}
