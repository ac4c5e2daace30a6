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

    background: Loader {
        sourceComponent: control.tint === "green" ? (control.twoLines ? green2Skin : greenSkin)
                       : control.tint === "red" ? (control.twoLines ? red2Skin : redSkin)
                       : (control.twoLines ? plain2Skin : plainSkin)
    }

    Component { id: plainSkin; FlatButtonSkin { host: control; hostCornerRadius: control.cornerRadius } } // qmllint disable unqualified
    Component { id: plain2Skin; FlatButtonSkin { host: control; hostCornerRadius: control.cornerRadius; maximumLines: 2 } } // qmllint disable unqualified
    Component { id: greenSkin; FlatGreenButtonSkin { host: control; hostCornerRadius: control.cornerRadius } } // qmllint disable unqualified
    Component { id: green2Skin; FlatGreenButton2LinesSkin { host: control; hostCornerRadius: control.cornerRadius } } // qmllint disable unqualified
    Component { id: redSkin; FlatRedButtonSkin { host: control; hostCornerRadius: control.cornerRadius } } // qmllint disable unqualified
    Component { id: red2Skin; FlatRedButton2LinesSkin { host: control; hostCornerRadius: control.cornerRadius } } // qmllint disable unqualified
}
