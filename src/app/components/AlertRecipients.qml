import QtQuick
import QtQuick.Layouts
import Quorvel

// The three numbers an alert texts, in dialling order.
ColumnLayout {
    id: root

    property var form: null

    Layout.fillWidth: true
    spacing: Theme.spacing

    AlertContactFields {
        picking: root.form ? root.form.picking : null
        pickerTarget: 1
        number: root.form ? root.form.firstNumber : ""
        name: root.form ? root.form.firstName : ""
        onNumberEdited: function(text) { root.form.firstNumber = text }
        onNameEdited: function(text) { root.form.firstName = text }
        numberObjectName: "txtFirstNumber"; nameObjectName: "txtFirstName"
        bookObjectName: "imgAddressBook1"
        caption: qsTr("First number to text (required)")
    }
    AlertContactFields {
        picking: root.form ? root.form.picking : null
        pickerTarget: 2
        number: root.form ? root.form.secondNumber : ""
        name: root.form ? root.form.secondName : ""
        onNumberEdited: function(text) { root.form.secondNumber = text }
        onNameEdited: function(text) { root.form.secondName = text }
        numberObjectName: "txtSecondNumber"; nameObjectName: "txtSecondName"
        bookObjectName: "imgAddressBook2"
        caption: qsTr("Second number (optional)")
    }
    AlertContactFields {
        picking: root.form ? root.form.picking : null
        pickerTarget: 3
        number: root.form ? root.form.thirdNumber : ""
        name: root.form ? root.form.thirdName : ""
        onNumberEdited: function(text) { root.form.thirdNumber = text }
        onNameEdited: function(text) { root.form.thirdName = text }
        numberObjectName: "txtThirdNumber"; nameObjectName: "txtThirdName"
        bookObjectName: "imgAddressBook3"
        caption: qsTr("Third number (optional, after the second)")
    }
}
