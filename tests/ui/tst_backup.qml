import QtQuick
import QtTest
import Quorvel
import Quorvel.Core

// Export from the registry's menu, then import into an emptied store.
TestCase {
    id: test
    name: "Backup"
    when: windowShown

    Component { id: appComponent; Quorvel {} }

    property var app: null

    function init() {
        testSupport.clear()
        compare(testSupport.execSql("
            CREATE TABLE IF NOT EXISTS devices (device_id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT, serial TEXT, phone TEXT, sms INTEGER);
            CREATE TABLE IF NOT EXISTS pin_codes (device_id INTEGER NOT NULL, pin_code TEXT NOT NULL, relay1 TEXT, relay2 TEXT, relay3 TEXT, PRIMARY KEY (device_id, pin_code));
            INSERT INTO devices (name, serial, phone, sms) VALUES ('Front gate', '820123', '+447700900123', 1), ('Yard door', '710001', '07700900456', 1);
            INSERT INTO pin_codes VALUES (1, '4711', 'pulse', '', '')"), "")
        app = createTemporaryObject(appComponent, null)
        verify(app)
        app.requestActivate()
        tryVerify(function() { return app.active }, 3000, "window active")
        waitForScreen("MainView")
    }

    function currentScreen() { return app.stack.currentItem }

    function waitForScreen(name) {
        tryVerify(function() { return currentScreen() && currentScreen().objectName === name && !app.stack.busy },
                  3000, "screen " + name)
    }

    function control(name) {
        var item = findChild(currentScreen(), name)
        verify(item, name)
        return item
    }

    function settle(item) {
        for (var p = item; p; p = p.parent)
            verify(waitForItemPolished(p))
    }

    function tap(item) {
        tryVerify(function() { return item.visible }, 3000, item.objectName + " visible")
        settle(item)
        mouseClick(item)
    }

    // Replaces what the field holds.
    function typeInto(fieldName, text) {
        var field = control(fieldName)
        tap(field)
        tryVerify(function() { return field.textDisplay.activeFocus })
        keyClick(Qt.Key_A, Qt.ControlModifier)
        keyClick(Qt.Key_Delete)
        for (var i = 0; i < text.length; ++i)
            keyClick(text[i])
        compare(field.text, text)
    }

    function openFromMenu(entry, screen) {
        tap(findChild(app.header, "btnBackupMenu"))
        var item = null
        tryVerify(function() { item = findChild(app.header, entry); return item && item.visible && item.enabled },
                  3000, entry)
        tap(item)
        waitForScreen(screen)
    }

    function shoot(name) {
        var dir = testSupport.env("GALLERY_DIR")
        if (dir.length > 0)
            testSupport.grab(app, dir + "/" + name + ".png")
    }

    function closeMessage(name) {
        var callout = findChild(currentScreen(), name)
        tryCompare(callout, "opened", true)
        var text = callout.text
        callout.close()
        tryVerify(function() { return !callout.visible })
        return text
    }

    function test_exportThenImportIntoEmptyStore() {
        var file = testSupport.dataDir() + "/hand-over.qvbk"
        openFromMenu("menuExport", "ExportView")
        compare(currentScreen().state, "Export")
        typeInto("txtFile", file)
        typeInto("txtPassphrase", "gate keeper")
        typeInto("txtPassphrase2", "gate keepr")
        tap(control("btnExport"))
        compare(closeMessage("calloutMessageAdvert"), "The two passphrases differ. Type the same passphrase twice.")
        typeInto("txtPassphrase2", "gate keeper")
        shoot("ExportView")
        tap(control("btnExport"))
        verify(closeMessage("calloutMessage").indexOf("2 devices saved") === 0)

        tap(control("chkPlain"))
        verify(control("lblPlainWarning").visible)
        verify(!control("txtPassphrase").visible)
        shoot("ExportView-Plain")
        app.goBack()
        waitForScreen("MainView")

        compare(testSupport.execSql("DELETE FROM devices; DELETE FROM pin_codes"), "")
        openFromMenu("menuImport", "ImportView")
        compare(currentScreen().state, "ChooseFile")
        typeInto("txtFile", file)
        typeInto("txtPassphrase", "wrong words")
        tap(control("btnOpen"))
        compare(closeMessage("calloutMessageAdvert"), "Wrong passphrase.")
        typeInto("txtPassphrase", "gate keeper")
        tap(control("btnOpen"))
        tryCompare(currentScreen(), "state", "Preview")
        compare(control("listImportDevices").count, 2)
        compare(control("lblImportSummary").text, "2 devices, 1 rows")
        shoot("ImportView-Preview")
        tap(control("btnImport"))
        tryCompare(currentScreen(), "state", "Imported")
        closeMessage("calloutMessage")
        tap(control("btnDone"))
        waitForScreen("MainView")
        tryCompare(control("listDevices"), "count", 2)
    }
}
