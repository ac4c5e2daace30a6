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

    indicator: Item { }
    contentItem: Item { }
    background: FlatRadioButtonSkin { host: control }
}
