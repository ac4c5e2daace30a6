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

    // The styles; the drop-down list sets them from its own.
    property bool borderShown: true
    property bool dropShadowShown: true
    property color borderColor: Theme.inputBorder
    property real borderAlpha: 1.0
    property color contentColor: Theme.rowNormal
    property int labelLines: 1
    property var cornerRadius: undefined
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
        cornerRadius: skin.cornerRadius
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
        // A long choice shrinks before it is cut.
        fontSizeMode: width <= 0 || implicitWidth <= width ? Text.FixedSize : skin.labelLines > 1 ? Text.Fit : Text.HorizontalFit
        minimumPixelSize: Math.round(Theme.fontSizeSmall * 0.75)
        elide: Text.ElideRight
    }

}
