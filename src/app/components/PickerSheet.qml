import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel

// The modal sheet of the time and date fields: a title, the value as it
// will be sent, the wheels (given as content) under their captions, and
// CANCEL / OK. A press outside or Escape cancels.
Popup {
    id: sheet

    property string title: ""
    property string preview: ""
    property var captions: []
    default property alias wheels: wheelRow.data

    signal accepted()

    parent: Overlay.overlay
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    anchors.centerIn: parent
    width: Math.min(parent ? parent.width - 2 * Theme.margin : 320, 420)
    padding: Theme.margin

    background: Rectangle {
        color: Theme.window
        border.color: Theme.divider
        border.width: Theme.hairline
    }

    contentItem: ColumnLayout {
        spacing: Theme.spacing

        Text {
            Layout.fillWidth: true
            visible: sheet.title.length > 0
            text: sheet.title
            color: Theme.textMuted
            font.pixelSize: Theme.fontSizeSmall
            font.bold: true
            elide: Text.ElideRight
        }

        Text {
            objectName: "pickerPreview"
            Layout.fillWidth: true
            text: sheet.preview
            color: Theme.text
            font.pixelSize: Theme.fontSizeLarge * 1.4
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 0
            Repeater {
                model: sheet.captions
                Text {
                    required property var modelData
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    text: modelData
                    color: Theme.textMuted
                    font.pixelSize: Theme.fontSizeSmall
                    horizontalAlignment: Text.AlignHCenter
                    elide: Text.ElideRight
                }
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: Theme.touch * 5

            // The band behind the picked row.
            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width
                height: Theme.touch
                color: Theme.pickerBand
            }

            RowLayout {
                id: wheelRow
                anchors.fill: parent
                spacing: 0
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.spacing

            FlatButton {
                objectName: "btnPickerCancel"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                text: qsTr("CANCEL")
                onClicked: sheet.close()
            }
            FlatButton {
                objectName: "btnPickerOk"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                tint: "green"
                text: qsTr("OK")
                onClicked: {
                    sheet.accepted()
                    sheet.close()
                }
            }
        }
    }
}
