import QtQuick
import QtQuick.Layouts
import Quorvel
import Quorvel.Core

// The device's three relay names, kept on the phone only.
Screen {
    id: root
    objectName: "RenameRelaysView"

    viewModel: vm
    state: vm.state
    titleContent: Component { TitleText { text: qsTr("Relay Names") } }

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

        FieldCaption { text: qsTr("Relay 1") }
        CustomTextInput {
            id: txtRelay1
            value: vm.relay1
            objectName: "txtRelay1"
            Layout.fillWidth: true
            prompt: qsTr("e.g. Gate")
            maxChars: 30
            autoCapitalize: "words"
            onTextEdited: vm.relay1 = text
            onActiveFocusChanged: if (activeFocus) form.ensureVisible(txtRelay1)
        }

        FieldCaption { text: qsTr("Relay 2") }
        CustomTextInput {
            id: txtRelay2
            value: vm.relay2
            objectName: "txtRelay2"
            Layout.fillWidth: true
            prompt: qsTr("e.g. Door")
            maxChars: 30
            autoCapitalize: "words"
            onTextEdited: vm.relay2 = text
            onActiveFocusChanged: if (activeFocus) form.ensureVisible(txtRelay2)
        }

        FieldCaption { text: qsTr("Relay 3") }
        CustomTextInput {
            id: txtRelay3
            value: vm.relay3
            objectName: "txtRelay3"
            Layout.fillWidth: true
            prompt: qsTr("e.g. Lights")
            maxChars: 30
            autoCapitalize: "words"
            onTextEdited: vm.relay3 = text
            onActiveFocusChanged: if (activeFocus) form.ensureVisible(txtRelay3)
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
