import QtQuick
import QtQuick.Layouts
import Quorvel
import Quorvel.Core

// Alert 5: a reminder texted once, or every so many months or days.
Screen {
    id: root
    objectName: "RecurringAlertsView"
    viewModel: vm
    submitButton: sendBar.button
    state: vm.state
    titleContent: Component { TitleText { screenName: "RecurringAlertsView" } }

    RecurringAlertsViewModel { id: vm }
    Component.onCompleted: vm.start()

    readonly property bool editing: vm.form.setSelected

    FormScroll {
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: sendBar.top

        AlertOperation { form: vm.form }

        AlertSchedule {
            form: vm.form
            enabled: root.editing
        }
        AlertRecipients {
            Layout.topMargin: Theme.spacing / 2
            form: vm.form
            enabled: root.editing
        }
        AlertMessageBlock {
            Layout.topMargin: Theme.spacing / 2
            form: vm.form
            enabled: root.editing
        }
    }

    AlertSendBar {
        id: sendBar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        form: vm.form
        onSend: vm.send()
    }

    MessageCallouts { viewModel: vm }
    ContactCallouts { picking: vm.form.picking }
}
