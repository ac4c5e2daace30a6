import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import Quorvel

// A modal message with one close button, or with the controls of `body`
// between its text and that button. Drawn by CalloutSkin. No taller than
// the window: the text and body scroll, the close button stays in sight.
//
// Its face and body are built on the first open and kept from then on: a
// screen has several callouts and most of them are never shown. On the
// template, and its skin by address: neither the style's popup nor the
// skin's type is loaded before a callout opens.
T.Popup {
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
    height: Math.min(implicitHeight, parent ? parent.height - 2 * Theme.spacing : implicitHeight)
    padding: Theme.margin

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding)

    onAboutToShow: {
        if (!built)
            (background as Loader).setSource(Qt.resolvedUrl("../skins/CalloutSkin.qml"), {
                host: callout,
                warning: Qt.binding(function() { return callout.warning })
            })
        built = true
    }

    T.Overlay.modal: Rectangle { color: Theme.scrim }

    background: Loader { }

    // Bound, not laid out: the body and the button have their places the
    // moment the callout opens.
    contentItem: Loader { // qmllint disable deferred-property-id
        active: callout.built
        sourceComponent: Item {
            // A screen reader announces the callout's text as it opens.
            Accessible.role: Accessible.AlertMessage
            Accessible.name: callout.text // qmllint disable unqualified
            implicitWidth: 320
            implicitHeight: message.implicitHeight + (closeButton.visible ? Theme.spacing + closeButton.implicitHeight : 0)
            Flickable {
                id: scroller
                objectName: "calloutScroll"
                width: parent.width
                height: parent.height - (closeButton.visible ? Theme.spacing + closeButton.height : 0)
                contentWidth: width
                contentHeight: message.implicitHeight
                boundsBehavior: Flickable.StopAtBounds
                interactive: contentHeight > height + 1
                clip: interactive
                ScrollBar.vertical: FlatScrollBar { alwaysShown: scroller.interactive }
                Item {
                    id: message
                    width: scroller.width
                    implicitHeight: bodyLoader.y + bodyLoader.height
                    Text {
                        id: msgText
                        objectName: "msgText"
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                        width: parent.width
                        text: callout.text // qmllint disable unqualified
                        visible: text.length > 0
                        wrapMode: Text.Wrap
                        color: Theme.text
                        font.pixelSize: Theme.fontSize
                    }
                    Loader {
                        id: bodyLoader
                        y: msgText.visible ? msgText.height + (item ? Theme.spacing : 0) : 0
                        width: parent.width
                        sourceComponent: callout.body // qmllint disable unqualified
                    }
                }
            }
            FlatButton {
                id: closeButton
                objectName: callout.closeButtonName // qmllint disable unqualified
                anchors.bottom: parent.bottom
                width: parent.width
                visible: callout.closeText.length > 0 // qmllint disable unqualified
                text: callout.closeText // qmllint disable unqualified
                onClicked: callout.close() // qmllint disable unqualified
            }
        }
    }
}
