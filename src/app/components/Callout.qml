import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel

// A modal message with one close button, or with the controls of `body`
// between its text and that button. Drawn by CalloutSkin.
//
// Its face and body are built on the first open and kept from then on: a
// screen has several callouts and most of them are never shown.
Popup {
    id: callout

    property string text: ""
    property bool warning: false
    property string closeText: qsTr("CLOSE")
    property string closeButtonName: ""
    property Component body: null
    property bool built: false

    parent: Overlay.overlay
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape
    anchors.centerIn: parent
    width: Math.min(parent ? parent.width - 2 * Theme.margin : 320, 420)
    padding: Theme.margin

    onAboutToShow: built = true

    background: Loader {
        active: callout.built
        sourceComponent: CalloutSkin {
            host: callout // qmllint disable unqualified
            warning: callout.warning // qmllint disable unqualified
        }
    }

    contentItem: Loader {
        active: callout.built
        sourceComponent: ColumnLayout {
            spacing: Theme.spacing
            Text {
                objectName: "msgText"
                Layout.fillWidth: true
                text: callout.text // qmllint disable unqualified
                visible: text.length > 0
                wrapMode: Text.Wrap
                color: Theme.text
                font.pixelSize: Theme.fontSize
            }
            Loader {
                Layout.fillWidth: true
                sourceComponent: callout.body // qmllint disable unqualified
            }
            FlatButton {
                objectName: callout.closeButtonName // qmllint disable unqualified
                Layout.fillWidth: true
                visible: callout.closeText.length > 0 // qmllint disable unqualified
                text: callout.closeText // qmllint disable unqualified
                onClicked: callout.close() // qmllint disable unqualified
            }
        }
    }
}
