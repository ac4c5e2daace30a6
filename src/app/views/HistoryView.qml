import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel
import Quorvel.Core

// The current device's commands as handed off, newest first.
Screen {
    id: root
    objectName: "HistoryView"

    viewModel: vm
    state: vm.state
    titleContent: Component { TitleText { text: qsTr("Command History") } }

    // The entry the actions callout is open for.
    property int chosenRow: -1
    property string chosenText: ""
    readonly property HistoryViewModel historyVm: vm
    readonly property alias entryCallout: calloutHistoryEntry

    function choose(row, text) {
        chosenRow = row
        chosenText = text
        calloutHistoryEntry.open()
    }

    HistoryViewModel { id: vm }
    Component.onCompleted: vm.start()

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.margin
        spacing: Theme.spacing

        CustomTextInput {
            id: txtHistoryFilter
            objectName: "txtHistoryFilter"
            Layout.fillWidth: true
            value: vm.filter
            prompt: qsTr("Find a word of the command")
            onTextEdited: vm.filter = text
        }

        ListView {
            id: listHistoryScreens
            objectName: "listHistoryScreens"
            Layout.fillWidth: true
            Layout.preferredHeight: Theme.touch
            visible: count > 1
            orientation: ListView.Horizontal
            spacing: Theme.spacingTight * 3
            clip: true
            model: vm.screens
            delegate: HistoryScreenChip {
                required property var modelData
                required property int index
                objectName: "chipScreen" + index
                caption: modelData.caption
                ticked: root.historyVm.screenFilter === modelData.screen // qmllint disable unqualified
                onClicked: root.historyVm.screenFilter = ticked ? "" : modelData.screen // qmllint disable unqualified
            }
        }

        Text {
            id: lblHistoryCount
            objectName: "lblHistoryCount"
            Layout.fillWidth: true
            text: vm.entries.total === 0
                  ? (vm.filter !== "" || vm.screenFilter !== "" ? qsTr("No command matches.")
                                                                : qsTr("No command has been handed off for this device yet."))
                  : vm.entries.total === 1 ? qsTr("1 command") : qsTr("%1 commands").arg(vm.entries.total)
            wrapMode: Text.Wrap
            color: Theme.textMuted
            font.pixelSize: Theme.fontSizeSmall
        }

        ListView {
            id: listHistory
            objectName: "listHistory"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: vm.entries
            reuseItems: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollIndicator.vertical: FlatScrollIndicator { }
            delegate: HistoryEntryRenderer {
                width: ListView.view ? ListView.view.width : 0
                onChosen: function(row, text) { root.choose(row, text) }
            }
        }
    }

    Callout {
        id: calloutHistoryEntry
        objectName: "calloutHistoryEntry"
        text: SmsText.withVisibleSpaces(root.chosenText)
        body: Component {
            ColumnLayout {
                spacing: Theme.spacing
                FlatButton {
                    objectName: "btnHistoryCopy"
                    Layout.fillWidth: true
                    text: qsTr("COPY")
                    onClicked: {
                        root.historyVm.copy(root.chosenRow) // qmllint disable unqualified
                        root.entryCallout.close()
                    }
                }
                FlatButton {
                    objectName: "btnHistorySendAgain"
                    Layout.fillWidth: true
                    tint: "green"
                    text: qsTr("SEND AGAIN")
                    onClicked: {
                        root.entryCallout.close() // qmllint disable unqualified
                        root.historyVm.sendAgain(root.chosenRow)
                    }
                }
            }
        }
    }

    MessageCallouts { viewModel: vm }
}
