import QtQuick
import QtQuick.Controls
import Quorvel

// A vertical slider drawn by VSliderSkin: a track, a thumb and a tip with
// the value while the thumb is held. Whole steps; the screen reacts to a
// user's move in onMoved.
Slider {
    id: control

    // The tip shows while the thumb is held; set it to keep it shown.
    property bool tipAlwaysVisible: false
    readonly property VSliderSkin skin: background // qmllint disable type
    readonly property Item track: skin ? skin.track : null
    readonly property Item thumb: handle
    readonly property Item tip: skin ? skin.tip : null

    orientation: Qt.Vertical
    stepSize: 1
    snapMode: Slider.SnapAlways
    live: true
    padding: handle ? handle.height / 2 : 0
    // A thumb-sized touch column around the narrow track.
    implicitWidth: skin ? skin.implicitWidth : Theme.touch
    implicitHeight: Theme.sliderLength
    opacity: skin ? skin.hostOpacity : 1.0

    // A screen reader's steps move the thumb as a user does (onMoved).
    function step(up) {
        if (!enabled)
            return
        if (up)
            increase()
        else
            decrease()
        moved()
    }
    Accessible.name: {
        const above = A11y.captionFor(control) as Text
        return above ? above.text : ""
    }
    Accessible.onIncreaseAction: control.step(true)
    Accessible.onDecreaseAction: control.step(false)

    FocusRing { visible: control.visualFocus }

    background: VSliderSkin {
        host: control
        tipVisible: control.pressed || control.tipAlwaysVisible
    }
    handle: VSliderThumbSkin {
        objectName: "thumb"
        host: control
    }
}
