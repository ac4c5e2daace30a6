import QtQuick
import QtQuick.Layouts
import Quorvel

// Pinned under the form: the length of the command against what one SMS
// holds (160, or 70 as UCS-2), kept in sight while typing, and the send button.
Rectangle {
    id: root

    property var form: null
    // For the screen's submitButton: Enter in a field sends.
    readonly property TapButton button: btnSendCommand
    signal send()

    readonly property bool setting: form ? form.setSelected : true
    readonly property bool over: form ? form.overLimit : false

    implicitHeight: row.implicitHeight + 2 * Theme.spacing
    color: Theme.surface

    Rectangle { width: parent.width; height: Theme.hairline; color: Theme.divider }

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: Theme.margin
        anchors.rightMargin: Theme.margin
        anchors.topMargin: Theme.spacing
        anchors.bottomMargin: Theme.spacing
        spacing: Theme.spacing

        ColumnLayout {
            visible: root.setting
            spacing: 0
            Text {
                objectName: "lblCommandLength"
                text: root.form ? root.form.lengthText : ""
                color: root.over ? Theme.warning : Theme.text
                font.pixelSize: Theme.fontSizeLarge
                font.bold: true
            }
            Text {
                objectName: "lblCommandLengthHint"
                text: {
                    if (!root.form)
                        return ""
                    var count
                    if (root.over) {
                        //: Under the command's length ("171 / 160"): characters beyond what one SMS holds
                        count = qsTr("%Ln too many", "", root.form.commandLength - root.form.maxLength)
                    } else {
                        //: Under the command's length ("125 / 160"): what the figures count
                        count = qsTr("characters")
                    }
                    //: %1 is the hint before ("characters", "11 too many"); UCS-2 is the SMS encoding
                    return root.form.ucs2 ? qsTr("%1, UCS-2").arg(count) : count
                }
                color: root.over ? Theme.warning : Theme.textMuted
                font.pixelSize: Theme.fontSizeSmall
            }
        }

        FlatButton {
            id: btnSendCommand
            objectName: "btnSendCommand"
            Layout.fillWidth: true
            tint: root.setting ? "green" : "red"
            text: root.setting ? qsTr("SEND ALERT") : qsTr("SEND DELETE")
            onClicked: root.send()
        }
    }
}
