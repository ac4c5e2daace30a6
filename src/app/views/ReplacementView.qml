import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel
import Quorvel.Core

// Every stored setting of the current device as the commands for a new
// device, handed off one at a time.
Screen {
    id: root
    objectName: "ReplacementView"

    viewModel: vm
    state: vm.state
    titleContent: Component {
        TitleText {
            text: qsTr("Set Up Replacement")
        }
    }

    readonly property ReplacementViewModel replacementVm: vm
    // Side by side in a short, wide window: the list keeps a height.
    readonly property bool wide: width > height && height < 520 && width >= 560

    ReplacementViewModel { id: vm }
    Component.onCompleted: vm.start()

    states: [
        State { name: "Empty" },
        State { name: "Review" },
        State { name: "Sending" },
        State { name: "Done" }
    ]

    // A window too short for the whole page (large type) scrolls it; the
    // list keeps two rows then.
    Flickable {
        id: page
        anchors.fill: parent
        contentWidth: width
        contentHeight: Math.max(height, grid.implicitHeight + 2 * Theme.margin)
        interactive: contentHeight > height + 1
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollIndicator.vertical: FlatScrollIndicator { }

    GridLayout {
        id: grid
        x: Theme.margin
        y: Theme.margin
        width: page.width - 2 * Theme.margin
        height: page.contentHeight - 2 * Theme.margin
        columns: root.wide ? 2 : 1
        columnSpacing: Theme.margin
        rowSpacing: Theme.spacing

        // The serial: on top, or above the controls beside the list.
        ColumnLayout {
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.row: 0
            Layout.column: root.wide ? 1 : 0
            Layout.alignment: Qt.AlignTop
            spacing: Theme.spacing
            visible: root.state !== "Empty"
            FieldCaption {
                Layout.fillWidth: true
                //: %1 is the current device's serial number
                text: qsTr("New device's serial (empty: keep %1)").arg(Variables.serial)
                visible: root.state !== "Empty"
                wrapMode: Text.Wrap
                elide: Text.ElideNone
            }
            CustomTextInput {
                id: txtNewSerial
                objectName: "txtNewSerial"
                Layout.fillWidth: true
                visible: root.state !== "Empty"
                enabled: vm.serialEditable
                value: vm.newSerial
                prompt: qsTr("New serial number")
                softKeyboardType: "number"
                onTextEdited: vm.newSerial = text
            }
            Text {
                objectName: "lblReplacementSerialRefusal"
                Layout.fillWidth: true
                visible: text !== ""
                text: vm.serialRefusal
                wrapMode: Text.Wrap
                color: Theme.warning
                font.pixelSize: Theme.fontSizeSmall
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredWidth: 1
            Layout.row: root.wide ? 0 : 1
            Layout.column: 0
            Layout.rowSpan: root.wide ? 2 : 1
            spacing: Theme.spacing

            // START OVER goes under the count where the count would be squeezed.
            GridLayout {
                Layout.fillWidth: true
                columns: !btnReplacementRestart.visible || width - btnReplacementRestart.implicitWidth - columnSpacing
                         >= Math.min(lblReplacementCount.implicitWidth, 10 * Theme.fontSizeSmall) ? 2 : 1
                columnSpacing: Theme.spacing
                rowSpacing: Theme.spacing / 2
                Text {
                    id: lblReplacementCount
                    objectName: "lblReplacementCount"
                    Layout.fillWidth: true
                    text: vm.countText
                    wrapMode: Text.Wrap
                    color: Theme.textMuted
                    font.pixelSize: Theme.fontSizeSmall
                }
                // Up here, away from SEND, and only after a question.
                FlatButton {
                    id: btnReplacementRestart
                    objectName: "btnReplacementRestart"
                    visible: root.state === "Sending" || root.state === "Done"
                    text: qsTr("START OVER")
                    onClicked: calloutRestart.open()
                }
            }

            ListView {
                id: listReplacement
                objectName: "listReplacement"
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.minimumHeight: 2 * Theme.rowHeight
                clip: true
                model: vm.items
                currentIndex: vm.position
                highlightFollowsCurrentItem: false
                boundsBehavior: Flickable.StopAtBounds
                ScrollIndicator.vertical: FlatScrollIndicator { }
                delegate: ReplacementEntryRenderer {
                    width: ListView.view ? ListView.view.width : 0
                }
                onCurrentIndexChanged: positionViewAtIndex(currentIndex, ListView.Contain)
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.row: root.wide ? 1 : 2
            Layout.column: root.wide ? 1 : 0
            Layout.fillHeight: root.wide
            Layout.alignment: Qt.AlignBottom
            spacing: Theme.spacing
            visible: root.state !== "Empty"

            Text {
                objectName: "lblReplacementAttention"
                Layout.fillWidth: true
                visible: text !== "" && root.state !== "Done"
                text: vm.nextAttention
                wrapMode: Text.Wrap
                color: Theme.warning
                font.pixelSize: Theme.fontSizeSmall
            }
            FlatCheckBox {
                id: chkReplacementChecked
                objectName: "chkReplacementChecked"
                Layout.fillWidth: true
                visible: vm.nextAttention !== "" && !vm.nextRefused && root.state !== "Done"
                text: qsTr("I checked it: send it as shown")
                Connections {
                    target: vm
                    function onItemsChanged() { chkReplacementChecked.checked = false }
                }
            }

            Text {
                id: lblReplacementProgress
                objectName: "lblReplacementProgress"
                Layout.fillWidth: true
                text: vm.progressText
                horizontalAlignment: Text.AlignHCenter
                color: Theme.text
                font.pixelSize: Theme.fontSizeLarge
                font.bold: true
            }

            // With modem sending: the rest of the list after one confirmation.
            FlatButton {
                objectName: "btnReplacementSendAll"
                Layout.fillWidth: true
                visible: vm.canSendAll && (root.state === "Review" || root.state === "Sending")
                tint: "green"
                text: qsTr("SEND ALL")
                onClicked: vm.sendAll()
            }
            FitGrid {
                id: sendButtons
                Layout.fillWidth: true
                wideColumns: 3
                columnSpacing: Theme.spacing
                rowSpacing: Theme.spacing / 2
                visible: root.state === "Review" || root.state === "Sending"
                FlatButton {
                    id: btnReplacementStop
                    objectName: "btnReplacementStop"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    tint: "red"
                    text: qsTr("STOP")
                    onClicked: vm.stop()
                }
                FlatButton {
                    id: btnReplacementSkip
                    objectName: "btnReplacementSkip"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    text: qsTr("SKIP")
                    onClicked: vm.skip()
                }
                FlatButton {
                    id: btnReplacementSend
                    objectName: "btnReplacementSend"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    // Under STOP and SKIP: as wide as both.
                    Layout.columnSpan: sendButtons.columns === 2 ? 2 : 1
                    tint: "green"
                    text: qsTr("SEND")
                    enabled: !vm.nextRefused && (vm.nextAttention === "" || chkReplacementChecked.checked)
                    onClicked: vm.send(chkReplacementChecked.checked)
                }
            }
        }
    }

    }

    Callout {
        id: calloutRestart
        objectName: "calloutReplacementRestart"
        text: qsTr("Start over from the first command? What this screen marked as handed off or skipped is forgotten; nothing is sent.")
        closeText: qsTr("CANCEL")
        closeButtonName: "btnReplacementRestartCancel"
        body: FlatButton {
            objectName: "btnReplacementRestartConfirm"
            tint: "red"
            text: qsTr("START OVER")
            onClicked: {
                calloutRestart.close() // qmllint disable unqualified
                vm.restart()
            }
        }
    }

    MessageCallouts { viewModel: vm }
}
