import QtQuick
import Quorvel

// The two message callouts every form screen has, opened by its view model.
Item {
    id: root

    property var viewModel: null
    // The screen's text for its list-full callout (calloutMemoryAdvert).
    property string memoryText: ""

    readonly property alias calloutMessage: calloutMessage
    readonly property alias calloutMessageAdvert: calloutMessageAdvert
    readonly property alias calloutMemoryAdvert: calloutMemoryAdvert

    Callout {
        id: calloutMessage
        objectName: "calloutMessage"
        text: root.viewModel ? root.viewModel.msgText : ""
    }

    Callout {
        id: calloutMessageAdvert
        objectName: "calloutMessageAdvert"
        warning: true
        text: root.viewModel ? root.viewModel.msgText : ""
    }

    Callout {
        id: calloutMemoryAdvert
        objectName: "calloutMemoryAdvert"
        warning: true
        text: root.memoryText
    }

    Connections {
        target: root.viewModel
        ignoreUnknownSignals: true
        function onCalloutMessage() { calloutMessage.open() }
        function onCalloutMessageAdvert() { calloutMessageAdvert.open() }
        function onCalloutMemoryAdvert() { calloutMemoryAdvert.open() }
    }
}
