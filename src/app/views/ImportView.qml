import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel
import Quorvel.Core

// Reads a backup file, shows what it would change, then stores it all at once.
Screen {
    id: root
    objectName: "ImportView"

    viewModel: vm
    state: vm.state
    titleContent: Component { TitleText { text: qsTr("Import Devices") } }

    // In the preview the back control returns to the file.
    function back() {
        if (vm.busy)
            return
        if (state === "Preview")
            vm.backToFile()
        else
            popRequested()
    }

    BackupViewModel { id: vm }
    Component.onCompleted: vm.startImport()

    Binding { target: txtPassphrase; property: "text"; value: vm.passphrase }

    states: [
        State { name: "ChooseFile" },
        State { name: "Preview" },
        State { name: "Imported" }
    ]

    FormScroll {
        id: form
        anchors.fill: parent
        visible: root.state === "ChooseFile"

        Text {
            Layout.fillWidth: true
            text: qsTr("Choose a file exported by this app. Nothing is stored until you confirm what it holds.")
            wrapMode: Text.Wrap
            color: Theme.textMuted
            font.pixelSize: Theme.fontSizeSmall
        }
        FieldCaption { text: qsTr("File") }
        FilePathField {
            Layout.fillWidth: true
            value: vm.importPath
            prompt: qsTr("Path of the backup file")
            folder: vm.documentsFolder
            onEdited: (path) => vm.importPath = path
            onPicked: (file) => vm.importPath = vm.pathOf(file)
        }
        FieldCaption { text: qsTr("Passphrase") }
        CustomTextInput {
            id: txtPassphrase
            objectName: "txtPassphrase"
            Layout.fillWidth: true
            displayAsPassword: true
            prompt: qsTr("Leave empty for an unencrypted file")
            onTextEdited: vm.passphrase = text
            onActiveFocusChanged: if (activeFocus) form.ensureVisible(txtPassphrase)
        }
        Item { Layout.preferredHeight: Theme.spacing }
        FlatButton {
            id: btnOpen
            objectName: "btnOpen"
            Layout.fillWidth: true
            text: qsTr("OPEN")
            enabled: !vm.busy
            onClicked: vm.openFile()
        }
    }

    // The list keeps at least a few rows in sight; the rest scrolls.
    FormScroll {
        id: previewScroll
        objectName: "previewScroll"
        anchors.fill: parent
        visible: root.state === "Preview" || root.state === "Imported"

        Text {
            id: lblImportSummary
            objectName: "lblImportSummary"
            Layout.fillWidth: true
            text: vm.importSummary
            wrapMode: Text.Wrap
            color: Theme.text
            font.pixelSize: Theme.fontSize
            font.bold: true
        }

        ListSkin {
            Layout.fillWidth: true
            Layout.preferredHeight: Math.min(listImportDevices.contentHeight + 2,
                Math.max(2.5 * Theme.inputHeight,
                         previewScroll.height - 2 * previewScroll.margin - 3 * previewScroll.spacing
                         - lblImportSummary.implicitHeight - btnImport.implicitHeight
                         - (modeChoice.visible ? modeChoice.implicitHeight : 0)
                         - (attention.visible ? attention.implicitHeight : 0)))
            visible: root.state === "Preview"
            ListView {
                id: listImportDevices
                objectName: "listImportDevices"
                anchors.fill: parent
                clip: true
                model: vm.importDevices
                ScrollBar.vertical: FlatScrollBar { }
                delegate: Rectangle {
                    required property var modelData
                    width: ListView.view.width
                    height: rowColumn.implicitHeight + 2 * Theme.spacing
                    color: Theme.rowNormal
                    Column {
                        id: rowColumn
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        anchors.margins: Theme.spacing
                        spacing: Theme.spacingTight
                        Text {
                            width: parent.width
                            //: A device in the file: %1 its name, %2 its serial number
                            text: qsTr("%1  %2").arg(modelData.name).arg(modelData.serial) // qmllint disable unqualified
                            color: Theme.text
                            font.pixelSize: Theme.fontSize
                            font.bold: true
                            wrapMode: Text.Wrap
                        }
                        Text {
                            width: parent.width
                            //: %1 what the import does with the device (new, replaced, ...), %2 how many rows it holds
                            text: qsTr("%1 · %2").arg(modelData.status).arg(modelData.rowsText) // qmllint disable unqualified
                            color: modelData.stored ? Theme.warning : Theme.textMuted // qmllint disable unqualified
                            font.pixelSize: Theme.fontSizeSmall
                            wrapMode: Text.Wrap
                        }
                    }
                    Rectangle {
                        anchors.bottom: parent.bottom
                        width: parent.width
                        height: Theme.hairline
                        color: Theme.divider
                    }
                }
            }
        }

        // Rows the screens would refuse: imported all the same, never sent by the replacement set-up.
        ColumnLayout {
            id: attention
            objectName: "listImportAttention"
            Layout.fillWidth: true
            visible: (root.state === "Preview" || root.state === "Imported") && vm.importAttention.length > 0
            spacing: Theme.spacingTight
            readonly property int shown: 20
            FieldCaption { text: qsTr("Needs attention") }
            Repeater {
                model: Math.min(vm.importAttention.length, attention.shown)
                delegate: Text {
                    required property int index
                    objectName: "importAttention" + index
                    Layout.fillWidth: true
                    text: vm.importAttention[index].text // qmllint disable unqualified
                    color: Theme.warning
                    font.pixelSize: Theme.fontSizeSmall
                    wrapMode: Text.Wrap
                    maximumLineCount: 4
                    elide: Text.ElideRight
                }
            }
            Text {
                Layout.fillWidth: true
                visible: vm.importAttention.length > attention.shown
                //: Under a list cut short: how many rows are not listed
                text: qsTr("and %Ln more", "", vm.importAttention.length - attention.shown)
                color: Theme.textMuted
                font.pixelSize: Theme.fontSizeSmall
            }
        }

        // Only asked when a serial in the file is stored already.
        ColumnLayout {
            id: modeChoice
            Layout.fillWidth: true
            visible: root.state === "Preview" && vm.importConflicts > 0
            spacing: Theme.spacingTight
            FieldCaption { text: qsTr("Devices already on this phone") }
            ButtonGroup { id: modes }
            FlatRadioButton {
                objectName: "modeReplace"
                Layout.fillWidth: true
                ButtonGroup.group: modes
                text: qsTr("Replace with the file's settings")
                checked: vm.importMode === "replace"
                onToggled: if (checked) vm.importMode = "replace"
            }
            FlatRadioButton {
                objectName: "modeMerge"
                Layout.fillWidth: true
                ButtonGroup.group: modes
                text: qsTr("Merge: add the file's, keep the others")
                checked: vm.importMode === "merge"
                onToggled: if (checked) vm.importMode = "merge"
            }
            FlatRadioButton {
                objectName: "modeNew"
                Layout.fillWidth: true
                ButtonGroup.group: modes
                text: qsTr("Add them as new devices")
                checked: vm.importMode === "new"
                onToggled: if (checked) vm.importMode = "new"
            }
        }

        FlatButton {
            id: btnImport
            objectName: "btnImport"
            Layout.fillWidth: true
            visible: root.state === "Preview"
            enabled: !vm.busy
            tint: "green"
            text: qsTr("IMPORT")
            onClicked: vm.importFile()
        }
        FlatButton {
            id: btnDone
            objectName: "btnDone"
            Layout.fillWidth: true
            visible: root.state === "Imported"
            text: qsTr("DONE")
            onClicked: root.popRequested()
        }
    }

    // Reading and storing a large file take a while.
    Rectangle {
        objectName: "progressImport"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: progressColumn.implicitHeight + 2 * Theme.spacing
        visible: vm.busy
        color: Theme.surface
        Column {
            id: progressColumn
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            anchors.margins: Theme.margin
            spacing: Theme.spacingTight
            Text {
                width: parent.width
                text: vm.progress < 0 ? qsTr("Reading the file…")
                                      : qsTr("Storing… %L1 %").arg(Math.round(vm.progress * 100))
                wrapMode: Text.Wrap
                color: Theme.text
                font.pixelSize: Theme.fontSizeSmall
            }
            Rectangle {
                width: parent.width
                height: Theme.spacing
                color: Theme.divider
                Rectangle {
                    width: parent.width * Math.max(0, vm.progress)
                    height: parent.height
                    color: Theme.accent
                }
            }
        }
    }

    MessageCallouts { viewModel: vm }
}
