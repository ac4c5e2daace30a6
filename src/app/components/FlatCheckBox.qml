import QtQuick
import QtQuick.Controls
import Quorvel

// A check box drawn by CheckBoxSkin: a 64-unit (authored) box and an
// 8-unit gap to its label.
CheckBox {
    id: control

    readonly property CheckBoxSkin skin: background // qmllint disable type
    readonly property real boxSize: skin ? skin.iconSize : Theme.dp(64)
    readonly property real borderSize: skin ? skin.borderSize : Theme.dp(3)

    spacing: skin ? skin.gap : Theme.dp(8)
    padding: 0
    hoverEnabled: Qt.styleHints.useHoverEffects // qmllint disable type
    font.pixelSize: Theme.fontSize
    opacity: skin ? skin.hostOpacity : 1.0

    // A screen reader's Toggle and Enter do what a tap does.
    function tap() {
        if (!enabled)
            return
        toggle()
        toggled()
        clicked()
    }
    Accessible.name: text
    Accessible.onToggleAction: control.tap()
    Accessible.onPressAction: control.tap()
    Keys.onReturnPressed: control.tap()
    Keys.onEnterPressed: control.tap()

    indicator: Item { }
    contentItem: Item { }
    background: CheckBoxSkin { host: control }
}
