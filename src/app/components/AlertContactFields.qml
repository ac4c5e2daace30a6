import QtQuick
import QtQuick.Layouts
import Quorvel

// One number the alert texts (or the balance number): the number with its
// address-book image, and the name kept with it. The owner binds number and
// name and writes the edits back.
ColumnLayout {
    id: root

    property string number: ""
    property string name: ""
    signal numberEdited(string text)
    signal nameEdited(string text)
    property var picking: null
    property int pickerTarget: 1
    property string caption: ""
    property string numberObjectName: ""
    property string nameObjectName: ""
    property string bookObjectName: ""
    property string numberPrompt: qsTr("Phone number")
    property string namePrompt: qsTr("Name (not sent)")

    readonly property alias numberField: numberField
    readonly property alias nameField: nameField

    Layout.fillWidth: true
    spacing: Theme.spacing / 2

    FieldCaption { text: root.caption; visible: text.length > 0 }

    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.spacing / 2
        CustomTextInput {
            id: numberField
            value: root.number
            objectName: root.numberObjectName
            Layout.fillWidth: true
            prompt: root.numberPrompt
            softKeyboardType: "phone"
            onTextEdited: root.numberEdited(text)
        }
        AddressBookButton {
            objectName: root.bookObjectName
            onClicked: if (root.picking) root.picking.pick(root.pickerTarget)
        }
    }

    CustomTextInput {
        id: nameField
        value: root.name
        objectName: root.nameObjectName
        Layout.fillWidth: true
        Layout.rightMargin: Theme.touch + Theme.spacing / 2
        prompt: root.namePrompt
        autoCapitalize: "words"
        onTextEdited: root.nameEdited(text)
    }

}
