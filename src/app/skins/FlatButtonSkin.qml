import QtQuick
import QtQuick.Templates as T
import Quorvel

// The flat push button: one fill per state beneath the label, so one fill
// shows at a time. Disabled draws the whole button at half opacity with a
// greyed label. The green, red and two-line skins only change the fills and
// the label's lines.
Item {
    id: skin

    // The push button drawn.
    property T.AbstractButton host: parent ? parent.parent as T.AbstractButton : null
    // The chrome colour tints the button: it is the fill at rest.
    property color chromeColor: Theme.buttonUp
    property color overColor: Theme.buttonOver
    property color downColor: Theme.buttonDown
    property color disabledColor: Theme.buttonDisabled
    property int maximumLines: (host as FlatButton)?.twoLines ? 2 : 1

    readonly property alias labelDisplay: labelDisplay
    readonly property alias fill_up: fill_up
    readonly property alias fill_over: fill_over
    readonly property alias fill_down: fill_down
    readonly property alias fill_disabled: fill_disabled
    readonly property State stateUp: upState
    readonly property State stateOver: overState
    readonly property State stateDown: downState
    readonly property State stateDisabled: disabledState

    // The host's corner-radius style as last seen; it starts at 2. Whenever
    // the style differs from it, the fills go square: only a style of
    // exactly 2 keeps them rounded.
    property var cornerRadius: 2
    property real fillRadius: 2
    property var hostCornerRadius: (host as FlatButton)?.cornerRadius

    function layoutFills() {
        var style = hostCornerRadius
        if (style !== cornerRadius) {
            cornerRadius = style
            fillRadius = 0
        }
    }

    readonly property real horizontalPadding: maximumLines > 1 ? Theme.buttonPaddingTwoLines : Theme.buttonPadding
    // A narrow button gives its label part of the padding.
    readonly property real labelPadding: Math.min(horizontalPadding, Math.max(Theme.dp(8), width * 0.08))

    implicitWidth: Math.max(Theme.buttonMinimumWidth, labelDisplay.implicitWidth + 2 * horizontalPadding)
    implicitHeight: Math.max(Theme.buttonHeight,
                             maximumLines > 1 ? twoLines.implicitHeight + 2 * Theme.buttonPaddingTwoLines : 0)

    state: !host ? "up"
         : !host.enabled ? "disabled"
         : host.down ? "down"
         : host.hovered ? "over"
         : "up"

    states: [
        State { id: upState; name: "up"; PropertyChanges { target: fill_up; visible: true } },
        State { id: overState; name: "over"; PropertyChanges { target: fill_over; visible: true } },
        State { id: downState; name: "down"; PropertyChanges { target: fill_down; visible: true } },
        State {
            id: disabledState
            name: "disabled"
            PropertyChanges { target: fill_disabled; visible: true }
            PropertyChanges { target: labelDisplay; color: Theme.buttonTextDisabled }
        }
    ]

    // What the host's opacity is in this state: the whole button dims.
    readonly property real hostOpacity: state === "disabled" ? Theme.disabledOpacity : 1.0

    onWidthChanged: layoutFills()
    onHeightChanged: layoutFills()
    Component.onCompleted: layoutFills()
    onHostCornerRadiusChanged: layoutFills()

    Rectangle { id: fill_up; anchors.fill: parent; visible: false; radius: skin.fillRadius; color: skin.chromeColor }
    Rectangle { id: fill_over; anchors.fill: parent; visible: false; radius: skin.fillRadius; color: skin.overColor }
    Rectangle { id: fill_down; anchors.fill: parent; visible: false; radius: skin.fillRadius; color: skin.downColor }
    Rectangle { id: fill_disabled; anchors.fill: parent; visible: false; radius: skin.fillRadius; color: skin.disabledColor }

    // A keyboard focus shows as a ring just outside the edges, where it
    // stands against the surface rather than the fill.
    Rectangle {
        id: focusOutline
        anchors.fill: parent
        anchors.margins: -(Theme.focusRingWidth + Theme.hairline)
        visible: !!skin.host && skin.host.visualFocus
        color: "transparent"
        border.width: Theme.focusRingWidth
        border.color: (skin.host as TapButton)?.focusRingColor ?? Theme.focusRing
    }

    Text {
        id: labelDisplay
        objectName: "labelDisplay"
        // One width change per change of the button's (each relays the label out).
        x: skin.labelPadding
        width: Math.max(0, skin.width - 2 * skin.labelPadding)
        height: skin.height
        text: skin.host ? skin.host.text : ""
        font: skin.host ? skin.host.font : Qt.font({ pixelSize: Theme.fontSize })
        color: Theme.buttonText
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        // The whole label always: it breaks between words and its type
        // shrinks until the widest word and every line fit the button.
        wrapMode: Text.WordWrap
        // Fitting costs layouts at every width change: only while it does not fit.
        fontSizeMode: width > 0 && height > 0 && (implicitWidth > width || implicitHeight > height) ? Text.Fit : Text.FixedSize
        minimumPixelSize: Math.round(Theme.fontSizeSmall * 0.75)
    }

    // The label at full size in two lines: how tall a two-line button grows.
    Text {
        id: twoLines
        visible: false
        width: labelDisplay.width
        text: skin.maximumLines > 1 ? labelDisplay.text : ""
        font: labelDisplay.font
        wrapMode: Text.WordWrap
        maximumLineCount: 2
    }

    // A pointer over the button shows the hand.
    HoverHandler { cursorShape: Qt.PointingHandCursor }
}
