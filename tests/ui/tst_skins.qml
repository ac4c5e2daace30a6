import QtQuick
import QtQuick.Controls
import QtTest
import Quorvel
import Quorvel.Core
import QuorvelTest

// The flat look: disabled controls, square corners, the borderless drop-down,
// the check box sizes, the action bar's title, touch sizes and the field
// that the keyboard must not cover.
Item {
    id: top
    width: 360
    height: 640

    Component { id: buttonComponent; FlatButton { text: "SEND"; width: 200 } }
    Component {
        id: dropDownComponent
        DropDownList { width: 240; model: ["No action", "Pulse", "Latch"] }
    }
    Component { id: checkBoxComponent; FlatCheckBox { text: "Profile 1" } }
    Component { id: radioComponent; FlatRadioButton { text: "Delete" } }
    Component { id: sliderComponent; VSlider { from: 1; to: 20; value: 5 } }
    Component {
        id: listComponent
        ListSkin {
            width: 300
            height: 200
            ListView { anchors.fill: parent; model: 3; delegate: DropDownListRenderer { text: "Row " + index } }
        }
    }
    Component { id: inputComponent; CustomTextInput { width: 200 } }

    Component {
        id: barComponent
        Item {
            property alias bar: bar
            property alias screen: screen
            width: 360
            height: 56
            Screen { id: screen; visible: false }
            ActionBar { id: bar; width: parent.width; screen: screen }
        }
    }
    Component { id: titleComponent; TitleText { text: "Heading" } }

    TestCase {
        name: "FlatSkins"
        when: windowShown

        function make(component, properties) {
            var item = createTemporaryObject(component, top, properties || {})
            verify(item)
            waitForItemPolished(item)
            return item
        }

        function test_disabledButton_data() {
            return [
                { tag: "default", tint: "default", twoLines: false },
                { tag: "green", tint: "green", twoLines: false },
                { tag: "red", tint: "red", twoLines: false },
                { tag: "green, two lines", tint: "green", twoLines: true },
                { tag: "red, two lines", tint: "red", twoLines: true }
            ]
        }

        function test_disabledButton(data) {
            var button = make(buttonComponent, { tint: data.tint, twoLines: data.twoLines })
            var skin = button.skin
            compare(skin.state, "up")
            verify(skin.fill_up.visible)
            var labelColour = String(skin.labelDisplay.color)

            button.enabled = false
            compare(skin.state, "disabled")
            compare(button.opacity, 0.5)
            verify(skin.fill_disabled.visible)
            verify(!skin.fill_up.visible && !skin.fill_over.visible && !skin.fill_down.visible)
            verify(!Qt.colorEqual(skin.labelDisplay.color, labelColour), "the label is greyed")

            // Enabled again, it looks as it did.
            button.enabled = true
            compare(skin.state, "up")
            compare(button.opacity, 1.0)
            verify(skin.fill_up.visible && !skin.fill_disabled.visible)
            verify(Qt.colorEqual(skin.labelDisplay.color, labelColour))
        }

        function test_onlyOneFillShows() {
            var button = make(buttonComponent)
            var skin = button.skin
            mousePress(button)
            compare(skin.state, "down")
            var shown = [skin.fill_up, skin.fill_over, skin.fill_down, skin.fill_disabled]
                        .filter(function (f) { return f.visible })
            compare(shown.length, 1)
            verify(shown[0] === skin.fill_down)
            mouseRelease(button)
        }

        function test_squareCorners_data() {
            return [
                { tag: "no style", style: undefined, radius: 0 },
                { tag: "radius 10", style: 10, radius: 0 },
                { tag: "radius 0", style: 0, radius: 0 },
                { tag: "radius 2", style: 2, radius: 2 }
            ]
        }

        function test_squareCorners(data) {
            var tints = ["default", "green", "red"]
            for (var i = 0; i < tints.length; ++i) {
                var button = make(buttonComponent, { tint: tints[i], cornerRadius: data.style })
                var skin = button.skin
                var fills = [skin.fill_up, skin.fill_over, skin.fill_down, skin.fill_disabled]
                for (var f = 0; f < fills.length; ++f)
                    compare(fills[f].radius, data.radius, tints[i] + " fill " + f)
            }
        }

        function test_cornerStyleChangedLaterStaysSquare() {
            var button = make(buttonComponent, { cornerRadius: 2 })
            compare(button.skin.fill_up.radius, 2)
            button.cornerRadius = 10
            compare(button.skin.fill_up.radius, 0)
            button.cornerRadius = 2
            compare(button.skin.fill_up.radius, 0)
        }

        function test_disabledControls_data() {
            return [
                { tag: "drop-down list", component: dropDownComponent, state: "disabled" },
                { tag: "slider", component: sliderComponent, state: "disabled" },
                { tag: "radio button", component: radioComponent, state: "disabled" },
                { tag: "selected radio button", component: radioComponent, state: "disabledAndSelected",
                  checked: true },
                { tag: "list", component: listComponent, state: "disabled" }
            ]
        }

        function test_disabledControls(data) {
            var control = make(data.component, data.checked ? { checked: true } : {})
            var skin = control.skin !== undefined ? control.skin : control
            control.enabled = false
            compare(skin.state, data.state)
            compare(control.opacity, 0.5)
            control.enabled = true
            verify(skin.state !== data.state)
            compare(control.opacity, 1.0)
        }

        function test_radioDotOnlyWhenSelected() {
            var radio = make(radioComponent)
            compare(radio.skin.state, "up")
            verify(!radio.skin.dot.visible)
            mouseClick(radio)
            verify(radio.checked)
            verify(radio.skin.dot.visible)
            verify(radio.skin.state.indexOf("AndSelected") > 0)
        }

        function test_dropDownBorder_data() {
            return [
                { tag: "with border", borderVisible: true, inset: 1 },
                { tag: "borderless", borderVisible: false, inset: 0 }
            ]
        }

        function test_dropDownBorder(data) {
            var list = make(dropDownComponent, { borderVisible: data.borderVisible })
            compare(list.skin.state, "normal")
            mouseClick(list)
            tryVerify(function () { return list.popup.opened })
            compare(list.skin.state, "open")
            var popup = list.popup
            var frame = popup.background
            compare(frame.border.visible, data.borderVisible)
            // The background and the list (with its scroller) reach the
            // pop-up's edges, or stop one pixel inside its border.
            compare(frame.background.x, data.inset)
            compare(frame.background.width, popup.width - 2 * data.inset)
            var view = popup.contentItem
            compare(view.x, data.inset)
            compare(view.width, popup.width - 2 * data.inset)
            keyClick(Qt.Key_Escape)
            tryVerify(function () { return !popup.visible })
            compare(list.skin.state, "normal")
        }

        function test_checkBoxSizes() {
            var box = make(checkBoxComponent)
            var skin = box.skin
            compare(skin.image.width, Theme.dp(64))
            compare(skin.image.height, Theme.dp(64))
            verify(box.implicitWidth >= Theme.dp(64))
            verify(box.implicitHeight >= Theme.dp(64))
            compare(skin.labelDisplay.x - (skin.image.x + skin.image.width), Theme.dp(8))
            // The chrome starts one border size inside the image.
            compare(skin.chrome.x - skin.image.x, Theme.dp(3))
            compare(skin.chrome.radius, Theme.dp(3))

            // Ticking changes the image, not its size.
            mouseClick(box)
            verify(box.checked)
            compare(skin.state, "upAndSelected")
            verify(skin.checkedImage.visible && !skin.uncheckedImage.visible)
            compare(skin.image.width, Theme.dp(64))
            compare(skin.image.height, Theme.dp(64))
        }

        function test_actionBarDrawsNoTitle() {
            var holder = make(barComponent)
            holder.screen.title = "Quiet title"
            waitForItemPolished(holder.bar)
            compare(holder.bar.state, "titleWithActionAndNavigation")
            verify(holder.bar.titleGroup.item === null)
            verify(!findText(holder.bar, "Quiet title"), "the bar shows no title of its own")

            holder.screen.helpVisible = false
            compare(holder.bar.state, "titleWithNavigation")
            holder.screen.backVisible = false
            compare(holder.bar.state, "title")

            holder.screen.titleContent = titleComponent
            compare(holder.bar.state, "titleContent")
            holder.screen.helpVisible = true
            holder.screen.backVisible = true
            compare(holder.bar.state, "titleContentWithActionAndNavigation")
            verify(findText(holder.bar, "Heading"), "title content shows")
            verify(!findText(holder.bar, "Quiet title"))
        }

        function findText(item, text) {
            if (item.visible && item.text === text && item.width > 0)
                return true
            for (var i = 0; i < item.children.length; ++i) {
                if (findText(item.children[i], text))
                    return true
            }
            return false
        }

        function test_touchSizes() {
            var made = [make(buttonComponent), make(dropDownComponent), make(checkBoxComponent),
                        make(radioComponent), make(inputComponent), make(sliderComponent)]
            for (var i = 0; i < made.length; ++i) {
                verify(made[i].height >= Theme.touch, "height of control " + i + ": " + made[i].height)
                verify(made[i].width >= Theme.touch, "width of control " + i + ": " + made[i].width)
            }
        }

        function test_longValueElidesUntilEdited() {
            var field = make(inputComponent)
            field.text = "Warehouse loading bay roller shutter, north side"
            var elided = null
            for (var i = 0; i < field.children.length; ++i) {
                var c = field.children[i]
                if (c !== field.textDisplay && c !== field.promptDisplay && c.elide === Text.ElideRight
                        && c.visible)
                    elided = c
            }
            verify(elided, "an elided copy shows while the field is not edited")
            verify(elided.truncated)
            compare(field.textDisplay.opacity, 0)
            mouseClick(field)
            verify(field.textDisplay.activeFocus)
            verify(!elided.visible)
            compare(field.textDisplay.opacity, 1)
            compare(field.text, "Warehouse loading bay roller shutter, north side")
        }
    }

    UiTest {
        name: "Keyboard"

        function init() { testSupport.clear() }

        // The window shrinks for the on-screen keyboard: the field being
        // typed in comes back into sight.
        function test_shrunkWindowKeepsTheFieldInSight() {
            Variables.device_id = 1
            makeApp()
            var screen = open("RenameRelaysView")
            var field = findChild(screen, "txtRelay3")
            var form = field.parent
            while (form && typeof form.ensureVisible !== "function")
                form = form.parent
            verify(form)

            mouseClick(field)
            verify(field.textDisplay.activeFocus)
            compare(form.contentY, 0)

            app.height = app.header.height + Theme.inputHeight * 3
            tryVerify(function () { return form.height <= Theme.inputHeight * 3 }, 2000, "the form shrinks")
            tryVerify(function () {
                var p = field.mapToItem(form, 0, 0)
                return p.y >= 0 && p.y + field.height <= form.height
            }, 2000, "the field is inside the shrunk form")
            verify(form.contentY > 0)

            // Typing goes on in the field.
            keyClick("x")
            verify(field.text.indexOf("x") >= 0)
            app.height = 640
        }
    }
}
