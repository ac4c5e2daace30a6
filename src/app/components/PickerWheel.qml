import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel

// One wheel of a picker sheet: five rows of touch height, the centred row
// bold and the others fading towards the edges.
Tumbler {
    id: wheel

    property var labels: []

    // Selects row i and shows it at once, without the wheel spinning there.
    function show(i) {
        currentIndex = i
        positionViewAtIndex(i, Tumbler.Center)
    }

    model: labels
    visibleItemCount: 5
    Layout.fillWidth: true
    Layout.preferredWidth: 1
    Layout.fillHeight: true
    opacity: enabled ? 1.0 : 0.5
    clip: true

    background: null

    delegate: Text {
        required property var modelData
        required property int index
        text: modelData
        color: Theme.text
        font.pixelSize: Theme.fontSizeLarge
        font.bold: Math.abs(Tumbler.displacement) < 0.5
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        opacity: 1.0 - Math.abs(Tumbler.displacement) / (wheel.visibleItemCount / 2 + 0.5)
    }
}
