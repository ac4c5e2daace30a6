import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel

// The callouts of the address-book flow: several numbers to choose from, and
// access refused.
Item {
    id: root

    property var picking: null

    readonly property alias calloutPhones: calloutPhones
    readonly property alias calloutContactAccessDenied: calloutContactAccessDenied

    Callout {
        id: calloutPhones
        objectName: "calloutPhones"
        text: qsTr("This contact has several numbers. Choose one:")
        closeText: ""

        body: ColumnLayout {
            spacing: Theme.spacing

            Connections {
                target: calloutPhones // qmllint disable unqualified
                function onOpened() { listPhones.currentIndex = -1 }
            }

            ListView {
                id: listPhones
                objectName: "listPhones"
                Layout.fillWidth: true
                Layout.preferredHeight: Math.min(contentHeight, 5 * Theme.touch)
                clip: true
                currentIndex: -1
                model: root.picking ? root.picking.arrayPhones : [] // qmllint disable unqualified
                delegate: DropDownListRenderer {
                    width: ListView.view.width
                    text: modelData // qmllint disable unqualified
                    selected: ListView.isCurrentItem
                    onClicked: listPhones.currentIndex = index // qmllint disable unqualified
                }
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.spacing
                FlatButton {
                    objectName: "btnCancelPhones"
                    Layout.fillWidth: true
                    text: qsTr("CANCEL")
                    onClicked: calloutPhones.close() // qmllint disable unqualified
                }
                FlatButton {
                    objectName: "btnSelect"
                    Layout.fillWidth: true
                    tint: "green"
                    //: Button: take the number chosen in the list
                    text: qsTr("SELECT")
                    enabled: true
                    onClicked: if (root.picking) root.picking.select(listPhones.currentIndex) // qmllint disable unqualified
                }
            }
        }
    }

    Callout {
        id: calloutContactAccessDenied
        objectName: "calloutContactAccessDenied"
        warning: true
        text: qsTr("Quorvel may not read your contacts. To pick numbers from your address book, allow access to contacts for Quorvel in your phone's settings.")
    }

    Connections {
        target: root.picking
        ignoreUnknownSignals: true
        function onCalloutPhones() { calloutPhones.open() }
        function onCalloutPhonesClose() { calloutPhones.close() }
        function onCalloutContactAccessDenied() { calloutContactAccessDenied.open() }
    }
}
