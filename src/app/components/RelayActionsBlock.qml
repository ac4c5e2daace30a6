pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel
import Quorvel.Core

// The relay lists (lblRelay1.. beside listRelay1.., one row per relay) and
// the time-profile boxes (chk1..3) of a form, bound to a RelaySelection.
// Either part can be hidden by the form's state.
ColumnLayout {
    id: root

    property var selection: null
    property var actionLabels: []
    property bool relaysVisible: true
    property bool profilesVisible: true
    property string relaysCaption: qsTr("Relay actions")
    property string profilesCaption: qsTr("Works in time profiles")
    property real labelWidth: Math.round(width * 0.32)

    spacing: Theme.spacing / 2
    // A layout whose children are all hidden keeps its old height in the form.
    visible: relaysVisible || profilesVisible

    FieldCaption {
        Layout.topMargin: Theme.spacing / 2
        text: root.relaysCaption
        visible: root.relaysVisible
    }

    Repeater {
        model: Relays.count
        delegate: RowLayout {
            id: relayRow
            required property int index
            Layout.fillWidth: true
            visible: root.relaysVisible
            spacing: Theme.spacing
            SkinLabel {
                objectName: "lblRelay" + (relayRow.index + 1)
                Layout.preferredWidth: root.labelWidth
                Layout.maximumWidth: root.labelWidth
                text: root.selection ? root.selection.relayNames[relayRow.index] : ""
                // A long name wraps and the row grows with it, rather than being cut.
                Layout.alignment: Qt.AlignVCenter
                opacity: enabled ? 1.0 : Theme.disabledOpacity
            }
            DropDownList {
                objectName: "listRelay" + (relayRow.index + 1)
                caption: root.selection ? root.selection.relayNames[relayRow.index] : ""
                Layout.fillWidth: true
                model: root.actionLabels
                currentIndex: root.selection ? root.selection.actions[relayRow.index] : -1
                onActivated: function (picked) { root.selection.setRelay(relayRow.index + 1, picked) }
            }
        }
    }

    FieldCaption {
        Layout.topMargin: Theme.spacing / 2
        text: root.profilesCaption
        visible: root.profilesVisible
    }

    RowLayout {
        Layout.fillWidth: true
        visible: root.profilesVisible
        spacing: Theme.spacing / 2

        FlatCheckBox {
            objectName: "chk1"
            Layout.fillWidth: true
            //: Time profile 1 (a check box)
            text: qsTr("Profile 1")
            checked: root.selection ? root.selection.chk1 : false
            onToggled: root.selection.chk1 = checked
        }
        FlatCheckBox {
            objectName: "chk2"
            Layout.fillWidth: true
            text: qsTr("Profile 2")
            checked: root.selection ? root.selection.chk2 : false
            onToggled: root.selection.chk2 = checked
        }
        FlatCheckBox {
            objectName: "chk3"
            Layout.fillWidth: true
            text: qsTr("Profile 3")
            checked: root.selection ? root.selection.chk3 : false
            onToggled: root.selection.chk3 = checked
        }
    }
}
