import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel
import Quorvel.Core

// Saves the stored devices to a file, encrypted with a passphrase.
Screen {
    id: root
    objectName: "ExportView"

    viewModel: vm
    state: vm.state
    titleContent: Component { TitleText { text: qsTr("Export Devices") } }

    BackupViewModel { id: vm }
    Component.onCompleted: vm.startExport()

    Binding { target: txtPassphrase; property: "text"; value: vm.passphrase }
    Binding { target: txtPassphrase2; property: "text"; value: vm.passphrase2 }

    states: [ State { name: "Export" } ]

    FormScroll {
        id: form
        anchors.fill: parent

        Text {
            Layout.fillWidth: true
            text: qsTr("The file holds everything this phone knows about your devices, door codes included. Keep it safe; import it on another phone to hand the devices over.")
            wrapMode: Text.Wrap
            color: Theme.textMuted
            font.pixelSize: Theme.fontSizeSmall
        }

        FlatRadioButton {
            id: radioAll
            objectName: "radioAllDevices"
            Layout.fillWidth: true
            ButtonGroup.group: scope
            text: qsTr("All devices")
            checked: !vm.onlyCurrent
            onToggled: if (checked) vm.onlyCurrent = false
        }
        FlatRadioButton {
            id: radioCurrent
            objectName: "radioCurrentDevice"
            Layout.fillWidth: true
            ButtonGroup.group: scope
            visible: vm.currentDeviceName !== ""
            text: qsTr("Only \"%1\"").arg(vm.currentDeviceName)
            checked: vm.onlyCurrent
            onToggled: if (checked) vm.onlyCurrent = true
        }
        ButtonGroup { id: scope }

        FieldCaption { text: qsTr("File") }
        FilePathField {
            Layout.fillWidth: true
            value: vm.exportPath
            prompt: qsTr("Path of the file to write")
            saving: true
            folder: vm.documentsFolder
            onEdited: (path) => vm.exportPath = path
            onPicked: (file) => vm.exportPath = vm.pathOf(file)
        }

        FieldCaption { text: qsTr("Passphrase"); visible: !vm.plain }
        CustomTextInput {
            id: txtPassphrase
            objectName: "txtPassphrase"
            Layout.fillWidth: true
            visible: !vm.plain
            displayAsPassword: true
            prompt: qsTr("At least 8 characters")
            onTextEdited: vm.passphrase = text
            onActiveFocusChanged: if (activeFocus) form.ensureVisible(txtPassphrase)
        }
        FieldCaption { text: qsTr("Passphrase again"); visible: !vm.plain }
        CustomTextInput {
            id: txtPassphrase2
            objectName: "txtPassphrase2"
            Layout.fillWidth: true
            visible: !vm.plain
            displayAsPassword: true
            prompt: qsTr("The same passphrase")
            onTextEdited: vm.passphrase2 = text
            onActiveFocusChanged: if (activeFocus) form.ensureVisible(txtPassphrase2)
        }

        FlatCheckBox {
            id: chkPlain
            objectName: "chkPlain"
            Layout.fillWidth: true
            text: qsTr("Save without encryption")
            checked: vm.plain
            onToggled: vm.plain = checked
        }
        Text {
            objectName: "lblPlainWarning"
            Layout.fillWidth: true
            visible: vm.plain
            text: qsTr("Anyone who gets this file can read your door codes and numbers. Use it only where you control every copy.")
            wrapMode: Text.Wrap
            color: Theme.warning
            font.pixelSize: Theme.fontSizeSmall
            font.bold: true
        }

        Item { Layout.preferredHeight: Theme.spacing }

        FlatButton {
            id: btnExport
            objectName: "btnExport"
            Layout.fillWidth: true
            tint: vm.plain ? "red" : "green"
            text: vm.plain ? qsTr("EXPORT UNENCRYPTED") : qsTr("EXPORT")
            onClicked: vm.exportFile()
        }
    }

    MessageCallouts { viewModel: vm }
}
