import QtQuick
import QtQuick.Controls
import Quorvel

// A drop-down list whose open rows are drawn by DropDownListRenderer. The
// screen reacts to a user's pick in onActivated(index).
ComboBox {
    id: control

    property bool borderVisible: true

    implicitHeight: Theme.inputHeight
    font.pixelSize: Theme.fontSize
    opacity: enabled ? 1.0 : 0.5

    delegate: DropDownListRenderer {
        width: control.popup.width
        text: control.textRole ? (Array.isArray(control.model) ? modelData[control.textRole] : model[control.textRole]) : modelData
        selected: control.highlightedIndex === index
        highlighted: control.highlightedIndex === index
    }

    contentItem: Text {
        leftPadding: Theme.spacing
        rightPadding: control.indicator.width + Theme.spacing
        text: control.displayText
        font: control.font
        color: Theme.text
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    indicator: Item {
        x: control.width - width
        width: Theme.touch
        height: control.height
        Rectangle {
            anchors.centerIn: parent
            width: 10; height: 10
            rotation: 45
            color: "transparent"
            border.width: 0
            Rectangle { anchors.right: parent.right; anchors.bottom: parent.bottom; width: 2; height: parent.height; color: Theme.textMuted }
            Rectangle { anchors.right: parent.right; anchors.bottom: parent.bottom; width: parent.width; height: 2; color: Theme.textMuted }
            anchors.verticalCenterOffset: -3
        }
    }

    background: Rectangle {
        color: Theme.inputFill
        border.width: control.borderVisible ? 1 : 0
        border.color: control.activeFocus ? Theme.inputBorderFocused : Theme.inputBorder
    }

    popup: Popup {
        y: control.height
        width: control.width
        implicitHeight: Math.min(contentItem.implicitHeight, control.Window.height * 0.6)
        padding: control.borderVisible ? 1 : 0
        contentItem: ListView {
            clip: true
            implicitHeight: contentHeight
            model: control.popup.visible ? control.delegateModel : null
            currentIndex: control.highlightedIndex
            ScrollIndicator.vertical: ScrollIndicator { }
        }
        background: Rectangle {
            color: Theme.rowNormal
            border.width: control.borderVisible ? 1 : 0
            border.color: Theme.inputBorder
        }
    }
}
