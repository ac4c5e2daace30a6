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

    // The screen that holds these callouts: it makes room at its foot for
    // the passing note, so that the note covers none of its controls.
    readonly property Item screen: {
        for (var p = root.parent; p; p = p.parent) {
            if (p.noteRoom !== undefined) // qmllint disable type
                return p
        }
        return null
    }
    Binding {
        target: root.screen
        when: root.screen !== null
        property: "noteRoom"
        value: calloutHandedOff.visible ? calloutHandedOff.height : 0
    }

    // Not modal and takes no input: a strip at the foot of the screen, in
    // the room the screen leaves for it.
    Rectangle {
        id: calloutHandedOff
        objectName: "calloutHandedOff"
        Accessible.role: Accessible.AlertMessage
        Accessible.name: root.note
        parent: root.screen ? root.screen : root
        visible: opacity > 0
        opacity: 0
        z: 100
        anchors.left: parent ? parent.left : undefined
        anchors.right: parent ? parent.right : undefined
        anchors.bottom: parent ? parent.bottom : undefined
        height: handedOffText.implicitHeight + 2 * Theme.spacing
        color: Theme.calloutFill

        function open() {
            handedOffText.active = true
            opacity = 1
            handedOffTimer.restart()
        }

        Behavior on opacity { NumberAnimation { duration: 150 } }

        Rectangle {
            width: parent.width
            height: Theme.hairline
            color: Theme.calloutFrame
        }

        // Built on the first note: a text item costs its font even unseen.
        Loader {
            id: handedOffText
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            anchors.leftMargin: Theme.margin
            anchors.rightMargin: Theme.margin
            active: false
            sourceComponent: Text {
                objectName: "msgNote"
                text: root.note // qmllint disable unqualified
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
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
