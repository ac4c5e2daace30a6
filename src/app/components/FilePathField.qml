import QtQuick
import QtQuick.Dialogs
import QtQuick.Layouts
import Quorvel

// A file's path, typed or picked in the platform's file dialog. A path too
// long for the field is shown whole beneath it.
ColumnLayout {
    id: root

    property string value: ""
    property string prompt: ""
    property bool saving: false
    property url folder
    readonly property alias text: field.text

    // A typed path, or a picked file's URL.
    signal edited(string path)
    signal picked(url file)

    spacing: Theme.spacingTight

    // The button under the field where beside it would leave the path too little room.
    GridLayout {
        Layout.fillWidth: true
        columns: root.width - browse.implicitWidth - Theme.spacing < 3 * Theme.touch ? 1 : 2
        columnSpacing: Theme.spacing
        rowSpacing: Theme.spacingTight
        CustomTextInput {
            id: field
            objectName: "txtFile"
            Layout.fillWidth: true
            value: root.value
            prompt: root.prompt
            onTextEdited: root.edited(text)
        }
        FlatButton {
            id: browse
            objectName: "btnBrowse"
            Layout.fillWidth: parent.columns === 1
            Layout.preferredWidth: Math.max(implicitWidth, 4 * Theme.inputHeight / 2)
            Layout.preferredHeight: Theme.inputHeight
            //: Button: opens the file dialog
            text: qsTr("CHOOSE")
            onClicked: dialog.open()
        }
    }
    Text {
        objectName: "lblFullPath"
        Layout.fillWidth: true
        visible: field.textDisplay.contentWidth > field.textDisplay.width
        text: field.text
        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
        color: Theme.textMuted
        font.pixelSize: Theme.fontSizeSmall
    }
    FileDialog {
        id: dialog
        objectName: "dialogFile"
        fileMode: root.saving ? FileDialog.SaveFile : FileDialog.OpenFile
        currentFolder: root.folder
        nameFilters: [qsTr("Backups (*.qvbk *.json)"), qsTr("All files (*)")]
        onAccepted: root.picked(selectedFile)
    }
}
