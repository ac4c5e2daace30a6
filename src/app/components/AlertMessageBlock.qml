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
    // The box and the alphabet note under it stay in sight together while
    // typing, also when the note appears or the box grows.
    function revealMessage() {
        if (!message.activeFocus)
            return
        for (var p = root.parent; p; p = p.parent) {
            var scroll = p as FormScroll
            if (scroll) {
                scroll.ensureVisible(messageGroup)
                return
            }
        }
    }

    ColumnLayout {
        id: messageGroup
        Layout.fillWidth: true
        spacing: Theme.spacing / 2
        onHeightChanged: Qt.callLater(root.revealMessage) // qmllint disable type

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
            onActiveFocusChanged: Qt.callLater(root.revealMessage) // qmllint disable type
            // Tab moves on: a tab character would only turn the SMS into UCS-2.
            Keys.onTabPressed: message.nextItemInFocusChain(true).forceActiveFocus(Qt.TabFocusReason)
            Keys.onBacktabPressed: message.nextItemInFocusChain(false).forceActiveFocus(Qt.BacktabFocusReason)
            Accessible.name: {
                const above = A11y.captionFor(messageGroup) as Text
                return above ? above.text : placeholderText
            }
            Accessible.description: placeholderText
            background: Rectangle {
                color: Theme.inputFill
                border.width: message.activeFocus ? Theme.focusRingWidth : Theme.hairline
                border.color: message.activeFocus ? Theme.focusRing : Theme.inputBorder
            }
        }

        // The counter is in the send bar; this says why its limit fell to 70.
        Text {
            objectName: "lblSmsAlphabet"
            Layout.fillWidth: true
            visible: root.form ? root.form.ucs2 : false
            text: qsTr("Some characters are not in the SMS alphabet: the whole command goes as UCS-2, 70 characters to a message, and the device may not read them.")
            textFormat: Text.PlainText
            font.pixelSize: Theme.fontSizeSmall
            color: Theme.warning
            wrapMode: Text.Wrap
        }
    }
}
