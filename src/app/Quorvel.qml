import QtQuick
import QtQuick.Controls
import Quorvel
import Quorvel.Core

// The application window: one stack of screens under the action bar.
ApplicationWindow {
    id: app
    objectName: "Quorvel"

    readonly property alias stack: stack
    // Both sheets are built the first time they are wanted (null before).
    // Untyped: show() is the composer's own, and naming its type would load it.
    readonly property var composerSheet: composerLoader.item
    // Untyped too: naming the popup type would load the style's popup.
    readonly property var contactPickerSheet: contactPickerLoader.item
    readonly property var modemSendSheet: modemSendLoader.item
    readonly property Screen currentScreen: stack.currentItem // qmllint disable type

    width: 360
    height: 640
    visible: true
    title: "Quorvel"
    color: Theme.window
    // A right-to-left language mirrors every layout.
    property bool mirrored: Application.layoutDirection === Qt.RightToLeft
    LayoutMirroring.enabled: mirrored
    LayoutMirroring.childrenInherit: true

    // These come back from their start whenever they are uncovered.
    readonly property var rebuiltScreens: ["MainView", "CommandListView", "HelpView"]

    function showComposer(number, body) {
        composerLoader.active = true
        composerSheet.show(number, body)
    }

    function screenUrl(name) { return Qt.resolvedUrl("views/" + name + ".qml") }

    function pushScreen(name, data) {
        stack.push(screenUrl(name), { pushData: data })
    }

    function popScreen() {
        if (stack.depth <= 1)
            return
        stack.pop()
        var uncovered = app.currentScreen
        if (uncovered && (uncovered.rebuildWhenUncovered || rebuiltScreens.indexOf(uncovered.objectName) >= 0))
            stack.replace(uncovered, screenUrl(uncovered.objectName), { pushData: uncovered.pushData, rebuilt: true },
                          StackView.Immediate)
    }

    // What the screen's back control does; the system Back key and Esc too.
    function goBack() {
        var screen = app.currentScreen
        if (!screen)
            return
        if (screen.backVisible)
            screen.back()
        else if (stack.depth === 1 && Qt.platform.os === "android")
            Qt.quit()
    }

    header: ActionBar {
        screen: app.currentScreen
        onBackClicked: app.goBack()
        onHelpClicked: if (app.currentScreen) app.currentScreen.help()
    }

    StackView {
        id: stack
        objectName: "stack"
        anchors.fill: parent
        // initialItem given as a URL stays empty on Qt 6.4; push it instead.
        Component.onCompleted: push(app.screenUrl("MainView"), {}, StackView.Immediate)
    }

    Connections {
        target: stack.currentItem
        ignoreUnknownSignals: true
        function onPushRequested(name, data) { app.pushScreen(name, data) }
        function onPopRequested() { app.popScreen() }
    }

    Shortcut {
        sequences: ["Esc", "Back"]
        enabled: !(app.composerSheet && app.composerSheet.opened)
        onActivated: app.goBack()
    }

    // The top screen hears of each return to the foreground. Becoming active
    // at start is not one: the screens have just been built.
    property bool leftForeground: false
    readonly property bool foreground: Application.state === Qt.ApplicationActive
    onForegroundChanged: {
        if (!foreground)
            leftForeground = true
        else if (leftForeground && currentScreen)
            currentScreen.activated()
    }

    Connections {
        target: SmsAne
        function onSheetRequested(number, body) { app.showComposer(number, body) }
    }

    // The app's own confirmation before the modem sends.
    Connections {
        target: Modem
        function onConfirmingChanged() {
            if (!Modem.confirming) {
                if (app.modemSendSheet)
                    app.modemSendSheet.close()
                return
            }
            modemSendLoader.active = true
            app.modemSendSheet.open()
        }
    }

    Connections {
        target: ContactPicker
        function onPickerRequested() {
            contactPickerLoader.active = true
            app.contactPickerSheet.open()
        }
        function onCloseRequested() {
            if (app.contactPickerSheet)
                app.contactPickerSheet.close()
        }
    }

    // By address, not by type: even a type that is not built costs its loading.
    Loader { id: composerLoader; active: false; source: "components/ComposerSheet.qml" }
    Loader { id: contactPickerLoader; active: false; source: "components/ContactPickerSheet.qml" }
    Loader { id: modemSendLoader; active: false; source: "components/ModemSendSheet.qml" }
}
