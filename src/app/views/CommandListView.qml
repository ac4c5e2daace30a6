import QtQuick
import QtQuick.Controls
import Quorvel
import Quorvel.Core

// The feature menu of the current device.
Screen {
    id: root
    objectName: "CommandListView"

    helpTopic: "MainMenu"
    rebuildWhenUncovered: true
    titleContent: Component {
        Item {
            Column {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width
                TitleText {
                    objectName: "lblDeviceName"
                    width: parent.width
                    text: Variables.name
                }
                Text {
                    objectName: "lblDevicePhone"
                    width: parent.width
                    text: Variables.phone
                    color: Theme.actionBarTextMuted
                    font.pixelSize: Theme.fontSizeSmall
                    elide: Text.ElideRight
                }
            }
        }
    }

    readonly property var entries: [
        { name: "btnChangeTelephones", screen: "ChangeTelephoneView", icon: "callButtons",
          caption: qsTr("Call Buttons"), detail: qsTr("Numbers each panel button dials") },
        { name: "btnChangePins", screen: "ChangePinsView", icon: "pins",
          caption: qsTr("PIN Codes"), detail: qsTr("Keypad codes and their relays") },
        { name: "btnAuthorisedCalls", screen: "AuthorisedIncomingCallsView", icon: "authorised",
          caption: qsTr("Authorised Calls"), detail: qsTr("Who may call the device") },
        { name: "btnTimeProfiles", screen: "TimeProfilesView", icon: "profiles",
          caption: qsTr("Time Profiles"), detail: qsTr("Times when settings apply") },
        { name: "btnTradeButton", screen: "TradeButtonView", icon: "trade",
          caption: qsTr("Trade Button"), detail: qsTr("Entry for trades at set times") },
        { name: "btnAuxTriggeredAlerts", screen: "AuxTriggeredAlertsView", icon: "auxAlerts",
          caption: qsTr("Aux Triggered Alerts"), detail: qsTr("Texts when an input changes") },
        { name: "btnRecurringAlerts", screen: "RecurringAlertsView", icon: "recurring",
          caption: qsTr("Recurring Alerts"), detail: qsTr("A reminder, once or at intervals") },
        { name: "btnPaygBalanceAlerts", screen: "PaygBalanceAlertsView", icon: "payg",
          caption: qsTr("PAYG Balance Alerts"), detail: qsTr("Checks of the SIM card's credit") },
        { name: "btnSystemSettings", screen: "SettingsView", icon: "settings",
          caption: qsTr("System Settings"), detail: qsTr("Relay pulse times") },
        { name: "btnRenameRelays", screen: "RenameRelaysView", icon: "relays",
          caption: qsTr("Rename Relays"), detail: qsTr("Relay names shown in this app") }
    ]

    function showAllNormal() {
        for (var i = 0; i < menuEntries.count; ++i)
            menuEntries.itemAt(i).pressedPicture = false
    }

    Item {
        id: scrollArea
        objectName: "menuScroll"
        anchors.fill: parent

        Flickable {
            id: flick
            anchors.fill: parent
            contentWidth: width
            contentHeight: column.implicitHeight + 2 * Theme.margin
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            ScrollBar.vertical: FlatScrollBar { }

            Column {
                id: column
                x: Theme.margin
                y: Theme.margin
                width: flick.width - 2 * Theme.margin
                spacing: Theme.spacing / 2

                Repeater {
                    id: menuEntries
                    model: root.entries
                    MenuEntry {
                        required property var modelData
                        objectName: modelData.name
                        width: column.width
                        caption: modelData.caption
                        detail: modelData.detail
                        icon: modelData.icon
                        onTapped: root.pushRequested(modelData.screen, undefined)
                    }
                }
            }
        }

        // Sees every finger in the scrolling area, also one an entry or the
        // flick has taken: lifting it puts every picture back to normal.
        PointHandler {
            id: lift
            onActiveChanged: if (!active) root.showAllNormal()
        }
    }
}
