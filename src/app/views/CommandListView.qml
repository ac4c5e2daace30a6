import QtQuick
import QtQuick.Controls
import Quorvel
import Quorvel.Core

// The feature menu of the current device.
Screen {
    id: root
    objectName: "CommandListView"

    helpTopic: "MainMenu"
    rebuildWhenUncovered: true
    titleContent: Component {
        Item {
            id: titleBox
            Column {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width
                TitleText {
                    objectName: "lblDeviceName"
                    width: parent.width
                    // Bounded, so that a long name shrinks rather than spilling out of the bar.
                    height: Math.min(implicitHeight, titleBox.height - devicePhone.height)
                    text: Variables.name
                    // Two lines of the name and the number fit the bar in the body type.
                    font.pixelSize: nameMetrics.width > width ? Theme.fontSize : Theme.fontSizeLarge
                    lineHeight: 1
                    TextMetrics {
                        id: nameMetrics
                        font.pixelSize: Theme.fontSizeLarge
                        font.bold: true
                        text: Variables.name
                    }
                }
                Text {
                    id: devicePhone
                    objectName: "lblDevicePhone"
                    width: parent.width
                    text: Variables.phone
                    color: Theme.actionBarTextMuted
                    font.pixelSize: Theme.fontSizeSmall
                    // A number is shown whole: smaller rather than cut.
                    fontSizeMode: width > 0 && implicitWidth > width ? Text.HorizontalFit : Text.FixedSize
                    minimumPixelSize: Theme.fontSizeSmall * 0.75
                    elide: Text.ElideRight
                }
            }
        }
    }

    // One entry per feature screen, from the screen table.
    readonly property var entries: Screens.menu

    function showAllNormal() {
        for (var i = 0; i < menuEntries.count; ++i)
            menuEntries.itemAt(i).pressedPicture = false
    }

    Item {
        id: scrollArea
        objectName: "menuScroll"
        anchors.fill: parent

        Flickable {
            id: flick
            anchors.fill: parent
            contentWidth: width
            contentHeight: column.implicitHeight + 2 * Theme.margin
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            ScrollBar.vertical: FlatScrollBar { }

            Column {
                id: column
                x: Theme.margin
                y: Theme.margin
                width: flick.width - 2 * Theme.margin
                spacing: Theme.spacing / 2

                Repeater {
                    id: menuEntries
                    model: root.entries
                    MenuEntry {
                        required property var modelData
                        objectName: modelData.name
                        width: column.width // qmllint disable unqualified
                        caption: modelData.caption
                        detail: modelData.detail
                        icon: modelData.icon
                        onTapped: root.pushRequested(modelData.screen, undefined) // qmllint disable unqualified
                    }
                }
            }
        }

        // Sees every finger in the scrolling area, also one an entry or the
        // flick has taken: lifting it puts every picture back to normal.
        PointHandler {
            id: lift
            onActiveChanged: if (!active) root.showAllNormal()
        }
    }
}
