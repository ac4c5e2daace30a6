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
    titleContent: Component { TitleText { text: qsTr("Set Up Replacement") } }

    readonly property ReplacementViewModel replacementVm: vm

    ReplacementViewModel { id: vm }
    Component.onCompleted: vm.start()

    states: [
        State { name: "Empty" },
        State { name: "Review" },
        State { name: "Sending" },
        State { name: "Done" }
    ]

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.margin
        spacing: Theme.spacing

        FieldCaption {
            Layout.fillWidth: true
            text: qsTr("New device's serial (empty: keep %1)").arg(Variables.serial)
            visible: root.state !== "Empty"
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
            id: lblReplacementCount
            objectName: "lblReplacementCount"
            Layout.fillWidth: true
            text: vm.countText
            wrapMode: Text.Wrap
            color: Theme.textMuted
            font.pixelSize: Theme.fontSizeSmall
        }

        ListView {
            id: listReplacement
            objectName: "listReplacement"
            Layout.fillWidth: true
            Layout.fillHeight: true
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

        Text {
            id: lblReplacementProgress
            objectName: "lblReplacementProgress"
            Layout.fillWidth: true
            visible: root.state !== "Empty"
            text: vm.progressText
            horizontalAlignment: Text.AlignHCenter
            color: Theme.text
            font.pixelSize: Theme.fontSizeLarge
            font.bold: true
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.spacing
            visible: root.state === "Review" || root.state === "Sending"
            FlatButton {
                id: btnReplacementStop
                objectName: "btnReplacementStop"
                Layout.fillWidth: true
                tint: "red"
                text: qsTr("STOP")
                onClicked: vm.stop()
            }
            FlatButton {
                id: btnReplacementSkip
                objectName: "btnReplacementSkip"
                Layout.fillWidth: true
                text: qsTr("SKIP")
                onClicked: vm.skip()
            }
            FlatButton {
                id: btnReplacementSend
                objectName: "btnReplacementSend"
                Layout.fillWidth: true
                tint: "green"
                text: qsTr("SEND")
                onClicked: vm.send()
            }
        }

        FlatButton {
            id: btnReplacementRestart
            objectName: "btnReplacementRestart"
            Layout.fillWidth: true
            visible: root.state === "Sending" || root.state === "Done"
            text: qsTr("START OVER")
            onClicked: vm.restart()
        }
    }

    MessageCallouts { viewModel: vm }
}
