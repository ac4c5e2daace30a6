import QtQuick
import QtTest
import Quorvel
import Quorvel.Core

// What the UI tests share: the app in a window of its own, its screens, and
// a user's taps and keys on their controls. Controls are given as items or
// as objectNames on the current screen.
TestCase {
    id: ui
    when: windowShown

    property var app: null

    Component { id: appComponent; Quorvel { } }

    // A new app (window properties such as width and height may be given),
    // active and on its first screen.
    function makeApp(properties) {
        app = createTemporaryObject(appComponent, null, properties || {})
        verify(app, "app")
        app.requestActivate()
        tryVerify(function () { return app.active }, 3000, "window active")
        waitForScreen("MainView")
        return app
    }

    function currentScreen() { return app.stack.currentItem }

    function stackIdle() { tryVerify(function () { return !app.stack.busy }, 3000, "stack idle") }

    function waitForScreen(name) {
        tryVerify(function () { return currentScreen() && currentScreen().objectName === name && !app.stack.busy },
                  3000, "screen " + name)
    }

    // Pushes a screen like the app does and waits until it is laid out.
    // (waitForRendering would sit out its timeout when no frame is due.)
    function open(screenName, data) {
        app.pushScreen(screenName, data)
        waitForScreen(screenName)
        settle(currentScreen())
        return currentScreen()
    }

    // Takes the top screen off like the app's back does.
    function leave() {
        app.popScreen()
        stackIdle()
    }

    function child(parent, name) {
        var item = findChild(parent, name)
        verify(item, name)
        return item
    }

    function control(name) { return child(currentScreen(), name) }

    // A child made on demand, such as a callout on its first message.
    function made(parent, name) {
        tryVerify(function () { return findChild(parent, name) !== null }, 5000, name)
        return findChild(parent, name)
    }

    function bar(name) { return child(app.header, name) }

    function itemOf(itemOrName) {
        return typeof itemOrName === "string" ? control(itemOrName) : itemOrName
    }

    // Layouts place a control that just appeared at the next polish.
    function settle(item) {
        for (var p = item; p; p = p.parent)
            verify(waitForItemPolished(p))
    }

    // Scrolls the form around the item to it, as a thumb would.
    function reveal(item) {
        for (var form = item.parent; form; form = form.parent) {
            if (typeof form.ensureVisible === "function") {
                var before = form.contentY
                form.ensureVisible(item)
                if (form.contentY !== before)
                    waitForRendering(form, 1000)
                break
            }
        }
        return item
    }

    function tap(itemOrName) {
        var item = itemOf(itemOrName)
        tryVerify(function () { return item.visible }, 3000, item.objectName + " visible")
        settle(item)
        mouseClick(reveal(item))
        return item
    }

    function focusOn(field) {
        tap(field)
        var input = field.textDisplay !== undefined ? field.textDisplay : field
        tryVerify(function () { return input.activeFocus }, 3000, field.objectName + " focus")
        return input
    }

    function keys(text) {
        for (var i = 0; i < text.length; ++i)
            keyClick(text[i])
    }

    // Types at the end of what the field holds.
    function type(fieldOrName, text) {
        var field = itemOf(fieldOrName)
        var before = field.text
        focusOn(field)
        keyClick(Qt.Key_End)
        keys(text)
        compare(field.text, before + text, field.objectName)
        return field
    }

    // Replaces what the field holds.
    function retype(fieldOrName, text) {
        var field = itemOf(fieldOrName)
        focusOn(field).selectAll()
        keyClick(Qt.Key_Delete)
        keys(text)
        compare(field.text, text, field.objectName)
        return field
    }

    // Opens a drop-down list and taps a row, given by index or by its text.
    // shotName takes a picture of the open list first.
    function pick(listOrName, row, shotName) {
        var list = tap(listOrName)
        tryVerify(function () { return list.popup.opened }, 3000, list.objectName + " open")
        var view = list.popup.contentItem
        if (typeof row === "number")
            view.positionViewAtIndex(row, ListView.Contain)
        if (shotName)
            shot(shotName)
        var item = null
        tryVerify(function () {
            if (typeof row === "number")
                return (item = view.itemAtIndex(row)) !== null
            var rows = view.contentItem.children
            for (var i = 0; i < rows.length; ++i) {
                if (rows[i].text === row)
                    item = rows[i]
            }
            return item !== null
        }, 3000, list.objectName + " row " + row)
        mouseClick(item)
        tryVerify(function () { return !list.popup.visible }, 3000, list.objectName + " closed")
    }

    // Waits for the callout, closes it and gives its text.
    function closeCallout(calloutOrName) {
        var callout = typeof calloutOrName === "string" ? made(currentScreen(), calloutOrName) : calloutOrName
        tryCompare(callout, "opened", true)
        var text = callout.text
        callout.close()
        tryVerify(function () { return !callout.visible })
        return text
    }

    // Whether the item shows, whole, inside its window.
    function inWindow(item) {
        var root = item
        while (root.parent)
            root = root.parent
        var p = item.mapToItem(null, 0, 0)
        return item.visible && p.x >= 0 && p.y >= 0
            && p.x + item.width <= root.width + 0.5 && p.y + item.height <= root.height + 0.5
    }

    // The bodies handed off so far, oldest first.
    function bodies() {
        return testSupport.outbox().map(function (line) { return JSON.parse(line).body })
    }

    function lastBody() {
        var all = bodies()
        return all.length ? all[all.length - 1] : ""
    }

    // A picture of the window, popups included, and of the whole form when
    // it is longer than the screen; taken only when GALLERY_DIR names a folder.
    function shot(name) {
        var dir = testSupport.shotDir()
        if (dir === "")
            return
        wait(350) // let callout and stack transitions finish
        verify(testSupport.grab(app, dir + name + ".png"), name)
        var form = findChild(currentScreen(), "form")
        if (form && form.visible && form.contentHeight > form.height + 1) {
            var done = false
            form.contentItem.children[0].grabToImage(function (result) {
                result.saveToFile(dir + name + "-full.png")
                done = true
            })
            tryVerify(function () { return done }, 5000, name + "-full")
        }
    }
}
