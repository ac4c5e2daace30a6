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
    titleContent: Component {
        TitleText {
            objectName: "lblHistoryTitle"
            text: qsTr("Command History")
        }
    }

    // The entry the actions callout is open for: its row, its bounded
    // preview and the note of a cut.
    property int chosenRow: -1
    property string chosenPreview: ""
    property string chosenNote: ""
    property bool copied: false
    readonly property HistoryViewModel historyVm: vm
    readonly property alias entryCallout: calloutHistoryEntry

    function choose(row, preview, note) {
        chosenRow = row
        chosenPreview = preview
        chosenNote = note
        copied = false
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

        // The screens' chips in one strip that scrolls by drag and by
        // either wheel.
        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: Theme.touch + Theme.spacingTight
            visible: listHistoryScreens.count > 1

            ListView {
                id: listHistoryScreens
                objectName: "listHistoryScreens"
                anchors.fill: parent
                orientation: ListView.Horizontal
                spacing: Theme.spacingTight * 3
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                model: vm.screens
                ScrollIndicator.horizontal: ScrollIndicator { }
                delegate: HistoryScreenChip {
                    required property var modelData
                    required property int index
                    objectName: "chipScreen" + index
                    caption: modelData.caption
                    ticked: root.historyVm.screenFilter === modelData.screen // qmllint disable unqualified
                    onClicked: {
                        root.historyVm.screenFilter = ticked ? "" : modelData.screen // qmllint disable unqualified
                        listHistoryScreens.positionViewAtIndex(index, ListView.Contain)
                    }
                    onActiveFocusChanged: if (activeFocus) listHistoryScreens.positionViewAtIndex(index, ListView.Contain) // qmllint disable unqualified
                }
            }

            // Fades at an edge with more chips beyond it.
            Repeater {
                model: [{ right: false }, { right: true }]
                Rectangle {
                    id: fade
                    required property var modelData
                    readonly property color clear: Qt.rgba(Theme.window.r, Theme.window.g, Theme.window.b, 0)
                    anchors.top: parent.top
                    anchors.bottom: parent.bottom
                    x: modelData.right ? parent.width - width : 0
                    width: 2 * Theme.margin
                    visible: modelData.right ? !listHistoryScreens.atXEnd : !listHistoryScreens.atXBeginning
                    gradient: Gradient {
                        orientation: Gradient.Horizontal
                        GradientStop { position: 0; color: fade.modelData.right ? fade.clear : Theme.window }
                        GradientStop { position: 1; color: fade.modelData.right ? Theme.window : fade.clear }
                    }
                }
            }

            MouseArea {
                anchors.fill: parent
                acceptedButtons: Qt.NoButton
                onWheel: function(wheel) {
                    const list = listHistoryScreens
                    const step = wheel.pixelDelta.x !== 0 || wheel.pixelDelta.y !== 0
                               ? (wheel.pixelDelta.x !== 0 ? wheel.pixelDelta.x : wheel.pixelDelta.y)
                               : (wheel.angleDelta.x !== 0 ? wheel.angleDelta.x : wheel.angleDelta.y)
                    const last = list.originX + Math.max(0, list.contentWidth - list.width)
                    list.contentX = Math.max(list.originX, Math.min(last, list.contentX - step))
                }
            }
        }

        Text {
            id: lblHistoryCount
            objectName: "lblHistoryCount"
            Layout.fillWidth: true
            text: vm.entries.total === 0
                  ? (vm.filter !== "" || vm.screenFilter !== "" ? qsTr("No command matches.")
                                                                : qsTr("No command has been handed off for this device yet."))
                  : qsTr("%Ln command(s)", "", vm.entries.total)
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
                onChosen: function(row, preview, note) { root.choose(row, preview, note) }
                Component.onCompleted: root.historyVm.entries.rowShown(index) // qmllint disable unqualified
                ListView.onReused: root.historyVm.entries.rowShown(index) // qmllint disable unqualified
            }
        }
    }

    Callout {
        id: calloutHistoryEntry
        objectName: "calloutHistoryEntry"
        body: Component {
            ColumnLayout {
                spacing: Theme.spacing
                // A long preview scrolls, so that the buttons stay in the window.
                Flickable {
                    id: previewScroller
                    objectName: "flkHistoryEntry"
                    Layout.fillWidth: true
                    Layout.preferredHeight: Math.min(previewText.implicitHeight,
                                                     Math.max(2 * Theme.touch, root.height - 6 * Theme.touch)) // qmllint disable unqualified
                    contentWidth: width
                    contentHeight: previewText.implicitHeight
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds
                    ScrollIndicator.vertical: FlatScrollIndicator { }
                    Text {
                        id: previewText
                        objectName: "lblHistoryEntryText"
                        width: previewScroller.width
                        text: root.chosenPreview // qmllint disable unqualified
                        textFormat: Text.PlainText
                        wrapMode: Text.WrapAnywhere
                        color: Theme.text
                        font.pixelSize: Theme.fontSize
                        font.family: "monospace"
                    }
                }
                Text {
                    objectName: "lblHistoryEntryNote"
                    Layout.fillWidth: true
                    visible: text !== ""
                    text: root.chosenNote // qmllint disable unqualified
                    wrapMode: Text.Wrap
                    color: Theme.textMuted
                    font.pixelSize: Theme.fontSizeSmall
                }
                FlatButton {
                    objectName: "btnHistoryCopy"
                    Layout.fillWidth: true
                    //: COPY is a button (a verb); Copied says that it is done
                    text: root.copied ? qsTr("Copied") : qsTr("COPY") // qmllint disable unqualified
                    onClicked: root.copied = root.historyVm.copy(root.chosenRow) // qmllint disable unqualified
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
