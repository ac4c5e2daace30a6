import QtQuick
import Quorvel

// The message callouts every form screen has, opened by its view model, and
// the passing note after a hand-off on a screen with no confirmation.
Item {
    id: root

    property var viewModel: null
    // The screen's text for its list-full callout (calloutMemoryAdvert).
    property string memoryText: ""

    readonly property alias calloutMessage: calloutMessage
    readonly property alias calloutMessageAdvert: calloutMessageAdvert
    readonly property alias calloutMemoryAdvert: calloutMemoryAdvert
    readonly property alias calloutHandedOff: calloutHandedOff

    readonly property string note: viewModel && viewModel.msgNote !== undefined ? viewModel.msgNote : ""

    Callout {
        id: calloutMessage
        objectName: "calloutMessage"
        text: root.viewModel ? root.viewModel.msgText : ""
        body: root.note.length > 0 ? noteLine : null
    }

    Component {
        id: noteLine
        Text {
            objectName: "msgNote"
            text: root.note // qmllint disable unqualified
            wrapMode: Text.Wrap
            color: Theme.textMuted
            font.pixelSize: Theme.fontSizeSmall
        }
    }

    Callout {
        id: calloutMessageAdvert
        objectName: "calloutMessageAdvert"
        warning: true
        text: root.viewModel ? root.viewModel.msgText : ""
    }

    Callout {
        id: calloutMemoryAdvert
        objectName: "calloutMemoryAdvert"
        warning: true
        text: root.memoryText
    }

    // Not modal and takes no input: the form stays usable under it.
    Rectangle {
        id: calloutHandedOff
        objectName: "calloutHandedOff"
        parent: root.Window.contentItem
        visible: opacity > 0
        opacity: 0
        z: 100
        anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
        anchors.bottom: parent ? parent.bottom : undefined
        anchors.bottomMargin: Theme.margin
        width: Math.min(parent ? parent.width - 2 * Theme.margin : 320, 420)
        height: handedOffText.implicitHeight + 2 * Theme.spacing
        color: Theme.calloutFill
        border.color: Theme.calloutFrame
        border.width: Theme.hairline

        function open() {
            handedOffText.active = true
            opacity = 1
            handedOffTimer.restart()
        }

        Behavior on opacity { NumberAnimation { duration: 150 } }

        // Built on the first note: a text item costs its font even unseen.
        Loader {
            id: handedOffText
            anchors.fill: parent
            anchors.margins: Theme.spacing
            active: false
            sourceComponent: Text {
                objectName: "msgNote"
                text: root.note // qmllint disable unqualified
                wrapMode: Text.Wrap
                color: Theme.text
                font.pixelSize: Theme.fontSizeSmall
            }
        }
        Timer {
            id: handedOffTimer
            interval: 4000
            onTriggered: calloutHandedOff.opacity = 0
        }
    }

    Connections {
        target: root.viewModel
        ignoreUnknownSignals: true
        function onCalloutMessage() { calloutMessage.open() }
        function onCalloutMessageAdvert() { calloutMessageAdvert.open() }
        function onCalloutMemoryAdvert() { calloutMemoryAdvert.open() }
        function onCalloutHandedOff() { calloutHandedOff.open() }
    }
}
