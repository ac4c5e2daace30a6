import QtQuick
import QtQuick.Templates as T
import Quorvel
import Quorvel.Core

// Base of every screen on the stack. The shell's action bar shows the
// screen's title content and, where the screen has them, its back and help
// controls; the shell calls back() and help() for them.
FocusScope {
    id: screen

    // The view model, when the screen has one: its pushRequested and
    // popRequested reach the shell.
    property var viewModel: null
    property Component titleContent: null
    // A plain title is never drawn: the bar shows only the title content.
    property string title: ""
    property bool backVisible: true
    property bool helpVisible: true
    // Feature screens (those in the menu) lead to the device's command history.
    property bool historyVisible: objectName !== "HistoryView" && Screens.inMenu(objectName)
    property string helpTopic: viewModel ? viewModel.helpTopic : ""
    // The registry, the menu and help are built anew whenever uncovered.
    property bool rebuildWhenUncovered: false
    // True for such a screen built anew, false at its first push.
    property bool rebuilt: false
    // The one data value a push may hand over.
    property var pushData: undefined
    // The screen's content is centred and no wider than this.
    property real contentMaxWidth: Theme.contentMaxWidth
    default property alias content: body.data
    // Room kept free at the foot, under the content, for a passing note.
    property real noteRoom: 0
    // The one button Enter in a field presses, on a form with a single action.
    property TapButton submitButton: null

    // A screen reader hears the screen's name as it comes on top: the
    // keyboard focus moves into it.
    Accessible.role: Accessible.Pane
    Accessible.name: title.length > 0 ? title : Screens.title(objectName)
    // The window's title follows, for the task switcher and screen readers.
    T.StackView.onActivated: {
        forceActiveFocus(Qt.OtherFocusReason)
        if (Window.window)
            //: Window title: %1 is the screen's name, Quorvel the app's
            Window.window.title = Accessible.name.length > 0 ? qsTr("%1 – Quorvel").arg(Accessible.name) : "Quorvel"
    }

    signal pushRequested(string screenName, var data)
    signal popRequested()

    function back() { popRequested() }
    function help() { pushRequested("HelpView", helpTopic) }
    function history() { pushRequested("HistoryView", undefined) }
    function activated() { if (viewModel) viewModel.activated() }

    Connections {
        target: screen.viewModel
        ignoreUnknownSignals: true
        function onPushRequested(name, data) { screen.pushRequested(name, data) }
        function onPopRequested() { screen.popRequested() }
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.window
        z: -1
    }

    Item {
        id: body
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.bottomMargin: screen.noteRoom
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width, screen.contentMaxWidth)
    }
}
