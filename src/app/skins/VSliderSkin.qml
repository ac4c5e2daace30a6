import QtQuick
import QtQuick.Templates as T
import Quorvel

// The vertical slider: the track, the thumb (the host's handle, drawn by
// VSliderThumbSkin) and a value tip beside the thumb while it is
// held. Disabled draws at half opacity. Its size never depends on where the
// thumb is.
Item {
    id: skin

    property T.Slider host: null
    property bool tipVisible: false

    readonly property alias track: track
    readonly property alias tip: tip
    readonly property Item thumb: host ? host.handle : null
    readonly property real hostOpacity: state === "disabled" ? Theme.disabledOpacity : 1.0

    implicitWidth: Math.max(Theme.sliderMinimumWidth, Theme.touch, Theme.sliderThumbSize)
    implicitHeight: Theme.sliderLength

    state: host && !host.enabled ? "disabled" : "normal"
    states: [
        State { name: "normal" },
        State { name: "disabled" }
    ]

    // The value tip, to the left of the thumb so a thumb at the right edge
    // of a form keeps it on screen.
    component VSliderSkinInnerClass0: Rectangle {
        property alias text: tipText.text
        width: Math.max(Theme.sliderTipMinimumWidth, tipText.implicitWidth + Theme.spacing)
        height: Math.max(Theme.sliderTipMinimumHeight, tipText.implicitHeight + Theme.dp(8))
        color: Theme.sliderTip
        Text {
            id: tipText
            anchors.centerIn: parent
            color: Theme.sliderTipText
            font.pixelSize: Theme.fontSize
            font.bold: true
        }
    }

    VSliderTrackSkin {
        id: track
        objectName: "track"
        x: (skin.width - width) / 2
        y: skin.host ? skin.host.topPadding : 0
        height: skin.host ? skin.host.availableHeight : skin.height
        enabled: skin.host ? skin.host.enabled : true
        visualPosition: skin.host ? skin.host.visualPosition : 0
        pressed: skin.host ? skin.host.pressed : false
    }

    VSliderSkinInnerClass0 {
        id: tip
        objectName: "valueTip"
        visible: skin.tipVisible
        x: skin.thumb ? skin.thumb.x - width - Theme.sliderTipGap : 0
        y: skin.thumb ? skin.thumb.y + (skin.thumb.height - height) / 2 : 0
        z: 1
        text: skin.host ? Math.round(skin.host.value) : ""
    }
}
