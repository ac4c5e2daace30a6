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
        makeApp()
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
        compare(control("lblImportSummary").text, "2 devices, 1 rows")
        shot("ImportView-Preview")
        tap(control("btnImport"))
        tryCompare(currentScreen(), "state", "Imported")
        closeCallout("calloutMessage")
        tap(control("btnDone"))
        waitForScreen("MainView")
        tryCompare(control("listDevices"), "count", 2)
    }
}
