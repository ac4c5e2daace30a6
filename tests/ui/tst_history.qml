import QtQuick
import QtQuick.Controls
import QtTest
import Quorvel
import Quorvel.Core

Item {
    id: root
    width: 360
    height: 640

    Component { id: appComponent; Quorvel { } }

    TestCase {
        name: "History"
        when: windowShown

        function init() {
            testSupport.clear()
            Variables.device_id = 1
            Variables.name = "Front gate"
            Variables.serial = "812345"
            Variables.phone = "07000111222"
        }

        function makeApp() {
            var app = createTemporaryObject(appComponent, root)
            tryVerify(function () { return app.stack.currentItem !== null && !app.stack.busy })
            return app
        }

        function waitForScreen(app, name) {
            tryVerify(function () { return !app.stack.busy && app.stack.currentItem.objectName === name },
                      3000, name)
            return app.stack.currentItem
        }

        function control(item, name) {
            var c = findChild(item, name)
            verify(c, name)
            return c
        }

        function bodies() {
            return testSupport.outbox().map(function (line) { return JSON.parse(line).body })
        }

        // A command sent on a feature screen shows up in the history reached
        // from that screen's bar, and can be handed off again from there.
        function test_sentCommandIsListedAndSentAgain() {
            var app = makeApp()
            app.pushScreen("TradeButtonView")
            var trade = waitForScreen(app, "TradeButtonView")
            mouseClick(control(trade, "btnSendCommand"))
            tryCompare(bodies(), "length", 1)
            var sent = bodies()[0]

            var bar = app.header
            var btnHistory = control(bar, "btnHistory")
            verify(btnHistory.visible)
            mouseClick(btnHistory)
            var history = waitForScreen(app, "HistoryView")
            verify(!control(bar, "btnHistory").visible, "no history button on the history itself")

            var list = control(history, "listHistory")
            tryVerify(function () { return list.itemAtIndex(0) !== null })
            var entry = list.itemAtIndex(0)
            compare(entry.sms, sent)
            verify(findChild(entry, "lblNotConfirmed").visible === false)

            mouseClick(entry)
            var callout = control(history, "calloutHistoryEntry")
            tryVerify(function () { return callout.opened })
            mouseClick(control(callout.contentItem, "btnHistorySendAgain"))
            tryCompare(bodies(), "length", 2)
            compare(bodies()[1], sent)
            tryCompare(list, "count", 2)
        }

        function test_filterField() {
            makeApp().destroy()   // lays out the store
            compare(testSupport.execSql(
                "INSERT INTO sms_sent (device_id, date, phone, sms, screen) VALUES "
                + "(1, 'd', '+1', '812345 pin 1234', 'ChangePinsView'), (1, 'd', '+1', '812345 delete trade ', 'TradeButtonView'),"
                + "(2, 'd', '+1', '9 pin 1', 'ChangePinsView')"), "")
            var app = makeApp()
            app.pushScreen("HistoryView")
            var history = waitForScreen(app, "HistoryView")
            var list = control(history, "listHistory")
            tryCompare(list, "count", 2)
            var field = control(history, "txtHistoryFilter")
            mouseClick(field)
            keyClick("P"); keyClick("i"); keyClick("n")
            tryCompare(list, "count", 1)
            compare(list.itemAtIndex(0).sms, "812345 pin 1234")
            compare(history.viewModel.entries.total, 1)
        }
    }
}
