import QtQuick
import Quorvel

// The message callouts every form screen has, opened by its view model, and
// the passing note after a hand-off on a screen with no confirmation. Made
// on the first message, by address: most visits to a screen show none, and
// the callouts' types and objects would cost every start and first push.
Item {
    id: root

    property var viewModel: null
    // The screen's text for its list-full callout (calloutMemoryAdvert).
    property string memoryText: ""

    function content() {
        if (!loader.item)
            loader.setSource(Qt.resolvedUrl("MessageCalloutsContent.qml"), {
                viewModel: Qt.binding(function() { return root.viewModel }),
                memoryText: Qt.binding(function() { return root.memoryText })
            })
        return loader.item
    }
    Loader { id: loader }

    Connections {
        target: root.viewModel
        ignoreUnknownSignals: true
        function onCalloutMessage() { root.content().openMessage() }
        function onCalloutMessageAdvert() { root.content().openMessageAdvert() }
        function onCalloutMemoryAdvert() { root.content().openMemoryAdvert() }
        function onCalloutHandedOff() { root.content().openHandedOff() }
    }
}
