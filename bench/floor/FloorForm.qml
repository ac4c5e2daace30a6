import QtQuick
import QtQuick.Controls

// The outside floor: a window, a stack and one page with three text fields,
// three labels and a button.
ApplicationWindow {
    width: 360
    height: 640
    visible: true
    StackView {
        anchors.fill: parent
        Component.onCompleted: push(page, {}, StackView.Immediate)
    }
    Component {
        id: page
        Page {
            Column {
                anchors.fill: parent
                anchors.margins: 16
                spacing: 8
                Label { text: "Name" }
                TextField { width: parent.width; placeholderText: "e.g. Front gate" }
                Label { text: "Serial Number" }
                TextField { width: parent.width; placeholderText: "As on the device label" }
                Label { text: "Phone Number" }
                TextField { width: parent.width; placeholderText: "Number of the SIM in the device" }
                Button { width: parent.width; text: "ADD DEVICE" }
            }
        }
    }
}
