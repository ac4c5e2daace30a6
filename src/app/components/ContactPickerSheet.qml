pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel
import Quorvel.Core

// The in-app contact picker: the platform's contacts or a vCard file's, with
// a search field; while they are read, a note; without any, how to provide a file.
Popup {
    id: sheet
    objectName: "contactPickerSheet"

    parent: Overlay.overlay
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape
    x: 0
    y: parent ? parent.height - height : 0
    width: parent ? parent.width : 360
    height: parent ? Math.round(parent.height * 0.9) : 576
    padding: Theme.margin

    // Closing by Esc or by code with the picker still waiting is a cancel.
    onClosed: if (ContactPicker.pending) ContactPicker.cancel()
    onOpened: if (ContactPicker.state === "Contacts") txtContactSearch.forceActiveFocus()

    background: Rectangle {
        color: Theme.window
        Rectangle { width: parent.width; height: 4; color: Theme.accent }
    }

    contentItem: ColumnLayout { // qmllint disable deferred-property-id
        id: content
        spacing: Theme.spacing
        state: ContactPicker.state
        onStateChanged: if (state === "Contacts" && sheet.opened) txtContactSearch.forceActiveFocus()

        states: [
            State {
                name: "Loading"
                PropertyChanges { target: loadingPane; visible: true }
            },
            State {
                name: "Contacts"
                PropertyChanges { target: contactsPane; visible: true }
            },
            State {
                name: "OpenFile"
                PropertyChanges { target: openPane; visible: true }
            }
        ]

        Text {
            Layout.fillWidth: true
            text: qsTr("Choose a contact")
            font.pixelSize: Theme.fontSizeLarge
            font.bold: true
            color: Theme.text
            elide: Text.ElideRight
        }

        // Reading a large file or the phone's address book
        ColumnLayout {
            id: loadingPane
            visible: false
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: Theme.spacing

            Item { Layout.fillHeight: true }
            Text {
                objectName: "lblContactsLoading"
                Layout.fillWidth: true
                text: qsTr("Reading contacts\u2026")
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                font.pixelSize: Theme.fontSize
                color: Theme.textMuted
            }
            Item { Layout.fillHeight: true }
        }

        // The list
        ColumnLayout {
            id: contactsPane
            visible: false
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: Theme.spacing / 2

            CustomTextInput {
                id: txtContactSearch
                objectName: "txtContactSearch"
                Layout.fillWidth: true
                prompt: qsTr("Search name or number")
                onTextEdited: ContactPicker.filter = text
            }
            Binding { target: txtContactSearch; property: "text"; value: ContactPicker.filter }

            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.spacing
                Text {
                    objectName: "lblContactsSource"
                    Layout.fillWidth: true
                    text: ContactPicker.sourceText
                    font.pixelSize: Theme.fontSizeSmall
                    color: Theme.textMuted
                    elide: Text.ElideMiddle
                }
                LinkButton {
                    objectName: "btnOtherFile"
                    //: Button: read the contacts from another vCard file
                    text: qsTr("OTHER FILE")
                    onClicked: ContactPicker.chooseOtherFile()
                }
            }

            ListView {
                id: listContacts
                objectName: "listContacts"
                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true
                model: ContactPicker.contacts
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ScrollBar { }
                delegate: ItemDelegate {
                    id: row
                    objectName: "contactRow" + index
                    required property int index
                    required property string title
                    required property string detail
                    required property string hint
                    width: ListView.view.width
                    height: Theme.rowHeight
                    hoverEnabled: true
                    onClicked: ContactPicker.choose(index)

                    background: Rectangle {
                        color: row.down || row.hovered ? Theme.rowHighlight : Theme.rowNormal
                        Rectangle {
                            anchors.left: parent.left
                            anchors.right: parent.right
                            anchors.bottom: parent.bottom
                            height: 1
                            color: Theme.divider
                        }
                    }
                    contentItem: RowLayout {
                        spacing: Theme.spacing
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 2
                            Text {
                                Layout.fillWidth: true
                                text: row.title
                                font.pixelSize: Theme.fontSize
                                font.bold: true
                                color: row.down || row.hovered ? Theme.rowHighlightText : Theme.text
                                elide: Text.ElideRight
                            }
                            Text {
                                Layout.fillWidth: true
                                text: row.detail
                                font.pixelSize: Theme.fontSizeSmall
                                color: Theme.textMuted
                                elide: Text.ElideRight
                            }
                        }
                        Text {
                            visible: row.hint.length > 0
                            text: row.hint
                            font.pixelSize: Theme.fontSizeSmall
                            color: Theme.accent
                        }
                    }
                }

                Text {
                    objectName: "lblNoMatch"
                    anchors.top: parent.top
                    anchors.topMargin: Theme.spacing
                    width: parent.width
                    visible: text.length > 0
                    text: ContactPicker.noMatchText
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignHCenter
                    font.pixelSize: Theme.fontSize
                    color: Theme.textMuted
                }
            }
        }

        // No usable file: how to provide one
        ColumnLayout {
            id: openPane
            visible: false
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: Theme.spacing / 2

            // A positioner, not the layout, places the wrapped texts: a layout
            // keeps the height a text had before it was given its width.
            Column {
                Layout.fillWidth: true
                spacing: Theme.spacing / 2

                Text {
                    objectName: "lblContactsHelp"
                    width: parent.width
                    bottomPadding: Theme.spacing / 2
                    text: ContactPicker.message
                    wrapMode: Text.Wrap
                    font.pixelSize: Theme.fontSize
                    color: Theme.text
                }
                FieldCaption {
                    objectName: "lblContactsFileCaption"
                    width: parent.width
                    text: qsTr("vCard file (.vcf)")
                }
                RowLayout {
                    width: parent.width
                    spacing: Theme.spacing / 2
                    CustomTextInput {
                        id: txtContactsFile
                        objectName: "txtContactsFile"
                        Layout.fillWidth: true
                        //: Placeholder: an example path of a vCard file
                        prompt: qsTr("~/contacts.vcf")
                    }
                    FlatButton {
                        objectName: "btnOpenContacts"
                        tint: "green"
                        //: Button: read the vCard file named in the field
                        text: qsTr("OPEN")
                        onClicked: ContactPicker.openFile(txtContactsFile.text)
                    }
                }
                FieldCaption {
                    objectName: "lblVcfFilesCaption"
                    width: parent.width
                    topPadding: Theme.spacing / 2
                    text: qsTr("vCard files found")
                }
                Text {
                    objectName: "lblNoVcfFiles"
                    width: parent.width
                    visible: ContactPicker.vcfFiles.length === 0
                    text: qsTr("None in your home folder, Downloads, Documents or Desktop.")
                    wrapMode: Text.Wrap
                    font.pixelSize: Theme.fontSizeSmall
                    color: Theme.textMuted
                }
            }
            Binding { target: txtContactsFile; property: "text"; value: ContactPicker.filePath }
            Connections {
                target: txtContactsFile.textDisplay
                function onAccepted() { ContactPicker.openFile(txtContactsFile.text) }
            }
            ListView {
                id: listVcfFiles
                objectName: "listVcfFiles"
                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true
                model: ContactPicker.vcfFiles
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ScrollBar { }
                delegate: DropDownListRenderer {
                    required property string modelData
                    width: ListView.view.width
                    text: modelData
                    onClicked: {
                        txtContactsFile.text = modelData
                        ContactPicker.openFile(modelData)
                    }
                }
            }
        }

        FlatButton {
            objectName: "btnContactCancel"
            Layout.fillWidth: true
            text: qsTr("CANCEL")
            onClicked: ContactPicker.cancel()
        }
    }

    // A flat text button, thumb-sized.
    component LinkButton: AbstractButton {
        id: link
        implicitHeight: Theme.touch
        implicitWidth: implicitContentWidth + Theme.spacing
        hoverEnabled: true
        contentItem: Text {
            text: link.text
            font.pixelSize: Theme.fontSizeSmall
            font.bold: true
            color: link.down ? Theme.buttonDown : Theme.accent
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        background: Rectangle { color: link.hovered ? Theme.surface : "transparent" }
    }
}
