import QtQuick
import QtQuick.Controls
import QtTest
import Quorvel
import Quorvel.Core
import QuorvelTest

// Pictures of sending through the phone's modem, phone-sized, into
// GALLERY_DIR as modem-*.png. Run by scripts/gallery.sh: with the modem
// service stand-in on a bus of its own (run_ui.sh), and again with
// GALLERY_MODEM=absent and no bus for the settings without a modem.
UiTest {
    id: gallery
    name: "ModemGallery"

    readonly property string seed: "
        INSERT INTO devices VALUES (1, 'Front gate', '820123', '+447700900123', 1);
        INSERT INTO relays VALUES (1, 1, 'Gate'), (1, 2, 'Pedestrian door'), (1, 3, 'Courtyard lights');
        INSERT INTO authorised VALUES (1, '+447700900111', 'Ann Example', 1, '', '', '', 0, 0, 0, 0);
        INSERT INTO authorised VALUES (1, '+447700900222', 'Delivery van', 2, 'pulse', '', 'toggle', 0, 1, 0, 1);
        INSERT INTO pin_codes (device_id, pin_code, relay1, relay2, relay3) VALUES (1, '1234', 'pulse', '', '');
        INSERT INTO settings VALUES (1, 1, 5)
    "

    function picture(name) {
        if (testSupport.shotDir() === "")
            skip("set GALLERY_DIR to the folder for the pictures")
        mouseMove(app.contentItem, app.width - 2, app.height - 2) // no stale hover
        wait(150)
        verify(testSupport.grab(app, testSupport.shotDir() + "modem-" + name + ".png"), name)
    }

    function start() {
        testSupport.clear()
        makeApp({ width: 360, height: 640 })
        app.destroy()
        app = null
        wait(50)
        compare(testSupport.execSql(seed), "")
        makeApp({ width: 360, height: 640 })
        Variables.device_id = 1
        Variables.serial = "820123"
        Variables.phone = "+447700900123"
    }

    function sheet() {
        tryVerify(function () { return app.modemSendSheet && app.modemSendSheet.opened }, 5000, "ModemSendSheet open")
        wait(300)
        return app.modemSendSheet
    }

    function pressSend(shown) {
        tap(child(shown.contentItem, "btnModemSend"))
        tryVerify(function () { return !Modem.confirming && !shown.visible }, 5000, "sheet closed")
    }

    function cleanup() {
        Modem.sendEnabled = false
    }

    function test_withoutModem() {
        if (testSupport.env("GALLERY_MODEM") !== "absent")
            skip("the run with the modem stand-in")
        start()
        var s = open("SettingsView")
        tryVerify(function () { return child(s, "lblModemReason").text !== "" }, 10000, "reason")
        reveal(child(s, "lblModemReason"))
        picture("SettingsView-NoModem")
    }

    function test_withModem() {
        if (testSupport.env("GALLERY_MODEM") === "absent")
            skip("the run without a modem")
        start()
        Modem.sendEnabled = false
        tryVerify(function () { return Modem.available }, 10000, "modem")

        // The setting turned on, then one command confirmed and sent.
        var s = open("SettingsView")
        var box = child(s, "chkModemSend")
        tap(box)
        tryVerify(function () { return Modem.sendEnabled })
        picture("SettingsView")
        retype("txtTime", "12")
        tap("btnSendCommand")
        var shown = sheet()
        picture("ModemSendSheet")
        pressSend(shown)
        tryVerify(function () { return made(currentScreen(), "calloutHandedOff").visible }, 5000, "note")
        picture("SettingsView-Sent")
        leave()

        // The replacement list, confirmed once and sent one after another.
        s = open("ReplacementView")
        tap("btnReplacementSendAll")
        shown = sheet()
        var count = Modem.confirmTexts.length
        verify(count > 1, "a list to confirm")
        var from = s.replacementVm.position
        picture("ModemSendSheet-List")
        pressSend(shown)
        tryVerify(function () { return s.replacementVm.position >= from + count }, 20000, "list sent")
        wait(300)
        leave()

        // What the network reported and what the device answered, as the
        // modem would bring them in.
        compare(testSupport.execSql(
            "UPDATE modem_sends SET state = 'delivered' WHERE sms_id = (SELECT min(sms_id) FROM sms_sent "
            + "WHERE screen = 'SettingsView');"
            + "UPDATE modem_sends SET state = 'failed', reason = 'number not obtainable' WHERE sms_id = "
            + "(SELECT max(sms_id) FROM sms_sent WHERE screen = 'ReplacementView');"
            + "INSERT INTO device_replies (device_id, sms_id, date, phone, sms, received) SELECT 1, sms_id, date, "
            + "'+447700900123', 'Relay 1 strike time set to 12 seconds', '' FROM sms_sent WHERE screen = 'SettingsView';"
            + "INSERT INTO device_replies (device_id, sms_id, date, phone, sms, received) SELECT 1, sms_id, date, "
            + "'+447700900123', 'Strike time 12s  OK', '' FROM sms_sent WHERE screen = 'ReplacementView' "
            + "ORDER BY sms_id LIMIT 1"), "")

        open("HistoryView")
        picture("HistoryView")
        leave()
        open("ReplacementView")
        picture("ReplacementView")
        leave()
    }
}
