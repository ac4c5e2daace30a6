import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel

// A modal message with one close button (or the buttons given as content),
// drawn by CalloutSkin.
Popup {
    id: callout

    property string text: ""
    property bool warning: false
    property string closeText: qsTr("CLOSE")
    property string closeButtonName: ""
    default property alias content: extra.data

    parent: Overlay.overlay
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape
    anchors.centerIn: parent
    width: Math.min(parent ? parent.width - 2 * Theme.margin : 320, 420)
    padding: Theme.margin

    background: CalloutSkin {
        host: callout
        warning: callout.warning
    }

    contentItem: ColumnLayout {
        spacing: Theme.spacing
        Text {
            objectName: "msgText"
            Layout.fillWidth: true
            text: callout.text
            visible: text.length > 0
            wrapMode: Text.Wrap
            color: Theme.text
            font.pixelSize: Theme.fontSize
        }
        ColumnLayout {
            id: extra
            Layout.fillWidth: true
            spacing: Theme.spacing
        }
        FlatButton {
            objectName: callout.closeButtonName
            Layout.fillWidth: true
            visible: callout.closeText.length > 0
            text: callout.closeText
            onClicked: callout.close()
        }
    }
}
