import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel
import Quorvel.Core

// The app's own confirmation before it sends through the phone's modem: the
// recipient and each exact text. Nothing is sent until SEND; closing it any
// other way sends nothing.
Popup {
    id: sheet
    objectName: "ModemSendSheet"

    readonly property int count: Modem.confirmTexts.length
    property bool sendPressed: false

    function send() {
        sendPressed = true
        close()
    }

    parent: Overlay.overlay
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape
    x: 0
    width: parent ? parent.width : 360
    height: parent ? Math.min(implicitHeight, parent.height) : implicitHeight
    y: parent ? parent.height - height : 0
    padding: Theme.margin
    topPadding: Theme.spacing

    onOpened: sendPressed = false
    onClosed: {
        if (sendPressed)
            Modem.confirmSend()
        else
            Modem.cancelSend()
    }

    background: Rectangle {
        color: Theme.window
        Rectangle { width: parent.width; height: 4; color: Theme.accent }
    }

    contentItem: ColumnLayout { // qmllint disable deferred-property-id
        spacing: Theme.spacing / 2
        Accessible.role: Accessible.Dialog
        Accessible.name: title.text
        //: %1: the recipient's number
        Accessible.description: qsTr("Press SEND to send through this phone's modem to %1. Closing it otherwise sends nothing.")
                                    .arg(Modem.confirmNumber)

        Text {
            id: title
            Layout.fillWidth: true
            text: sheet.count > 1 ? qsTr("Send %n message(s) through this phone's modem", "", sheet.count)
                                  : qsTr("Send through this phone's modem")
            font.pixelSize: Theme.fontSizeLarge
            font.bold: true
            color: Theme.text
            wrapMode: Text.Wrap
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.spacing / 2
            Text {
                text: qsTr("To")
                font.pixelSize: Theme.fontSizeSmall
                color: Theme.textMuted
                Accessible.ignored: true
            }
            Text {
                objectName: "lblModemNumber"
                Layout.fillWidth: true
                Accessible.role: Accessible.StaticText
                Accessible.name: qsTr("To %1").arg(Modem.confirmNumber)
                text: Modem.confirmNumber
                textFormat: Text.PlainText
                font.pixelSize: Theme.fontSize
                font.bold: true
                color: Theme.text
                wrapMode: Text.WrapAnywhere
            }
        }
        Text {
            Layout.fillWidth: true
            text: qsTr("Text (· marks each space, sent as a space)")
            font.pixelSize: Theme.fontSizeSmall
            color: Theme.textMuted
            wrapMode: Text.Wrap
            Accessible.ignored: true
        }

        Flickable {
            id: scroller
            objectName: "flkModemSend"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredHeight: texts.implicitHeight
            Layout.minimumHeight: Math.min(texts.implicitHeight, 3 * Theme.fontSize)
            contentWidth: width
            contentHeight: texts.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

            ColumnLayout {
                id: texts
                width: scroller.width - Theme.spacing
                spacing: Theme.spacing / 2
                Repeater {
                    model: Modem.confirmTexts
                    delegate: Rectangle {
                        id: entry
                        required property string modelData
                        required property int index
                        objectName: "lblModemText" + index
                        Layout.fillWidth: true
                        implicitHeight: shown.implicitHeight + Theme.spacing
                        color: Theme.surface
                        Accessible.role: Accessible.StaticText
                        Accessible.name: qsTr("Text")
                        Accessible.description: SmsAne.preview(entry.modelData)
                        Text {
                            id: shown
                            anchors.fill: parent
                            anchors.margins: Theme.spacing / 2
                            text: SmsText.withVisibleSpaces(SmsAne.preview(entry.modelData)).replace(/\u00B7/g, "\u00B7\u200B")
                            textFormat: Text.PlainText
                            font.family: "DejaVu Sans Mono"
                            font.pixelSize: Theme.fontSize
                            color: Theme.text
                            wrapMode: Text.Wrap
                        }
                    }
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.spacing
            FlatButton {
                objectName: "btnModemCancel"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                text: qsTr("CANCEL")
                onClicked: sheet.close()
                Accessible.onPressAction: sheet.close()
            }
            FlatButton {
                objectName: "btnModemSend"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                tint: "green"
                text: qsTr("SEND")
                onClicked: sheet.send()
                Accessible.onPressAction: sheet.send()
            }
        }
    }

    Shortcut {
        sequence: "Back"
        enabled: sheet.opened
        onActivated: sheet.close()
    }
}
