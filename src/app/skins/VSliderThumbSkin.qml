import QtQuick
import QtQuick.Templates as T
import Quorvel

// The thumb button of the vertical slider, placed at the host's value.
Rectangle {
    property T.Slider host: null
    implicitWidth: Theme.sliderThumbSize
    implicitHeight: Theme.sliderThumbSize
    x: host ? host.leftPadding + (host.availableWidth - width) / 2 : 0
    y: host ? host.topPadding + host.visualPosition * host.availableHeight - height / 2 : 0
    radius: width / 2
    color: host && host.pressed ? Theme.sliderThumbDown : Theme.sliderThumb
    border.color: Theme.sliderThumbRing
    border.width: Theme.sliderThumbRingWidth
}
