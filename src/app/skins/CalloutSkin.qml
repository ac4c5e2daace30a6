import QtQuick
import QtQuick.Templates as T
import Quorvel

// A callout's look: two background rectangles (the frame and the fill
// inside it) behind its content group, with no arrow. Closed, disabled and
// normal look alike.
Item {
    id: skin

    property T.Popup host: null
    property bool warning: false

    readonly property alias backgroundFill: backgroundFill
    readonly property alias contentBackgroundFill: contentBackgroundFill
    readonly property Item contentGroup: host ? host.contentItem : null
    readonly property real frameWidth: warning ? Theme.thickBorder : Theme.hairline

    state: host && !host.enabled ? "disabled" : host && host.visible ? "normal" : "closed"
    states: [
        State { name: "closed" },
        State { name: "disabled" },
        State { name: "normal" }
    ]

    Rectangle {
        id: backgroundFill
        anchors.fill: parent
        color: skin.warning ? Theme.calloutWarningFrame : Theme.calloutFrame
    }
    Rectangle {
        id: contentBackgroundFill
        anchors.fill: parent
        anchors.margins: skin.frameWidth
        color: Theme.calloutFill
    }
}
