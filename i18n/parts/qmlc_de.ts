<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AddressBookButton</name>
    <message>
        <source>Pick from address book</source>
        <translation>Aus dem Adressbuch wählen</translation>
    </message>
</context>
<context>
    <name>AlertContactFields</name>
    <message>
        <source>Phone number</source>
        <translation>Telefonnummer</translation>
    </message>
    <message>
        <source>Name (not sent)</source>
        <translation>Name (wird nicht gesendet)</translation>
    </message>
</context>
<context>
    <name>AlertMessageBlock</name>
    <message>
        <source>Daily quota (optional)</source>
        <translation>Tageshöchstzahl (optional)</translation>
    </message>
    <message>
        <source>Most alerts a day, e.g. 5</source>
        <translation>Meldungen pro Tag höchstens, z. B. 5</translation>
    </message>
    <message>
        <source>Message to send</source>
        <translation>Zu sendende Nachricht</translation>
    </message>
    <message>
        <source>What the alert says</source>
        <translation>Text der Meldung</translation>
    </message>
    <message>
        <source>Some characters are not in the SMS alphabet: the whole command goes as UCS-2, 70 characters to a message, and the device may not read them.</source>
        <translation>Einige Zeichen gehören nicht zum SMS-Alphabet: Der ganze Befehl wird als UCS-2 gesendet, 70 Zeichen pro Nachricht, und das Gerät kann sie eventuell nicht lesen.</translation>
    </message>
</context>
<context>
    <name>AlertOperation</name>
    <message>
        <source>Set alert</source>
        <extracomment>Choice: send the alert&apos;s settings to the device</extracomment>
        <translation>Meldung einrichten</translation>
    </message>
    <message>
        <source>Delete alert</source>
        <extracomment>Choice: remove the alert from the device</extracomment>
        <translation>Meldung löschen</translation>
    </message>
</context>
<context>
    <name>AlertRecipients</name>
    <message>
        <source>First number to text (required)</source>
        <translation>Erste Nummer für die SMS (Pflicht)</translation>
    </message>
    <message>
        <source>Second number (optional)</source>
        <translation>Zweite Nummer (optional)</translation>
    </message>
    <message>
        <source>Third number (optional, after the second)</source>
        <translation>Dritte Nummer (optional, nach der zweiten)</translation>
    </message>
</context>
<context>
    <name>AlertSchedule</name>
    <message>
        <source>Every … months</source>
        <extracomment>Caption over a field with a number of months between two alerts</extracomment>
        <translation>Alle … Monate</translation>
    </message>
    <message>
        <source>0 to 24</source>
        <translation>0 bis 24</translation>
    </message>
    <message>
        <source>or every … days</source>
        <extracomment>Caption over a field with a number of days between two alerts</extracomment>
        <translation>oder alle … Tage</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Tage</translation>
    </message>
    <message>
        <source>Start date</source>
        <translation>Startdatum</translation>
    </message>
    <message>
        <source>Start time</source>
        <translation>Startzeit</translation>
    </message>
</context>
<context>
    <name>AlertSendBar</name>
    <message numerus="yes">
        <source>%Ln too many</source>
        <extracomment>Under the command&apos;s length (&quot;171 / 160&quot;): characters beyond what one SMS holds</extracomment>
        <translation>
            <numerusform>%Ln zu viel</numerusform>
            <numerusform>%Ln zu viele</numerusform>
        </translation>
    </message>
    <message>
        <source>characters</source>
        <extracomment>Under the command&apos;s length (&quot;125 / 160&quot;): what the figures count</extracomment>
        <translation>Zeichen</translation>
    </message>
    <message>
        <source>%1, UCS-2</source>
        <extracomment>%1 is the hint before (&quot;characters&quot;, &quot;11 too many&quot;); UCS-2 is the SMS encoding</extracomment>
        <translation>%1, UCS-2</translation>
    </message>
    <message>
        <source>SEND ALERT</source>
        <translation>MELDUNG SENDEN</translation>
    </message>
    <message>
        <source>SEND DELETE</source>
        <translation>LÖSCHEN SENDEN</translation>
    </message>
</context>
<context>
    <name>BackupMenu</name>
    <message>
        <source>Export…</source>
        <translation>Exportieren…</translation>
    </message>
    <message>
        <source>Import…</source>
        <translation>Importieren…</translation>
    </message>
</context>
<context>
    <name>BarIcon</name>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
</context>
<context>
    <name>ContactCallouts</name>
    <message>
        <source>This contact has several numbers. Choose one:</source>
        <translation>Dieser Kontakt hat mehrere Nummern. Wählen Sie eine:</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ABBRECHEN</translation>
    </message>
    <message>
        <source>SELECT</source>
        <extracomment>Button: take the number chosen in the list</extracomment>
        <translation>AUSWÄHLEN</translation>
    </message>
    <message>
        <source>Quorvel may not read your contacts. To pick numbers from your address book, allow access to contacts for Quorvel in your phone&apos;s settings.</source>
        <translation>Quorvel darf Ihre Kontakte nicht lesen. Um Nummern aus Ihrem Adressbuch zu wählen, erlauben Sie Quorvel in den Einstellungen Ihres Telefons den Zugriff auf die Kontakte.</translation>
    </message>
</context>
<context>
    <name>ContactPickerSheet</name>
    <message>
        <source>Choose a contact</source>
        <translation>Kontakt wählen</translation>
    </message>
    <message>
        <source>Reading contacts…</source>
        <translation>Kontakte werden gelesen…</translation>
    </message>
    <message>
        <source>Search name or number</source>
        <translation>Name oder Nummer suchen</translation>
    </message>
    <message>
        <source>OTHER FILE</source>
        <extracomment>Button: read the contacts from another vCard file</extracomment>
        <translation>ANDERE DATEI</translation>
    </message>
    <message>
        <source>vCard file (.vcf)</source>
        <translation>vCard-Datei (.vcf)</translation>
    </message>
    <message>
        <source>~/contacts.vcf</source>
        <extracomment>Placeholder: an example path of a vCard file</extracomment>
        <translation>~/kontakte.vcf</translation>
    </message>
    <message>
        <source>OPEN</source>
        <extracomment>Button: read the vCard file named in the field</extracomment>
        <translation>ÖFFNEN</translation>
    </message>
    <message>
        <source>vCard files found</source>
        <translation>Gefundene vCard-Dateien</translation>
    </message>
    <message>
        <source>None in your home folder, Downloads, Documents or Desktop.</source>
        <translation>Keine in Ihrem persönlichen Ordner, in Downloads, Dokumente oder Schreibtisch.</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ABBRECHEN</translation>
    </message>
</context>
<context>
    <name>DatePickerField</name>
    <message>
        <source>Day</source>
        <extracomment>Captions over the date picker&apos;s wheels</extracomment>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
</context>
<context>
    <name>DelayPickerField</name>
    <message>
        <source>Hours</source>
        <extracomment>Captions over the delay picker&apos;s wheels</extracomment>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekunden</translation>
    </message>
</context>
<context>
    <name>DeviceActionIcon</name>
    <message>
        <source>Where is the serial number?</source>
        <translation>Wo steht die Seriennummer?</translation>
    </message>
    <message>
        <source>Modify device</source>
        <translation>Gerät bearbeiten</translation>
    </message>
    <message>
        <source>Delete device</source>
        <translation>Gerät löschen</translation>
    </message>
</context>
<context>
    <name>DeviceList</name>
    <message>
        <source>Name, serial, number</source>
        <extracomment>Placeholder of the device search: a device&apos;s name, serial number or phone number</extracomment>
        <translation>Name, Seriennr., Nummer</translation>
    </message>
    <message>
        <source>Find a device</source>
        <translation>Gerät suchen</translation>
    </message>
    <message>
        <source>Added</source>
        <extracomment>Orders of the device list: as added, by name, last used first</extracomment>
        <translation>Hinzugefügt</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Zuletzt</translation>
    </message>
    <message>
        <source>Order of the devices</source>
        <translation>Reihenfolge der Geräte</translation>
    </message>
    <message>
        <source>ADD DEVICE</source>
        <translation>GERÄT HINZUFÜGEN</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>WEITER</translation>
    </message>
</context>
<context>
    <name>FilePathField</name>
    <message>
        <source>CHOOSE</source>
        <extracomment>Button: opens the file dialog</extracomment>
        <translation>WÄHLEN</translation>
    </message>
    <message>
        <source>Backups (*.qvbk *.json)</source>
        <translation>Sicherungen (*.qvbk *.json)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>HistoryBarIcon</name>
    <message>
        <source>Command history</source>
        <translation>Befehlsverlauf</translation>
    </message>
</context>
<context>
    <name>Logo</name>
    <message>
        <source>Door and gate controller set-up</source>
        <translation>Einrichtung der Tür- und Torsteuerung</translation>
    </message>
</context>
<context>
    <name>PickerSheet</name>
    <message>
        <source>CANCEL</source>
        <translation>ABBRECHEN</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>PlaceholderScreen</name>
    <message>
        <source>%1
is on its way.</source>
        <extracomment>%1 is the name of a screen not built yet</extracomment>
        <translation>%1
folgt in Kürze.</translation>
    </message>
</context>
<context>
    <name>RelayActionsBlock</name>
    <message>
        <source>Relay actions</source>
        <translation>Relais-Aktionen</translation>
    </message>
    <message>
        <source>Works in time profiles</source>
        <translation>Gilt in den Zeitprofilen</translation>
    </message>
    <message>
        <source>Profile 1</source>
        <extracomment>Time profile 1 (a check box)</extracomment>
        <translation>Profil 1</translation>
    </message>
    <message>
        <source>Profile 2</source>
        <translation>Profil 2</translation>
    </message>
    <message>
        <source>Profile 3</source>
        <translation>Profil 3</translation>
    </message>
</context>
<context>
    <name>Screen</name>
    <message>
        <source>%1 – Quorvel</source>
        <extracomment>Window title: %1 is the screen&apos;s name, Quorvel the app&apos;s</extracomment>
        <translation>%1 – Quorvel</translation>
    </message>
</context>
<context>
    <name>SmsLengthLine</name>
    <message>
        <source>Some characters are not in the SMS alphabet: the message goes as UCS-2 and the device may not read them.</source>
        <translation>Einige Zeichen gehören nicht zum SMS-Alphabet: Die Nachricht wird als UCS-2 gesendet, und das Gerät kann sie eventuell nicht lesen.</translation>
    </message>
</context>
<context>
    <name>TimePickerField</name>
    <message>
        <source>Hours</source>
        <extracomment>Captions over the time picker&apos;s wheels</extracomment>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuten</translation>
    </message>
</context>
</TS>
