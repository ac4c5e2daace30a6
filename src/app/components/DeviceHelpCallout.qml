import QtQuick
import Quorvel

// The registry's help on the serial number, with a picture of the label.
Callout {
    objectName: "calloutHelp"
    text: qsTr("The serial number is printed on the label of the device, after S/N. Type it exactly as printed.")
    closeButtonName: "btnCloseHelp"
    // By address: its type is loaded when the help first opens.
    body: Item {
        implicitHeight: picture.item ? width * picture.item.aspect : 0 // qmllint disable type
        Loader {
            id: picture
            anchors.fill: parent
            source: Qt.resolvedUrl("SerialNumberPicture.qml")
            onLoaded: item.objectName = "imgSerialNumber"
        }
    }
}
