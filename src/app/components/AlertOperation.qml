import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel

// Set or delete: the choice decides what the send button does.
RowLayout {
    id: root

    property var form: null
    //: Choice: send the alert's settings to the device
    property string setText: qsTr("Set alert")
    //: Choice: remove the alert from the device
    property string deleteText: qsTr("Delete alert")

    Layout.fillWidth: true
    spacing: Theme.spacing

    ButtonGroup { id: commands; objectName: "commands" }

    FlatRadioButton {
        objectName: "commandSet"
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        ButtonGroup.group: commands
        text: root.setText
        checked: root.form ? root.form.setSelected : true
        onToggled: if (checked) root.form.setSelected = true
    }
    FlatRadioButton {
        objectName: "commandDelete"
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        ButtonGroup.group: commands
        text: root.deleteText
        checked: root.form ? !root.form.setSelected : false
        onToggled: if (checked) root.form.setSelected = false
    }
}
