import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel
import Quorvel.Core

// The help text of the topic the calling screen handed over.
Screen {
    id: root
    objectName: "HelpView"

    viewModel: vm
    helpVisible: false
    rebuildWhenUncovered: true
    titleContent: Component { TitleText { text: qsTr("Help") } }

    HelpViewModel {
        id: vm
        topic: root.pushData
    }
    Component.onCompleted: {
        root.states = Screens.helpTopics.map(function (topic) { // qmllint disable type
            return topicState.createObject(root, { name: topic })
        })
        vm.start()
        root.state = Qt.binding(function () { return vm.state })
    }

    // One state per help topic of the screen table; the text comes with the state.
    Component { id: topicState; State { } }

    FormScroll {
        id: scroll
        objectName: "helpScroll"
        anchors.fill: parent
        spacing: Theme.spacing

        Logo {
            objectName: "imgLogo"
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: Theme.hairline
            color: Theme.divider
        }

        Text {
            id: lblTitle
            objectName: "lblTitle"
            Layout.fillWidth: true
            text: vm.title
            color: Theme.text
            font.pixelSize: Theme.fontSizeLarge
            font.bold: true
            wrapMode: Text.Wrap
        }

        Text {
            id: lblHelp
            objectName: "lblHelp"
            Layout.fillWidth: true
            text: vm.text
            textFormat: Text.RichText
            wrapMode: Text.Wrap
            color: Theme.text
            linkColor: Theme.link
            font.pixelSize: Theme.fontSize
            lineHeight: Theme.lineHeightReading
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: Theme.hairline
            Layout.topMargin: Theme.spacing
            color: Theme.divider
        }

        Text {
            id: lblVersion
            objectName: "lblVersion"
            Layout.fillWidth: true
            //: %1 is the app's version number
            text: qsTr("Version %1").arg(vm.version)
            color: Theme.textMuted
            font.pixelSize: Theme.fontSizeSmall
        }

        HelpLink {
            id: lblWeb
            objectName: "lblWeb"
            Layout.fillWidth: true
            text: qsTr("Product web site")
            url: vm.webUrl
        }

        HelpLink {
            id: lblPrivacy
            objectName: "lblPrivacy"
            Layout.fillWidth: true
            text: qsTr("Privacy policy")
            url: vm.privacyUrl
        }
    }
}
