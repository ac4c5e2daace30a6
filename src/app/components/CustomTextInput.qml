import QtQuick
import Quorvel

// The one-line text field of every form. Bind a form value to `value`, not
// to `text`: the field writes `text` itself on every keystroke, which would
// silently drop a `text:` binding after the first edit. `value` is never
// assigned here; a new value is shown, and textEdited reports the user's
// edit (then in `text`), after the change notice of `text`.
FocusScope {
    id: root

    property string value: ""
    property string text: value
    property string prompt: ""
    property var restrict: undefined
    property string softKeyboardType: ""
    property bool displayAsPassword: false
    property int maxChars: 0
    property string autoCapitalize: "none"
    // The spoken name; by default the caption above the field, else the prompt.
    property string caption: {
        const above = A11y.captionFor(root) as Text
        return above ? above.text : prompt
    }
    property string description: prompt

    readonly property alias textDisplay: textDisplay
    readonly property alias promptDisplay: promptDisplay
    readonly property alias border: border

    signal textEdited()

    width: parent ? parent.width : implicitWidth
    implicitWidth: 200
    implicitHeight: Theme.inputHeight
    activeFocusOnTab: true
    opacity: enabled ? 1.0 : Theme.disabledOpacity

    onValueChanged: text = value
    onTextChanged: {
        if (textDisplay.text === text)
            return
        textDisplay.text = text
        // A long value filled in by code shows its start.
        if (!textDisplay.activeFocus)
            textDisplay.cursorPosition = 0
    }

    Rectangle {
        id: background
        anchors.fill: parent
        color: Theme.inputFill
    }

    Rectangle {
        id: border
        anchors.fill: parent
        color: "transparent"
        border.width: textDisplay.activeFocus ? Theme.focusRingWidth : Theme.hairline
        border.color: textDisplay.activeFocus ? Theme.focusRing : Theme.inputBorder
    }

    TextInput {
        id: textDisplay
        objectName: "textDisplay"
        anchors.fill: parent
        anchors.leftMargin: Theme.spacing
        anchors.rightMargin: Theme.spacing
        verticalAlignment: TextInput.AlignVCenter
        clip: true
        focus: true
        font.pixelSize: Theme.fontSize
        color: Theme.text
        selectByMouse: true
        Accessible.role: Accessible.EditableText
        Accessible.name: root.caption
        property string accessibleName: root.caption
        Accessible.description: root.description
        Accessible.passwordEdit: root.displayAsPassword
        // Enter sends a form that has a single action.
        Keys.onReturnPressed: function (event) { event.accepted = A11y.submit(root) }
        Keys.onEnterPressed: function (event) { event.accepted = A11y.submit(root) }
        // A value too long for the field shows elided until it is edited.
        opacity: elidedDisplay.visible ? 0.0 : 1.0
        echoMode: root.displayAsPassword ? TextInput.Password : TextInput.Normal
        maximumLength: root.maxChars > 0 ? root.maxChars : 32767
        validator: root.restrict === undefined || root.restrict === null ? null : restrictValidator
        // Distinct bits added up: the binding then compiles ahead of time
        // (an | would leave it to the interpreter and its enum lookups).
        inputMethodHints: (root.softKeyboardType === "number" ? Qt.ImhFormattedNumbersOnly
                           : root.softKeyboardType === "phone" ? Qt.ImhDialableCharactersOnly
                           : root.softKeyboardType === "email" ? Qt.ImhEmailCharactersOnly
                           : root.softKeyboardType === "url" ? Qt.ImhUrlCharactersOnly
                           : Qt.ImhNone)
                          + (root.autoCapitalize === "none" ? Qt.ImhNoAutoUppercase
                             : root.autoCapitalize === "all" ? Qt.ImhUppercaseOnly
                             : Qt.ImhNone)
                          // Commands carry exact spacing: never let the keyboard "correct" it.
                          + Qt.ImhNoPredictiveText
                          + (root.displayAsPassword ? Qt.ImhSensitiveData + Qt.ImhHiddenText : Qt.ImhNone)
        onTextEdited: {
            // maximumLength counts UTF-16 units: never keep half a character.
            var whole = textDisplay.text.replace(/[\uD800-\uDBFF](?![\uDC00-\uDFFF])|([^\uD800-\uDBFF]|^)[\uDC00-\uDFFF]/g, "$1")
            if (whole !== textDisplay.text)
                textDisplay.text = whole
            root.text = textDisplay.text
            root.textEdited()
        }

        RegularExpressionValidator {
            id: restrictValidator
            regularExpression: new RegExp("^[" + (root.restrict || "") + "]*$")
        }
    }

    Text {
        id: elidedDisplay
        objectName: "elidedDisplay"
        anchors.fill: textDisplay
        verticalAlignment: Text.AlignVCenter
        visible: !textDisplay.activeFocus && !root.displayAsPassword
                 && textDisplay.contentWidth > textDisplay.width
        text: visible ? root.text : ""
        color: Theme.text
        font: textDisplay.font
        // Smaller first, cut only when even the smallest type is too wide.
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Math.round(Theme.fontSizeSmall * 0.75)
        elide: Text.ElideRight
    }

    Text {
        id: promptDisplay
        objectName: "promptDisplay"
        anchors.fill: textDisplay
        verticalAlignment: Text.AlignVCenter
        text: root.prompt
        visible: textDisplay.text.length === 0 && !textDisplay.inputMethodComposing
        color: Theme.inputPrompt
        font.pixelSize: Theme.fontSize
        elide: Text.ElideRight
    }
}
