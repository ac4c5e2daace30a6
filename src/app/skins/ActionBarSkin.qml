import QtQuick
import Quorvel

// The bar at the top of every screen: a background and three groups, the
// navigation content (the back control), the title content and the action
// content (the help control). It draws no title text of its own: a screen's
// heading shows only through its title content, whatever `title` says.
Item {
    id: skin

    property Component titleContent: null
    property string title: ""
    default property alias navigationContent: navigationGroup.data
    property alias actionContent: actionGroup.data

    readonly property alias background: background
    readonly property alias navigationGroup: navigationGroup
    readonly property alias titleGroup: titleGroup
    readonly property alias actionGroup: actionGroup
    readonly property bool hasNavigation: navigationGroup.visibleChildren.length > 0
    readonly property bool hasAction: actionGroup.visibleChildren.length > 0

    // In a window too narrow for a readable title beside the controls, the
    // title takes a row of its own under them.
    readonly property real titleWidthBeside: width
        - (hasNavigation ? Theme.dp(8) + navigationGroup.width + Theme.spacing / 2 : Theme.margin)
        - (hasAction ? Theme.dp(8) + actionGroup.width + Theme.spacing / 2 : Theme.margin)
    readonly property bool titleBelow: !!titleContent && titleWidthBeside < 1.5 * Theme.touch
    implicitHeight: titleBelow ? 2 * Theme.actionBarHeight : Theme.actionBarHeight

    state: (titleContent ? "titleContent" : "title")
           + (hasAction && hasNavigation ? "WithActionAndNavigation"
              : hasNavigation ? "WithNavigation"
              : hasAction ? "WithAction" : "")
    // All eight look alike; the groups take the room their content needs.
    states: [
        State { name: "titleContentWithActionAndNavigation" },
        State { name: "titleContentWithNavigation" },
        State { name: "titleContentWithAction" },
        State { name: "titleContent" },
        State { name: "titleWithActionAndNavigation" },
        State { name: "titleWithNavigation" },
        State { name: "titleWithAction" },
        State { name: "title" }
    ]

    Rectangle {
        id: background
        anchors.fill: parent
        color: Theme.actionBar
    }

    Row {
        id: navigationGroup
        objectName: "navigationGroup"
        anchors.left: parent.left
        anchors.leftMargin: skin.hasNavigation ? Theme.dp(8) : 0
        anchors.top: parent.top
        height: Theme.actionBarHeight
    }

    Loader {
        id: titleGroup
        objectName: "titleGroup"
        anchors.left: skin.titleBelow ? parent.left : navigationGroup.right
        anchors.right: skin.titleBelow ? parent.right : actionGroup.left
        anchors.leftMargin: skin.hasNavigation && !skin.titleBelow ? Theme.spacing / 2 : Theme.margin
        anchors.rightMargin: skin.hasAction && !skin.titleBelow ? Theme.spacing / 2 : Theme.margin
        anchors.top: parent.top
        anchors.topMargin: skin.titleBelow ? Theme.actionBarHeight : 0
        height: Theme.actionBarHeight
        sourceComponent: skin.titleContent
    }

    Row {
        id: actionGroup
        objectName: "actionGroup"
        anchors.right: parent.right
        anchors.rightMargin: skin.hasAction ? Theme.dp(8) : 0
        anchors.top: parent.top
        height: Theme.actionBarHeight
    }
}
