import QtQuick
import QtQuick.Layouts
import Quorvel
import Quorvel.Core

// How many messages a text takes, and a note when it goes out as UCS-2.
ColumnLayout {
    id: root

    property string text: ""
    readonly property var info: SmsText.info(text)
    readonly property bool outsideAlphabet: info.outside.length > 0

    Layout.fillWidth: true
    spacing: Theme.spacing / 4

    Text {
        objectName: "lblSmsLength"
        Layout.fillWidth: true
        text: root.info.summary
        textFormat: Text.PlainText
        font.pixelSize: Theme.fontSizeSmall
        color: root.info.parts > 1 ? Theme.warning : Theme.textMuted
        elide: Text.ElideRight
    }
    Text {
        objectName: "lblSmsAlphabet"
        Layout.fillWidth: true
        visible: root.outsideAlphabet
        text: qsTr("Some characters are not in the SMS alphabet: the message goes as UCS-2 and the device may not read them.")
        textFormat: Text.PlainText
        font.pixelSize: Theme.fontSizeSmall
        color: Theme.warning
        wrapMode: Text.Wrap
    }
}
