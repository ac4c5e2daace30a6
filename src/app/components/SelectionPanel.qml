import QtQuick
import QtQuick.Layouts
import Quorvel
import Quorvel.Core

// The selected device under the registry's list, with its modify and delete
// controls.
Rectangle {
    id: panel

    property MainViewModel vm: null

    signal deleteRequested()

    objectName: "selectionPanel"
    implicitHeight: panelRow.implicitHeight + 2 * Theme.spacing
    color: Theme.surface

    RowLayout {
        id: panelRow
        anchors.fill: parent
        anchors.leftMargin: Theme.margin
        anchors.rightMargin: Theme.spacing / 2
        spacing: Theme.spacing / 2
        ColumnLayout {
            Layout.fillWidth: true
            spacing: Theme.spacingTight
            SkinLabel {
                id: txtNameSelected
                objectName: "txtNameSelected"
                Layout.fillWidth: true
                text: panel.vm?.selectedName ?? ""
                baseFont: Qt.font({ pixelSize: Theme.fontSizeLarge, bold: true })
            }
            Text {
                id: txtPhoneSelected
                objectName: "txtPhoneSelected"
                Layout.fillWidth: true
                text: panel.vm?.selectedPhone ?? ""
                color: Theme.textMuted
                font.pixelSize: Theme.fontSize
                fontSizeMode: width > 0 && implicitWidth > width ? Text.HorizontalFit : Text.FixedSize
                minimumPixelSize: Math.round(Theme.fontSizeSmall * 0.75)
                elide: Text.ElideRight
            }
        }
        DeviceActionIcon {
            id: imgModify
            objectName: "imgModify"
            kind: "modify"
            onClicked: panel.vm.modifyDevice()
        }
        DeviceActionIcon {
            id: imgDelete
            objectName: "imgDelete"
            kind: "delete"
            onClicked: panel.deleteRequested()
        }
    }
}
