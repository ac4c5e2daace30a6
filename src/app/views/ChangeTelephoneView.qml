import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel
import Quorvel.Core

// The ten call buttons: the dialling sequence of the picked button (up to
// three numbers, each with its ring count and time profiles), and the
// buttons' names.
Screen {
    id: root
    objectName: "ChangeTelephoneView"

    viewModel: vm
    titleContent: Component { TitleText { screenName: "ChangeTelephoneView" } }
    state: vm.state

    ChangeTelephoneViewModel { id: vm }
    Component.onCompleted: vm.start()

    // One number of the dialling sequence.
    component DialSlot: Rectangle {
        id: card

        property var slot: null
        property var picking: null
        property int position: 1
        property string ordinal: "First"
        property string caption: ""

        Layout.fillWidth: true
        implicitHeight: slotColumn.implicitHeight + 2 * Theme.spacing
        color: Theme.surface

        ColumnLayout {
            id: slotColumn
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: Theme.spacing
            spacing: Theme.spacing / 2

            FieldCaption { text: card.caption }
            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.spacing / 2
                CustomTextInput {
                    id: number
                    value: card.slot.number
                    objectName: "txt" + card.ordinal + "Number"
                    Layout.fillWidth: true
                    prompt: qsTr("Phone number")
                    softKeyboardType: "phone"
                    onTextEdited: card.slot.number = text
                }
                AddressBookButton {
                    objectName: "img" + card.ordinal + "AddressBook"
                    onClicked: card.picking.pick(card.position)
                }
            }

            CustomTextInput {
                id: name
                value: card.slot.name
                objectName: "txt" + card.ordinal + "Name"
                Layout.fillWidth: true
                prompt: qsTr("Name (kept on this phone only)")
                autoCapitalize: "word"
                onTextEdited: card.slot.name = text
            }

            RowLayout {
                Layout.fillWidth: true
                Layout.topMargin: Theme.spacing / 2
                spacing: Theme.spacing / 2
                FieldCaption {
                    Layout.fillWidth: false
                    Layout.preferredWidth: Theme.narrowField
                    text: qsTr("Rings")
                }
                FieldCaption {
                    horizontalAlignment: Text.AlignRight
                    text: qsTr("In time profiles")
                }
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.spacing / 2
                CustomTextInput {
                    id: rings
                    value: card.slot.rings
                    objectName: "txt" + card.ordinal + "Ring"
                    caption: qsTr("Rings")
                    Layout.preferredWidth: Theme.narrowField
                    softKeyboardType: "number"
                    restrict: "0-9"
                    maxChars: 4
                    onTextEdited: card.slot.rings = text
                }
                Item { Layout.fillWidth: true }
                Repeater {
                    model: 3
                    FlatCheckBox {
                        required property int index
                        objectName: "chk" + card.position + "_" + (index + 1) // qmllint disable unqualified
                        Layout.minimumWidth: Theme.touch + Theme.spacing
                        text: String(index + 1)
                        Accessible.name: qsTr("Profile %1").arg(index + 1)
                        checked: index === 0 ? card.slot.period1 // qmllint disable unqualified
                               : index === 1 ? card.slot.period2 : card.slot.period3
                        onToggled: card.slot.setPeriod(index + 1, checked) // qmllint disable unqualified
                    }
                }
            }
        }
    }

    FormScroll {
        id: form
        objectName: "form"
        anchors.fill: parent

        FieldCaption { text: qsTr("Call button") }
        DropDownList {
            id: listButtons
            objectName: "listButtons"
            Layout.fillWidth: true
            model: vm.buttonEntries
            currentIndex: vm.selectedIndex
            displayText: currentIndex < 0 ? qsTr("Choose a button") : currentText
            onActivated: function (index) {
                vm.pickEntry(index)
                // "Change..." leaves no entry selected, also when none was before.
                currentIndex = Qt.binding(function () { return vm.selectedIndex })
            }
        }

        DialSlot {
            slot: vm.slot1
            picking: vm.picking
            position: 1
            ordinal: "First"
            caption: qsTr("First number")
        }
        DialSlot {
            slot: vm.slot2
            picking: vm.picking
            position: 2
            ordinal: "Second"
            caption: qsTr("Second number")
        }
        DialSlot {
            slot: vm.slot3
            picking: vm.picking
            position: 3
            ordinal: "Third"
            caption: qsTr("Third number")
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.topMargin: Theme.spacing / 2
            spacing: Theme.spacing
            FlatButton {
                id: btnUpdate
                objectName: "btnUpdate"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                tint: "green"
                text: qsTr("UPDATE")
                onClicked: vm.update()
            }
            FlatButton {
                id: btnDelete
                objectName: "btnDelete"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                tint: "red"
                text: qsTr("DELETE")
                onClicked: vm.remove()
            }
        }
    }

    Callout {
        id: calloutNames
        objectName: "calloutNames"
        closeText: ""
        closePolicy: Popup.NoAutoClose
        body: ColumnLayout {
            spacing: Theme.spacing

            Text {
                id: namesTitle
                Layout.fillWidth: true
                text: qsTr("Button names")
                color: Theme.text
                font.pixelSize: Theme.fontSizeLarge
                font.bold: true
            }
            Text {
                id: lblNamesRule
                objectName: "lblNamesRule"
                Layout.fillWidth: true
                text: qsTr("A number up to 30000 and an optional letter. An empty or larger number gives the button its position. Names must differ: a repeated name stays with the first button; a later one takes its position, with the first free letter (A, B, ...) if that is taken.")
                wrapMode: Text.Wrap
                color: Theme.textMuted
                font.pixelSize: Theme.fontSizeSmall
            }

            FormScroll {
                id: namesScroll
                Layout.fillWidth: true
                // What the window leaves once the callout's other parts are in.
                readonly property real room: (calloutNames.parent ? calloutNames.parent.height : contentHeight) // qmllint disable unqualified
                                             - 2 * Theme.margin - calloutNames.topPadding - calloutNames.bottomPadding
                                             - namesTitle.height - lblNamesRule.height - btnSaveNames.height
                                             - 3 * Theme.spacing
                Layout.preferredHeight: Math.max(Theme.inputHeight, Math.min(contentHeight, room))
                margin: 0
                spacing: Theme.spacing / 2
                // Always shown: the rows below the fold are easy to miss.
                scrollerAlwaysShown: true

                Repeater {
                    model: 10
                    RowLayout {
                        required property int index
                        Layout.fillWidth: true
                        spacing: Theme.spacing / 2
                        Text {
                            Layout.preferredWidth: Theme.captionColumn
                            text: qsTr("Button %1").arg(index + 1) // qmllint disable unqualified
                            color: Theme.text
                            font.pixelSize: Theme.fontSize
                        }
                        CustomTextInput {
                            id: nameNumber
                            value: vm.nameNumbers[index] // qmllint disable unqualified
                            objectName: "txtNumber" + (index + 1) // qmllint disable unqualified
                            Layout.fillWidth: true
                            prompt: String(index + 1) // qmllint disable unqualified
                            softKeyboardType: "number"
                            restrict: "0-9"
                            maxChars: 5
                            onTextEdited: vm.setNameNumber(index + 1, text) // qmllint disable unqualified
                        }
                        CustomTextInput {
                            id: nameLetter
                            value: vm.nameLetters[index] // qmllint disable unqualified
                            objectName: "txtLetter" + (index + 1) // qmllint disable unqualified
                            Layout.preferredWidth: Theme.touch
                            prompt: "A"
                            restrict: "A-Za-z"
                            maxChars: 1
                            autoCapitalize: "all"
                            onTextEdited: vm.setNameLetter(index + 1, text) // qmllint disable unqualified
                        }
                    }
                }
            }

            FlatButton {
                id: btnSaveNames
                objectName: "btnSaveNames"
                Layout.fillWidth: true
                tint: "green"
                text: qsTr("SAVE NAMES")
                onClicked: vm.saveNames() // qmllint disable unqualified
            }
        }
    }

    Connections {
        target: vm
        function onCalloutNames() { calloutNames.open() }
        function onCalloutNamesClose() { calloutNames.close() }
    }

    MessageCallouts { viewModel: vm }
    ContactCallouts { picking: vm.picking }
}
