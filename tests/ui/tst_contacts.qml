import QtQuick
import QtQuick.Controls
import QtTest
import Quorvel
import Quorvel.Core
import QuorvelTest

Item {
    id: root
    width: 360
    height: 640

    readonly property string fixtures: Qt.resolvedUrl("../core/fixtures/")

    // Stands in for a screen's NumberPicking: what ContactCallouts uses of it.
    Component {
        id: calloutsComponent
        Item {
            width: 360
            height: 640
            property alias callouts: callouts
            property alias picking: picking
            QtObject {
                id: picking
                property var arrayPhones: ["+44 (0) 7700-900.123", "(01632) 960 001", "020-7946-0002"]
                property var selected: []
                signal calloutPhones()
                signal calloutPhonesClose()
                signal calloutContactAccessDenied()
                function select(row) {
                    selected.push(row)
                    if (row >= 0)
                        calloutPhonesClose()
                }
            }
            ContactCallouts { id: callouts; picking: picking }
        }
    }

    SignalSpy { id: reported; target: ContactPicker; signalName: "reported" }

    UiTest {
        name: "ContactPicker"

        function init() {
            testSupport.clear()
            ContactPicker.forgetOpenedFile()
            reported.clear()
        }

        function sheetOf(app) {
            var sheet = findChild(app, "contactPickerSheet")
            verify(sheet, "the shell holds the contact picker sheet")
            return sheet
        }

        function showSheet(app) {
            verify(ContactPicker.show(), "a face listens for the picker")
            var sheet = sheetOf(app)
            tryCompare(sheet, "opened", true)
            tryVerify(function() { return !ContactPicker.loading })
            if (ContactPicker.state === "Contacts")
                listLaidOut(sheet)
            return sheet
        }

        // The list pane shows once the read is done: rows take clicks after its layout.
        function listLaidOut(sheet) {
            var list = control(sheet, "listContacts")
            tryVerify(function() { return list.height > 0 && list.width > 0 })
        }

        function openFile(name) {
            verify(ContactPicker.openFile(root.fixtures + name))
            tryVerify(function() { return !ContactPicker.loading })
            compare(ContactPicker.state, "Contacts")
        }

        function control(sheet, name) { return child(sheet.contentItem, name) }

        function test_withoutAFileItSaysHowAndOpensOne() {
            var app = makeApp()
            var sheet = showSheet(app)
            compare(sheet.contentItem.state, "OpenFile")
            var help = control(sheet, "lblContactsHelp")
            verify(help.visible)
            // Said in the user's words, not as a setting.
            compare(help.text, "Open a contacts file (.vcf) exported from your phone or address book.")
            verify(!control(sheet, "listContacts").visible)

            // OPEN with nothing typed still answers.
            mouseClick(control(sheet, "btnOpenContacts"))
            verify(help.text.indexOf("Type the path") === 0, help.text)

            var field = control(sheet, "txtContactsFile")
            field.text = root.fixtures + "notvcard.vcf"
            mouseClick(control(sheet, "btnOpenContacts"))
            tryVerify(function() { return help.text.indexOf("is not a vCard file") >= 0 }, 5000, help.text)
            compare(sheet.contentItem.state, "OpenFile")

            field.text = root.fixtures + "v30.vcf"
            mouseClick(control(sheet, "btnOpenContacts"))
            tryCompare(sheet.contentItem, "state", "Contacts")
            compare(control(sheet, "listContacts").count, 5)
            compare(control(sheet, "lblContactsSource").text, "From v30.vcf")
            compare(reported.count, 0)
        }

        // Without any file: the help, the captions and the empty-state line
        // each have their own room, one under the other.
        function test_emptyStateLaidOutAt360() {
            var app = makeApp({ width: 360, height: 640 })
            var sheet = showSheet(app)
            compare(sheet.contentItem.state, "OpenFile")
            var none = control(sheet, "lblNoVcfFiles")
            verify(none.visible)
            var order = [control(sheet, "lblContactsHelp"), control(sheet, "lblContactsFileCaption"),
                         control(sheet, "txtContactsFile"), control(sheet, "lblVcfFilesCaption"), none,
                         control(sheet, "btnContactCancel")]
            // A text draws all its lines, whatever height its layout gave it.
            function drawnHeight(item) {
                return item.contentHeight !== undefined ? Math.max(item.height, item.contentHeight) : item.height
            }
            function overlap() {
                for (var i = 0; i + 1 < order.length; ++i) {
                    var upper = order[i].mapToItem(sheet.contentItem, 0, 0)
                    var lower = order[i + 1].mapToItem(sheet.contentItem, 0, 0)
                    if (order[i].height <= 0 || upper.y + drawnHeight(order[i]) > lower.y + 0.5)
                        return order[i].objectName + " ends at " + (upper.y + drawnHeight(order[i])) + ", "
                               + order[i + 1].objectName + " starts at " + lower.y
                }
                return ""
            }
            // Once laid out (a positioner places its items before the next frame).
            tryVerify(function() { return overlap() === "" }, 2000, "one under the other")
            compare(overlap(), "")
            shot("ContactPickerSheet-OpenFile")
        }

        // Reading is never done on the way to the sheet: it says so meanwhile.
        function test_sheetSaysItIsReadingThenLists() {
            var app = makeApp()
            openFile("v30.vcf")
            verify(ContactPicker.show())
            var sheet = sheetOf(app)
            compare(ContactPicker.state, "Loading")
            tryCompare(sheet, "opened", true)
            var loadingLabel = control(sheet, "lblContactsLoading")
            if (ContactPicker.loading) {
                verify(loadingLabel.visible)
                compare(loadingLabel.text, "Reading contacts\u2026")
            }
            tryCompare(sheet.contentItem, "state", "Contacts")
            verify(!loadingLabel.visible)
            compare(control(sheet, "listContacts").count, 5)
            // The unchanged file is not read again.
            var reads = ContactPicker.fileReads()
            ContactPicker.cancel()
            tryCompare(sheet, "opened", false)
            showSheet(app)
            compare(ContactPicker.fileReads(), reads)
            compare(control(sheet, "listContacts").count, 5)
            ContactPicker.cancel()
        }

        function test_searchFiltersAndChoosingReports() {
            var app = makeApp()
            openFile("v30.vcf")
            var sheet = showSheet(app)
            compare(sheet.contentItem.state, "Contacts")
            var list = control(sheet, "listContacts")
            compare(list.count, 5)

            var search = control(sheet, "txtContactSearch")
            mouseClick(search)
            // Keys go to the app's window once its focus has arrived.
            tryVerify(function() { return app.active && app.activeFocusItem === search.textDisplay })
            keyClick("s"); keyClick("m"); keyClick("i")
            compare(ContactPicker.filter, "smi")
            tryCompare(list, "count", 1)

            search.text = "7700 900"
            search.textEdited()
            tryCompare(list, "count", 3)
            search.text = "nobody here"
            search.textEdited()
            tryCompare(list, "count", 0)
            var noMatch = control(sheet, "lblNoMatch")
            verify(noMatch.visible)
            compare(noMatch.text, "No contact matches \u201Cnobody here\u201D.")

            search.text = "anne"
            search.textEdited()
            tryCompare(list, "count", 1)
            var row = findChild(list, "contactRow0")
            verify(row)
            compare(row.hint, "3 numbers")
            mouseClick(row)
            tryCompare(sheet, "opened", false)
            compare(reported.count, 1)
            var contacts = reported.signalArguments[0][0]
            compare(contacts.length, 1)
            compare(contacts[0].firstName, "Anne")
            compare(contacts[0].lastName, "Smith")
            compare(contacts[0].numbers, ["+44 (0) 7700-900.123", "(01632) 960001", "020-7946-0002"])
        }

        function test_cancelAndEscapeReportNoContact() {
            var app = makeApp()
            app.pushScreen("CommandListView")
            tryVerify(function() { return !app.stack.busy })
            openFile("v40.vcf")

            var sheet = showSheet(app)
            mouseClick(control(sheet, "btnContactCancel"))
            tryCompare(sheet, "opened", false)
            compare(reported.count, 1)
            compare(reported.signalArguments[0][0].length, 0)

            showSheet(app)
            keyClick(Qt.Key_Escape)
            tryCompare(sheet, "opened", false)
            compare(reported.count, 2)
            compare(reported.signalArguments[1][0].length, 0)
            // Esc closed the sheet only: the screen under it stays.
            compare(app.stack.depth, 2)
            compare(app.stack.currentItem.objectName, "CommandListView")
        }

        // The whole road on a real screen: image, sheet, several numbers, select.
        function test_pickOnAScreenFillsItsFields() {
            var app = makeApp()
            app.pushScreen("AuthorisedIncomingCallsView")
            tryVerify(function() { return !app.stack.busy && app.stack.currentItem.objectName === "AuthorisedIncomingCallsView" })
            var screen = app.stack.currentItem
            openFile("v30.vcf")
            var image = findChild(screen, "imgAddressBook")
            verify(image && image.visible, "the address-book image beside txtNumber")
            mouseClick(image)
            var sheet = sheetOf(app)
            tryCompare(sheet, "opened", true)
            tryCompare(sheet.contentItem, "state", "Contacts")
            listLaidOut(sheet)

            ContactPicker.filter = "anne"
            var list = control(sheet, "listContacts")
            tryCompare(list, "count", 1)
            mouseClick(findChild(list, "contactRow0"))
            tryCompare(sheet, "opened", false)

            // The name comes with the number chosen.
            compare(findChild(screen, "txtName").text, "")
            compare(findChild(screen, "txtNumber").text, "")
            var phones = findChild(screen, "calloutPhones")
            verify(phones)
            tryCompare(phones, "opened", true)
            var listPhones = findChild(phones.contentItem, "listPhones")
            tryVerify(function() { return listPhones.itemAtIndex(1) !== null })
            mouseClick(listPhones.itemAtIndex(1))
            mouseClick(findChild(phones.contentItem, "btnSelect"))
            tryCompare(phones, "opened", false)
            compare(findChild(screen, "txtNumber").text, "01632960001")
            compare(findChild(screen, "txtName").text, "Anne Smith")
        }

        function test_otherFileFromTheList() {
            var app = makeApp()
            openFile("v40.vcf")
            var sheet = showSheet(app)
            mouseClick(control(sheet, "btnOtherFile"))
            compare(sheet.contentItem.state, "OpenFile")
            verify(control(sheet, "txtContactsFile").text.indexOf("v40.vcf") >= 0)
            control(sheet, "txtContactsFile").text = root.fixtures + "v21.vcf"
            mouseClick(control(sheet, "btnOpenContacts"))
            tryCompare(sheet.contentItem, "state", "Contacts")
            compare(control(sheet, "listContacts").count, 3)
            ContactPicker.cancel()
            tryCompare(sheet, "opened", false)
        }
    }

    TestCase {
        name: "ContactCallouts"
        when: windowShown

        function test_selectNeedsARow() {
            var face = createTemporaryObject(calloutsComponent, root)
            var callout = face.callouts.calloutPhones
            face.picking.calloutPhones()
            tryCompare(callout, "opened", true)
            var list = findChild(callout.contentItem, "listPhones")
            compare(list.count, 3)

            mouseClick(findChild(callout.contentItem, "btnSelect"))
            compare(face.picking.selected, [-1])
            verify(callout.opened)

            tryVerify(function() { return list.itemAtIndex(1) !== null })
            mouseClick(list.itemAtIndex(1))
            mouseClick(findChild(callout.contentItem, "btnSelect"))
            compare(face.picking.selected, [-1, 1])
            tryCompare(callout, "opened", false)

            face.picking.calloutContactAccessDenied()
            tryCompare(face.callouts.calloutContactAccessDenied, "opened", true)
        }
    }
}
