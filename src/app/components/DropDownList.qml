pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Quorvel

// A drop-down list whose open rows are drawn by DropDownListRenderer. The
// screen reacts to a user's pick in onActivated(index). The look is
// FlatDropDownListSkin; the properties below are its styles. On the
// template: every part the style's list draws is replaced.
T.ComboBox {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)

    property bool borderVisible: true
    property bool dropShadowVisible: true
    property color borderColor: Theme.inputBorder
    property real borderAlpha: 1.0
    property color contentBackgroundColor: Theme.rowNormal
    property var cornerRadius: undefined
    // Long entries may take two lines, in the closed list and in its rows.
    property int labelLines: 1

    readonly property FlatDropDownListSkin skin: background // qmllint disable type

    padding: 0
    font.pixelSize: Theme.fontSize
    opacity: skin ? skin.hostOpacity : 1.0

    // Named by its caption; a screen reader's steps pick as a user does.
    property string caption: {
        const above = A11y.captionFor(control) as Text
        return above ? above.text : ""
    }
    function step(by) {
        const next = currentIndex + by
        if (!enabled || next < 0 || next >= count)
            return
        currentIndex = next
        activated(next)
    }
    Accessible.name: caption
    Accessible.description: displayText
    Accessible.onIncreaseAction: control.step(1)
    Accessible.onDecreaseAction: control.step(-1)

    FocusRing { visible: control.visualFocus }

    delegate: DropDownListRenderer {
        required property var model
        required property var modelData
        required property int index
        maximumLines: control.labelLines
        text: control.textRole ? (Array.isArray(control.model) ? modelData[control.textRole] : model[control.textRole]) : modelData
        selected: control.highlightedIndex === index
        highlighted: control.highlightedIndex === index
    }

    // The skin draws the label and the arrow.
    contentItem: Item { }
    indicator: Item { }

    background: FlatDropDownListSkin {
        host: control
        borderShown: control.borderVisible
        dropShadowShown: control.dropShadowVisible
        borderColor: control.borderColor
        borderAlpha: control.borderAlpha
        contentColor: control.contentBackgroundColor
        labelLines: control.labelLines
        cornerRadius: control.cornerRadius
    }

    popup: T.Popup {
        y: control.height
        width: control.width
        implicitWidth: contentItem.implicitWidth + leftPadding + rightPadding
        implicitHeight: Math.min(contentItem.implicitHeight + topPadding + bottomPadding,
                                 control.Window.height * 0.6)
        padding: control.skin ? control.skin.inset : Theme.hairline
        contentItem: ListView {
            clip: true
            implicitHeight: contentHeight
            model: control.popup.visible ? control.delegateModel : null
            currentIndex: control.highlightedIndex
            T.ScrollIndicator.vertical: FlatScrollIndicator { }
        }
        background: DropDownPopupSkin { skin: control.skin }
    }
}
