import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel
import Quorvel.Core

// The registry's device form, for adding and changing a device.
FormScroll {
    id: form

    property MainViewModel vm: null
    // Enter in a field adds (or saves) the device.
    readonly property TapButton submitButton: btnAddDevice

    signal helpRequested()

    Binding { target: txtName; property: "text"; value: form.vm.name }
    Binding { target: txtSerial; property: "text"; value: form.vm.serial }
    Binding { target: txtPhone; property: "text"; value: form.vm.phone }

    Text {
        id: lblIntro
        Layout.fillWidth: true
        visible: form.vm.state === "AddFirstDevice"
        text: qsTr("Add the door or gate controller you want to set up. You can add more devices later.")
        wrapMode: Text.Wrap
        color: Theme.textMuted
        font.pixelSize: Theme.fontSize
    }

    FieldCaption { text: qsTr("Name") }
    CustomTextInput {
        id: txtName
        objectName: "txtName"
        Layout.fillWidth: true
        prompt: qsTr("e.g. Front gate")
        autoCapitalize: "words"
        onTextEdited: form.vm.name = text
        onActiveFocusChanged: if (activeFocus) form.ensureVisible(txtName)
    }

    FieldCaption { text: qsTr("Serial Number") }
    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.spacing / 2
        CustomTextInput {
            id: txtSerial
            objectName: "txtSerial"
            Layout.fillWidth: true
            prompt: qsTr("As on the device label")
            // Masked while modifying, until the user asks to see it.
            property bool shown: false
            displayAsPassword: form.vm.state === "ModifyDevice" && !shown
            onTextEdited: form.vm.serial = text
            onActiveFocusChanged: if (activeFocus) form.ensureVisible(txtSerial)
            Connections {
                target: form.vm
                function onStateChanged() { txtSerial.shown = false }
            }
        }
        // Only while modifying: not built for the other states.
        Loader {
            active: form.vm.state === "ModifyDevice"
            visible: active
            Layout.preferredHeight: txtSerial.height
            Layout.preferredWidth: Theme.touch * 2
            sourceComponent: FlatButton {
                objectName: "btnShowSerial"
                font.pixelSize: Theme.fontSizeSmall
                text: txtSerial.shown ? qsTr("HIDE") : qsTr("SHOW") // qmllint disable unqualified
                Accessible.name: txtSerial.shown ? qsTr("Hide the serial number") : qsTr("Show the serial number") // qmllint disable unqualified
                onClicked: txtSerial.shown = !txtSerial.shown // qmllint disable unqualified
            }
        }
        DeviceActionIcon {
            id: imgHelp
            objectName: "imgHelp"
            kind: "help"
            onClicked: form.helpRequested()
        }
    }

    FieldCaption { text: qsTr("Phone Number") }
    CustomTextInput {
        id: txtPhone
        objectName: "txtPhone"
        Layout.fillWidth: true
        prompt: qsTr("Number of the SIM in the device")
        softKeyboardType: "phone"
        onTextEdited: form.vm.phone = text
        onActiveFocusChanged: if (activeFocus) form.ensureVisible(txtPhone)
    }

    Item { Layout.preferredHeight: Theme.spacing }

    // One button for the three states: the first device is added, a later
    // one continues, a changed one is modified.
    FlatButton {
        id: btnAddDevice
        objectName: form.vm.state === "AddFirstDevice" ? "btnAddDevice" : "btnNext1"
        Layout.fillWidth: true
        tint: "green"
        text: form.vm.state === "AddFirstDevice" ? qsTr("ADD DEVICE")
            : form.vm.state === "ModifyDevice" ? qsTr("MODIFY") : qsTr("CONTINUE")
        onClicked: form.vm.confirmForm()
    }
}
