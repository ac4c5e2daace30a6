import QtQuick
import QtQuick.Controls
import Quorvel

// A radio button drawn by FlatRadioButtonSkin: an outer circle and, when
// selected, an inner dot.
RadioButton {
    id: control

    readonly property FlatRadioButtonSkin skin: background // qmllint disable type

    padding: 0
    spacing: Theme.spacing
    hoverEnabled: Qt.styleHints.useHoverEffects // qmllint disable type
    font.pixelSize: Theme.fontSize
    opacity: skin ? skin.hostOpacity : 1.0

    // A screen reader's Toggle and Enter do what a tap does: a choice
    // already made is only clicked again.
    function tap() {
        if (!enabled)
            return
        if (!checked) {
            toggle()
            toggled()
        }
        clicked()
    }
    Accessible.name: text
    Accessible.onToggleAction: control.tap()
    Accessible.onPressAction: control.tap()
    Keys.onReturnPressed: control.tap()
    Keys.onEnterPressed: control.tap()

    indicator: Item { }
    contentItem: Item { }
    background: FlatRadioButtonSkin { host: control }
}
