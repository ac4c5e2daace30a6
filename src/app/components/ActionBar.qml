import QtQuick
import Quorvel

// The bar at the top of every screen. It draws no title of its own: a
// screen's heading shows only through its title content.
Rectangle {
    id: bar

    property Item screen: null
    signal backClicked()
    signal helpClicked()

    implicitHeight: Theme.actionBarHeight
    color: Theme.actionBar

    Item {
        id: navigationGroup
        objectName: "navigationGroup"
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        anchors.leftMargin: 4
        width: btnBack.visible ? btnBack.width : 0
        height: parent.height
        BarIcon {
            id: btnBack
            objectName: "btnBack"
            kind: "back"
            anchors.verticalCenter: parent.verticalCenter
            visible: !!bar.screen && bar.screen.backVisible
            onClicked: bar.backClicked()
        }
    }

    Loader {
        id: titleGroup
        objectName: "titleGroup"
        anchors.left: navigationGroup.right
        anchors.right: actionGroup.left
        anchors.leftMargin: Theme.spacing
        anchors.rightMargin: Theme.spacing
        anchors.verticalCenter: parent.verticalCenter
        height: parent.height
        sourceComponent: bar.screen ? bar.screen.titleContent : null
    }

    Item {
        id: actionGroup
        objectName: "actionGroup"
        anchors.right: parent.right
        anchors.rightMargin: 4
        anchors.verticalCenter: parent.verticalCenter
        width: btnHelp.visible ? btnHelp.width : 0
        height: parent.height
        BarIcon {
            id: btnHelp
            objectName: "btnHelp"
            kind: "help"
            anchors.verticalCenter: parent.verticalCenter
            visible: !!bar.screen && bar.screen.helpVisible
            onClicked: bar.helpClicked()
        }
    }
}
