import QtQuick
import QtQuick.Templates as T
import Quorvel

// The base of every push control: a screen reader's Press, Enter and Space
// do what a tap does (clicked), and a keyboard focus shows as a ring.
T.Button {
    id: control

    // The ring's colour: set it where the control sits on a dark bar.
    property color focusRingColor: Theme.focusRing
    // False where the skin draws its own ring.
    property bool drawsFocusRing: true

    function tap() {
        if (!enabled)
            return
        if (checkable)
            toggle()
        clicked()
    }

    Accessible.role: Accessible.Button
    Accessible.onPressAction: control.tap()
    Keys.onReturnPressed: control.tap()
    Keys.onEnterPressed: control.tap()

    FocusRing {
        visible: control.drawsFocusRing && control.visualFocus
        radius: control.background ? (control.background as Rectangle)?.radius ?? 0 : 0
        border.color: control.focusRingColor
    }
}
