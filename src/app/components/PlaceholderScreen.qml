import QtQuick
import Quorvel

// Stands in for a screen that is not built yet.
Screen {
    id: root
    property string caption: objectName
    titleContent: Component { TitleText { text: root.caption } } // qmllint disable unqualified
    helpVisible: false

    Text {
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.margin
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        //: %1 is the name of a screen not built yet
        text: qsTr("%1\nis on its way.").arg(root.caption)
        color: Theme.textMuted
        font.pixelSize: Theme.fontSize
    }
}
