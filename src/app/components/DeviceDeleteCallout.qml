import QtQuick
import QtQuick.Layouts
import Quorvel
import Quorvel.Core

// The registry's question before a device is removed from the phone.
Callout {
    id: calloutDelete

    property MainViewModel vm: null

    objectName: "calloutDelete"
    warning: true
    text: qsTr("Remove \"%1\" from this phone? The device itself keeps its settings.").arg(vm ? vm.selectedName : "")
    closeText: ""
    body: RowLayout {
        spacing: Theme.spacing
        FlatButton {
            objectName: "btnCancel"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            text: qsTr("CANCEL")
            onClicked: calloutDelete.close() // qmllint disable unqualified
        }
        FlatButton {
            objectName: "btnDelete"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            tint: "red"
            text: qsTr("DELETE")
            onClicked: {
                calloutDelete.close() // qmllint disable unqualified
                calloutDelete.vm.deleteDevice() // qmllint disable unqualified
            }
        }
    }
}
