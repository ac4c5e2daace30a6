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
        // Not a row layout: the label's wrapped height is taken at its own
        // width, and the row grows with it.
        delegate: Item {
            id: relayRow
            required property int index
            Layout.fillWidth: true
            implicitHeight: Math.max(relayLabel.implicitHeight, relayList.implicitHeight)
            visible: root.relaysVisible
            SkinLabel {
                id: relayLabel
                objectName: "lblRelay" + (relayRow.index + 1)
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                width: root.labelWidth
                text: root.selection ? root.selection.relayNames[relayRow.index] : ""
                opacity: enabled ? 1.0 : Theme.disabledOpacity
            }
            DropDownList {
                id: relayList
                objectName: "listRelay" + (relayRow.index + 1)
                anchors.left: relayLabel.right
                anchors.leftMargin: Theme.spacing
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                caption: root.selection ? root.selection.relayNames[relayRow.index] : ""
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

    // Three equal boxes, placed by hand for the same reason as the relay rows.
    Item {
        id: profileRow
        readonly property real gap: Theme.spacing / 2
        readonly property real boxWidth: (width - 2 * gap) / 3
        Layout.fillWidth: true
        implicitHeight: Math.max(chk1.implicitHeight, chk2.implicitHeight, chk3.implicitHeight)
        visible: root.profilesVisible

        FlatCheckBox {
            id: chk1
            objectName: "chk1"
            anchors.left: parent.left
            width: profileRow.boxWidth
            //: Time profile 1 (a check box)
            text: qsTr("Profile 1")
            checked: root.selection ? root.selection.chk1 : false
            onToggled: root.selection.chk1 = checked
        }
        FlatCheckBox {
            id: chk2
            objectName: "chk2"
            anchors.left: chk1.right
            anchors.leftMargin: profileRow.gap
            width: profileRow.boxWidth
            text: qsTr("Profile 2")
            checked: root.selection ? root.selection.chk2 : false
            onToggled: root.selection.chk2 = checked
        }
        FlatCheckBox {
            id: chk3
            objectName: "chk3"
            anchors.left: chk2.right
            anchors.leftMargin: profileRow.gap
            width: profileRow.boxWidth
            text: qsTr("Profile 3")
            checked: root.selection ? root.selection.chk3 : false
            onToggled: root.selection.chk3 = checked
        }
    }
}
