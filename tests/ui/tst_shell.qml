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

    Component {
        id: inputComponent
        Column {
            width: 300
            property alias first: first
            property alias second: second
            CustomTextInput { id: first; prompt: "Number" }
            CustomTextInput { id: second }
        }
    }

    Component {
        id: rendererComponent
        ListView {
            width: 300; height: 200
            model: ["a", "b"]
            delegate: DropDownListRenderer { text: modelData; selected: index === 1 }
        }
    }

    TestCase {
        name: "CustomTextInput"
        when: windowShown

        function test_codeSetsTextWithoutTextEdited() {
            var form = createTemporaryObject(inputComponent, root)
            var notices = []
            form.first.textChanged.connect(function() { notices.push("notice:" + form.first.text) })
            form.first.textEdited.connect(function() { notices.push("edited") })
            form.first.text = "123"
            compare(form.first.textDisplay.text, "123")
            form.first.text = "123"
            compare(notices, ["notice:123"])
        }

        function test_typingSendsNoticeThenTextEdited() {
            var form = createTemporaryObject(inputComponent, root)
            var events = []
            form.first.textChanged.connect(function() { events.push("notice") })
            form.first.textEdited.connect(function() { events.push("edited:" + form.first.text) })
            mouseClick(form.first)
            keyClick("7")
            compare(events, ["notice", "edited:7"])
            compare(form.first.text, "7")
        }

        function test_borderFollowsFocus() {
            var form = createTemporaryObject(inputComponent, root)
            compare(form.first.border.border.color, "#bdc3c7")
            mouseClick(form.first)
            // The focus ring: 2 px in the ring colour.
            compare(form.first.border.border.color, "#2980b9")
            compare(form.first.border.border.width, 2)
            mouseClick(form.second)
            compare(form.first.border.border.color, "#bdc3c7")
        }

        function test_configurationReachesTheInnerInput() {
            var form = createTemporaryObject(inputComponent, root)
            var field = form.first
            compare(field.promptDisplay.visible, true)
            field.displayAsPassword = true
            compare(field.textDisplay.echoMode, TextInput.Password)
            field.displayAsPassword = false
            compare(field.textDisplay.echoMode, TextInput.Normal)
            field.maxChars = 4
            field.restrict = "0-9"
            mouseClick(field)
            keyClick("1"); keyClick("a"); keyClick("2"); keyClick("3"); keyClick("4"); keyClick("5")
            compare(field.text, "1234")
            compare(field.promptDisplay.visible, false)
        }
    }

    TestCase {
        name: "DropDownListRenderer"
        when: windowShown

        function test_statesAndColours() {
            var list = createTemporaryObject(rendererComponent, root)
            var rows = []
            for (var i = 0; i < list.contentItem.children.length; ++i)
                if (typeof list.contentItem.children[i].selected === "boolean")
                    rows.push(list.contentItem.children[i])
            rows.sort(function(a, b) { return a.y - b.y })
            compare(rows[0].state, "normal")
            compare(rows[1].state, "selected")
            compare(rows[1].background.color, "#c9d3df")
            compare(rows[0].height, 50)
        }
    }

    UiTest {
        name: "Shell"

        function init() { testSupport.clear() }

        function test_startsOnMainView() {
            var app = makeApp()
            compare(app.stack.currentItem.objectName, "MainView")
            compare(app.stack.depth, 1)
        }

        function test_featureScreenSurvivesHelpAndBackKeyPops() {
            var app = makeApp()
            app.pushScreen("CommandListView")
            stackIdle()
            app.pushScreen("TradeButtonView")
            stackIdle()
            var feature = app.stack.currentItem
            var menuBefore = app.stack.get(1)
            app.stack.currentItem.help()
            stackIdle()
            compare(app.stack.currentItem.objectName, "HelpView")
            keyClick(Qt.Key_Escape)
            stackIdle()
            verify(app.stack.currentItem === feature, "the feature screen is the same object after help")
            keyClick(Qt.Key_Escape)
            stackIdle()
            compare(app.stack.currentItem.objectName, "CommandListView")
            verify(app.stack.currentItem !== menuBefore, "the menu is built anew when uncovered")
        }

        // Every screen's help control lands on its own topic, for every
        // topic the screen table lists.
        function test_everyHelpTopicHasItsState() {
            var app = makeApp()
            var topics = Screens.helpTopics
            verify(topics.length > 0)
            for (var i = 0; i < topics.length; ++i) {
                app.pushScreen("HelpView", topics[i])
                stackIdle()
                compare(app.stack.currentItem.state, topics[i])
                app.popScreen()
                stackIdle()
            }
        }

        function test_registryIsRebuiltWhenUncovered() {
            var app = makeApp()
            var first = app.stack.currentItem
            app.pushScreen("HelpView", "AddDevice")
            stackIdle()
            compare(app.stack.currentItem.pushData, "AddDevice")
            app.popScreen()
            stackIdle()
            compare(app.stack.currentItem.objectName, "MainView")
            verify(app.stack.currentItem !== first)
            compare(app.stack.depth, 1)
        }

        function test_composerSheetShowsTheExactBody() {
            var app = makeApp()
            var body = "A1 trade  periods  1 "
            app.showComposer("+447700900123", body)
            tryCompare(app.composerSheet, "opened", true)
            var number = findChild(app.composerSheet.contentItem, "lblComposerNumber")
            var shown = findChild(app.composerSheet.contentItem, "lblComposerBody")
            var length = findChild(app.composerSheet.contentItem, "lblComposerLength")
            compare(number.text, "+447700900123")
            // A line may break after each marked space.
            compare(shown.text.replace(/\u200B/g, ""), "A1\u00B7trade\u00B7\u00B7periods\u00B7\u00B71\u00B7")
            compare(length.text, "21 characters")
            mouseClick(findChild(app.composerSheet.contentItem, "btnComposerClose"))
            tryCompare(app.composerSheet, "opened", false)
        }
    }
}
