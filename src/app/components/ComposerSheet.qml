import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel
import Quorvel.Core

// Desktop stand-in for the phone's SMS composer: shows the recipient and the
// exact body, with buttons to copy each.
Popup {
    id: sheet
    objectName: "composerSheet"

    property string number: ""
    property string body: ""

    function show(number, body) {
        sheet.number = number
        sheet.body = body
        open()
    }

    parent: Overlay.overlay
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape
    x: 0
    y: parent ? parent.height - height : 0
    width: parent ? parent.width : 360
    padding: Theme.margin

    background: Rectangle {
        color: Theme.window
        Rectangle { width: parent.width; height: 4; color: Theme.accent }
    }

    contentItem: ColumnLayout {
        spacing: Theme.spacing / 2

        Text {
            text: qsTr("Message to send")
            font.pixelSize: Theme.fontSizeLarge
            font.bold: true
            color: Theme.text
        }
        Text {
            text: qsTr("To")
            font.pixelSize: Theme.fontSizeSmall
            color: Theme.textMuted
        }
        Text {
            objectName: "lblComposerNumber"
            Layout.fillWidth: true
            text: sheet.number
            font.pixelSize: Theme.fontSize
            color: Theme.text
            elide: Text.ElideRight
        }
        Text {
            text: qsTr("Text (· marks each space, sent as a space)")
            font.pixelSize: Theme.fontSizeSmall
            color: Theme.textMuted
            Layout.fillWidth: true
            wrapMode: Text.Wrap
        }
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: bodyText.implicitHeight + Theme.spacing
            color: Theme.surface
            Text {
                id: bodyText
                objectName: "lblComposerBody"
                anchors.fill: parent
                anchors.margins: Theme.spacing / 2
                text: sheet.body.replace(/ /g, "\u00B7")
                textFormat: Text.PlainText
                font.family: "DejaVu Sans Mono"
                font.pixelSize: Theme.fontSize
                color: Theme.text
                wrapMode: Text.WrapAnywhere
            }
        }
        Text {
            objectName: "lblComposerLength"
            text: qsTr("%1 characters").arg(sheet.body.length)
            font.pixelSize: Theme.fontSizeSmall
            color: Theme.textMuted
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.spacing
            FlatButton {
                objectName: "btnCopyNumber"
                Layout.fillWidth: true
                text: qsTr("COPY NUMBER")
                onClicked: SmsAne.copyText(sheet.number)
            }
            FlatButton {
                objectName: "btnCopyBody"
                Layout.fillWidth: true
                text: qsTr("COPY TEXT")
                onClicked: SmsAne.copyText(sheet.body)
            }
        }
        FlatButton {
            objectName: "btnOpenPhoneApp"
            Layout.fillWidth: true
            visible: SmsAne.phoneAppAvailable
            tint: "green"
            text: qsTr("OPEN IN PHONE APP")
            onClicked: if (SmsAne.openInPhoneApp(sheet.number, sheet.body)) sheet.close()
        }
        FlatButton {
            objectName: "btnComposerClose"
            Layout.fillWidth: true
            text: qsTr("DONE")
            onClicked: sheet.close()
        }
    }
}
