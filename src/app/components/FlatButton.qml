import QtQuick
import Quorvel

// A flat push button: "default", "green" or "red" fills, square corners. The
// look is the flat button skin of its tint; twoLines lets the label wrap.
// On the template, not the style's button: its face is replaced anyway.
TapButton {
    id: control
    drawsFocusRing: false

    property string tint: "default"
    property bool twoLines: false
    // The corner-radius style. The skins draw square fills whatever it says
    // (only the exact value 2 keeps their small rounding).
    property var cornerRadius: undefined

    // The skin drawing the button now.
    readonly property FlatButtonSkin skin: background ? (background as Loader).item : null // qmllint disable type

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)

    padding: 0
    opacity: skin ? skin.hostOpacity : 1.0
    hoverEnabled: Qt.styleHints.useHoverEffects // qmllint disable type
    font.pixelSize: Theme.fontSize
    font.bold: true

    contentItem: Item { }

    // The skin of its tint, loaded by address: the other tints' types are
    // not loaded with every button.
    readonly property string skinFile: tint === "green" ? (twoLines ? "FlatGreenButton2LinesSkin" : "FlatGreenButtonSkin")
                                     : tint === "red" ? (twoLines ? "FlatRedButton2LinesSkin" : "FlatRedButtonSkin")
                                     : "FlatButtonSkin"
    // The skin finds its button as the loader's owner.
    background: Loader { source: Qt.resolvedUrl("../skins/" + control.skinFile + ".qml") }
}
