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

    actionContent: Row {
        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
        // The skin counts visible children: the row is one only when it shows a control.
        visible: !!bar.screen && (bar.screen.helpVisible || !!bar.screen.historyVisible)
        // By address, the first time a screen has a history: the registry,
        // the first screen, has none.
        Loader {
            id: historyLoader
            readonly property bool shown: !!bar.screen && !!bar.screen.historyVisible
            // Kept once made.
            active: false
            onShownChanged: if (shown) active = true
            Component.onCompleted: if (shown) active = true
            visible: shown
            source: "HistoryBarIcon.qml"
            onLoaded: item.objectName = "btnHistory"
        }
        Connections {
            target: historyLoader.item
            ignoreUnknownSignals: true
            function onClicked() { bar.screen.history() }
        }
        BarIcon {
            id: btnHelp
            objectName: "btnHelp"
            kind: "help"
            visible: !!bar.screen && bar.screen.helpVisible
            onClicked: bar.helpClicked()
        }
    }
}
