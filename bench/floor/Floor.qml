import QtQuick
import QtQuick.Controls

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
        Rectangle { color: "white"; Text { anchors.centerIn: parent; text: "Floor" } }
    }
}
