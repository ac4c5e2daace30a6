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
        // Names the slot's controls (txtFirstNumber, ...); not shown.
        property string slotKey: "First"
        property string caption: ""

        Layout.fillWidth: true
        implicitHeight: slotColumn.implicitHeight + 2 * slotColumn.anchors.margins
        color: Theme.surface

        ColumnLayout {
            id: slotColumn
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            // Less padding in a narrow card: the number keeps more of its width.
            anchors.margins: card.width < 2 * Theme.sidePaneWidth / 3 ? Theme.spacing / 2 : Theme.spacing
            spacing: Theme.spacing / 2

            FieldCaption { text: card.caption }
            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.spacing / 2
                CustomTextInput {
                    id: number
                    value: card.slot.number
                    objectName: "txt" + card.slotKey + "Number"
                    Layout.fillWidth: true
                    prompt: qsTr("Phone number")
                    softKeyboardType: "phone"
                    onTextEdited: card.slot.number = text
                }
                AddressBookButton {
                    objectName: "img" + card.slotKey + "AddressBook"
                    onClicked: card.picking.pick(card.position)
                }
            }

            CustomTextInput {
                id: name
                value: card.slot.name
                objectName: "txt" + card.slotKey + "Name"
                Layout.fillWidth: true
                prompt: qsTr("Name (kept on this phone only)")
                autoCapitalize: "word"
                onTextEdited: card.slot.name = text
            }

            // The rings beside the profile boxes where both fit, else above them.
            GridLayout {
                id: ringsAndProfiles
                // The three boxes on one line, each a finger wide.
                readonly property real boxesWidth: 3 * Theme.touch + 2 * boxes.spacing
                readonly property bool besides: Theme.narrowField + columnSpacing + boxesWidth <= width
                Layout.fillWidth: true
                Layout.topMargin: Theme.spacing / 2
                columns: besides ? 2 : 1
                columnSpacing: Theme.spacing
                rowSpacing: Theme.spacing / 2

                ColumnLayout {
                    Layout.alignment: Qt.AlignTop
                    spacing: Theme.spacing / 2
                    FieldCaption {
                        //: How many times the device rings this number before it dials the next
                        text: qsTr("Rings")
                    }
                    CustomTextInput {
                        id: rings
                        value: card.slot.rings
                        objectName: "txt" + card.slotKey + "Ring"
                        caption: qsTr("Rings")
                        Layout.preferredWidth: Theme.narrowField
                        softKeyboardType: "number"
                        restrict: "0-9"
                        maxChars: 4
                        onTextEdited: card.slot.rings = text
                    }
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignTop
                    spacing: Theme.spacing / 2
                    FieldCaption {
                        horizontalAlignment: ringsAndProfiles.besides ? Text.AlignRight : Text.AlignLeft
                        text: qsTr("In time profiles")
                    }
                    // Wraps when even the three boxes are wider than the card.
                    Flow {
                        id: boxes
                        Layout.fillWidth: true
                        Layout.preferredHeight: implicitHeight
                        Layout.alignment: ringsAndProfiles.besides ? Qt.AlignRight : Qt.AlignLeft
                        Layout.maximumWidth: ringsAndProfiles.boxesWidth
                        spacing: Theme.spacing / 2
                        Repeater {
                            model: 3
                            FlatCheckBox {
                                required property int index
                                objectName: "chk" + card.position + "_" + (index + 1) // qmllint disable unqualified
                                width: Math.max(implicitWidth, Theme.touch)
                                text: String(index + 1)
                                //: %1 is the time profile's number, 1 to 3
                                Accessible.name: qsTr("Profile %1").arg(index + 1)
                                checked: index === 0 ? card.slot.period1 // qmllint disable unqualified
                                       : index === 1 ? card.slot.period2 : card.slot.period3
                                onToggled: card.slot.setPeriod(index + 1, checked) // qmllint disable unqualified
                            }
                        }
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
            slotKey: "First"
            caption: qsTr("First number")
        }
        DialSlot {
            slot: vm.slot2
            picking: vm.picking
            position: 2
            slotKey: "Second"
            caption: qsTr("Second number")
        }
        DialSlot {
            slot: vm.slot3
            picking: vm.picking
            position: 3
            slotKey: "Third"
            caption: qsTr("Third number")
        }

        FitGrid {
            Layout.fillWidth: true
            Layout.topMargin: Theme.spacing / 2
            columnSpacing: Theme.spacing
            rowSpacing: Theme.spacing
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
                //: A call button's name is a number and a letter, e.g. 101A; the letters are A to Z
                text: qsTr("A number up to %L1 and an optional letter. An empty or larger number gives the button its position. Names must differ: a repeated name stays with the first button; a later one takes its position, with the first free letter (A, B, ...) if that is taken.").arg(30000)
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
                            //: %1 is the call button's position, 1 to 10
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
                            //: An example letter of a button name: keep one of the letters A to Z
                            prompt: qsTr("A")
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
