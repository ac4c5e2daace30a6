import QtQuick
import Quorvel

// The shell's bar, drawn by ActionBarSkin and fed by the top screen: its
// back control, its title content and its help control.
ActionBarSkin {
    id: bar

    property Screen screen: null
    signal backClicked()
    signal helpClicked()

    titleContent: screen ? screen.titleContent : null
    title: screen && screen.title !== undefined ? screen.title : ""

    navigationContent: BarIcon {
        id: btnBack
        objectName: "btnBack"
        kind: "back"
        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
        visible: !!bar.screen && bar.screen.backVisible
        onClicked: bar.backClicked()
    }

    actionContent: BarIcon {
        id: btnHelp
        objectName: "btnHelp"
        kind: "help"
        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
        visible: !!bar.screen && bar.screen.helpVisible
        onClicked: bar.helpClicked()
    }
}
