<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AuthorisedIncomingCallsView</name>
    <message>
        <source>No authorised numbers on this phone yet.</source>
        <translation>Auf diesem Telefon sind noch keine berechtigten Nummern gespeichert.</translation>
    </message>
    <message>
        <source>ADD NUMBER</source>
        <translation>NUMMER HINZUFÜGEN</translation>
    </message>
    <message>
        <source>Command</source>
        <extracomment>Caption above the choice of command to send (a noun)</extracomment>
        <translation>Befehl</translation>
    </message>
    <message>
        <source>Authorise only</source>
        <translation>Nur berechtigen</translation>
    </message>
    <message>
        <source>Reject call, trigger relays</source>
        <translation>Anruf abweisen, Relais schalten</translation>
    </message>
    <message>
        <source>Answer after a delay</source>
        <translation>Nach einer Verzögerung annehmen</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>A command: delete the number from the device</extracomment>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Phone number</source>
        <translation>Telefonnummer</translation>
    </message>
    <message>
        <source>e.g. +447700900123</source>
        <extracomment>An example phone number in international form</extracomment>
        <translation>z. B. +491701234567</translation>
    </message>
    <message>
        <source>Name (kept on this phone only)</source>
        <translation>Name (nur auf diesem Telefon gespeichert)</translation>
    </message>
    <message>
        <source>Who is calling</source>
        <translation>Wer anruft</translation>
    </message>
    <message>
        <source>Answer delay (seconds)</source>
        <translation>Annahmeverzögerung (Sekunden)</translation>
    </message>
    <message>
        <source>e.g. 10</source>
        <translation>z. B. 10</translation>
    </message>
    <message>
        <source>AUTHORISE</source>
        <translation>BERECHTIGEN</translation>
    </message>
    <message>
        <source>This phone keeps up to %L1 authorised numbers. Delete one before adding a number that answers.</source>
        <translation>Dieses Telefon speichert bis zu %L1 berechtigte Nummern. Löschen Sie eine, bevor Sie eine Nummer hinzufügen, die angenommen wird.</translation>
    </message>
    <message>
        <source>DELETE NUMBER</source>
        <translation>NUMMER LÖSCHEN</translation>
    </message>
</context>
<context>
    <name>AuthorisedListRenderer</name>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>A row read out: %1 the caller&apos;s name, %2 the number, %3 what the device does with the call</extracomment>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A row read out: %1 the number, %2 what the device does with the call</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 a relay&apos;s name, %2 what the call does with it (Pulse, Latch, ...)</extracomment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>AuxTriggeredAlertsView</name>
    <message>
        <source>Input</source>
        <extracomment>Caption above the choice of the device&apos;s aux input</extracomment>
        <translation>Eingang</translation>
    </message>
    <message>
        <source>Set alert %1</source>
        <extracomment>%1 is the alert&apos;s number, 1 to 4 (one per aux input)</extracomment>
        <translation>Meldung %1 setzen</translation>
    </message>
    <message>
        <source>Delete alert %1</source>
        <extracomment>%1 is the alert&apos;s number, 1 to 4 (one per aux input)</extracomment>
        <translation>Meldung %1 löschen</translation>
    </message>
    <message>
        <source>Send the alert</source>
        <extracomment>Caption above the choice of the input change that sends the alert</extracomment>
        <translation>Meldung senden</translation>
    </message>
    <message>
        <source>After the contacts have changed for</source>
        <extracomment>Caption above the delay picker: how long the input&apos;s contacts must stay changed</extracomment>
        <translation>Nachdem die Kontakte so lange gewechselt haben</translation>
    </message>
    <message>
        <source>Trigger delay</source>
        <translation>Auslöseverzögerung</translation>
    </message>
    <message>
        <source>No delay: pick at least one second</source>
        <translation>Keine Verzögerung: Wählen Sie mindestens eine Sekunde</translation>
    </message>
    <message numerus="yes">
        <source>Delay: %Ln second(s)</source>
        <translation>
            <numerusform>Verzögerung: %Ln Sekunde</numerusform>
            <numerusform>Verzögerung: %Ln Sekunden</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ChangePinsView</name>
    <message>
        <source>No PIN codes on this phone yet.</source>
        <translation>Auf diesem Telefon sind noch keine PIN-Codes gespeichert.</translation>
    </message>
    <message>
        <source>ADD PIN CODE</source>
        <translation>PIN-CODE HINZUFÜGEN</translation>
    </message>
    <message>
        <source>Command</source>
        <extracomment>Caption above the choice of command to send (a noun)</extracomment>
        <translation>Befehl</translation>
    </message>
    <message>
        <source>Add</source>
        <extracomment>A command: add a PIN code to the device</extracomment>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Change code</source>
        <extracomment>A command: replace a PIN code with another</extracomment>
        <translation>Code ändern</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>A command: delete the PIN code from the device</extracomment>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>Keypad code</source>
        <translation>Code am Tastenfeld</translation>
    </message>
    <message>
        <source>New code</source>
        <translation>Neuer Code</translation>
    </message>
    <message>
        <source>The code that replaces it</source>
        <translation>Der Code, der ihn ersetzt</translation>
    </message>
    <message>
        <source>This phone did not record this code&apos;s time profiles: tick the ones it should have.</source>
        <translation>Dieses Telefon hat die Zeitprofile dieses Codes nicht gespeichert: Haken Sie die an, die er haben soll.</translation>
    </message>
    <message>
        <source>ADD PIN</source>
        <translation>PIN HINZUFÜGEN</translation>
    </message>
    <message>
        <source>This phone keeps up to %L1 PIN codes. Delete one before adding another.</source>
        <translation>Dieses Telefon speichert bis zu %L1 PIN-Codes. Löschen Sie einen, bevor Sie einen weiteren hinzufügen.</translation>
    </message>
    <message>
        <source>PIN in use</source>
        <translation>PIN in Gebrauch</translation>
    </message>
    <message>
        <source>CHANGE CODE</source>
        <translation>CODE ÄNDERN</translation>
    </message>
    <message>
        <source>DELETE PIN</source>
        <translation>PIN LÖSCHEN</translation>
    </message>
</context>
<context>
    <name>ChangeTelephoneView</name>
    <message>
        <source>Phone number</source>
        <translation>Telefonnummer</translation>
    </message>
    <message>
        <source>Name (kept on this phone only)</source>
        <translation>Name (nur auf diesem Telefon gespeichert)</translation>
    </message>
    <message>
        <source>Rings</source>
        <extracomment>How many times the device rings this number before it dials the next</extracomment>
        <translation>Klingelzeichen</translation>
    </message>
    <message>
        <source>In time profiles</source>
        <translation>In Zeitprofilen</translation>
    </message>
    <message>
        <source>Profile %1</source>
        <extracomment>%1 is the time profile&apos;s number, 1 to 3</extracomment>
        <translation>Profil %1</translation>
    </message>
    <message>
        <source>Call button</source>
        <translation>Ruftaste</translation>
    </message>
    <message>
        <source>Choose a button</source>
        <translation>Taste wählen</translation>
    </message>
    <message>
        <source>First number</source>
        <translation>Erste Nummer</translation>
    </message>
    <message>
        <source>Second number</source>
        <translation>Zweite Nummer</translation>
    </message>
    <message>
        <source>Third number</source>
        <translation>Dritte Nummer</translation>
    </message>
    <message>
        <source>UPDATE</source>
        <translation>AKTUALISIEREN</translation>
    </message>
    <message>
        <source>DELETE</source>
        <translation>LÖSCHEN</translation>
    </message>
    <message>
        <source>Button names</source>
        <translation>Tastennamen</translation>
    </message>
    <message>
        <source>A number up to %L1 and an optional letter. An empty or larger number gives the button its position. Names must differ: a repeated name stays with the first button; a later one takes its position, with the first free letter (A, B, ...) if that is taken.</source>
        <extracomment>A call button&apos;s name is a number and a letter, e.g. 101A; the letters are A to Z</extracomment>
        <translation>Eine Zahl bis %L1 und wahlweise ein Buchstabe. Eine leere oder größere Zahl gibt der Taste ihre Position. Die Namen müssen sich unterscheiden: Ein doppelter Name bleibt bei der ersten Taste; eine spätere erhält ihre Position, mit dem ersten freien Buchstaben (A, B, ...), wenn diese vergeben ist.</translation>
    </message>
    <message>
        <source>Button %1</source>
        <extracomment>%1 is the call button&apos;s position, 1 to 10</extracomment>
        <translation>Taste %1</translation>
    </message>
    <message>
        <source>A</source>
        <extracomment>An example letter of a button name: keep one of the letters A to Z</extracomment>
        <translation>A</translation>
    </message>
    <message>
        <source>SAVE NAMES</source>
        <translation>NAMEN SPEICHERN</translation>
    </message>
</context>
<context>
    <name>DeviceListRenderer</name>
    <message>
        <source>%1, %2</source>
        <extracomment>A row read out: %1 the device&apos;s name, %2 its phone number</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>S/N %1</source>
        <extracomment>S/N: short for serial number; %1 is the number</extracomment>
        <translation>SN %1</translation>
    </message>
</context>
<context>
    <name>ExportView</name>
    <message>
        <source>Export Devices</source>
        <translation>Geräte exportieren</translation>
    </message>
    <message>
        <source>The file holds everything this phone knows about your devices, door codes included. Keep it safe; import it on another phone to hand the devices over.</source>
        <translation>Die Datei enthält alles, was dieses Telefon über Ihre Geräte weiß, auch die Türcodes. Bewahren Sie sie sicher auf; importieren Sie sie auf einem anderen Telefon, um die Geräte zu übergeben.</translation>
    </message>
    <message>
        <source>All devices</source>
        <translation>Alle Geräte</translation>
    </message>
    <message>
        <source>Only &quot;%1&quot;</source>
        <translation>Nur „%1“</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Path of the file to write</source>
        <translation>Pfad der zu schreibenden Datei</translation>
    </message>
    <message>
        <source>Passphrase</source>
        <translation>Passphrase</translation>
    </message>
    <message>
        <source>At least 8 characters</source>
        <translation>Mindestens 8 Zeichen</translation>
    </message>
    <message>
        <source>Passphrase again</source>
        <translation>Passphrase wiederholen</translation>
    </message>
    <message>
        <source>The same passphrase</source>
        <translation>Dieselbe Passphrase</translation>
    </message>
    <message>
        <source>Save without encryption</source>
        <translation>Ohne Verschlüsselung speichern</translation>
    </message>
    <message>
        <source>Anyone who gets this file can read your door codes and numbers. Use it only where you control every copy.</source>
        <translation>Wer diese Datei erhält, kann Ihre Türcodes und Nummern lesen. Verwenden Sie sie nur, wo Sie jede Kopie unter Kontrolle haben.</translation>
    </message>
    <message>
        <source>EXPORT UNENCRYPTED</source>
        <translation>UNVERSCHLÜSSELT EXPORTIEREN</translation>
    </message>
    <message>
        <source>EXPORT</source>
        <translation>EXPORTIEREN</translation>
    </message>
</context>
<context>
    <name>HistoryEntryRenderer</name>
    <message>
        <source>not confirmed</source>
        <extracomment>The hand-off of this command was never confirmed in the messaging app&apos;s sheet</extracomment>
        <translation>nicht bestätigt</translation>
    </message>
</context>
<context>
    <name>HistoryView</name>
    <message>
        <source>Command History</source>
        <translation>Befehlsverlauf</translation>
    </message>
    <message>
        <source>Find a word of the command</source>
        <translation>Wort im Befehl suchen</translation>
    </message>
    <message>
        <source>No command matches.</source>
        <translation>Kein Befehl passt.</translation>
    </message>
    <message>
        <source>No command has been handed off for this device yet.</source>
        <translation>Für dieses Gerät wurde noch kein Befehl an die Nachrichten-App übergeben.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln command(s)</source>
        <translation>
            <numerusform>%Ln Befehl</numerusform>
            <numerusform>%Ln Befehle</numerusform>
        </translation>
    </message>
    <message>
        <source>Copied</source>
        <extracomment>COPY is a button (a verb); Copied says that it is done</extracomment>
        <translation>Kopiert</translation>
    </message>
    <message>
        <source>COPY</source>
        <translation>KOPIEREN</translation>
    </message>
    <message>
        <source>SEND AGAIN</source>
        <translation>ERNEUT SENDEN</translation>
    </message>
</context>
<context>
    <name>ImportView</name>
    <message>
        <source>Import Devices</source>
        <translation>Geräte importieren</translation>
    </message>
    <message>
        <source>Choose a file exported by this app. Nothing is stored until you confirm what it holds.</source>
        <translation>Wählen Sie eine von dieser App exportierte Datei. Gespeichert wird erst, wenn Sie ihren Inhalt bestätigen.</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Path of the backup file</source>
        <translation>Pfad der Sicherungsdatei</translation>
    </message>
    <message>
        <source>Passphrase</source>
        <translation>Passphrase</translation>
    </message>
    <message>
        <source>Leave empty for an unencrypted file</source>
        <translation>Leer lassen bei einer unverschlüsselten Datei</translation>
    </message>
    <message>
        <source>OPEN</source>
        <translation>ÖFFNEN</translation>
    </message>
    <message>
        <source>%1  %2</source>
        <extracomment>A device in the file: %1 its name, %2 its serial number</extracomment>
        <translation>%1  %2</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <extracomment>%1 what the import does with the device (new, replaced, ...), %2 how many rows it holds</extracomment>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Needs attention</source>
        <translation>Bitte prüfen</translation>
    </message>
    <message numerus="yes">
        <source>and %Ln more</source>
        <extracomment>Under a list cut short: how many rows are not listed</extracomment>
        <translation>
            <numerusform>und %Ln weiterer</numerusform>
            <numerusform>und %Ln weitere</numerusform>
        </translation>
    </message>
    <message>
        <source>Devices already on this phone</source>
        <translation>Geräte, die schon auf diesem Telefon sind</translation>
    </message>
    <message>
        <source>Replace with the file&apos;s settings</source>
        <translation>Durch die Einstellungen der Datei ersetzen</translation>
    </message>
    <message>
        <source>Merge: add the file&apos;s, keep the others</source>
        <translation>Zusammenführen: die der Datei hinzufügen, die anderen behalten</translation>
    </message>
    <message>
        <source>Add them as new devices</source>
        <translation>Als neue Geräte hinzufügen</translation>
    </message>
    <message>
        <source>IMPORT</source>
        <translation>IMPORTIEREN</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>FERTIG</translation>
    </message>
    <message>
        <source>Reading the file…</source>
        <translation>Datei wird gelesen …</translation>
    </message>
    <message>
        <source>Storing… %L1 %</source>
        <translation>Speichern … %L1 %</translation>
    </message>
</context>
<context>
    <name>PaygBalanceAlertsView</name>
    <message>
        <source>Network of the device&apos;s SIM</source>
        <translation>Netz der SIM-Karte des Geräts</translation>
    </message>
    <message>
        <source>Choose a network</source>
        <translation>Netz wählen</translation>
    </message>
    <message>
        <source>Balance command</source>
        <translation>Guthabenabfrage</translation>
    </message>
    <message>
        <source>e.g. *#10# or BALANCE</source>
        <translation>z. B. *#10# oder GUTHABEN</translation>
    </message>
    <message>
        <source>Texted to the balance number below.</source>
        <translation>Wird per SMS an die Guthabennummer unten geschickt.</translation>
    </message>
    <message>
        <source>Sent as a network code: the balance number is not sent.</source>
        <translation>Wird als Netzcode gesendet: Die Guthabennummer wird nicht gesendet.</translation>
    </message>
    <message>
        <source>Balance number</source>
        <translation>Guthabennummer</translation>
    </message>
    <message>
        <source>Where the command is texted</source>
        <translation>Wohin die Abfrage per SMS geht</translation>
    </message>
</context>
<context>
    <name>PinCodeListRenderer</name>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 a relay&apos;s name, %2 what the code does with it (Pulse, Latch, ...)</extracomment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>RenameRelaysView</name>
    <message>
        <source>Name the relays after what they open or switch. The names stay on this phone; nothing is sent to the device.</source>
        <translation>Benennen Sie die Relais nach dem, was sie öffnen oder schalten. Die Namen bleiben auf diesem Telefon; an das Gerät wird nichts gesendet.</translation>
    </message>
    <message>
        <source>e.g. Gate</source>
        <translation>z. B. Tor</translation>
    </message>
    <message>
        <source>e.g. Door</source>
        <translation>z. B. Tür</translation>
    </message>
    <message>
        <source>e.g. Lights</source>
        <translation>z. B. Licht</translation>
    </message>
    <message numerus="yes">
        <source>%L1 of %Ln character(s): the most a name can have</source>
        <extracomment>%L1 characters typed of the most, %Ln, a relay name can have</extracomment>
        <translation>
            <numerusform>%L1 von %Ln Zeichen: mehr hat ein Name nicht</numerusform>
            <numerusform>%L1 von %Ln Zeichen: mehr hat ein Name nicht</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%L1 of %Ln character(s)</source>
        <extracomment>%L1 characters typed of the most, %Ln, a relay name can have</extracomment>
        <translation>
            <numerusform>%L1 von %Ln Zeichen</numerusform>
            <numerusform>%L1 von %Ln Zeichen</numerusform>
        </translation>
    </message>
    <message>
        <source>SAVE NAMES</source>
        <translation>NAMEN SPEICHERN</translation>
    </message>
</context>
<context>
    <name>ReplacementEntryRenderer</name>
    <message>
        <source>%L1. %2</source>
        <extracomment>%L1 the command&apos;s place in the sequence, %2 the screen it comes from</extracomment>
        <translation>%L1. %2</translation>
    </message>
    <message>
        <source>handed off</source>
        <extracomment>Status of a command: handed off to the messaging app</extracomment>
        <translation>übergeben</translation>
    </message>
    <message>
        <source>done before</source>
        <extracomment>Status of a command: handed off on an earlier visit</extracomment>
        <translation>schon erledigt</translation>
    </message>
    <message>
        <source>skipped</source>
        <extracomment>Status of a command: skipped, not handed off</extracomment>
        <translation>übersprungen</translation>
    </message>
    <message>
        <source>needs attention: not sent</source>
        <translation>bitte prüfen: nicht gesendet</translation>
    </message>
    <message>
        <source>needs attention</source>
        <translation>bitte prüfen</translation>
    </message>
</context>
<context>
    <name>ReplacementView</name>
    <message>
        <source>Set Up Replacement</source>
        <translation>Ersatzgerät einrichten</translation>
    </message>
    <message>
        <source>New device&apos;s serial (empty: keep %1)</source>
        <extracomment>%1 is the current device&apos;s serial number</extracomment>
        <translation>Seriennummer des neuen Geräts (leer: %1 behalten)</translation>
    </message>
    <message>
        <source>New serial number</source>
        <translation>Neue Seriennummer</translation>
    </message>
    <message>
        <source>START OVER</source>
        <translation>NEU BEGINNEN</translation>
    </message>
    <message>
        <source>I checked it: send it as shown</source>
        <translation>Geprüft: so senden, wie angezeigt</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>STOPP</translation>
    </message>
    <message>
        <source>SKIP</source>
        <translation>ÜBERSPRINGEN</translation>
    </message>
    <message>
        <source>SEND</source>
        <translation>SENDEN</translation>
    </message>
    <message>
        <source>Start over from the first command? What this screen marked as handed off or skipped is forgotten; nothing is sent.</source>
        <translation>Mit dem ersten Befehl neu beginnen? Was hier als übergeben oder übersprungen markiert ist, wird vergessen; nichts wird gesendet.</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ABBRECHEN</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Relay</source>
        <extracomment>Caption above the choice of relay</extracomment>
        <translation>Relais</translation>
    </message>
    <message>
        <source>Pulse time (seconds)</source>
        <translation>Impulsdauer (Sekunden)</translation>
    </message>
    <message>
        <source>%L1 to %L2</source>
        <translation>%L1 bis %L2</translation>
    </message>
    <message>
        <source>From %L1 to %L2 seconds. The slider sets up to %L3; type a longer time.</source>
        <translation>Von %L1 bis %L2 Sekunden. Der Schieberegler stellt bis %L3 ein; eine längere Dauer tippen Sie ein.</translation>
    </message>
    <message>
        <source>SEND PULSE TIME</source>
        <translation>IMPULSDAUER SENDEN</translation>
    </message>
</context>
<context>
    <name>TimeProfilesView</name>
    <message>
        <source>Profile</source>
        <extracomment>Caption above the choice of time profile, 1 to 3</extracomment>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Choose a profile</source>
        <translation>Profil wählen</translation>
    </message>
    <message>
        <source>Hours (24-hour clock, midnight is 24)</source>
        <translation>Uhrzeit (24-Stunden-Uhr, Mitternacht ist 24)</translation>
    </message>
    <message>
        <source>From</source>
        <extracomment>A time profile&apos;s hours apply from the picked time
----------
A time profile applies from the picked date</extracomment>
        <translation>Von</translation>
    </message>
    <message>
        <source>Start time</source>
        <translation>Anfangszeit</translation>
    </message>
    <message>
        <source>Until</source>
        <extracomment>A time profile&apos;s hours apply until the picked time
----------
A time profile applies until the picked date</extracomment>
        <translation>Bis</translation>
    </message>
    <message>
        <source>End time</source>
        <translation>Endzeit</translation>
    </message>
    <message>
        <source>Dates</source>
        <translation>Daten</translation>
    </message>
    <message>
        <source>Start date</source>
        <translation>Anfangsdatum</translation>
    </message>
    <message>
        <source>End date</source>
        <translation>Enddatum</translation>
    </message>
    <message>
        <source>Weekdays</source>
        <translation>Wochentage</translation>
    </message>
    <message>
        <source>SET PROFILE</source>
        <translation>PROFIL SETZEN</translation>
    </message>
    <message>
        <source>DELETE</source>
        <translation>LÖSCHEN</translation>
    </message>
</context>
<context>
    <name>TradeButtonView</name>
    <message>
        <source>Command</source>
        <extracomment>Caption above the choice of command to send (a noun)</extracomment>
        <translation>Befehl</translation>
    </message>
    <message>
        <source>Set the trade button</source>
        <translation>Handwerkertaste setzen</translation>
    </message>
    <message>
        <source>Delete the trade button setting</source>
        <translation>Einstellung der Handwerkertaste löschen</translation>
    </message>
    <message>
        <source>SET TRADE BUTTON</source>
        <translation>HANDWERKERTASTE SETZEN</translation>
    </message>
    <message>
        <source>DELETE SETTING</source>
        <translation>EINSTELLUNG LÖSCHEN</translation>
    </message>
</context>
</TS>
