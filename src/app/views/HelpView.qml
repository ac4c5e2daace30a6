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
    state: vm.state
    helpVisible: false
    rebuildWhenUncovered: true
    titleContent: Component { TitleText { text: qsTr("Help") } }

    HelpViewModel {
        id: vm
        topic: root.pushData
    }
    Component.onCompleted: vm.start()

    // One state per topic; the text comes with the state.
    states: [
        State { name: "AddDevice" },
        State { name: "Authorised" },
        State { name: "AuthorisedList" },
        State { name: "CallButton" },
        State { name: "ChangePIN" },
        State { name: "EditDevice" },
        State { name: "MainMenu" },
        State { name: "PINList" },
        State { name: "SelectDevice" },
        State { name: "RenameRelays" },
        State { name: "TimeProfiles" },
        State { name: "TradeButton" },
        State { name: "AuxTriggeredAlerts" },
        State { name: "RecurringAlerts" },
        State { name: "Settings" },
        State { name: "PaygBalanceAlerts" }
    ]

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
