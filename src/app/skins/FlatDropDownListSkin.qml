import QtQuick
import QtQuick.Templates as T
import Quorvel

// The drop-down list: its open button, the label of the selected entry and,
// while open, the pop-up list in a border. With the "borderVisible" style
// false the pop-up has no border and its background and scroller reach its
// edges; otherwise both sit one pixel inside the border.
Item {
    id: skin

    // The drop-down list drawn (a ComboBox with the styles below).
    property T.ComboBox host: null

    // The styles, read from the host where it has them.
    readonly property bool borderShown: !host || host.borderVisible !== false
    readonly property bool dropShadowShown: !host || host.dropShadowVisible !== false
    readonly property color borderColor: host && host.borderColor !== undefined ? host.borderColor : Theme.inputBorder
    readonly property real borderAlpha: host && host.borderAlpha !== undefined ? host.borderAlpha : 1.0
    readonly property color contentColor: host && host.contentBackgroundColor !== undefined
                                          ? host.contentBackgroundColor : Theme.rowNormal
    readonly property int labelLines: host && host.labelLines !== undefined ? host.labelLines : 1
    // How far the pop-up's background and scroller sit inside its edges.
    readonly property real inset: borderShown ? Theme.hairline : 0

    readonly property alias openButton: openButton
    readonly property alias labelDisplay: labelDisplay
    readonly property real hostOpacity: state === "disabled" ? Theme.disabledOpacity : 1.0

    implicitWidth: Math.max(Theme.listMinimumWidth, openButton.implicitWidth)
    implicitHeight: labelLines > 1 ? Theme.inputHeightTwoLines : Theme.inputHeight

    state: host && !host.enabled ? "disabled" : host && host.popup && host.popup.visible ? "open" : "normal"
    states: [
        State { name: "normal" },
        State { name: "open" },
        State { name: "disabled" }
    ]

    DropDownListButtonSkin {
        id: openButton
        anchors.fill: parent
        host: skin.host
        dimsItself: false
    }

    Text {
        id: labelDisplay
        objectName: "labelDisplay"
        anchors.fill: parent
        anchors.leftMargin: Theme.spacing
        anchors.rightMargin: openButton.arrow.width
        text: skin.host ? skin.host.displayText : ""
        font: skin.host ? skin.host.font : Qt.font({ pixelSize: Theme.fontSize })
        color: Theme.text
        verticalAlignment: Text.AlignVCenter
        wrapMode: skin.labelLines > 1 ? Text.Wrap : Text.NoWrap
        maximumLineCount: skin.labelLines
        elide: Text.ElideRight
    }

    // The pop-up list's frame: its background, its border and the shadow.
    component DropDown: Item {
        id: frame
        property Item skin: null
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
}
