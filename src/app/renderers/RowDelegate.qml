import QtQuick
import QtQuick.Templates as T
import Quorvel

// The base of the list rows: Tab reaches a row, Enter, Space and a screen
// reader's Press do what a tap does, and a keyboard focus shows as a ring.
T.ItemDelegate {
    id: control

    function tap() {
        if (enabled)
            clicked()
    }

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.ListItem
    Accessible.onPressAction: control.tap()
    Keys.onReturnPressed: control.tap()
    Keys.onEnterPressed: control.tap()
    // The arrows step through the rows (and on, as Tab does).
    Keys.onDownPressed: nextItemInFocusChain(true).forceActiveFocus(Qt.TabFocusReason)
    Keys.onUpPressed: nextItemInFocusChain(false).forceActiveFocus(Qt.BacktabFocusReason)
    onActiveFocusChanged: if (activeFocus) A11y.showInView(control)

    FocusRing { visible: control.visualFocus }
}
