import QtQuick
import QtQuick.Layouts
import Quorvel
import Quorvel.Core

// What MessageCallouts makes on the first message: the callouts and the
// passing note after a hand-off on a screen with no confirmation.
Item {
    id: root

    property var viewModel: null
    // The screen's text for its list-full callout (calloutMemoryAdvert).
    property string memoryText: ""

    readonly property string note: viewModel && viewModel.msgNote !== undefined ? viewModel.msgNote : ""

    // The message an SMS app was given, taken when the note about it opens:
    // COPY TEXT and SHOW CODE lead back to it whatever the app made of it.
    property string keptNumber: ""
    property string keptBody: ""
    property bool keptCopied: false
    readonly property bool wayBack: note.length > 0 && keptBody.length > 0
    // The composer sheet, view-only: closing it changes nothing.
    readonly property var codeSheet: codeLoader.item

    function takeKept() {
        keptNumber = SmsAne.keptNumber
        keptBody = SmsAne.keptBody
        keptCopied = false
    }
    function copyKept() {
        SmsAne.copyText(keptBody)
        keptCopied = true
    }
    function showCode() {
        if (!codeLoader.item)
            codeLoader.setSource(Qt.resolvedUrl("ComposerSheet.qml"), { viewOnly: true, objectName: "codeSheet" })
        codeSheet.show(keptNumber, keptBody)
    }
    Loader { id: codeLoader }

    Component {
        id: wayBackButtons
        RowLayout {
            spacing: Theme.spacing
            FlatButton {
                objectName: "btnNoteCopyText"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                font.pixelSize: Theme.fontSizeSmall
                text: root.keptCopied ? qsTr("Copied") : qsTr("COPY TEXT") // qmllint disable unqualified
                Accessible.name: qsTr("Copy text")
                onClicked: root.copyKept() // qmllint disable unqualified
                Accessible.onPressAction: root.copyKept() // qmllint disable unqualified
            }
            FlatButton {
                objectName: "btnNoteShowCode"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                font.pixelSize: Theme.fontSizeSmall
                //: Shows the message again, with its QR code.
                text: qsTr("SHOW CODE")
                Accessible.name: qsTr("Show code")
                onClicked: root.showCode() // qmllint disable unqualified
                Accessible.onPressAction: root.showCode() // qmllint disable unqualified
            }
        }
    }

    Callout {
        id: calloutMessage
        objectName: "calloutMessage"
        text: root.viewModel ? root.viewModel.msgText : ""
        body: root.note.length > 0 ? noteLine : null
    }

    Component {
        id: noteLine
        Column {
            spacing: Theme.spacing
            Text {
                objectName: "msgNote"
                width: parent.width
                text: root.note // qmllint disable unqualified
                wrapMode: Text.Wrap
                color: Theme.textMuted
                font.pixelSize: Theme.fontSizeSmall
            }
            Loader {
                width: parent.width
                active: root.wayBack // qmllint disable unqualified
                sourceComponent: wayBackButtons // qmllint disable unqualified
            }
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

    // Not modal: a strip at the foot of the screen, in the room the screen
    // leaves for it. It passes, unless it leads back to a message an SMS app
    // has: then it stays until closed.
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
        height: handedOffColumn.implicitHeight + 2 * Theme.spacing
        color: Theme.calloutFill

        function open() {
            handedOffText.active = true
            opacity = 1
            if (root.wayBack)
                handedOffTimer.stop()
            else
                handedOffTimer.restart()
        }

        Behavior on opacity { NumberAnimation { duration: 150 } }

        Rectangle {
            width: parent.width
            height: Theme.hairline
            color: Theme.calloutFrame
        }

        ColumnLayout {
            id: handedOffColumn
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            anchors.leftMargin: Theme.margin
            anchors.rightMargin: Theme.margin
            spacing: Theme.spacing / 2
            // Built on the first note: a text item costs its font even unseen.
            Loader {
                id: handedOffText
                Layout.fillWidth: true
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
            RowLayout {
                Layout.fillWidth: true
                visible: root.wayBack && calloutHandedOff.visible
                spacing: Theme.spacing
                // Three parts of four for COPY TEXT and SHOW CODE.
                Loader {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 3
                    active: root.wayBack
                    sourceComponent: wayBackButtons
                }
                FlatButton {
                    objectName: "btnNoteClose"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    font.pixelSize: Theme.fontSizeSmall
                    text: qsTr("CLOSE")
                    Accessible.name: qsTr("Close the note")
                    onClicked: calloutHandedOff.opacity = 0
                    Accessible.onPressAction: calloutHandedOff.opacity = 0
                }
            }
        }
        Timer {
            id: handedOffTimer
            interval: 4000
            onTriggered: calloutHandedOff.opacity = 0
        }
    }

    function openMessage() { takeKept(); calloutMessage.open() }
    function openMessageAdvert() { calloutMessageAdvert.open() }
    function openMemoryAdvert() { calloutMemoryAdvert.open() }
    function openHandedOff() { takeKept(); calloutHandedOff.open() }
}
