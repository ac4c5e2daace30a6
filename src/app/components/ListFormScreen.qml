import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel

// A screen that shows either its stored entries (a list with an add bar
// under it) or its form, whose fields go into formContent. The screen's
// states decide with listShown which of the two shows.
Screen {
    id: root

    property bool listShown: false
    property string listName: ""
    property alias listModel: list.model
    property alias listDelegate: list.delegate
    property string emptyText: ""
    property string addText: ""
    property alias formContent: form.content
    readonly property alias list: list

    // First back to the list, then off the screen.
    function back() { viewModel.goBack() }

    Item {
        id: listPanel
        anchors.fill: parent
        visible: root.listShown

        ListSkin {
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: addBar.top
            borderVisible: false

            ListView {
                id: list
                objectName: root.listName
                anchors.fill: parent
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                ScrollIndicator.vertical: FlatScrollIndicator { }
            }

            Text {
                anchors.centerIn: parent
                width: parent.width - 2 * Theme.margin
                visible: list.count === 0
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: root.emptyText
                color: Theme.textMuted
                font.pixelSize: Theme.fontSize
            }
        }

        Rectangle {
            id: addBar
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: btnAddNewDevice.height + 2 * Theme.margin
            color: Theme.surface

            FlatButton {
                id: btnAddNewDevice
                objectName: "btnAddNewDevice"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                anchors.leftMargin: Theme.margin
                anchors.rightMargin: Theme.margin
                tint: "green"
                text: root.addText
                onClicked: root.viewModel.addNew()
            }
        }
    }

    FormScroll {
        id: form
        objectName: "form"
        anchors.fill: parent
        visible: !root.listShown
    }
}
