import QtQuick
import QtQuick.Layouts
import Quorvel
import Quorvel.Core

// The device's relay names, kept on the phone only.
Screen {
    id: root
    objectName: "RenameRelaysView"

    viewModel: vm
    submitButton: btnRename
    titleContent: Component { TitleText { screenName: "RenameRelaysView" } }
    state: vm.state

    RenameRelaysViewModel { id: vm }
    Component.onCompleted: vm.start()


    FormScroll {
        id: form
        anchors.fill: parent

        Text {
            Layout.fillWidth: true
            text: qsTr("Name the relays after what they open or switch. The names stay on this phone; nothing is sent to the device.")
            wrapMode: Text.Wrap
            color: Theme.textMuted
            font.pixelSize: Theme.fontSizeSmall
        }

        // One name field per relay.
        Repeater {
            model: Relays.count
            delegate: ColumnLayout {
                id: relayRow
                required property int index
                readonly property int relay: index + 1
                readonly property var examples: [qsTr("e.g. Gate"), qsTr("e.g. Door"), qsTr("e.g. Lights")]
                // A Loader builds this screen's title, so the screen cannot bind its delegates.
                readonly property var screenVm: vm // qmllint disable unqualified
                readonly property var scroller: form // qmllint disable unqualified
                Layout.fillWidth: true
                spacing: Theme.spacing / 4

                FieldCaption { text: Relays.defaultNames[relayRow.index] }
                CustomTextInput {
                    id: field
                    objectName: "txtRelay" + relayRow.relay
                    value: relayRow.screenVm.names[relayRow.index]
                    Layout.fillWidth: true
                    prompt: relayRow.index < relayRow.examples.length ? relayRow.examples[relayRow.index] : ""
                    maxChars: relayRow.screenVm.maxNameLength
                    autoCapitalize: "words"
                    onTextEdited: relayRow.screenVm.setRelay(relayRow.relay, field.text)
                    onActiveFocusChanged: if (field.activeFocus) relayRow.scroller.ensureVisible(field)
                }
                // The field stops taking letters at the limit: say so there.
                Text {
                    objectName: "lblRelayLength" + relayRow.relay
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignRight
                    readonly property int used: field.text.length
                    readonly property int most: relayRow.screenVm.maxNameLength
                    //: %L1 characters typed of the most, %Ln, a relay name can have
                    text: used >= most ? qsTr("%L1 of %Ln character(s): the most a name can have", "", most).arg(used)
                                       //: %L1 characters typed of the most, %Ln, a relay name can have
                                       : qsTr("%L1 of %Ln character(s)", "", most).arg(used)
                    color: used >= most ? Theme.warning : Theme.textMuted
                    font.pixelSize: Theme.fontSizeSmall
                    wrapMode: Text.Wrap
                }
            }
        }

        Item { Layout.preferredHeight: Theme.spacing }

        FlatButton {
            id: btnRename
            objectName: "btnRename"
            Layout.fillWidth: true
            tint: "green"
            text: qsTr("SAVE NAMES")
            onClicked: vm.save()
        }
    }

    MessageCallouts { viewModel: vm }
}
