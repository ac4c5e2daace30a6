import QtQuick
import QtTest
import Quorvel
import Quorvel.Core
import QuorvelTest

// Export from the registry's menu, then import into an emptied store.
UiTest {
    id: test
    name: "Backup"

    function init() {
        testSupport.clear()
        compare(testSupport.execSql("
            CREATE TABLE IF NOT EXISTS devices (device_id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT, serial TEXT, phone TEXT, sms INTEGER);
            CREATE TABLE IF NOT EXISTS pin_codes (device_id INTEGER NOT NULL, pin_code TEXT NOT NULL, relay1 TEXT, relay2 TEXT, relay3 TEXT, PRIMARY KEY (device_id, pin_code));
            INSERT INTO devices (name, serial, phone, sms) VALUES ('Front gate', '820123', '+447700900123', 1), ('Yard door', '710001', '07700900456', 1);
            INSERT INTO pin_codes (device_id, pin_code, relay1, relay2, relay3) VALUES (1, '4711', 'pulse', '', '')"), "")
    }

    function openFromMenu(entry, screen) {
        tap(findChild(app.header, "btnBackupMenu"))
        var item = null
        tryVerify(function() { item = findChild(app.header, entry); return item && item.visible && item.enabled },
                  3000, entry)
        tap(item)
        waitForScreen(screen)
    }

    function test_exportThenImportIntoEmptyStore() {
        makeApp()
        var file = testSupport.dataDir() + "/hand-over.qvbk"
        openFromMenu("menuExport", "ExportView")
        compare(currentScreen().state, "Export")
        retype("txtFile", file)
        retype("txtPassphrase", "gate keeper")
        retype("txtPassphrase2", "gate keepr")
        tap(control("btnExport"))
        compare(closeCallout("calloutMessageAdvert"), "The two passphrases differ. Type the same passphrase twice.")
        retype("txtPassphrase2", "gate keeper")
        shot("ExportView")
        tap(control("btnExport"))
        verify(closeCallout("calloutMessage").indexOf("2 devices saved") === 0)

        tap(control("chkPlain"))
        verify(control("lblPlainWarning").visible)
        verify(!control("txtPassphrase").visible)
        shot("ExportView-Plain")
        app.goBack()
        waitForScreen("MainView")

        compare(testSupport.execSql("DELETE FROM devices; DELETE FROM pin_codes"), "")
        openFromMenu("menuImport", "ImportView")
        compare(currentScreen().state, "ChooseFile")
        retype("txtFile", file)
        retype("txtPassphrase", "wrong words")
        tap(control("btnOpen"))
        compare(closeCallout("calloutMessageAdvert"), "Wrong passphrase.")
        retype("txtPassphrase", "gate keeper")
        tap(control("btnOpen"))
        tryCompare(currentScreen(), "state", "Preview")
        compare(control("listImportDevices").count, 2)
        compare(control("lblImportSummary").text, "2 devices, 1 row")
        shot("ImportView-Preview")
        tap(control("btnImport"))
        tryCompare(currentScreen(), "state", "Imported")
        compare(control("lblImportSummary").text, "Import complete: 2 added, 0 replaced, 0 merged; 1 row stored")
        // Shown once: on the page, not again in a callout.
        wait(100)
        var callout = findChild(currentScreen(), "calloutMessage")
        verify(!callout || !callout.opened)
        tap(control("btnDone"))
        waitForScreen("MainView")
        tryCompare(control("listDevices"), "count", 2)
    }

    // A long path wraps, and the preview keeps room for its list on a short
    // wide window and on a narrow one.
    function test_previewAtSmallSizes_data() {
        return [ { tag: "640x360", width: 640, height: 360 }, { tag: "360x640", width: 360, height: 640 } ]
    }
    function test_previewAtSmallSizes(data) {
        makeApp({ width: data.width, height: data.height })
        var file = testSupport.dataDir() + "/hand-over of the front gate and the yard door to the new owners.json"
        openFromMenu("menuExport", "ExportView")
        compare(currentScreen().state, "Export")
        retype("txtFile", file)
        tap(control("chkPlain"))
        if (data.width < 400)
            verify(control("lblFullPath").visible)
        shot("ExportView-LongPath-" + data.tag)
        tap(control("btnExport"))
        var saved = closeCallout("calloutMessage")
        verify(saved.indexOf("2 devices saved") === 0, saved)
        app.goBack()
        waitForScreen("MainView")

        openFromMenu("menuImport", "ImportView")
        retype("txtFile", file)
        verify(control("lblFullPath").visible)
        shot("ImportView-File-" + data.tag)
        // The platform's dialog opens in the documents folder.
        tap(control("btnBrowse"))
        var dialog = control("dialogFile")
        tryCompare(dialog, "visible", true)
        verify(String(dialog.currentFolder).indexOf("file://") === 0)
        shot("ImportView-FileDialog-" + data.tag)
        dialog.reject()
        tryCompare(dialog, "visible", false)
        tap(control("btnOpen"))
        tryCompare(currentScreen(), "state", "Preview")
        var list = control("listImportDevices")
        settle(list)
        verify(list.height >= 2 * Theme.inputHeight, "list height " + list.height)
        verify(inWindow(list))
        control("modeMerge").visible || fail("the stored serials ask for a mode")
        shot("ImportView-Preview-" + data.tag)
        var importButton = control("btnImport")
        control("previewScroll").ensureVisible(importButton)
        settle(importButton)
        verify(inWindow(importButton))
    }

    // Values their screens refuse are listed before the import, and stored all the same.
    function test_previewListsRefusedValues_data() {
        return [ { tag: "360x640", width: 360, height: 640 }, { tag: "1280x800", width: 1280, height: 800 } ]
    }
    function test_previewListsRefusedValues(data) {
        makeApp({ width: data.width, height: data.height })
        compare(testSupport.execSql("
            INSERT INTO settings (device_id, relay, strike) VALUES (1, 1, '240.9');
            INSERT INTO pin_codes (device_id, pin_code, relay1, relay2, relay3) VALUES (2, 'abcd', 'pulse', '', '')"), "")
        var file = testSupport.dataDir() + "/planted.json"
        openFromMenu("menuExport", "ExportView")
        retype("txtFile", file)
        tap(control("chkPlain"))
        tap(control("btnExport"))
        closeCallout("calloutMessage")
        app.goBack()
        waitForScreen("MainView")
        compare(testSupport.execSql("DELETE FROM devices; DELETE FROM pin_codes; DELETE FROM settings"), "")

        openFromMenu("menuImport", "ImportView")
        retype("txtFile", file)
        tap(control("btnOpen"))
        tryCompare(currentScreen(), "state", "Preview")
        compare(control("lblImportSummary").text, "2 devices, 3 rows; 2 rows need attention")
        var attention = control("listImportAttention")
        verify(attention.visible)
        var first = child(attention, "importAttention0").text
        verify(first.indexOf("Device \"Front gate\", ") === 0 && first.indexOf("whole number") > 0, first)
        var second = child(attention, "importAttention1").text
        verify(second.indexOf("Device \"Yard door\", ") === 0 && second.indexOf("PIN") > 0, second)
        verify(control("listImportDevices").height >= 2 * Theme.inputHeight)
        shot("ImportView-Attention-" + data.tag)
        var importButton = control("btnImport")
        control("previewScroll").ensureVisible(importButton)
        tap(importButton)
        tryCompare(currentScreen(), "state", "Imported")
        compare(control("lblImportSummary").text,
                "Import complete: 2 added, 0 replaced, 0 merged; 3 rows stored; 2 rows need attention")
        verify(attention.visible)
        shot("ImportView-Attention-Imported-" + data.tag)
    }
}
