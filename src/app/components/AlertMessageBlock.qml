import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel

// The daily quota and, where the screen has one, the message text.
ColumnLayout {
    id: root

    property var form: null
    property bool showMessage: true

    Layout.fillWidth: true
    spacing: Theme.spacing / 2

    FieldCaption { text: qsTr("Daily quota (optional)") }
    CustomTextInput {
        id: quota
        value: root.form ? root.form.quota : ""
        objectName: "txtQuota"
        Layout.fillWidth: true
        prompt: qsTr("Most alerts a day, e.g. 5")
        restrict: "0-9"
        maxChars: 4
        softKeyboardType: "number"
        onTextEdited: root.form.quota = text
    }

    FieldCaption {
        visible: root.showMessage
        Layout.topMargin: Theme.spacing / 2
        text: qsTr("Message to send")
    }
    TextArea {
        id: message
        objectName: "txtMessageToSend"
        visible: root.showMessage
        opacity: enabled ? 1.0 : Theme.disabledOpacity
        Layout.fillWidth: true
        Layout.preferredHeight: Math.max(Theme.inputHeight * 2, implicitHeight)
        wrapMode: TextEdit.Wrap
        font.pixelSize: Theme.fontSize
        color: Theme.text
        placeholderText: qsTr("What the alert says")
        placeholderTextColor: Theme.inputPrompt
        inputMethodHints: Qt.ImhNoPredictiveText
        leftPadding: Theme.spacing
        rightPadding: Theme.spacing
        text: root.form ? root.form.message : ""
        onTextChanged: if (root.form && text !== root.form.message) root.form.message = text
        background: Rectangle {
            color: Theme.inputFill
            border.width: Theme.hairline
            border.color: message.activeFocus ? Theme.inputBorderFocused : Theme.inputBorder
        }
    }

    SmsLengthLine {
        text: root.form ? root.form.commandText : ""
    }
}
