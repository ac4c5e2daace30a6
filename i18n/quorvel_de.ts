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
    <name>AlertForm</name>
    <message>
        <source>%1 at %2</source>
        <extracomment>%1 a date, %2 a time of day.</extracomment>
        <translation>%1 um %2</translation>
    </message>
    <message>
        <source>Once, on %1</source>
        <extracomment>%1 is &quot;&lt;date&gt; at &lt;time&gt;&quot;.</extracomment>
        <translation>Einmal, am %1</translation>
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
    <message numerus="yes">
        <source>Every %n month, next on %1</source>
        <extracomment>%1 is &quot;&lt;date&gt; at &lt;time&gt;&quot;.</extracomment>
        <translation>
            <numerusform>Jeden Monat, nächste am %1</numerusform>
            <numerusform>Alle %n Monate, nächste am %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Every %n months, next on %1</source>
        <translation>
            <numerusform>Alle %n Monate, nächste am %1</numerusform>
            <numerusform>Alle %n Monate, nächste am %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Every %n day, next on %1</source>
        <translation>
            <numerusform>Jeden Tag, nächste am %1</numerusform>
            <numerusform>Alle %n Tage, nächste am %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Every %n days, next on %1</source>
        <translation>
            <numerusform>Alle %n Tage, nächste am %1</numerusform>
            <numerusform>Alle %n Tage, nächste am %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%L1 / %L2</source>
        <extracomment>Characters used of what one SMS holds, e.g. &quot;143 / 160&quot;.</extracomment>
        <translation>%L1 / %L2</translation>
    </message>
    <message>
        <source>Reduce message length %L1 characters. Max SMS length is %L2 characters</source>
        <translation>Kürzen Sie den Text um %L1 Zeichen. Eine SMS hat höchstens %L2 Zeichen</translation>
    </message>
    <message>
        <source>Reduce message length %L1 characters. Max SMS length is %L2 characters with a character outside the SMS alphabet</source>
        <translation>Kürzen Sie den Text um %L1 Zeichen. Mit einem Zeichen außerhalb des SMS-Alphabets hat eine SMS höchstens %L2 Zeichen</translation>
    </message>
    <message>
        <source>First dial number is mandatory</source>
        <translation>Die erste Wählnummer ist ein Pflichtfeld</translation>
    </message>
    <message>
        <source>Blank numbers in the dialling sequence are not allowed</source>
        <translation>Die Wählfolge darf keine leeren Nummern enthalten</translation>
    </message>
    <message>
        <source>Recurring interval can not be greater than 24 months</source>
        <translation>Der Abstand darf höchstens 24 Monate betragen</translation>
    </message>
    <message>
        <source>name 1</source>
        <translation>Name 1</translation>
    </message>
    <message>
        <source>number 1</source>
        <translation>Nummer 1</translation>
    </message>
    <message>
        <source>name 2</source>
        <translation>Name 2</translation>
    </message>
    <message>
        <source>number 2</source>
        <translation>Nummer 2</translation>
    </message>
    <message>
        <source>name 3</source>
        <translation>Name 3</translation>
    </message>
    <message>
        <source>number 3</source>
        <translation>Nummer 3</translation>
    </message>
    <message>
        <source>the message</source>
        <translation>die Nachricht</translation>
    </message>
    <message>
        <source>the daily quota</source>
        <translation>das Tageslimit</translation>
    </message>
</context>
<context>
    <name>AlertMessageBlock</name>
    <message>
        <source>Daily quota (optional)</source>
        <translation>Tageslimit (optional)</translation>
    </message>
    <message>
        <source>Most alerts a day, e.g. 5</source>
        <translation>Meldungen pro Tag, z. B. 5</translation>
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
    <message numerus="yes">
        <source>%Ln too many</source>
        <extracomment>Under the command&apos;s length (&quot;171 / 160&quot;): characters beyond what one SMS holds</extracomment>
        <translation>
            <numerusform>%Ln zu viel</numerusform>
            <numerusform>%Ln zu viele</numerusform>
        </translation>
    </message>
</context>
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
        <source>DELETE NUMBER</source>
        <translation>NUMMER LÖSCHEN</translation>
    </message>
    <message>
        <source>This phone keeps up to %L1 authorised numbers. Delete one before adding a number that answers.</source>
        <translation>Dieses Telefon speichert bis zu %L1 berechtigte Nummern. Löschen Sie eine, bevor Sie eine Nummer hinzufügen, die angenommen wird.</translation>
    </message>
</context>
<context>
    <name>AuthorisedIncomingCallsViewModel</name>
    <message>
        <source>Phone number</source>
        <translation>Telefonnummer</translation>
    </message>
    <message>
        <source>Field phone number is mandatory</source>
        <translation>Die Telefonnummer ist ein Pflichtfeld</translation>
    </message>
    <message>
        <source>Authorised Number Deleted</source>
        <translation>Berechtigte Nummer gelöscht</translation>
    </message>
    <message>
        <source>Answer delay is mandatory</source>
        <translation>Die Annahmeverzögerung ist ein Pflichtfeld</translation>
    </message>
    <message>
        <source>Authorised Number Added</source>
        <translation>Berechtigte Nummer hinzugefügt</translation>
    </message>
</context>
<context>
    <name>AuthorisedListModel</name>
    <message>
        <source>Authorised</source>
        <extracomment>How an authorised number&apos;s call is treated: the caller is let in.</extracomment>
        <translation>Berechtigt</translation>
    </message>
    <message>
        <source>Reject call and trigger relays</source>
        <translation>Anruf abweisen und Relais schalten</translation>
    </message>
    <message>
        <source>answer after %1 (sec) or trigger relays</source>
        <extracomment>%1 the answer delay in seconds.</extracomment>
        <translation>nach %1 s annehmen oder Relais schalten</translation>
    </message>
</context>
<context>
    <name>AuthorisedListRenderer</name>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 a relay&apos;s name, %2 what the call does with it (Pulse, Latch, ...)</extracomment>
        <translation>%1: %2</translation>
    </message>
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
        <translation>Meldung %1 einrichten</translation>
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
        <translation>Dauer der Kontaktänderung</translation>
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
    <name>AuxTriggeredAlertsViewModel</name>
    <message>
        <source>When normally open contacts go closed</source>
        <translation>Wenn Schließerkontakte schließen</translation>
    </message>
    <message>
        <source>When normally closed contacts go open</source>
        <translation>Wenn Öffnerkontakte öffnen</translation>
    </message>
    <message>
        <source>The stored delay of %L1 seconds cannot be shown here; the lists show %L2 seconds, and that is what will be sent.</source>
        <translation>Die gespeicherte Verzögerung von %L1 Sekunden kann hier nicht angezeigt werden; die Listen zeigen %L2 Sekunden, und diese werden gesendet.</translation>
    </message>
    <message>
        <source>Aux %1</source>
        <extracomment>Auxiliary input %1 of the device.</extracomment>
        <translation>Hilfseingang %1</translation>
    </message>
    <message>
        <source>The smallest trigger delay is one second</source>
        <translation>Die kürzeste Auslöseverzögerung ist eine Sekunde</translation>
    </message>
</context>
<context>
    <name>Backup</name>
    <message>
        <source>The encryption library could not start.</source>
        <translation>Die Verschlüsselungsbibliothek konnte nicht starten.</translation>
    </message>
    <message>
        <source>Not enough memory to derive the key from the passphrase.</source>
        <translation>Nicht genug Speicher, um den Schlüssel aus der Passphrase abzuleiten.</translation>
    </message>
    <message>
        <source>The file is damaged or incomplete.</source>
        <translation>Die Datei ist beschädigt oder unvollständig.</translation>
    </message>
    <message>
        <source>The file is no backup of this app.</source>
        <translation>Die Datei ist keine Sicherung dieser App.</translation>
    </message>
    <message>
        <source>The file is too large to be a backup of this app.</source>
        <translation>Die Datei ist zu groß für eine Sicherung dieser App.</translation>
    </message>
    <message>
        <source>The file was made by a newer version of the app. Update the app, then import it.</source>
        <translation>Die Datei stammt von einer neueren Version der App. Aktualisieren Sie die App und importieren Sie die Datei dann.</translation>
    </message>
    <message>
        <source>Wrong passphrase.</source>
        <translation>Falsche Passphrase.</translation>
    </message>
    <message>
        <source>The file is damaged: %1.</source>
        <translation>Die Datei ist beschädigt: %1.</translation>
    </message>
    <message>
        <source>a number that is no whole number</source>
        <translation>eine Zahl, die keine ganze Zahl ist</translation>
    </message>
    <message>
        <source>a text of %1 characters</source>
        <translation>einen Text mit %1 Zeichen</translation>
    </message>
    <message>
        <source>a real value that is no number</source>
        <translation>einen Kommawert, der keine Zahl ist</translation>
    </message>
    <message>
        <source>a blob value that cannot be read</source>
        <translation>einen Binärwert, der sich nicht lesen lässt</translation>
    </message>
    <message>
        <source>a value of an unknown kind</source>
        <translation>einen Wert unbekannter Art</translation>
    </message>
    <message>
        <source>The file holds more than %1 rows, more than can be imported at once.</source>
        <translation>Die Datei enthält mehr als %1 Zeilen, mehr als auf einmal importiert werden können.</translation>
    </message>
    <message>
        <source>The file is damaged or is no backup of this app.</source>
        <translation>Die Datei ist beschädigt oder keine Sicherung dieser App.</translation>
    </message>
    <message>
        <source>its format version is missing</source>
        <translation>die Formatversion fehlt</translation>
    </message>
    <message>
        <source>The file was made by a newer version of the app (format %1; this version reads up to %2). Update the app, then import it.</source>
        <translation>Die Datei stammt von einer neueren Version der App (Format %1; diese Version liest bis %2). Aktualisieren Sie die App und importieren Sie die Datei dann.</translation>
    </message>
    <message>
        <source>it has no tables</source>
        <translation>sie enthält keine Tabellen</translation>
    </message>
    <message>
        <source>The file holds %1 tables; the store has far fewer.</source>
        <translation>Die Datei enthält %1 Tabellen; der Speicher hat weit weniger.</translation>
    </message>
    <message>
        <source>a table has no usable name</source>
        <translation>eine Tabelle hat keinen brauchbaren Namen</translation>
    </message>
    <message>
        <source>table %1 appears twice</source>
        <translation>Tabelle %1 kommt zweimal vor</translation>
    </message>
    <message>
        <source>table %1 has no usable columns</source>
        <translation>Tabelle %1 hat keine brauchbaren Spalten</translation>
    </message>
    <message>
        <source>table %1 has a bad column name</source>
        <translation>Tabelle %1 hat einen ungültigen Spaltennamen</translation>
    </message>
    <message>
        <source>table %1 has no rows</source>
        <translation>Tabelle %1 hat keine Zeilen</translation>
    </message>
    <message>
        <source>row %1 of table %2 does not fit its columns</source>
        <translation>Zeile %1 der Tabelle %2 passt nicht zu ihren Spalten</translation>
    </message>
    <message>
        <source>Row %1 of table %2 holds in %3 %4.</source>
        <translation>Zeile %1 der Tabelle %2 enthält in %3 %4.</translation>
    </message>
    <message>
        <source>it lists no devices</source>
        <translation>sie enthält keine Geräte</translation>
    </message>
    <message>
        <source>The store could not be read or written: %1</source>
        <translation>Der Speicher konnte nicht gelesen oder geschrieben werden: %1</translation>
    </message>
    <message>
        <source>%1 is not an ordinary file.</source>
        <translation>%1 ist keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <source>The store could not be opened: %1</source>
        <translation>Der Speicher konnte nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>The store has no device table.</source>
        <translation>Der Speicher hat keine Gerätetabelle.</translation>
    </message>
    <message>
        <source>Row %1 of table %2 holds in %3 a text that is not valid UTF-8, which a backup cannot keep. Correct or delete that entry, then export again.</source>
        <translation>Zeile %1 der Tabelle %2 enthält in %3 einen Text, der kein gültiges UTF-8 ist und sich nicht sichern lässt. Korrigieren oder löschen Sie diesen Eintrag und exportieren Sie dann erneut.</translation>
    </message>
    <message>
        <source>That device is not stored on this phone.</source>
        <translation>Dieses Gerät ist auf diesem Telefon nicht gespeichert.</translation>
    </message>
    <message>
        <source>%1 is a symbolic link; name the file itself.</source>
        <translation>%1 ist ein symbolischer Link; geben Sie die Datei selbst an.</translation>
    </message>
    <message>
        <source>These devices hold %1 rows (%2 MiB), more than one backup file can bring back (%3 rows, %4 MiB). Export fewer devices at a time.</source>
        <translation>Diese Geräte haben %1 Zeilen (%2 MiB), mehr als eine Sicherungsdatei zurückbringen kann (%3 Zeilen, %4 MiB). Exportieren Sie weniger Geräte auf einmal.</translation>
    </message>
    <message>
        <source>The file could not be written: %1</source>
        <translation>Die Datei konnte nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>The file could not be opened: %1</source>
        <translation>Die Datei konnte nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>The file could not be read: %1</source>
        <translation>Die Datei konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>The file is encrypted: type its passphrase.</source>
        <translation>Die Datei ist verschlüsselt: Geben Sie ihre Passphrase ein.</translation>
    </message>
    <message>
        <source>The file lists %1 devices; at most %2 can be imported at once.</source>
        <translation>Die Datei enthält %1 Geräte; höchstens %2 können auf einmal importiert werden.</translation>
    </message>
    <message>
        <source>A device in the file has no usable id.</source>
        <translation>Ein Gerät in der Datei hat keine brauchbare Kennung.</translation>
    </message>
    <message>
        <source>Two devices in the file share the id %1.</source>
        <translation>Zwei Geräte in der Datei haben dieselbe Kennung %1.</translation>
    </message>
    <message>
        <source>The file is damaged: table %1 does not say which device its rows belong to.</source>
        <translation>Die Datei ist beschädigt: Tabelle %1 gibt nicht an, zu welchem Gerät ihre Zeilen gehören.</translation>
    </message>
    <message>
        <source>Row %1 of table %2 belongs to no device in the file.</source>
        <translation>Zeile %1 der Tabelle %2 gehört zu keinem Gerät in der Datei.</translation>
    </message>
    <message>
        <source>The file holds more than %1 rows of table %2 for device &quot;%3&quot;.</source>
        <translation>Die Datei enthält mehr als %1 Zeilen der Tabelle %2 für das Gerät „%3“.</translation>
    </message>
    <message>
        <source>Table %1 holds two rows with the same key for device &quot;%2&quot;.</source>
        <translation>Tabelle %1 enthält zwei Zeilen mit demselben Schlüssel für das Gerät „%2“.</translation>
    </message>
    <message>
        <source>Row %1 of table %2 cannot be stored: %3</source>
        <translation>Zeile %1 der Tabelle %2 lässt sich nicht speichern: %3</translation>
    </message>
    <message>
        <source>The import was stopped; nothing was stored.</source>
        <translation>Der Import wurde abgebrochen; nichts wurde gespeichert.</translation>
    </message>
    <message>
        <source>The store is busy.</source>
        <translation>Der Speicher ist beschäftigt.</translation>
    </message>
    <message>
        <source>Device &quot;%1&quot;, %2 (%3): %4</source>
        <translation>Gerät „%1“, %2 (%3): %4</translation>
    </message>
</context>
<context>
    <name>BackupCli</name>
    <message>
        <source>Backup:
       quorvel --export FILE [--device SERIAL] [--plain]
       quorvel --import FILE [--mode replace|merge|new]

  --export FILE    write every stored device (or only SERIAL) to FILE,
                   encrypted with a passphrase unless --plain is given
  --import FILE    read FILE into the store, all or nothing; a device whose
                   serial is already stored is replaced (default), merged
                   with the stored one, or added as a new device
  The passphrase is read from QUORVEL_PASSPHRASE, else asked for on the terminal.

Exit codes: 0 done, 1 usage error, 2 wrong or missing passphrase,
  3 damaged, unsupported or unacceptable file, 4 store error,
  5 file could not be read or written.
</source>
        <extracomment>The --help lines of the backup commands; the options and values stay English</extracomment>
        <translation>Sicherung:
       quorvel --export DATEI [--device SERIENNUMMER] [--plain]
       quorvel --import DATEI [--mode replace|merge|new]

  --export DATEI   jedes gespeicherte Gerät (oder nur SERIENNUMMER) in DATEI
                   schreiben, mit einer Passphrase verschlüsselt, außer mit --plain
  --import DATEI   DATEI ganz oder gar nicht in den Speicher lesen; ein Gerät
                   mit bekannter Seriennummer wird ersetzt (Standard), mit dem
                   gespeicherten zusammengeführt oder neu hinzugefügt
  Die Passphrase kommt aus QUORVEL_PASSPHRASE, sonst wird im Terminal gefragt.

Exit-Codes: 0 fertig, 1 falscher Aufruf, 2 falsche oder fehlende Passphrase,
  3 beschädigte, nicht unterstützte oder nicht annehmbare Datei, 4 Speicherfehler,
  5 Datei konnte nicht gelesen oder geschrieben werden.
</translation>
    </message>
    <message>
        <source>Passphrase: </source>
        <translation>Passphrase: </translation>
    </message>
    <message>
        <source>Passphrase again: </source>
        <translation>Passphrase wiederholen: </translation>
    </message>
    <message>
        <source>The store could not be opened: %1</source>
        <translation>Der Speicher konnte nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>No stored device has the serial %1.</source>
        <translation>Kein gespeichertes Gerät hat die Seriennummer %1.</translation>
    </message>
    <message>
        <source>warning: %1 is not encrypted; anyone who gets it can read the door codes.</source>
        <translation>Warnung: %1 ist nicht verschlüsselt; wer die Datei bekommt, kann die Türcodes lesen.</translation>
    </message>
    <message>
        <source>The two passphrases differ.</source>
        <translation>Die beiden Passphrasen sind verschieden.</translation>
    </message>
    <message>
        <source>No passphrase: set QUORVEL_PASSPHRASE, run in a terminal, or give --plain.</source>
        <translation>Keine Passphrase: Setzen Sie QUORVEL_PASSPHRASE, starten Sie in einem Terminal oder geben Sie --plain an.</translation>
    </message>
    <message>
        <source>The passphrase needs at least %1 characters.</source>
        <translation>Die Passphrase braucht mindestens %1 Zeichen.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln device(s) written to %1</source>
        <extracomment>%1 is the file&apos;s path</extracomment>
        <translation>
            <numerusform>%Ln Gerät in %1 geschrieben</numerusform>
            <numerusform>%Ln Geräte in %1 geschrieben</numerusform>
        </translation>
    </message>
    <message>
        <source>needs attention: %1</source>
        <translation>bitte prüfen: %1</translation>
    </message>
    <message numerus="yes">
        <source>%L1 added, %L2 replaced, %L3 merged; %Ln row(s) stored</source>
        <extracomment>%1, %2, %3 count devices</extracomment>
        <translation>
            <numerusform>%L1 hinzugefügt, %L2 ersetzt, %L3 zusammengeführt; %Ln Zeile gespeichert</numerusform>
            <numerusform>%L1 hinzugefügt, %L2 ersetzt, %L3 zusammengeführt; %Ln Zeilen gespeichert</numerusform>
        </translation>
    </message>
    <message>
        <source>warning: the values could not be checked: %1</source>
        <translation>Warnung: Die Werte konnten nicht geprüft werden: %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln row(s) need(s) attention and will not be sent by the replacement set-up</source>
        <translation>
            <numerusform>%Ln Zeile ist zu prüfen und wird beim Einrichten eines Ersatzgeräts nicht gesendet</numerusform>
            <numerusform>%Ln Zeilen sind zu prüfen und werden beim Einrichten eines Ersatzgeräts nicht gesendet</numerusform>
        </translation>
    </message>
    <message>
        <source>--export and --import cannot be combined</source>
        <translation>--export und --import lassen sich nicht kombinieren</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>unerwartetes Argument %1</translation>
    </message>
    <message>
        <source>a file name is needed</source>
        <translation>ein Dateiname fehlt</translation>
    </message>
    <message>
        <source>--mode takes replace, merge or new</source>
        <translation>--mode nimmt replace, merge oder new</translation>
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
    <name>BackupViewModel</name>
    <message>
        <source>Type the name of the file to write.</source>
        <translation>Geben Sie den Namen der Datei ein, die geschrieben werden soll.</translation>
    </message>
    <message>
        <source>The passphrase needs at least %1 characters.</source>
        <translation>Die Passphrase braucht mindestens %1 Zeichen.</translation>
    </message>
    <message>
        <source>The two passphrases differ. Type the same passphrase twice.</source>
        <translation>Die beiden Passphrasen sind verschieden. Geben Sie zweimal dieselbe Passphrase ein.</translation>
    </message>
    <message>
        <source>Type the name of the file to import.</source>
        <translation>Geben Sie den Namen der Datei ein, die importiert werden soll.</translation>
    </message>
    <message>
        <source>New device</source>
        <translation>Neues Gerät</translation>
    </message>
    <message>
        <source>Serial already stored as &quot;%1&quot;</source>
        <translation>Seriennummer schon gespeichert als „%1“</translation>
    </message>
    <message>
        <source>Serial stored for other devices: added as a new device</source>
        <translation>Seriennummer für andere Geräte gespeichert: als neues Gerät hinzugefügt</translation>
    </message>
    <message numerus="yes">
        <source>%Ln row(s) need(s) attention</source>
        <translation>
            <numerusform>%Ln Zeile ist zu prüfen</numerusform>
            <numerusform>%Ln Zeilen sind zu prüfen</numerusform>
        </translation>
    </message>
    <message>
        <source>; </source>
        <extracomment>Between the parts of an import summary</extracomment>
        <translation>; </translation>
    </message>
    <message numerus="yes">
        <source>%Ln device(s) saved to %1</source>
        <extracomment>%1 is the file&apos;s path</extracomment>
        <translation>
            <numerusform>%Ln Gerät in %1 gespeichert</numerusform>
            <numerusform>%Ln Geräte in %1 gespeichert</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln row(s)</source>
        <translation>
            <numerusform>%Ln Zeile</numerusform>
            <numerusform>%Ln Zeilen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %Ln row(s)</source>
        <extracomment>%1 is the number of devices, e.g. &quot;2 devices&quot;</extracomment>
        <translation>
            <numerusform>%1, %Ln Zeile</numerusform>
            <numerusform>%1, %Ln Zeilen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln device(s)</source>
        <translation>
            <numerusform>%Ln Gerät</numerusform>
            <numerusform>%Ln Geräte</numerusform>
        </translation>
    </message>
    <message>
        <source>not used by this version: %1</source>
        <translation>von dieser Version nicht verwendet: %1</translation>
    </message>
    <message>
        <source>the values could not be checked: %1</source>
        <translation>die Werte konnten nicht geprüft werden: %1</translation>
    </message>
    <message>
        <source>Import complete: %L1 added, %L2 replaced, %L3 merged; %4 stored</source>
        <extracomment>%1, %2, %3 count devices; %4 is the number of rows, e.g. &quot;3 rows&quot;</extracomment>
        <translation>Import abgeschlossen: %L1 hinzugefügt, %L2 ersetzt, %L3 zusammengeführt; %4 gespeichert</translation>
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
    <name>Callout</name>
    <message>
        <source>CLOSE</source>
        <translation>SCHLIESSEN</translation>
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
        <source>PIN in use</source>
        <translation>Aktuelle PIN</translation>
    </message>
    <message>
        <source>CHANGE CODE</source>
        <translation>CODE ÄNDERN</translation>
    </message>
    <message>
        <source>DELETE PIN</source>
        <translation>PIN LÖSCHEN</translation>
    </message>
    <message>
        <source>This phone keeps up to %L1 PIN codes. Delete one before adding another.</source>
        <translation>Dieses Telefon speichert bis zu %L1 PIN-Codes. Löschen Sie einen, bevor Sie einen weiteren hinzufügen.</translation>
    </message>
</context>
<context>
    <name>ChangePinsViewModel</name>
    <message>
        <source>Field PIN is mandatory</source>
        <translation>Die PIN ist ein Pflichtfeld</translation>
    </message>
    <message>
        <source>PIN</source>
        <extracomment>The field&apos;s caption: the keypad code.</extracomment>
        <translation>PIN</translation>
    </message>
    <message>
        <source>New code</source>
        <extracomment>The field&apos;s caption: the code the PIN is changed to.</extracomment>
        <translation>Neuer Code</translation>
    </message>
    <message>
        <source>New code is mandatory</source>
        <translation>Der neue Code ist ein Pflichtfeld</translation>
    </message>
    <message>
        <source>PIN %1 is already on this phone&apos;s list: delete it before changing another code into it</source>
        <translation>PIN %1 steht bereits in der Liste dieses Telefons: Löschen Sie sie, bevor Sie einen anderen Code in diesen ändern</translation>
    </message>
    <message>
        <source>Sent. This phone had no record of PIN %1, so its list is unchanged</source>
        <translation>Gesendet. Dieses Telefon kannte PIN %1 nicht, daher bleibt seine Liste unverändert</translation>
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
        <source>Button %1</source>
        <extracomment>%1 is the call button&apos;s position, 1 to 10</extracomment>
        <translation>Taste %1</translation>
    </message>
    <message>
        <source>SAVE NAMES</source>
        <translation>NAMEN SPEICHERN</translation>
    </message>
    <message>
        <source>A number up to %L1 and an optional letter. An empty or larger number gives the button its position. Names must differ: a repeated name stays with the first button; a later one takes its position, with the first free letter (A, B, ...) if that is taken.</source>
        <extracomment>A call button&apos;s name is a number and a letter, e.g. 101A; the letters are A to Z</extracomment>
        <translation>Eine Zahl bis %L1 und wahlweise ein Buchstabe. Eine leere oder größere Zahl gibt der Taste ihre Position. Die Namen müssen sich unterscheiden: Ein doppelter Name bleibt bei der ersten Taste; eine spätere erhält ihre Position, mit dem ersten freien Buchstaben (A, B, ...), wenn diese vergeben ist.</translation>
    </message>
    <message>
        <source>A</source>
        <extracomment>An example letter of a button name: keep one of the letters A to Z</extracomment>
        <translation>A</translation>
    </message>
</context>
<context>
    <name>ChangeTelephoneViewModel</name>
    <message>
        <source>Button %1</source>
        <extracomment>A call button in the list, %1 its name on the panel, e.g. &quot;7B&quot;.</extracomment>
        <translation>Taste %1</translation>
    </message>
    <message>
        <source>Change...</source>
        <extracomment>The last list entry: opens the button names to change them.</extracomment>
        <translation>Ändern...</translation>
    </message>
    <message>
        <source>First dial number is mandatory</source>
        <translation>Die erste Wählnummer ist ein Pflichtfeld</translation>
    </message>
    <message>
        <source>Num of rings is mandatory</source>
        <extracomment>Rings: how many times the number rings before the next is dialled.</extracomment>
        <translation>Die Zahl der Klingelzeichen ist ein Pflichtfeld</translation>
    </message>
    <message>
        <source>Blank numbers in the dialling sequence are not allowed</source>
        <translation>Die Wählfolge darf keine leeren Nummern enthalten</translation>
    </message>
    <message>
        <source>First dial number</source>
        <translation>Erste Wählnummer</translation>
    </message>
    <message>
        <source>Second dial number</source>
        <translation>Zweite Wählnummer</translation>
    </message>
    <message>
        <source>Third dial number</source>
        <translation>Dritte Wählnummer</translation>
    </message>
    <message>
        <source>Please, select a button</source>
        <translation>Bitte wählen Sie eine Taste</translation>
    </message>
    <message>
        <source>Button Updated</source>
        <translation>Taste aktualisiert</translation>
    </message>
    <message>
        <source>Select a call button</source>
        <translation>Wählen Sie eine Ruftaste</translation>
    </message>
    <message>
        <source>Button Deleted</source>
        <translation>Taste gelöscht</translation>
    </message>
</context>
<context>
    <name>ComposerSheet</name>
    <message>
        <source>Message to send</source>
        <translation>Zu sendende Nachricht</translation>
    </message>
    <message>
        <source>Send this text to %1, then press DONE. Closing it otherwise sends and saves nothing.</source>
        <translation>Senden Sie diesen Text an %1 und tippen Sie dann auf FERTIG. Anders geschlossen wird nichts gesendet oder gespeichert.</translation>
    </message>
    <message>
        <source>To</source>
        <translation>An</translation>
    </message>
    <message>
        <source>To %1</source>
        <translation>An %1</translation>
    </message>
    <message>
        <source>Text (· marks each space, sent as a space)</source>
        <translation>Text (jedes · wird als Leerzeichen gesendet)</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>%1 characters, only the first %2 shown: COPY TEXT and the SMS app get them all</source>
        <translation>%1 Zeichen, nur die ersten %2 angezeigt: TEXT KOPIEREN und die Nachrichten-App erhalten alle</translation>
    </message>
    <message>
        <source>%1 characters</source>
        <translation>%1 Zeichen</translation>
    </message>
    <message>
        <source>Scan with a phone&apos;s camera to send from it</source>
        <translation>Mit der Kamera eines Telefons scannen, um von dort zu senden</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Kopiert</translation>
    </message>
    <message>
        <source>COPY NUMBER</source>
        <translation>NUMMER KOPIEREN</translation>
    </message>
    <message>
        <source>Copy number</source>
        <translation>Nummer kopieren</translation>
    </message>
    <message>
        <source>COPY TEXT</source>
        <translation>TEXT KOPIEREN</translation>
    </message>
    <message>
        <source>Copy text</source>
        <translation>Text kopieren</translation>
    </message>
    <message>
        <source>OPEN IN PHONE APP</source>
        <translation>AN DIE NACHRICHTEN-APP ÜBERGEBEN</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>FERTIG</translation>
    </message>
    <message>
        <source>Message handed off</source>
        <translation>Übergebene Nachricht</translation>
    </message>
    <message>
        <source>The text handed to the SMS app for %1, to copy or scan. Closing this changes nothing.</source>
        <translation>Der an die Nachrichten-App übergebene Text für %1, zum Kopieren oder Scannen. Schließen ändert nichts.</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>SCHLIESSEN</translation>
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
    <name>ContactListModel</name>
    <message>
        <source>No name</source>
        <translation>Kein Name</translation>
    </message>
    <message numerus="yes">
        <source>%Ln number(s)</source>
        <translation>
            <numerusform>%Ln Nummer</numerusform>
            <numerusform>%Ln Nummern</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ContactPicker</name>
    <message>
        <source>Type the path of a .vcf file first, or tap one of the files found.</source>
        <translation>Geben Sie zuerst den Pfad einer .vcf-Datei ein oder tippen Sie auf eine der gefundenen Dateien.</translation>
    </message>
    <message>
        <source>Open another .vcf file: type its path, or tap one of the files found.</source>
        <translation>Andere .vcf-Datei öffnen: Geben Sie ihren Pfad ein oder tippen Sie auf eine der gefundenen Dateien.</translation>
    </message>
    <message>
        <source>No contact matches “%1”.</source>
        <translation>Kein Kontakt passt zu „%1“.</translation>
    </message>
    <message>
        <source>From your phone&apos;s contacts (Evolution)</source>
        <translation>Aus den Kontakten Ihres Telefons (Evolution)</translation>
    </message>
    <message>
        <source>From Plasma contacts folder</source>
        <translation>Aus dem Plasma-Kontaktordner</translation>
    </message>
    <message>
        <source>From %1</source>
        <translation>Aus %1</translation>
    </message>
    <message>
        <source>Open a contacts file (.vcf) exported from your phone or address book.</source>
        <translation>Öffnen Sie eine Kontaktdatei (.vcf), die aus Ihrem Telefon oder Adressbuch exportiert wurde.</translation>
    </message>
    <message>
        <source>“%1” does not exist.</source>
        <translation>„%1“ gibt es nicht.</translation>
    </message>
    <message>
        <source>“%1” is not a file.</source>
        <translation>„%1“ ist keine Datei.</translation>
    </message>
    <message>
        <source>“%1” cannot be read: %2.</source>
        <translation>„%1“ lässt sich nicht lesen: %2.</translation>
    </message>
    <message>
        <source>“%1” is too large for an address book file.</source>
        <translation>„%1“ ist zu groß für eine Adressbuchdatei.</translation>
    </message>
    <message>
        <source>“%1” is empty.</source>
        <translation>„%1“ ist leer.</translation>
    </message>
    <message>
        <source>“%1” is not a vCard file: it holds no contact card.</source>
        <translation>„%1“ ist keine vCard-Datei: Sie enthält keine Visitenkarte.</translation>
    </message>
    <message>
        <source>The contacts file cannot be used:</source>
        <translation>Die Kontaktdatei lässt sich nicht verwenden:</translation>
    </message>
    <message numerus="yes">
        <source>“%1” holds %Ln contact(s), none with a phone number.</source>
        <extracomment>%1 is the file&apos;s name</extracomment>
        <translation>
            <numerusform>„%1“ enthält %Ln Kontakt, ohne Telefonnummer.</numerusform>
            <numerusform>„%1“ enthält %Ln Kontakte, keinen mit Telefonnummer.</numerusform>
        </translation>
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
        <translation>Keine in Ihrem persönlichen Ordner oder in Downloads, Dokumente und Schreibtisch.</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ABBRECHEN</translation>
    </message>
</context>
<context>
    <name>DataDir</name>
    <message>
        <source>%1 is in a folder that other users can change; it is not opened there.</source>
        <translation>%1 liegt in einem Ordner, den andere Benutzer ändern können; dort wird sie nicht geöffnet.</translation>
    </message>
    <message>
        <source>%1 is a link to another place; it is not opened there.</source>
        <translation>%1 ist ein Link an einen anderen Ort; dort wird sie nicht geöffnet.</translation>
    </message>
    <message>
        <source>%1 belongs to another user; it is not opened.</source>
        <translation>%1 gehört einem anderen Benutzer; sie wird nicht geöffnet.</translation>
    </message>
    <message>
        <source>%1 could not be written.</source>
        <translation>%1 konnte nicht geschrieben werden.</translation>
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
        <translation>Gerät ändern</translation>
    </message>
    <message>
        <source>Delete device</source>
        <translation>Gerät löschen</translation>
    </message>
</context>
<context>
    <name>DeviceDeleteCallout</name>
    <message>
        <source>Remove &quot;%1&quot; from this phone? The device itself keeps its settings.</source>
        <translation>„%1“ von diesem Telefon entfernen? Das Gerät selbst behält seine Einstellungen.</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ABBRECHEN</translation>
    </message>
    <message>
        <source>DELETE</source>
        <translation>LÖSCHEN</translation>
    </message>
</context>
<context>
    <name>DeviceForm</name>
    <message>
        <source>Add the door or gate controller you want to set up. You can add more devices later.</source>
        <translation>Fügen Sie die Tür- oder Torsteuerung hinzu, die Sie einrichten möchten. Weitere Geräte können Sie später hinzufügen.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>e.g. Front gate</source>
        <translation>z. B. Haupttor</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>As on the device label</source>
        <translation>Wie auf dem Geräteetikett</translation>
    </message>
    <message>
        <source>HIDE</source>
        <translation>VERBERGEN</translation>
    </message>
    <message>
        <source>SHOW</source>
        <translation>ZEIGEN</translation>
    </message>
    <message>
        <source>Hide the serial number</source>
        <translation>Seriennummer verbergen</translation>
    </message>
    <message>
        <source>Show the serial number</source>
        <translation>Seriennummer zeigen</translation>
    </message>
    <message>
        <source>Phone Number</source>
        <translation>Telefonnummer</translation>
    </message>
    <message>
        <source>Number of the SIM in the device</source>
        <translation>Nummer der SIM-Karte im Gerät</translation>
    </message>
    <message>
        <source>ADD DEVICE</source>
        <translation>GERÄT HINZUFÜGEN</translation>
    </message>
    <message>
        <source>MODIFY</source>
        <translation>ÄNDERN</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>WEITER</translation>
    </message>
</context>
<context>
    <name>DeviceHelpCallout</name>
    <message>
        <source>The serial number is printed on the label of the device, after S/N. Type it exactly as printed.</source>
        <translation>Die Seriennummer steht auf dem Etikett des Geräts hinter S/N. Geben Sie sie genau so ein, wie sie gedruckt ist.</translation>
    </message>
</context>
<context>
    <name>DeviceList</name>
    <message>
        <source>Name, serial, number</source>
        <extracomment>Placeholder of the device search: a device&apos;s name, serial number or phone number</extracomment>
        <translation>Name, S/N, Nummer</translation>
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
    <name>DeviceListRenderer</name>
    <message>
        <source>S/N %1</source>
        <extracomment>S/N: short for serial number; %1 is the number</extracomment>
        <translation>S/N %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A row read out: %1 the device&apos;s name, %2 its phone number</extracomment>
        <translation>%1, %2</translation>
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
    <name>HelpTexts</name>
    <message>
        <source>&lt;b&gt;Sending.&lt;/b&gt; The app never sends a message by itself. When you press the send button it opens your phone&apos;s messaging app with the command already written and addressed to the device; you press &lt;i&gt;Send&lt;/i&gt; there. The app saves what it composed at that same moment, so if you discard the message, this phone shows a setting the device never received.</source>
        <extracomment>Help, shared by several topics: keep tags, command words, command examples.</extracomment>
        <translation>&lt;b&gt;Senden.&lt;/b&gt; Die App sendet nie selbst eine Nachricht. Wenn Sie auf die Sende-Schaltfläche tippen, öffnet sie die Nachrichten-App Ihres Telefons mit dem fertigen Befehl, an das Gerät adressiert; dort tippen Sie auf &lt;i&gt;Senden&lt;/i&gt;. Die App speichert den Befehl im selben Moment. Verwerfen Sie die Nachricht, zeigt dieses Telefon eine Einstellung, die das Gerät nie erhalten hat.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Message length.&lt;/b&gt; Under the message the app counts what the text takes as an SMS: 160 characters of the SMS alphabet make one message, and some signs (such as &lt;i&gt;€ [ ] { } ^ ~ \ |&lt;/i&gt;) count twice. One letter or symbol outside that alphabet (an emoji, or letters such as &lt;i&gt;Ł&lt;/i&gt;) sends the whole text in another form that fits only 70 characters a message; the app marks such characters, and the device may not read them.</source>
        <extracomment>Help, shared by several topics: keep tags, command words, command examples.</extracomment>
        <translation>&lt;b&gt;Nachrichtenlänge.&lt;/b&gt; Unter der Nachricht zählt die App, wie viel der Text als SMS belegt: 160 Zeichen des SMS-Alphabets ergeben eine Nachricht, manche Zeichen (etwa &lt;i&gt;€ [ ] { } ^ ~ \ |&lt;/i&gt;) zählen doppelt. Ein einziges Zeichen außerhalb dieses Alphabets (ein Emoji oder Buchstaben wie &lt;i&gt;Ł&lt;/i&gt;) lässt den ganzen Text in einer anderen Form senden, die nur 70 Zeichen je Nachricht fasst; die App markiert solche Zeichen, und das Gerät kann sie eventuell nicht lesen.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Leave the text as it is.&lt;/b&gt; Every command starts with the device&apos;s serial number, and some carry two spaces in a row (for example after &lt;i&gt;periods&lt;/i&gt;) or end with a space. That is intended. If your keyboard offers to correct, capitalise or tidy the message in the messaging app, refuse: a command that has been &quot;fixed&quot; is ignored by the device.</source>
        <extracomment>Help, shared by several topics: keep tags, command words, command examples.</extracomment>
        <translation>&lt;b&gt;Text unverändert lassen.&lt;/b&gt; Jeder Befehl beginnt mit der Seriennummer des Geräts, manche enthalten zwei Leerzeichen hintereinander (zum Beispiel nach &lt;i&gt;periods&lt;/i&gt;) oder enden mit einem Leerzeichen. Das ist so gewollt. Wenn Ihre Tastatur in der Nachrichten-App anbietet, die Nachricht zu korrigieren, großzuschreiben oder aufzuräumen, lehnen Sie ab: Einen „korrigierten“ Befehl ignoriert das Gerät.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Relay actions&lt;/b&gt;, for each of the three relays:</source>
        <extracomment>Help, shared by several topics: keep tags, command words, command examples.</extracomment>
        <translation>&lt;b&gt;Relais-Aktionen&lt;/b&gt;, für jedes der drei Relais:</translation>
    </message>
    <message>
        <source>&lt;b&gt;No action&lt;/b&gt;: the relay is left alone.</source>
        <extracomment>Help, shared by several topics: keep tags, command words, command examples.</extracomment>
        <translation>&lt;b&gt;Keine Aktion&lt;/b&gt;: Das Relais bleibt unverändert.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Pulse&lt;/b&gt;: the relay switches on for its pulse time, then off again (the usual choice for a gate or door release).</source>
        <extracomment>Help, shared by several topics: keep tags, command words, command examples.</extracomment>
        <translation>&lt;b&gt;Impuls&lt;/b&gt;: Das Relais schaltet für seine Impulsdauer ein und dann wieder aus (die übliche Wahl für einen Tor- oder Türöffner).</translation>
    </message>
    <message>
        <source>&lt;b&gt;Latch&lt;/b&gt;: the relay switches on and stays on.</source>
        <extracomment>Help, shared by several topics: keep tags, command words, command examples.</extracomment>
        <translation>&lt;b&gt;Einrasten&lt;/b&gt;: Das Relais schaltet ein und bleibt eingeschaltet.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Unlatch&lt;/b&gt;: the relay switches off.</source>
        <extracomment>Help, shared by several topics: keep tags, command words, command examples.</extracomment>
        <translation>&lt;b&gt;Ausrasten&lt;/b&gt;: Das Relais schaltet aus.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Toggle&lt;/b&gt;: the relay changes to the opposite of what it is now.</source>
        <extracomment>Help, shared by several topics: keep tags, command words, command examples.</extracomment>
        <translation>&lt;b&gt;Umschalten&lt;/b&gt;: Das Relais wechselt in den jeweils anderen Zustand.</translation>
    </message>
    <message>
        <source>The relay names shown here are the ones you gave on &lt;i&gt;Rename Relays&lt;/i&gt;.</source>
        <extracomment>Help, shared by several topics: keep tags, command words, command examples.</extracomment>
        <translation>Die hier gezeigten Relaisnamen sind die, die Sie unter &lt;i&gt;Relais umbenennen&lt;/i&gt; vergeben haben.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Time profiles 1, 2, 3.&lt;/b&gt; Tick a profile to limit this setting to the times of that profile (set them up on &lt;i&gt;Time Profiles&lt;/i&gt;). Tick none and it applies at any time.</source>
        <extracomment>Help, shared by several topics: keep tags, command words, command examples.</extracomment>
        <translation>&lt;b&gt;Zeitprofile 1, 2, 3.&lt;/b&gt; Haken Sie ein Profil an, um diese Einstellung auf die Zeiten dieses Profils zu begrenzen (einrichten unter &lt;i&gt;Zeitprofile&lt;/i&gt;). Ohne Haken gilt sie jederzeit.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Recipients.&lt;/b&gt; Up to three numbers, texted in turn. The first number is required; the second must be filled before the third. The names beside them are kept on this phone only and are never sent. The book button fills a number and name from your contacts.</source>
        <extracomment>Help, shared by several topics: keep tags, command words, command examples.</extracomment>
        <translation>&lt;b&gt;Empfänger.&lt;/b&gt; Bis zu drei Nummern, die nacheinander eine SMS erhalten. Die erste Nummer ist Pflicht; die zweite muss vor der dritten ausgefüllt sein. Die Namen daneben bleiben nur auf diesem Telefon und werden nie gesendet. Die Adressbuch-Schaltfläche übernimmt Nummer und Name aus Ihren Kontakten.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Daily quota.&lt;/b&gt; The most alerts of this kind that the device sends in one day. Leave it empty for no quota.</source>
        <extracomment>Help, shared by several topics: keep tags, command words, command examples.</extracomment>
        <translation>&lt;b&gt;Tageslimit.&lt;/b&gt; Die höchste Zahl an Meldungen dieser Art, die das Gerät an einem Tag sendet. Leer lassen für kein Limit.</translation>
    </message>
    <message>
        <source>&lt;b&gt;160 characters.&lt;/b&gt; The whole command, serial number and command words included, must fit one text message. If it does not, the app tells you how many characters to remove.</source>
        <extracomment>Help, shared by several topics: keep tags, command words, command examples.</extracomment>
        <translation>&lt;b&gt;160 Zeichen.&lt;/b&gt; Der ganze Befehl, einschließlich Seriennummer und Befehlswörtern, muss in eine SMS passen. Passt er nicht, sagt Ihnen die App, wie viele Zeichen Sie entfernen müssen.</translation>
    </message>
    <message>
        <source>Times are sent in 24-hour form, and the hour after midnight is written 24: 00:30 appears as 24:30 in the message. That is what the device expects.</source>
        <extracomment>Help, shared by several topics: keep tags, command words, command examples.</extracomment>
        <translation>Zeiten werden im 24-Stunden-Format gesendet, und die Stunde nach Mitternacht wird als 24 geschrieben: Aus 00:30 wird in der Nachricht 24:30. So erwartet es das Gerät.</translation>
    </message>
    <message>
        <source>&lt;b&gt;When.&lt;/b&gt; With months and days both 0 (or empty) the alert is sent once, at the start date and time. Otherwise it repeats every so many months (at most 24) or, with months 0, every so many days, the next one at the start date and time. When months are given, the days are kept on this phone but not sent.</source>
        <extracomment>Help, shared by several topics: keep tags, command words, command examples.</extracomment>
        <translation>&lt;b&gt;Wann.&lt;/b&gt; Sind Monate und Tage beide 0 (oder leer), wird die Meldung einmal gesendet, zum Startdatum und zur Startzeit. Sonst wiederholt sie sich im Abstand der angegebenen Monate (höchstens 24) oder, bei 0 Monaten, der angegebenen Tage; die nächste kommt jeweils zum Startdatum und zur Startzeit. Sind Monate angegeben, bleiben die Tage auf diesem Telefon und werden nicht gesendet.</translation>
    </message>
    <message>
        <source>Adding a device</source>
        <extracomment>Title of a help topic.</extracomment>
        <translation>Gerät hinzufügen</translation>
    </message>
    <message>
        <source>Tell the app about a door or gate controller once; after that you pick it from the list.</source>
        <extracomment>Help &quot;Adding a device&quot;: keep tags, command words, command examples.</extracomment>
        <translation>Melden Sie eine Tür- oder Torsteuerung einmal in der App an; danach wählen Sie sie aus der Liste.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Name&lt;/b&gt;: your own label, such as &lt;i&gt;Front gate&lt;/i&gt; or &lt;i&gt;Unit 4 door&lt;/i&gt;. It is kept on this phone only and never sent.</source>
        <extracomment>Help &quot;Adding a device&quot;: keep tags, command words, command examples.</extracomment>
        <translation>&lt;b&gt;Name&lt;/b&gt;: Ihre eigene Bezeichnung, etwa &lt;i&gt;Einfahrt&lt;/i&gt; oder &lt;i&gt;Tür Halle 4&lt;/i&gt;. Er bleibt nur auf diesem Telefon und wird nie gesendet.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Serial Number&lt;/b&gt;: printed on the label of the device (tap the &lt;b&gt;?&lt;/b&gt; beside the field for a picture). Every command begins with it, and the device ignores a message whose serial number does not match, without any reply. Type it exactly, with no extra spaces: spaces are kept as typed.</source>
        <extracomment>Help &quot;Adding a device&quot;: keep tags, command words, command examples.</extracomment>
        <translation>&lt;b&gt;Seriennummer&lt;/b&gt;: steht auf dem Etikett des Geräts (tippen Sie auf das &lt;b&gt;?&lt;/b&gt; neben dem Feld für ein Bild). Jeder Befehl beginnt damit, und das Gerät ignoriert ohne Antwort jede Nachricht, deren Seriennummer nicht passt. Geben Sie sie genau ein, ohne zusätzliche Leerzeichen: Leerzeichen bleiben so, wie Sie sie eingeben.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Phone Number&lt;/b&gt;: the number of the SIM card &lt;i&gt;inside the device&lt;/i&gt;, not your own. Every command is texted to it. Use the full international form (for example +44...) if you will configure the device from abroad.</source>
        <extracomment>Help &quot;Adding a device&quot;: keep tags, command words, command examples.</extracomment>
        <translation>&lt;b&gt;Telefonnummer&lt;/b&gt;: die Nummer der SIM-Karte &lt;i&gt;im Gerät&lt;/i&gt;, nicht Ihre eigene. Jeder Befehl geht per SMS an diese Nummer. Verwenden Sie die vollständige internationale Form (zum Beispiel +44...), wenn Sie das Gerät aus dem Ausland einrichten.</translation>
    </message>
    <message>
        <source>Adding a device sends nothing. The device is saved on this phone with the relay names Relay 1, Relay 2 and Relay 3, becomes the current device, and the feature menu opens.</source>
        <extracomment>Help &quot;Adding a device&quot;: keep tags, command words, command examples.</extracomment>
        <translation>Beim Hinzufügen wird nichts gesendet. Das Gerät wird auf diesem Telefon mit den Relaisnamen Relais 1, Relais 2 und Relais 3 gespeichert, wird zum aktuellen Gerät, und das Funktionsmenü öffnet sich.</translation>
    </message>
    <message>
        <source>Authorised callers</source>
        <extracomment>Title of a help topic.</extracomment>
        <translation>Berechtigte Anrufer</translation>
    </message>
    <message>
        <source>Decide which phone numbers the device accepts and what it does when one of them calls. Choose what to send:</source>
        <extracomment>Help &quot;Authorised callers&quot;: keep tags, command words, command examples.</extracomment>
        <translation>Legen Sie fest, welche Telefonnummern das Gerät annimmt und was es tut, wenn eine davon anruft. Wählen Sie, was gesendet wird:</translation>
    </message>
    <message>
        <source>&lt;b&gt;Authorise only&lt;/b&gt;: the number is allowed to call.</source>
        <extracomment>Help &quot;Authorised callers&quot;: keep tags, command words, command examples.</extracomment>
        <translation>&lt;b&gt;Nur berechtigen&lt;/b&gt;: Die Nummer darf anrufen.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Reject call and trigger relays&lt;/b&gt;: the device rejects the call, so the caller is not charged, and carries out the relay actions.</source>
        <extracomment>Help &quot;Authorised callers&quot;: keep tags, command words, command examples.</extracomment>
        <translation>&lt;b&gt;Anruf abweisen, Relais schalten&lt;/b&gt;: Das Gerät weist den Anruf ab, sodass dem Anrufer keine Kosten entstehen, und führt die Relais-Aktionen aus.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Answer&lt;/b&gt;: the device answers after the delay you give, in seconds, or carries out the relay actions.</source>
        <extracomment>Help &quot;Authorised callers&quot;: keep tags, command words, command examples.</extracomment>
        <translation>&lt;b&gt;Nach einer Verzögerung annehmen&lt;/b&gt;: Das Gerät nimmt nach der angegebenen Verzögerung in Sekunden ab oder führt die Relais-Aktionen aus.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Delete&lt;/b&gt;: the number is removed from the device.</source>
        <extracomment>Help &quot;Authorised callers&quot;: keep tags, command words, command examples.</extracomment>
        <translation>&lt;b&gt;Löschen&lt;/b&gt;: Die Nummer wird vom Gerät entfernt.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Number&lt;/b&gt;: the caller&apos;s number as the device sees it; the book button takes it from your contacts. &lt;b&gt;Name&lt;/b&gt; is kept on this phone only.</source>
        <extracomment>Help &quot;Authorised callers&quot;: keep tags, command words, command examples.</extracomment>
        <translation>&lt;b&gt;Telefonnummer&lt;/b&gt;: die Nummer des Anrufers, wie das Gerät sie sieht; die Adressbuch-Schaltfläche übernimmt sie aus Ihren Kontakten. &lt;b&gt;Name&lt;/b&gt; bleibt nur auf diesem Telefon.</translation>
    </message>
    <message>
        <source>Each add first deletes the number on the device and then adds it again, so sending a number that is already there replaces its old setting. This phone keeps up to 100 numbers for the answer choice.</source>
        <extracomment>Help &quot;Authorised callers&quot;: keep tags, command words, command examples.</extracomment>
        <translation>Jedes Hinzufügen löscht die Nummer zuerst auf dem Gerät und fügt sie dann neu hinzu. Senden Sie eine Nummer, die schon vorhanden ist, ersetzt das ihre alte Einstellung. Dieses Telefon speichert bis zu 100 Nummern für „Nach einer Verzögerung annehmen“.</translation>
    </message>
    <message>
        <source>Authorised callers list</source>
        <extracomment>Title of a help topic.</extracomment>
        <translation>Liste der berechtigten Anrufer</translation>
    </message>
    <message>
        <source>The numbers you have authorised on this device, with what each one does.</source>
        <extracomment>Help &quot;Authorised callers list&quot;: keep tags, command words, command examples.</extracomment>
        <translation>Die Nummern, die Sie auf diesem Gerät berechtigt haben, mit der Aktion jeder Nummer.</translation>
    </message>
    <message>
        <source>Tap a number to open it: change its choice, relays or time profiles and send again, or choose &lt;b&gt;Delete&lt;/b&gt; to remove it from the device.</source>
        <extracomment>Help &quot;Authorised callers list&quot;: keep tags, command words, command examples.</extracomment>
        <translation>Tippen Sie auf eine Nummer, um sie zu öffnen: Ändern Sie Auswahl, Relais oder Zeitprofile und senden Sie erneut, oder wählen Sie &lt;b&gt;Löschen&lt;/b&gt;, um sie vom Gerät zu entfernen.</translation>
    </message>
    <message>
        <source>Press the add button to authorise a new number.</source>
        <extracomment>Help &quot;Authorised callers list&quot;: keep tags, command words, command examples.</extracomment>
        <translation>Tippen Sie auf NUMMER HINZUFÜGEN, um eine neue Nummer zu berechtigen.</translation>
    </message>
    <message>
        <source>Back from a number returns to this list; back from the list returns to the menu.</source>
        <extracomment>Help &quot;Authorised callers list&quot;: keep tags, command words, command examples.</extracomment>
        <translation>Zurück aus einer Nummer führt zu dieser Liste; Zurück aus der Liste führt zum Menü.</translation>
    </message>
    <message>
        <source>The list is this phone&apos;s record of what it composed. It does not read the device: numbers added from another phone are not shown, and a message you did not send still appears here.</source>
        <extracomment>Help &quot;Authorised callers list&quot;: keep tags, command words, command examples.</extracomment>
        <translation>Die Liste zeigt, was dieses Telefon erstellt hat; sie wird nicht vom Gerät gelesen: Von einem anderen Telefon hinzugefügte Nummern fehlen, und eine Nachricht, die Sie nicht gesendet haben, steht trotzdem hier.</translation>
    </message>
    <message>
        <source>Call buttons</source>
        <extracomment>Title of a help topic.</extracomment>
        <translation>Ruftasten</translation>
    </message>
    <message>
        <source>Each of the ten call buttons on the panel dials up to three numbers in turn until someone answers.</source>
        <extracomment>Help &quot;Call buttons&quot;: keep tags, command words, command examples.</extracomment>
        <translation>Jede der zehn Ruftasten am Bedienfeld wählt bis zu drei Nummern nacheinander, bis jemand abnimmt.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Button&lt;/b&gt;: pick the button to set. Its stored numbers appear in the form. &lt;b&gt;Change...&lt;/b&gt; lets you give the buttons the names printed on the panel, a number and an optional letter such as &lt;i&gt;7B&lt;/i&gt;. The names are kept on this phone only, but a button is set by its name, so make them match the panel.</source>
        <extracomment>Help &quot;Call buttons&quot;: keep tags, command words, command examples.</extracomment>
        <translation>&lt;b&gt;Ruftaste&lt;/b&gt;: Wählen Sie die Taste, die Sie einstellen möchten. Ihre gespeicherten Nummern erscheinen im Formular. Mit &lt;b&gt;Ändern...&lt;/b&gt; geben Sie den Tasten die Namen, die auf dem Bedienfeld stehen: eine Zahl und wahlweise einen Buchstaben, etwa &lt;i&gt;7B&lt;/i&gt;. Die Namen bleiben nur auf diesem Telefon, aber eine Taste wird über ihren Namen eingestellt; sie müssen also zum Bedienfeld passen.</translation>
    </message>
    <message>
        <source>&lt;b&gt;For each number&lt;/b&gt;: the number to dial (the book button takes it from your contacts), a name for your own reference (never sent), the rings to wait before moving on to the next number (at least 1), and the time profiles in which that number is dialled.</source>
        <extracomment>Help &quot;Call buttons&quot;: keep tags, command words, command examples.</extracomment>
        <translation>&lt;b&gt;Für jede Nummer&lt;/b&gt;: die zu wählende Nummer (die Adressbuch-Schaltfläche übernimmt sie aus Ihren Kontakten), ein Name für Sie selbst (wird nie gesendet), die Zahl der Klingelzeichen, bevor die nächste Nummer gewählt wird (mindestens 1), und die Zeitprofile, in denen diese Nummer gewählt wird.</translation>
    </message>
    <message>
        <source>Fill the numbers from the top: a third number needs a second. &lt;b&gt;Delete&lt;/b&gt; clears the button on the device.</source>
        <extracomment>Help &quot;Call buttons&quot;: keep tags, command words, command examples.</extracomment>
        <translation>Füllen Sie die Nummern von oben aus: Eine dritte Nummer braucht eine zweite. &lt;b&gt;Löschen&lt;/b&gt; setzt die Taste auf dem Gerät zurück.</translation>
    </message>
    <message>
        <source>PIN codes</source>
        <extracomment>Title of a help topic.</extracomment>
        <translation>PIN-Codes</translation>
    </message>
    <message>
        <source>The codes that the device&apos;s keypad accepts, and what each code does.</source>
        <extracomment>Help &quot;PIN codes&quot;: keep tags, command words, command examples.</extracomment>
        <translation>Die Codes, die das Tastenfeld des Geräts annimmt, und was jeder Code bewirkt.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Add&lt;/b&gt;: the code, the relay actions it carries out and the time profiles in which it works.</source>
        <extracomment>Help &quot;PIN codes&quot;: keep tags, command words, command examples.</extracomment>
        <translation>&lt;b&gt;Hinzufügen&lt;/b&gt;: der Code, die Relais-Aktionen, die er ausführt, und die Zeitprofile, in denen er gilt.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Change code&lt;/b&gt;: replace the code in &lt;i&gt;PIN&lt;/i&gt; with the one in &lt;i&gt;New code&lt;/i&gt;; the relay actions stay as they were.</source>
        <extracomment>Help &quot;PIN codes&quot;: keep tags, command words, command examples.</extracomment>
        <translation>&lt;b&gt;Code ändern&lt;/b&gt;: ersetzt den Code in &lt;i&gt;Aktuelle PIN&lt;/i&gt; durch den in &lt;i&gt;Neuer Code&lt;/i&gt;; die Relais-Aktionen bleiben, wie sie waren.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Delete&lt;/b&gt;: the code no longer opens anything.</source>
        <extracomment>Help &quot;PIN codes&quot;: keep tags, command words, command examples.</extracomment>
        <translation>&lt;b&gt;Löschen&lt;/b&gt;: Der Code öffnet nichts mehr.</translation>
    </message>
    <message>
        <source>The time profiles of a code are sent to the device but not kept on this phone: when you open a code later, the boxes show what you last ticked, not what the device holds. This phone keeps up to 100 codes.</source>
        <extracomment>Help &quot;PIN codes&quot;: keep tags, command words, command examples.</extracomment>
        <translation>Die Zeitprofile eines Codes werden an das Gerät gesendet, aber nicht auf diesem Telefon gespeichert: Öffnen Sie einen Code später, zeigen die Kästchen, was Sie zuletzt angehakt haben, nicht, was das Gerät gespeichert hat. Dieses Telefon speichert bis zu 100 Codes.</translation>
    </message>
    <message>
        <source>Modifying a device</source>
        <extracomment>Title of a help topic.</extracomment>
        <translation>Gerät ändern</translation>
    </message>
    <message>
        <source>Correct the name, serial number or SIM phone number of the device you selected.</source>
        <extracomment>Help &quot;Modifying a device&quot;: keep tags, command words, command examples.</extracomment>
        <translation>Korrigieren Sie Name, Seriennummer oder SIM-Telefonnummer des ausgewählten Geräts.</translation>
    </message>
    <message>
        <source>The serial number is hidden like a password, so that it is not read over your shoulder; retype it in full if it was wrong. It must match the label on the device, or every command will be ignored.</source>
        <extracomment>Help &quot;Modifying a device&quot;: keep tags, command words, command examples.</extracomment>
        <translation>Die Seriennummer ist wie ein Passwort verborgen, damit niemand sie über Ihre Schulter mitliest; war sie falsch, geben Sie sie vollständig neu ein. Sie muss mit dem Etikett am Gerät übereinstimmen, sonst wird jeder Befehl ignoriert.</translation>
    </message>
    <message>
        <source>&lt;b&gt;MODIFY&lt;/b&gt; saves the new details on this phone only; nothing is sent to the device. The list then shows the new details with nothing selected: select the device again to work with them. The settings you stored for the device stay with it.</source>
        <extracomment>Help &quot;Modifying a device&quot;: keep tags, command words, command examples.</extracomment>
        <translation>&lt;b&gt;ÄNDERN&lt;/b&gt; speichert die neuen Angaben nur auf diesem Telefon; an das Gerät wird nichts gesendet. Die Liste zeigt danach die neuen Angaben, ohne Auswahl: Wählen Sie das Gerät erneut, um damit zu arbeiten. Die Einstellungen, die Sie für das Gerät gespeichert haben, bleiben erhalten.</translation>
    </message>
    <message>
        <source>Back leaves the form without saving.</source>
        <extracomment>Help &quot;Modifying a device&quot;: keep tags, command words, command examples.</extracomment>
        <translation>Zurück verlässt das Formular ohne Speichern.</translation>
    </message>
    <message>
        <source>Feature menu</source>
        <extracomment>Title of a help topic.</extracomment>
        <translation>Funktionsmenü</translation>
    </message>
    <message>
        <source>Everything you can set on the current device, whose name and number are shown at the top. Each entry opens one screen:</source>
        <extracomment>Help &quot;Feature menu&quot;: keep tags, command words, command examples.</extracomment>
        <translation>Alles, was Sie am aktuellen Gerät einstellen können; sein Name und seine Nummer stehen oben. Jeder Eintrag öffnet einen Bildschirm:</translation>
    </message>
    <message>
        <source>&lt;b&gt;Call Buttons&lt;/b&gt;: the numbers each panel button dials.</source>
        <extracomment>Help &quot;Feature menu&quot;: keep tags, command words, command examples.</extracomment>
        <translation>&lt;b&gt;Ruftasten&lt;/b&gt;: die Nummern, die jede Taste am Bedienfeld wählt.</translation>
    </message>
    <message>
        <source>&lt;b&gt;PIN Codes&lt;/b&gt;: keypad codes and their relays.</source>
        <extracomment>Help &quot;Feature menu&quot;: keep tags, command words, command examples.</extracomment>
        <translation>&lt;b&gt;PIN-Codes&lt;/b&gt;: Codes am Tastenfeld und ihre Relais.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Authorised Calls&lt;/b&gt;: the numbers allowed to call the device.</source>
        <extracomment>Help &quot;Feature menu&quot;: keep tags, command words, command examples.</extracomment>
        <translation>&lt;b&gt;Berechtigte Anrufe&lt;/b&gt;: die Nummern, die das Gerät anrufen dürfen.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Time Profiles&lt;/b&gt;: the three time windows the other settings refer to.</source>
        <extracomment>Help &quot;Feature menu&quot;: keep tags, command words, command examples.</extracomment>
        <translation>&lt;b&gt;Zeitprofile&lt;/b&gt;: die drei Zeitfenster, auf die sich die anderen Einstellungen beziehen.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Trade Button&lt;/b&gt;: entry for trades at set times.</source>
        <extracomment>Help &quot;Feature menu&quot;: keep tags, command words, command examples.</extracomment>
        <translation>&lt;b&gt;Handwerkertaste&lt;/b&gt;: Zutritt für Handwerker zu festen Zeiten.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Aux Triggered Alerts&lt;/b&gt;: texts sent when an input changes.</source>
        <extracomment>Help &quot;Feature menu&quot;: keep tags, command words, command examples.</extracomment>
        <translation>&lt;b&gt;Alarme am Hilfseingang&lt;/b&gt;: SMS, wenn sich ein Eingang ändert.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Recurring Alerts&lt;/b&gt;: a reminder text, once or at intervals.</source>
        <extracomment>Help &quot;Feature menu&quot;: keep tags, command words, command examples.</extracomment>
        <translation>&lt;b&gt;Wiederkehrende Meldungen&lt;/b&gt;: eine Erinnerungs-SMS, einmal oder regelmäßig.</translation>
    </message>
    <message>
        <source>&lt;b&gt;PAYG Balance Alerts&lt;/b&gt;: checks of the SIM card&apos;s credit.</source>
        <extracomment>Help &quot;Feature menu&quot;: keep tags, command words, command examples.</extracomment>
        <translation>&lt;b&gt;Guthabenwarnungen&lt;/b&gt;: Abfragen des Guthabens der SIM-Karte.</translation>
    </message>
    <message>
        <source>&lt;b&gt;System Settings&lt;/b&gt;: relay pulse times.</source>
        <extracomment>Help &quot;Feature menu&quot;: keep tags, command words, command examples.</extracomment>
        <translation>&lt;b&gt;Systemeinstellungen&lt;/b&gt;: Impulsdauer der Relais.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Rename Relays&lt;/b&gt;: the relay names shown in this app.</source>
        <extracomment>Help &quot;Feature menu&quot;: keep tags, command words, command examples.</extracomment>
        <translation>&lt;b&gt;Relais umbenennen&lt;/b&gt;: die Relaisnamen, die diese App zeigt.</translation>
    </message>
    <message>
        <source>Set up &lt;i&gt;Time Profiles&lt;/i&gt; first if other settings should apply only at certain times. Back returns to the device list.</source>
        <extracomment>Help &quot;Feature menu&quot;: keep tags, command words, command examples.</extracomment>
        <translation>Richten Sie zuerst die &lt;i&gt;Zeitprofile&lt;/i&gt; ein, wenn andere Einstellungen nur zu bestimmten Zeiten gelten sollen. Zurück führt zur Geräteliste.</translation>
    </message>
    <message>
        <source>PIN codes list</source>
        <extracomment>Title of a help topic.</extracomment>
        <translation>Liste der PIN-Codes</translation>
    </message>
    <message>
        <source>The keypad codes you have set on this device, each with its relay actions.</source>
        <extracomment>Help &quot;PIN codes list&quot;: keep tags, command words, command examples.</extracomment>
        <translation>Die Codes am Tastenfeld, die Sie auf diesem Gerät eingerichtet haben, jeweils mit ihren Relais-Aktionen.</translation>
    </message>
    <message>
        <source>Tap a code to open it: change its relay actions and send it again, change it into another code, or delete it.</source>
        <extracomment>Help &quot;PIN codes list&quot;: keep tags, command words, command examples.</extracomment>
        <translation>Tippen Sie auf einen Code, um ihn zu öffnen: Ändern Sie seine Relais-Aktionen und senden Sie ihn erneut, machen Sie einen anderen Code daraus, oder löschen Sie ihn.</translation>
    </message>
    <message>
        <source>Press the add button for a new code.</source>
        <extracomment>Help &quot;PIN codes list&quot;: keep tags, command words, command examples.</extracomment>
        <translation>Einen neuen Code legen Sie mit PIN-CODE HINZUFÜGEN an.</translation>
    </message>
    <message>
        <source>The list is this phone&apos;s record of what it composed; codes set from another phone are not shown.</source>
        <extracomment>Help &quot;PIN codes list&quot;: keep tags, command words, command examples.</extracomment>
        <translation>Die Liste zeigt, was dieses Telefon erstellt hat; von einem anderen Telefon eingerichtete Codes fehlen.</translation>
    </message>
    <message>
        <source>Your devices</source>
        <extracomment>Title of a help topic.</extracomment>
        <translation>Ihre Geräte</translation>
    </message>
    <message>
        <source>All the devices you have added on this phone. Each row shows the name, the SIM phone number and the serial number.</source>
        <extracomment>Help &quot;Your devices&quot;: keep tags, command words, command examples.</extracomment>
        <translation>Alle Geräte, die Sie auf diesem Telefon hinzugefügt haben. Jede Zeile zeigt den Namen, die SIM-Telefonnummer und die Seriennummer.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Tap a device&lt;/b&gt; to make it the current device; its name and number appear below the list.</source>
        <extracomment>Help &quot;Your devices&quot;: keep tags, command words, command examples.</extracomment>
        <translation>&lt;b&gt;Tippen Sie auf ein Gerät&lt;/b&gt;, um es zum aktuellen Gerät zu machen; Name und Nummer erscheinen unter der Liste.</translation>
    </message>
    <message>
        <source>&lt;b&gt;CONTINUE&lt;/b&gt; opens the feature menu for it.</source>
        <extracomment>Help &quot;Your devices&quot;: keep tags, command words, command examples.</extracomment>
        <translation>&lt;b&gt;WEITER&lt;/b&gt; öffnet das Funktionsmenü für dieses Gerät.</translation>
    </message>
    <message>
        <source>The &lt;b&gt;pencil&lt;/b&gt; opens its details for correction.</source>
        <extracomment>Help &quot;Your devices&quot;: keep tags, command words, command examples.</extracomment>
        <translation>Der &lt;b&gt;Stift&lt;/b&gt; öffnet seine Angaben zum Korrigieren.</translation>
    </message>
    <message>
        <source>The &lt;b&gt;bin&lt;/b&gt; removes it from this phone after you confirm.</source>
        <extracomment>Help &quot;Your devices&quot;: keep tags, command words, command examples.</extracomment>
        <translation>Der &lt;b&gt;Papierkorb&lt;/b&gt; entfernt es nach Ihrer Bestätigung von diesem Telefon.</translation>
    </message>
    <message>
        <source>&lt;b&gt;ADD DEVICE&lt;/b&gt; adds another one.</source>
        <extracomment>Help &quot;Your devices&quot;: keep tags, command words, command examples.</extracomment>
        <translation>&lt;b&gt;GERÄT HINZUFÜGEN&lt;/b&gt; fügt ein weiteres hinzu.</translation>
    </message>
    <message>
        <source>Removing a device only removes it from this list. The device itself keeps every setting it has received, and nothing is sent to it.</source>
        <extracomment>Help &quot;Your devices&quot;: keep tags, command words, command examples.</extracomment>
        <translation>Das Entfernen eines Geräts nimmt es nur aus dieser Liste. Das Gerät selbst behält alle Einstellungen, die es erhalten hat, und es wird nichts an das Gerät gesendet.</translation>
    </message>
    <message>
        <source>Relay names</source>
        <extracomment>Title of a help topic.</extracomment>
        <translation>Relaisnamen</translation>
    </message>
    <message>
        <source>Give the device&apos;s three relays names that say what they do, such as &lt;i&gt;Gate&lt;/i&gt;, &lt;i&gt;Door&lt;/i&gt; or &lt;i&gt;Lights&lt;/i&gt;. The names appear wherever the app offers a relay.</source>
        <extracomment>Help &quot;Relay names&quot;: keep tags, command words, command examples.</extracomment>
        <translation>Geben Sie den drei Relais des Geräts Namen, die sagen, was sie schalten, etwa &lt;i&gt;Tor&lt;/i&gt;, &lt;i&gt;Tür&lt;/i&gt; oder &lt;i&gt;Licht&lt;/i&gt;. Die Namen erscheinen überall, wo die App ein Relais anbietet.</translation>
    </message>
    <message>
        <source>All three fields must be filled before the names are saved. A field left as &lt;i&gt;Relay 2&lt;/i&gt; keeps the standard name.</source>
        <extracomment>Help &quot;Relay names&quot;: keep tags, command words, command examples.</extracomment>
        <translation>Alle drei Felder müssen ausgefüllt sein, bevor die Namen gespeichert werden. Ein Feld, das auf &lt;i&gt;Relais 2&lt;/i&gt; bleibt, behält den Standardnamen.</translation>
    </message>
    <message>
        <source>The names are kept on this phone only: nothing is sent to the device. They show on other screens the next time you open them.</source>
        <extracomment>Help &quot;Relay names&quot;: keep tags, command words, command examples.</extracomment>
        <translation>Die Namen bleiben nur auf diesem Telefon: An das Gerät wird nichts gesendet. Auf anderen Bildschirmen erscheinen sie, wenn Sie diese das nächste Mal öffnen.</translation>
    </message>
    <message>
        <source>Time profiles</source>
        <extracomment>Title of a help topic.</extracomment>
        <translation>Zeitprofile</translation>
    </message>
    <message>
        <source>A time profile is a window of time. Authorised callers, call buttons and the trade button can be limited to profiles 1, 2 or 3.</source>
        <extracomment>Help &quot;Time profiles&quot;: keep tags, command words, command examples.</extracomment>
        <translation>Ein Zeitprofil ist ein Zeitfenster. Berechtigte Anrufer, Ruftasten und die Handwerkertaste lassen sich auf die Profile 1, 2 oder 3 begrenzen.</translation>
    </message>
    <message>
        <source>Pick the profile, then tick each limit you want and set it:</source>
        <extracomment>Help &quot;Time profiles&quot;: keep tags, command words, command examples.</extracomment>
        <translation>Wählen Sie das Profil, haken Sie dann jede gewünschte Grenze an und stellen Sie sie ein:</translation>
    </message>
    <message>
        <source>&lt;b&gt;Start time&lt;/b&gt; and &lt;b&gt;end time&lt;/b&gt; of each day;</source>
        <extracomment>Help &quot;Time profiles&quot;: keep tags, command words, command examples.</extracomment>
        <translation>&lt;b&gt;Startzeit&lt;/b&gt; und &lt;b&gt;Endzeit&lt;/b&gt; jedes Tages;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Start date&lt;/b&gt; and &lt;b&gt;end date&lt;/b&gt;;</source>
        <extracomment>Help &quot;Time profiles&quot;: keep tags, command words, command examples.</extracomment>
        <translation>&lt;b&gt;Startdatum&lt;/b&gt; und &lt;b&gt;Enddatum&lt;/b&gt;;</translation>
    </message>
    <message>
        <source>the &lt;b&gt;days of the week&lt;/b&gt;.</source>
        <extracomment>Help &quot;Time profiles&quot;: keep tags, command words, command examples.</extracomment>
        <translation>die &lt;b&gt;Wochentage&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Limits that are not ticked are not sent, and the profile applies without them. Picking a profile shows what you last set for it.</source>
        <extracomment>Help &quot;Time profiles&quot;: keep tags, command words, command examples.</extracomment>
        <translation>Nicht angehakte Grenzen werden nicht gesendet, und das Profil gilt ohne sie. Wählen Sie ein Profil, sehen Sie, was Sie zuletzt dafür eingestellt haben.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Delete&lt;/b&gt; removes the profile from the device.</source>
        <extracomment>Help &quot;Time profiles&quot;: keep tags, command words, command examples.</extracomment>
        <translation>&lt;b&gt;Löschen&lt;/b&gt; entfernt das Profil vom Gerät.</translation>
    </message>
    <message>
        <source>Trade button</source>
        <extracomment>Title of a help topic.</extracomment>
        <translation>Handwerkertaste</translation>
    </message>
    <message>
        <source>The trade button lets trades and deliveries in without a code, usually only at set times.</source>
        <extracomment>Help &quot;Trade button&quot;: keep tags, command words, command examples.</extracomment>
        <translation>Die Handwerkertaste lässt Handwerker und Lieferanten ohne Code herein, meist nur zu festen Zeiten.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Set&lt;/b&gt;: choose what each relay does when the trade button is pressed and the time profiles in which the button works. &lt;b&gt;Delete&lt;/b&gt; switches the trade button off.</source>
        <extracomment>Help &quot;Trade button&quot;: keep tags, command words, command examples.</extracomment>
        <translation>&lt;b&gt;Einrichten&lt;/b&gt;: Wählen Sie, was jedes Relais tut, wenn die Handwerkertaste gedrückt wird, und die Zeitprofile, in denen die Taste funktioniert. &lt;b&gt;Löschen&lt;/b&gt; schaltet die Handwerkertaste aus.</translation>
    </message>
    <message>
        <source>These commands end with a space, and a set command has two spaces after the word &lt;i&gt;trade&lt;/i&gt;. Send them as they are.</source>
        <extracomment>Help &quot;Trade button&quot;: keep tags, command words, command examples.</extracomment>
        <translation>Diese Befehle enden mit einem Leerzeichen, und der Befehl zum Einrichten hat zwei Leerzeichen nach dem Wort &lt;i&gt;trade&lt;/i&gt;. Senden Sie sie unverändert.</translation>
    </message>
    <message>
        <source>Aux triggered alerts</source>
        <extracomment>Title of a help topic.</extracomment>
        <translation>Alarme am Hilfseingang</translation>
    </message>
    <message>
        <source>The device texts up to three numbers when one of its auxiliary inputs changes, for example when a door contact opens.</source>
        <extracomment>Help &quot;Aux triggered alerts&quot;: keep tags, command words, command examples.</extracomment>
        <translation>Das Gerät sendet eine SMS an bis zu drei Nummern, wenn sich einer seiner Hilfseingänge ändert, zum Beispiel wenn ein Türkontakt öffnet.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Input&lt;/b&gt;: Aux 1 or Aux 2; devices with serial numbers from 820000 also have Aux 3 and Aux 4. Picking an input shows its stored alert.</source>
        <extracomment>Help &quot;Aux triggered alerts&quot;: keep tags, command words, command examples.</extracomment>
        <translation>&lt;b&gt;Eingang&lt;/b&gt;: Hilfseingang 1 oder 2; Geräte mit Seriennummern ab 820000 haben auch Hilfseingang 3 und 4. Wenn Sie einen Eingang wählen, erscheint seine gespeicherte Meldung.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Trigger&lt;/b&gt;: whether the alert goes when normally open contacts close, or when normally closed contacts open.</source>
        <extracomment>Help &quot;Aux triggered alerts&quot;: keep tags, command words, command examples.</extracomment>
        <translation>&lt;b&gt;Meldung senden&lt;/b&gt;: ob die Meldung ausgelöst wird, wenn Schließerkontakte schließen, oder wenn Öffnerkontakte öffnen.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Delay&lt;/b&gt;: how long the input must stay changed before the alert goes, at least one second (hours, minutes, seconds).</source>
        <extracomment>Help &quot;Aux triggered alerts&quot;: keep tags, command words, command examples.</extracomment>
        <translation>&lt;b&gt;Dauer der Kontaktänderung&lt;/b&gt;: wie lange der Eingang geändert bleiben muss, bevor die Meldung ausgelöst wird, mindestens eine Sekunde (Stunden, Minuten, Sekunden).</translation>
    </message>
    <message>
        <source>&lt;b&gt;Message&lt;/b&gt;: the text the recipients receive.</source>
        <extracomment>Help &quot;Aux triggered alerts&quot;: keep tags, command words, command examples.</extracomment>
        <translation>&lt;b&gt;Nachricht&lt;/b&gt;: der Text, den die Empfänger erhalten.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Delete&lt;/b&gt; switches off the alert of the chosen input only.</source>
        <extracomment>Help &quot;Aux triggered alerts&quot;: keep tags, command words, command examples.</extracomment>
        <translation>&lt;b&gt;Löschen&lt;/b&gt; schaltet nur die Meldung des gewählten Eingangs aus.</translation>
    </message>
    <message>
        <source>Recurring alerts</source>
        <extracomment>Title of a help topic.</extracomment>
        <translation>Wiederkehrende Meldungen</translation>
    </message>
    <message>
        <source>A reminder that the device texts to up to three numbers, once or at regular intervals: a service due date, a test message, a key-holder check.</source>
        <extracomment>Help &quot;Recurring alerts&quot;: keep tags, command words, command examples.</extracomment>
        <translation>Eine Erinnerung, die das Gerät an bis zu drei Nummern sendet, einmal oder in regelmäßigen Abständen: ein Wartungstermin, eine Testnachricht, eine Kontrolle der Schlüsselinhaber.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Message&lt;/b&gt;: the text the recipients receive. &lt;b&gt;Delete&lt;/b&gt; switches the recurring alert off.</source>
        <extracomment>Help &quot;Recurring alerts&quot;: keep tags, command words, command examples.</extracomment>
        <translation>&lt;b&gt;Nachricht&lt;/b&gt;: der Text, den die Empfänger erhalten. &lt;b&gt;Löschen&lt;/b&gt; schaltet die wiederkehrende Meldung aus.</translation>
    </message>
    <message>
        <source>Relay pulse times</source>
        <extracomment>Title of a help topic.</extracomment>
        <translation>Impulsdauer der Relais</translation>
    </message>
    <message>
        <source>How long a relay stays on when it is pulsed, from 1 to 240 seconds.</source>
        <extracomment>Help &quot;Relay pulse times&quot;: keep tags, command words, command examples.</extracomment>
        <translation>Wie lange ein Relais bei einem Impuls eingeschaltet bleibt, von 1 bis 240 Sekunden.</translation>
    </message>
    <message>
        <source>Pick the relay by its name, then set the time with the slider or type it. The slider goes up to 20 seconds; type a longer time into the field.</source>
        <extracomment>Help &quot;Relay pulse times&quot;: keep tags, command words, command examples.</extracomment>
        <translation>Wählen Sie das Relais nach seinem Namen, dann stellen Sie die Zeit mit dem Schieberegler ein oder geben sie ein. Der Schieberegler reicht bis 20 Sekunden; eine längere Zeit geben Sie in das Feld ein.</translation>
    </message>
    <message>
        <source>The pulse time is sent to the device, and this phone remembers the last time sent for each relay; a relay never set from this phone shows the standard 3 seconds.</source>
        <extracomment>Help &quot;Relay pulse times&quot;: keep tags, command words, command examples.</extracomment>
        <translation>Die Impulsdauer wird an das Gerät gesendet, und dieses Telefon merkt sich für jedes Relais die zuletzt gesendete Zeit; ein Relais, das nie von diesem Telefon eingestellt wurde, zeigt den Standardwert von 3 Sekunden.</translation>
    </message>
    <message>
        <source>PAYG balance alerts</source>
        <extracomment>Title of a help topic.</extracomment>
        <translation>Guthabenwarnungen</translation>
    </message>
    <message>
        <source>A pay-as-you-go SIM card in the device stops working when its credit runs out. This alert makes the device ask the network for its balance and text the answer to up to three numbers, so you know when to top up.</source>
        <extracomment>Help &quot;PAYG balance alerts&quot;: keep tags, command words, command examples.</extracomment>
        <translation>Eine Prepaid-SIM-Karte im Gerät funktioniert nicht mehr, wenn ihr Guthaben aufgebraucht ist. Mit dieser Meldung fragt das Gerät beim Netz sein Guthaben ab und sendet die Antwort an bis zu drei Nummern, damit Sie wissen, wann Sie aufladen müssen.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Network&lt;/b&gt;: pick the network of the device&apos;s SIM card to fill in its balance command and, where the network needs one, the number it is texted to. Choose &lt;b&gt;Custom&lt;/b&gt; and type them if your network is not listed or has changed them. Codes that begin with * or # are dialled, so no number is sent with them.</source>
        <extracomment>Help &quot;PAYG balance alerts&quot;: keep tags, command words, command examples.</extracomment>
        <translation>&lt;b&gt;Netz&lt;/b&gt;: Wählen Sie das Netz der SIM-Karte im Gerät, um den Guthabenbefehl und, wo das Netz eine braucht, die Nummer einzutragen, an die er geht. Wählen Sie &lt;b&gt;Eigene Eingabe&lt;/b&gt; und geben Sie beides ein, wenn Ihr Netz nicht aufgeführt ist oder es geändert hat. Codes, die mit * oder # beginnen, werden gewählt; dazu wird keine Nummer gesendet.</translation>
    </message>
    <message>
        <source>The name of the balance number is kept on this phone only.</source>
        <extracomment>Help &quot;PAYG balance alerts&quot;: keep tags, command words, command examples.</extracomment>
        <translation>Der Name der Guthabennummer bleibt nur auf diesem Telefon.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Delete&lt;/b&gt; switches the balance alert off.</source>
        <extracomment>Help &quot;PAYG balance alerts&quot;: keep tags, command words, command examples.</extracomment>
        <translation>&lt;b&gt;Löschen&lt;/b&gt; schaltet die Guthabenwarnung aus.</translation>
    </message>
    <message>
        <source>Exporting devices</source>
        <extracomment>Title of a help topic.</extracomment>
        <translation>Geräte exportieren</translation>
    </message>
    <message>
        <source>Saves every device on this phone, or only the selected one, with everything stored for it (relay names, authorised numbers, PIN codes, call buttons, time profiles and alerts) to one file. Import the file on another phone to hand the devices over, or keep it as a backup.</source>
        <extracomment>Help &quot;Exporting devices&quot;: keep tags, command words, command examples.</extracomment>
        <translation>Speichert alle Geräte auf diesem Telefon oder nur das ausgewählte, mit allem, was dafür gespeichert ist (Relaisnamen, berechtigte Nummern, PIN-Codes, Ruftasten, Zeitprofile und Meldungen), in eine Datei. Importieren Sie die Datei auf einem anderen Telefon, um die Geräte zu übergeben, oder bewahren Sie sie als Sicherung auf.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Passphrase.&lt;/b&gt; The file holds door codes, so it is encrypted with a passphrase of at least 8 characters, typed twice. Without the passphrase nobody can read the file, you included: it cannot be recovered.</source>
        <extracomment>Help &quot;Exporting devices&quot;: keep tags, command words, command examples.</extracomment>
        <translation>&lt;b&gt;Passphrase.&lt;/b&gt; Die Datei enthält Türcodes und wird deshalb mit einer Passphrase von mindestens 8 Zeichen verschlüsselt, die Sie zweimal eingeben. Ohne die Passphrase kann niemand die Datei lesen, auch Sie nicht: Sie lässt sich nicht wiederherstellen.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Without encryption.&lt;/b&gt; Only for a file you keep under your own control: anyone who gets a copy can read the codes and numbers.</source>
        <extracomment>Help &quot;Exporting devices&quot;: keep tags, command words, command examples.</extracomment>
        <translation>&lt;b&gt;Ohne Verschlüsselung.&lt;/b&gt; Nur für eine Datei, die unter Ihrer eigenen Kontrolle bleibt: Jeder, der eine Kopie bekommt, kann die Codes und Nummern lesen.</translation>
    </message>
    <message>
        <source>Importing devices</source>
        <extracomment>Title of a help topic.</extracomment>
        <translation>Geräte importieren</translation>
    </message>
    <message>
        <source>Reads a file made with &lt;i&gt;Export&lt;/i&gt;, shows the devices it holds and how many rows each brings, and stores them only when you press &lt;i&gt;Import&lt;/i&gt;: all of it, or nothing when anything in the file is wrong.</source>
        <extracomment>Help &quot;Importing devices&quot;: keep tags, command words, command examples.</extracomment>
        <translation>Liest eine mit &lt;i&gt;Exportieren&lt;/i&gt; erstellte Datei, zeigt die darin enthaltenen Geräte und wie viele Zeilen jedes mitbringt, und speichert sie erst, wenn Sie auf &lt;i&gt;Importieren&lt;/i&gt; tippen: alles, oder gar nichts, wenn etwas in der Datei fehlerhaft ist.</translation>
    </message>
    <message>
        <source>&lt;b&gt;A device already on this phone&lt;/b&gt; (same serial number) is replaced by the file&apos;s settings, merged (the file&apos;s rows are added and win where they overlap), or added as a second device.</source>
        <extracomment>Help &quot;Importing devices&quot;: keep tags, command words, command examples.</extracomment>
        <translation>&lt;b&gt;Ein Gerät, das schon auf diesem Telefon ist&lt;/b&gt; (gleiche Seriennummer), wird durch die Einstellungen der Datei ersetzt, zusammengeführt (die Zeilen der Datei kommen hinzu und haben bei Überschneidung Vorrang) oder als zweites Gerät hinzugefügt.</translation>
    </message>
    <message>
        <source>Importing changes only this phone. Nothing is sent to the devices.</source>
        <extracomment>Help &quot;Importing devices&quot;: keep tags, command words, command examples.</extracomment>
        <translation>Der Import ändert nur dieses Telefon. An die Geräte wird nichts gesendet.</translation>
    </message>
    <message>
        <source>Command history</source>
        <extracomment>Title of a help topic.</extracomment>
        <translation>Befehlsverlauf</translation>
    </message>
    <message>
        <source>Every command this phone handed to the messaging app for the selected device, newest first, with the time, the number it was addressed to and the exact text. A dot (·) marks each space.</source>
        <extracomment>Help &quot;Command history&quot;: keep tags, command words, command examples.</extracomment>
        <translation>Jeder Befehl, den dieses Telefon für das ausgewählte Gerät an die Nachrichten-App übergeben hat, der neueste zuerst, mit der Uhrzeit, der Nummer, an die er adressiert war, und dem genauen Text. Ein Punkt (·) markiert jedes Leerzeichen.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Not confirmed&lt;/b&gt; marks a command that was handed over but not saved on this phone, for instance because the app was closed at that moment. Check on the device whether it arrived.</source>
        <extracomment>Help &quot;Command history&quot;: keep tags, command words, command examples.</extracomment>
        <translation>&lt;b&gt;Nicht bestätigt&lt;/b&gt; markiert einen Befehl, der übergeben, aber nicht auf diesem Telefon gespeichert wurde, etwa weil die App in diesem Moment geschlossen wurde. Prüfen Sie am Gerät, ob er angekommen ist.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Find.&lt;/b&gt; Type a word of the command (for example &lt;i&gt;pin&lt;/i&gt; or &lt;i&gt;alert 5&lt;/i&gt;) or tap a screen&apos;s name to see only its commands.</source>
        <extracomment>Help &quot;Command history&quot;: keep tags, command words, command examples.</extracomment>
        <translation>&lt;b&gt;Suchen.&lt;/b&gt; Geben Sie ein Wort des Befehls ein (zum Beispiel &lt;i&gt;pin&lt;/i&gt; oder &lt;i&gt;alert 5&lt;/i&gt;) oder tippen Sie auf den Namen eines Bildschirms, um nur dessen Befehle zu sehen.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Tap an entry&lt;/b&gt; to copy its text or to hand it to the messaging app again.</source>
        <extracomment>Help &quot;Command history&quot;: keep tags, command words, command examples.</extracomment>
        <translation>&lt;b&gt;Tippen Sie auf einen Eintrag&lt;/b&gt;, um seinen Text zu kopieren oder ihn erneut an die Nachrichten-App zu übergeben.</translation>
    </message>
    <message>
        <source>The history shows what was handed over, not what was sent: the app never learns whether you pressed &lt;i&gt;Send&lt;/i&gt;.</source>
        <extracomment>Help &quot;Command history&quot;: keep tags, command words, command examples.</extracomment>
        <translation>Der Verlauf zeigt, was übergeben wurde, nicht, was gesendet wurde: Die App erfährt nie, ob Sie auf &lt;i&gt;Senden&lt;/i&gt; getippt haben.</translation>
    </message>
    <message>
        <source>Setting up a replacement</source>
        <extracomment>Title of a help topic.</extracomment>
        <translation>Ersatzgerät einrichten</translation>
    </message>
    <message>
        <source>When a device is swapped for a new one, every setting must be sent to it again. This screen lists, from what this phone has saved for the selected device, every command that gives the new device the same settings: relay pulse times and time profiles first (other commands name the profiles), then authorised numbers, PIN codes, call buttons, the trade button and the alerts.</source>
        <extracomment>Help &quot;Setting up a replacement&quot;: keep tags, command words, command examples.</extracomment>
        <translation>Wird ein Gerät durch ein neues ersetzt, muss jede Einstellung erneut an das neue gesendet werden. Dieser Bildschirm listet aus dem, was dieses Telefon für das ausgewählte Gerät gespeichert hat, jeden Befehl auf, der dem neuen Gerät dieselben Einstellungen gibt: zuerst Impulsdauer der Relais und Zeitprofile (andere Befehle nennen die Profile), dann berechtigte Nummern, PIN-Codes, Ruftasten, die Handwerkertaste und die Meldungen.</translation>
    </message>
    <message>
        <source>&lt;b&gt;New serial number.&lt;/b&gt; The new device has its own serial number. Type it before the first command and every command starts with it. Afterwards change the serial number of the device on this phone as well.</source>
        <extracomment>Help &quot;Setting up a replacement&quot;: keep tags, command words, command examples.</extracomment>
        <translation>&lt;b&gt;Neue Seriennummer.&lt;/b&gt; Das neue Gerät hat eine eigene Seriennummer. Geben Sie sie vor dem ersten Befehl ein, dann beginnt jeder Befehl damit. Ändern Sie danach auch die Seriennummer des Geräts auf diesem Telefon.</translation>
    </message>
    <message>
        <source>&lt;b&gt;One at a time.&lt;/b&gt; &lt;i&gt;Send&lt;/i&gt; opens your messaging app with the next command; send it there, then come back for the next. &lt;i&gt;Skip&lt;/i&gt; passes one over, &lt;i&gt;Stop&lt;/i&gt; leaves. Next time the list goes on after the last command handed over; &lt;i&gt;Start over&lt;/i&gt; begins again from the first.</source>
        <extracomment>Help &quot;Setting up a replacement&quot;: keep tags, command words, command examples.</extracomment>
        <translation>&lt;b&gt;Einer nach dem anderen.&lt;/b&gt; &lt;i&gt;Senden&lt;/i&gt; öffnet Ihre Nachrichten-App mit dem nächsten Befehl; senden Sie ihn dort und kommen Sie für den nächsten zurück. &lt;i&gt;Überspringen&lt;/i&gt; lässt einen aus, &lt;i&gt;Stopp&lt;/i&gt; verlässt den Bildschirm. Beim nächsten Mal geht die Liste nach dem zuletzt übergebenen Befehl weiter; &lt;i&gt;Neu beginnen&lt;/i&gt; fängt wieder beim ersten an.</translation>
    </message>
    <message>
        <source>Nothing is changed on this phone: each command appears in the command history.</source>
        <extracomment>Help &quot;Setting up a replacement&quot;: keep tags, command words, command examples.</extracomment>
        <translation>Auf diesem Telefon wird nichts geändert: Jeder Befehl erscheint im Befehlsverlauf.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Send through this phone&apos;s modem.&lt;/b&gt; On a Linux phone the app can send the commands itself. With this on, each command first appears in the app&apos;s own confirmation with the number and the exact text, and nothing goes until you press &lt;i&gt;SEND&lt;/i&gt; there. A delivery report is asked for; the command history shows whether each command was sent, delivered or failed. Off, or without a modem, commands go to the messaging app as before, and the line under the box says why the modem cannot be used.</source>
        <extracomment>Help &quot;Relay pulse times&quot;: keep tags, command words, command examples.</extracomment>
        <translation>&lt;b&gt;Über das Modem dieses Telefons senden.&lt;/b&gt; Auf einem Linux-Telefon kann die App die Befehle selbst senden. Ist dies eingeschaltet, erscheint jeder Befehl zuerst in der eigenen Bestätigung der App mit der Nummer und dem genauen Text, und nichts wird gesendet, bevor Sie dort &lt;i&gt;SENDEN&lt;/i&gt; drücken. Ein Zustellbericht wird angefordert; der Befehlsverlauf zeigt, ob jeder Befehl gesendet, zugestellt oder fehlgeschlagen ist. Ist es ausgeschaltet oder fehlt ein Modem, gehen die Befehle wie bisher an die Nachrichten-App, und die Zeile unter dem Kästchen sagt, warum das Modem nicht nutzbar ist.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Through the modem.&lt;/b&gt; When this phone&apos;s modem can be read, the texts a device sends back are shown, as received, under the command they follow; texts from other numbers are not kept. A command sent through the modem shows &lt;i&gt;Delivered&lt;/i&gt; or &lt;i&gt;Failed&lt;/i&gt; with the network&apos;s reason once its report comes.</source>
        <extracomment>Help &quot;Command history&quot;: keep tags, command words, command examples.</extracomment>
        <translation>&lt;b&gt;Über das Modem.&lt;/b&gt; Kann das Modem dieses Telefons gelesen werden, erscheinen die Antworten eines Geräts so, wie sie empfangen wurden, unter dem Befehl, auf den sie folgen; Texte von anderen Nummern werden nicht gespeichert. Ein über das Modem gesendeter Befehl zeigt &lt;i&gt;Zugestellt&lt;/i&gt; oder &lt;i&gt;Fehlgeschlagen&lt;/i&gt; mit dem Grund des Netzes, sobald sein Bericht eintrifft.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Through the modem.&lt;/b&gt; With modem sending on (on the relay pulse times screen), &lt;i&gt;Send all&lt;/i&gt; asks once for the commands up to the first that needs attention and sends them one after another; the first that fails stops the rest. What the device answers is shown beside the command.</source>
        <extracomment>Help &quot;Setting up a replacement&quot;: keep tags, command words, command examples.</extracomment>
        <translation>&lt;b&gt;Über das Modem.&lt;/b&gt; Ist das Senden über das Modem eingeschaltet (auf dem Bildschirm der Impulsdauer), fragt &lt;i&gt;Alle senden&lt;/i&gt; einmal nach den Befehlen bis zum ersten, der Aufmerksamkeit braucht, und sendet sie nacheinander; der erste, der fehlschlägt, hält die übrigen an. Was das Gerät antwortet, steht neben dem Befehl.</translation>
    </message>
</context>
<context>
    <name>HelpView</name>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>%1 is the app&apos;s version number</extracomment>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Product web site</source>
        <translation>Website des Produkts</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>Datenschutzerklärung</translation>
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
    <name>HistoryEntryRenderer</name>
    <message>
        <source>not confirmed</source>
        <extracomment>The hand-off of this command was never confirmed in the messaging app&apos;s sheet</extracomment>
        <translation>nicht bestätigt</translation>
    </message>
</context>
<context>
    <name>HistoryListModel</name>
    <message>
        <source>Showing the first %1 of %2 characters; COPY and SEND AGAIN take the whole text.</source>
        <extracomment>COPY and SEND AGAIN are the buttons beside the text.</extracomment>
        <translation>Angezeigt werden die ersten %1 von %2 Zeichen; KOPIEREN und ERNEUT SENDEN verwenden den ganzen Text.</translation>
    </message>
    <message>
        <source>Reply %1: %2</source>
        <extracomment>%1: when the device&apos;s reply came, %2: its text as received</extracomment>
        <translation>Antwort %1: %2</translation>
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
    <message numerus="yes">
        <source>%Ln command(s)</source>
        <translation>
            <numerusform>%Ln Befehl</numerusform>
            <numerusform>%Ln Befehle</numerusform>
        </translation>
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
        <source>Needs attention</source>
        <translation>Bitte prüfen</translation>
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
        <translation>Zusammenführen: Einträge der Datei hinzufügen, übrige behalten</translation>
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
        <translation>Datei wird gelesen…</translation>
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
    <message numerus="yes">
        <source>and %Ln more</source>
        <extracomment>Under a list cut short: how many rows are not listed</extracomment>
        <translation>
            <numerusform>und %Ln weiterer</numerusform>
            <numerusform>und %Ln weitere</numerusform>
        </translation>
    </message>
    <message>
        <source>Storing… %L1 %</source>
        <translation>Wird gespeichert… %L1 %</translation>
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
    <name>MainView</name>
    <message>
        <source>Add Your Device</source>
        <translation>Gerät hinzufügen</translation>
    </message>
    <message>
        <source>Backup and hand-over</source>
        <translation>Sicherung und Übergabe</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>Gerät hinzufügen</translation>
    </message>
    <message>
        <source>Modify Device</source>
        <translation>Gerät ändern</translation>
    </message>
    <message>
        <source>Select Device</source>
        <translation>Gerät auswählen</translation>
    </message>
    <message>
        <source>Select a device to see what you can set on it.</source>
        <translation>Wählen Sie ein Gerät, um zu sehen, was Sie daran einstellen können.</translation>
    </message>
</context>
<context>
    <name>MainViewModel</name>
    <message>
        <source>%1 of %2</source>
        <extracomment>Devices found while searching: %1 found of %2 in all.</extracomment>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>Name is mandatory</source>
        <translation>Der Name ist ein Pflichtfeld</translation>
    </message>
    <message>
        <source>Serial number is mandatory</source>
        <translation>Die Seriennummer ist ein Pflichtfeld</translation>
    </message>
    <message>
        <source>Phone number is mandatory</source>
        <translation>Die Telefonnummer ist ein Pflichtfeld</translation>
    </message>
    <message>
        <source>Device Modified</source>
        <translation>Gerät geändert</translation>
    </message>
    <message>
        <source>Device Deleted</source>
        <translation>Gerät gelöscht</translation>
    </message>
</context>
<context>
    <name>MessageCalloutsContent</name>
    <message>
        <source>Copied</source>
        <translation>Kopiert</translation>
    </message>
    <message>
        <source>COPY TEXT</source>
        <translation>TEXT KOPIEREN</translation>
    </message>
    <message>
        <source>Copy text</source>
        <translation>Text kopieren</translation>
    </message>
    <message>
        <source>SHOW CODE</source>
        <extracomment>Shows the message again, with its QR code.</extracomment>
        <translation>CODE ZEIGEN</translation>
    </message>
    <message>
        <source>Show code</source>
        <translation>Code zeigen</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>SCHLIESSEN</translation>
    </message>
    <message>
        <source>Close the note</source>
        <translation>Hinweis schließen</translation>
    </message>
</context>
<context>
    <name>ModemComposer</name>
    <message>
        <source>Nothing was sent or saved: another message was sent first.</source>
        <translation>Nichts wurde gesendet oder gespeichert: Zuerst wurde eine andere Nachricht gesendet.</translation>
    </message>
    <message>
        <source>Nothing was sent or saved: sending was cancelled. The form keeps what you entered.</source>
        <translation>Nichts wurde gesendet oder gespeichert: Das Senden wurde abgebrochen. Das Formular behält Ihre Eingaben.</translation>
    </message>
    <message>
        <source>The modem did not send the message, so nothing was saved.
%1</source>
        <extracomment>%1: the modem&apos;s reason</extracomment>
        <translation>Das Modem hat die Nachricht nicht gesendet, daher wurde nichts gespeichert.
%1</translation>
    </message>
    <message>
        <source>Sent through this phone&apos;s modem; History shows whether it was delivered.</source>
        <translation>Über das Modem dieses Telefons gesendet; im Befehlsverlauf sehen Sie, ob sie zugestellt wurde.</translation>
    </message>
</context>
<context>
    <name>ModemLink</name>
    <message>
        <source>passed on by the service centre, not confirmed</source>
        <translation>von der SMS-Zentrale weitergeleitet, nicht bestätigt</translation>
    </message>
    <message>
        <source>replaced by the service centre</source>
        <translation>von der SMS-Zentrale ersetzt</translation>
    </message>
    <message>
        <source>network congestion</source>
        <translation>Netz überlastet</translation>
    </message>
    <message>
        <source>the device&apos;s phone is busy</source>
        <translation>das Telefon des Geräts ist besetzt</translation>
    </message>
    <message>
        <source>no answer from the device&apos;s phone</source>
        <translation>keine Antwort vom Telefon des Geräts</translation>
    </message>
    <message>
        <source>service rejected</source>
        <translation>Dienst abgelehnt</translation>
    </message>
    <message>
        <source>quality of service not available</source>
        <translation>Dienstgüte nicht verfügbar</translation>
    </message>
    <message>
        <source>error in the device&apos;s phone</source>
        <translation>Fehler im Telefon des Geräts</translation>
    </message>
    <message>
        <source>remote procedure error</source>
        <translation>Fehler bei der Gegenstelle</translation>
    </message>
    <message>
        <source>incompatible destination</source>
        <translation>inkompatibles Ziel</translation>
    </message>
    <message>
        <source>connection rejected by the device&apos;s phone</source>
        <translation>Verbindung vom Telefon des Geräts abgelehnt</translation>
    </message>
    <message>
        <source>number not obtainable</source>
        <translation>Nummer nicht erreichbar</translation>
    </message>
    <message>
        <source>no interworking available</source>
        <translation>kein Netzübergang verfügbar</translation>
    </message>
    <message>
        <source>validity period expired</source>
        <translation>Gültigkeitsdauer abgelaufen</translation>
    </message>
    <message>
        <source>deleted by the sender</source>
        <translation>vom Absender gelöscht</translation>
    </message>
    <message>
        <source>deleted by the service centre</source>
        <translation>von der SMS-Zentrale gelöscht</translation>
    </message>
    <message>
        <source>the message does not exist</source>
        <translation>die Nachricht existiert nicht</translation>
    </message>
    <message>
        <source>network congestion, no more tries</source>
        <translation>Netz überlastet, keine weiteren Versuche</translation>
    </message>
    <message>
        <source>the device&apos;s phone is busy, no more tries</source>
        <translation>das Telefon des Geräts ist besetzt, keine weiteren Versuche</translation>
    </message>
    <message>
        <source>no answer from the device&apos;s phone, no more tries</source>
        <translation>keine Antwort vom Telefon des Geräts, keine weiteren Versuche</translation>
    </message>
    <message>
        <source>service rejected, no more tries</source>
        <translation>Dienst abgelehnt, keine weiteren Versuche</translation>
    </message>
    <message>
        <source>quality of service not available, no more tries</source>
        <translation>Dienstgüte nicht verfügbar, keine weiteren Versuche</translation>
    </message>
    <message>
        <source>error in the device&apos;s phone, no more tries</source>
        <translation>Fehler im Telefon des Geräts, keine weiteren Versuche</translation>
    </message>
    <message>
        <source>status code 0x%1</source>
        <extracomment>%1: the network&apos;s status code in hexadecimal</extracomment>
        <translation>Statuscode 0x%1</translation>
    </message>
    <message>
        <source>Modem sending is not available: this system has no message bus for the modem service.</source>
        <translation>Senden über das Modem ist nicht möglich: Dieses System hat keinen Nachrichtenbus für den Modemdienst.</translation>
    </message>
    <message>
        <source>Modem sending is not available: the modem service is not running.</source>
        <translation>Senden über das Modem ist nicht möglich: Der Modemdienst läuft nicht.</translation>
    </message>
    <message>
        <source>Modem sending is not available: the modem service refused access (%1).</source>
        <extracomment>%1: the modem service&apos;s own words</extracomment>
        <translation>Senden über das Modem ist nicht möglich: Der Modemdienst hat den Zugriff verweigert (%1).</translation>
    </message>
    <message>
        <source>Modem sending is not available: %1</source>
        <extracomment>%1: the modem service&apos;s own words</extracomment>
        <translation>Senden über das Modem ist nicht möglich: %1</translation>
    </message>
    <message>
        <source>Modem sending is not available: no modem with text messages was found.</source>
        <translation>Senden über das Modem ist nicht möglich: Es wurde kein Modem für Textnachrichten gefunden.</translation>
    </message>
    <message>
        <source>The modem is not ready.</source>
        <translation>Das Modem ist nicht bereit.</translation>
    </message>
    <message>
        <source>The modem went away before the message was sent.</source>
        <translation>Das Modem war weg, bevor die Nachricht gesendet wurde.</translation>
    </message>
</context>
<context>
    <name>ModemReplies</name>
    <message>
        <source>Delivered</source>
        <translation>Zugestellt</translation>
    </message>
    <message>
        <source>Delivered (%1)</source>
        <translation>Zugestellt (%1)</translation>
    </message>
    <message>
        <source>Sent, not delivered yet: %1</source>
        <extracomment>%1: the network&apos;s reason, e.g. &quot;the device&apos;s phone is busy&quot;</extracomment>
        <translation>Gesendet, noch nicht zugestellt: %1</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <extracomment>%1: the network&apos;s reason, e.g. &quot;validity period expired&quot;</extracomment>
        <translation>Fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Sent through this phone&apos;s modem</source>
        <translation>Über das Modem dieses Telefons gesendet</translation>
    </message>
</context>
<context>
    <name>ModemSendSheet</name>
    <message>
        <source>Press SEND to send through this phone&apos;s modem to %1. Closing it otherwise sends nothing.</source>
        <extracomment>%1: the recipient&apos;s number</extracomment>
        <translation>Drücken Sie SENDEN, um über das Modem dieses Telefons an %1 zu senden. Anders geschlossen wird nichts gesendet.</translation>
    </message>
    <message numerus="yes">
        <source>Send %n message(s) through this phone&apos;s modem</source>
        <translation>
            <numerusform>%n Nachricht über das Modem dieses Telefons senden</numerusform>
            <numerusform>%n Nachrichten über das Modem dieses Telefons senden</numerusform>
        </translation>
    </message>
    <message>
        <source>Send through this phone&apos;s modem</source>
        <translation>Über das Modem dieses Telefons senden</translation>
    </message>
    <message>
        <source>To</source>
        <translation>An</translation>
    </message>
    <message>
        <source>To %1</source>
        <translation>An %1</translation>
    </message>
    <message>
        <source>Text (· marks each space, sent as a space)</source>
        <translation>Text (· steht für ein Leerzeichen und wird als Leerzeichen gesendet)</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ABBRECHEN</translation>
    </message>
    <message>
        <source>SEND</source>
        <translation>SENDEN</translation>
    </message>
</context>
<context>
    <name>NumberPicking</name>
    <message>
        <source>Access to contacts list no allowed by user</source>
        <translation>Der Zugriff auf die Kontakte ist nicht erlaubt</translation>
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
        <translation>Guthabenbefehl</translation>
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
        <translation>Wohin der Befehl per SMS geht</translation>
    </message>
</context>
<context>
    <name>PaygBalanceAlertsViewModel</name>
    <message>
        <source>Custom</source>
        <extracomment>A balance command of the user&apos;s own, for a network not listed.</extracomment>
        <translation>Eigene Eingabe</translation>
    </message>
    <message>
        <source>Balance number</source>
        <translation>Guthabennummer</translation>
    </message>
    <message>
        <source>the balance command</source>
        <translation>der Guthabenbefehl</translation>
    </message>
    <message>
        <source>the balance number</source>
        <translation>die Guthabennummer</translation>
    </message>
    <message>
        <source>the balance name</source>
        <translation>der Name der Guthabennummer</translation>
    </message>
</context>
<context>
    <name>PhoneNumber</name>
    <message>
        <source>A + can only start the number</source>
        <translation>Ein + darf nur am Anfang der Nummer stehen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; can not be sent in a number</source>
        <translation>„%1“ kann in einer Nummer nicht gesendet werden</translation>
    </message>
    <message>
        <source>The number has no digits</source>
        <translation>Die Nummer hat keine Ziffern</translation>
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
    <name>PickerTexts</name>
    <message>
        <source>%L1 s</source>
        <extracomment>The parts of a delay: h hours, min minutes, s seconds.</extracomment>
        <translation>%L1 s</translation>
    </message>
    <message>
        <source>%L1 h</source>
        <translation>%L1 h</translation>
    </message>
    <message>
        <source>%L1 min</source>
        <translation>%L1 min</translation>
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
    <name>RelayAction</name>
    <message>
        <source>No action</source>
        <extracomment>What a relay does: nothing
----------
Relay action: the relay does nothing.</extracomment>
        <translation>Keine Aktion</translation>
    </message>
    <message>
        <source>Pulse</source>
        <extracomment>What a relay does: closes for the pulse time, then opens
----------
Relay action: the relay closes for its pulse time.</extracomment>
        <translation>Impuls</translation>
    </message>
    <message>
        <source>Latch</source>
        <extracomment>What a relay does: closes and stays closed
----------
Relay action: the relay closes and stays closed.</extracomment>
        <translation>Einrasten</translation>
    </message>
    <message>
        <source>Unlatch</source>
        <extracomment>What a relay does: opens and stays open
----------
Relay action: a latched relay opens again.</extracomment>
        <translation>Ausrasten</translation>
    </message>
    <message>
        <source>Toggle</source>
        <extracomment>What a relay does: changes to the other position
----------
Relay action: the relay changes to the other state.</extracomment>
        <translation>Umschalten</translation>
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
    <name>RelayWord</name>
    <message>
        <source>no action</source>
        <extracomment>A relay action as a list row shows it, after the relay&apos;s name</extracomment>
        <translation>keine Aktion</translation>
    </message>
    <message>
        <source>pulse</source>
        <translation>Impuls</translation>
    </message>
    <message>
        <source>latch</source>
        <translation>einrasten</translation>
    </message>
    <message>
        <source>unlatch</source>
        <translation>ausrasten</translation>
    </message>
    <message>
        <source>toggle</source>
        <translation>umschalten</translation>
    </message>
</context>
<context>
    <name>Relays</name>
    <message>
        <source>Relay %1</source>
        <extracomment>The name of relay %1 until the user renames it.</extracomment>
        <translation>Relais %1</translation>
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
    <message>
        <source>SAVE NAMES</source>
        <translation>NAMEN SPEICHERN</translation>
    </message>
    <message numerus="yes">
        <source>%L1 of %Ln character(s): the most a name can have</source>
        <extracomment>%L1 characters typed of the most, %Ln, a relay name can have</extracomment>
        <translation>
            <numerusform>%L1 von %Ln Zeichen: mehr geht nicht</numerusform>
            <numerusform>%L1 von %Ln Zeichen: mehr geht nicht</numerusform>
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
</context>
<context>
    <name>RenameRelaysViewModel</name>
    <message>
        <source>Field %1 can not be empty</source>
        <translation>Das Feld %1 darf nicht leer sein</translation>
    </message>
    <message>
        <source>Relays saved</source>
        <translation>Relais gespeichert</translation>
    </message>
</context>
<context>
    <name>ReplacementEntryRenderer</name>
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
    <message>
        <source>%L1. %2</source>
        <extracomment>%L1 the command&apos;s place in the sequence, %2 the screen it comes from</extracomment>
        <translation>%L1. %2</translation>
    </message>
    <message>
        <source>Reply: %1</source>
        <extracomment>%1: the device&apos;s replies as received, a line each</extracomment>
        <translation>Antwort: %1</translation>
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
        <translation>Neue Seriennummer (leer: %1 behalten)</translation>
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
    <message>
        <source>SEND ALL</source>
        <translation>ALLE SENDEN</translation>
    </message>
</context>
<context>
    <name>ReplacementViewModel</name>
    <message>
        <source>The stored %1 cannot be read: set it again on its screen</source>
        <extracomment>%1 lists the fields, e.g. &quot;start date, start time&quot;.</extracomment>
        <translation>Gespeichert, aber nicht lesbar: %1. Stellen Sie es auf seinem Bildschirm neu ein</translation>
    </message>
    <message>
        <source>Names time profile %1, which this phone does not hold: check before sending</source>
        <extracomment>%1 lists the profiles&apos; numbers, e.g. &quot;2, 3&quot;.</extracomment>
        <translation>Nennt Zeitprofil %1, das dieses Telefon nicht kennt: Vor dem Senden prüfen</translation>
    </message>
    <message>
        <source>The new serial is digits only</source>
        <translation>Die neue Seriennummer besteht nur aus Ziffern</translation>
    </message>
    <message>
        <source>start time</source>
        <translation>Startzeit</translation>
    </message>
    <message>
        <source>end time</source>
        <translation>Endzeit</translation>
    </message>
    <message>
        <source>start date</source>
        <translation>Startdatum</translation>
    </message>
    <message>
        <source>end date</source>
        <translation>Enddatum</translation>
    </message>
    <message>
        <source>Time profiles unknown: check before sending</source>
        <translation>Zeitprofile unbekannt: Vor dem Senden prüfen</translation>
    </message>
    <message>
        <source>Nothing is stored for this device yet</source>
        <translation>Für dieses Gerät ist noch nichts gespeichert</translation>
    </message>
    <message numerus="yes">
        <source>%n command</source>
        <translation>
            <numerusform>%n Befehl</numerusform>
            <numerusform>%n Befehle</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n commands</source>
        <translation>
            <numerusform>%n Befehl</numerusform>
            <numerusform>%n Befehle</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %n needs attention</source>
        <extracomment>%1 is the count of commands, e.g. &quot;3 commands&quot;.</extracomment>
        <translation>
            <numerusform>%1, %n ist zu prüfen</numerusform>
            <numerusform>%1, %n sind zu prüfen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %n need attention</source>
        <translation>
            <numerusform>%1, %n ist zu prüfen</numerusform>
            <numerusform>%1, %n sind zu prüfen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n done</source>
        <translation>
            <numerusform>%n erledigt</numerusform>
            <numerusform>Alle %n erledigt</numerusform>
        </translation>
    </message>
    <message>
        <source>%L1 of %L2</source>
        <extracomment>Progress through the commands: %1 the current one of %2.</extracomment>
        <translation>%L1 von %L2</translation>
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
    <name>ScreenTable</name>
    <message>
        <source>Call Buttons</source>
        <translation>Ruftasten</translation>
    </message>
    <message>
        <source>Numbers each panel button dials</source>
        <translation>Nummern, die jede Taste wählt</translation>
    </message>
    <message>
        <source>PIN Codes</source>
        <translation>PIN-Codes</translation>
    </message>
    <message>
        <source>Keypad codes and their relays</source>
        <translation>Codes am Tastenfeld und ihre Relais</translation>
    </message>
    <message>
        <source>Authorised Calls</source>
        <translation>Berechtigte Anrufe</translation>
    </message>
    <message>
        <source>Who may call the device</source>
        <translation>Wer das Gerät anrufen darf</translation>
    </message>
    <message>
        <source>Time Profiles</source>
        <translation>Zeitprofile</translation>
    </message>
    <message>
        <source>Times when settings apply</source>
        <translation>Zeiten, zu denen Einstellungen gelten</translation>
    </message>
    <message>
        <source>Trade Button</source>
        <translation>Handwerkertaste</translation>
    </message>
    <message>
        <source>Entry for trades at set times</source>
        <translation>Zutritt für Handwerker zu festen Zeiten</translation>
    </message>
    <message>
        <source>Aux Triggered Alerts</source>
        <translation>Alarme am Hilfseingang</translation>
    </message>
    <message>
        <source>Texts when an input changes</source>
        <translation>SMS, wenn sich ein Eingang ändert</translation>
    </message>
    <message>
        <source>Recurring Alerts</source>
        <translation>Wiederkehrende Meldungen</translation>
    </message>
    <message>
        <source>A reminder, once or at intervals</source>
        <translation>Eine Erinnerung, einmal oder regelmäßig</translation>
    </message>
    <message>
        <source>PAYG Balance Alerts</source>
        <translation>Guthabenwarnungen</translation>
    </message>
    <message>
        <source>Checks of the SIM card&apos;s credit</source>
        <translation>Abfragen des Guthabens der SIM-Karte</translation>
    </message>
    <message>
        <source>System Settings</source>
        <translation>Systemeinstellungen</translation>
    </message>
    <message>
        <source>Relay pulse times</source>
        <translation>Impulsdauer der Relais</translation>
    </message>
    <message>
        <source>Rename Relays</source>
        <translation>Relais umbenennen</translation>
    </message>
    <message>
        <source>Relay names shown in this app</source>
        <translation>Relaisnamen in dieser App</translation>
    </message>
    <message>
        <source>Command History</source>
        <translation>Befehlsverlauf</translation>
    </message>
    <message>
        <source>Every command handed off, newest first</source>
        <translation>Jeder übergebene Befehl, neueste zuerst</translation>
    </message>
    <message>
        <source>Set Up Replacement</source>
        <translation>Ersatzgerät einrichten</translation>
    </message>
    <message>
        <source>Send every stored setting to a new device</source>
        <translation>Alle gespeicherten Einstellungen an ein neues Gerät senden</translation>
    </message>
</context>
<context>
    <name>SerialNumberPicture</name>
    <message>
        <source>Serial number</source>
        <translation>Seriennummer</translation>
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
        <source>SEND PULSE TIME</source>
        <translation>IMPULSDAUER SENDEN</translation>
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
        <source>Send through this phone&apos;s modem</source>
        <translation>Über das Modem dieses Telefons senden</translation>
    </message>
    <message>
        <source>With this on, the app sends each command itself after you press SEND in its own confirmation, and asks for a delivery report.</source>
        <translation>Ist dies eingeschaltet, sendet die App jeden Befehl selbst, nachdem Sie in ihrer eigenen Bestätigung SENDEN gedrückt haben, und fordert einen Zustellbericht an.</translation>
    </message>
</context>
<context>
    <name>SettingsViewModel</name>
    <message>
        <source>Relay number is mandatory</source>
        <translation>Die Relaisnummer ist ein Pflichtfeld</translation>
    </message>
    <message>
        <source>Pulse time is a whole number of seconds</source>
        <translation>Die Impulsdauer ist eine ganze Zahl von Sekunden</translation>
    </message>
    <message>
        <source>Maximum pulse time is 240 sec</source>
        <translation>Die Impulsdauer beträgt höchstens 240 s</translation>
    </message>
    <message>
        <source>Minimun pulse time is 1 sec</source>
        <translation>Die Impulsdauer beträgt mindestens 1 s</translation>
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
    <name>SmsText</name>
    <message>
        <source>%1, UCS-2, %2</source>
        <extracomment>%1 is the number of messages, %2 the characters used; UCS-2 is the encoding that takes every character but holds fewer of them</extracomment>
        <translation>%1, UCS-2, %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>%1 is the number of messages, %2 the characters used</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln message(s)</source>
        <extracomment>How many text messages the command takes</extracomment>
        <translation>
            <numerusform>%Ln Nachricht</numerusform>
            <numerusform>%Ln Nachrichten</numerusform>
        </translation>
    </message>
    <message>
        <source>%L1 of %L2</source>
        <extracomment>Characters used of those a message can hold</extracomment>
        <translation>%L1 von %L2</translation>
    </message>
</context>
<context>
    <name>Store</name>
    <message>
        <source>The store could not run the statement.</source>
        <translation>Der Speicher konnte die Anweisung nicht ausführen.</translation>
    </message>
    <message>
        <source>The store is not open.</source>
        <translation>Der Speicher ist nicht geöffnet.</translation>
    </message>
</context>
<context>
    <name>SystemAppComposer</name>
    <message>
        <source>%1 opens with the number only. The text is on the clipboard: paste it into the message.</source>
        <extracomment>%1: the name of the SMS app</extracomment>
        <translation>%1 öffnet nur mit der Nummer. Der Text ist in der Zwischenablage: Fügen Sie ihn in die Nachricht ein.</translation>
    </message>
    <message>
        <source>Opened in %1.</source>
        <extracomment>%1: the name of the SMS app</extracomment>
        <translation>An %1 übergeben.</translation>
    </message>
    <message>
        <source>The SMS app could not be opened.</source>
        <translation>Die Nachrichten-App konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>The SMS app opens with the number only. The text is on the clipboard: paste it into the message.</source>
        <translation>Die Nachrichten-App öffnet nur mit der Nummer. Der Text ist in der Zwischenablage: Fügen Sie ihn in die Nachricht ein.</translation>
    </message>
    <message>
        <source>Opened in the SMS app.</source>
        <translation>An die Nachrichten-App übergeben.</translation>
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
        <translation>Startzeit</translation>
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
        <translation>Zeitraum</translation>
    </message>
    <message>
        <source>Start date</source>
        <translation>Startdatum</translation>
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
        <translation>PROFIL EINRICHTEN</translation>
    </message>
    <message>
        <source>DELETE</source>
        <translation>LÖSCHEN</translation>
    </message>
</context>
<context>
    <name>TimeProfilesViewModel</name>
    <message>
        <source>TIME PROFILE %1</source>
        <extracomment>An entry of the profile list, in capitals as the list shows them.</extracomment>
        <translation>ZEITPROFIL %1</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Montag</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Dienstag</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mittwoch</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Donnerstag</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Freitag</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samstag</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Sonntag</translation>
    </message>
    <message>
        <source>start time</source>
        <translation>Startzeit</translation>
    </message>
    <message>
        <source>end time</source>
        <translation>Endzeit</translation>
    </message>
    <message>
        <source>start date</source>
        <translation>Startdatum</translation>
    </message>
    <message>
        <source>end date</source>
        <translation>Enddatum</translation>
    </message>
    <message>
        <source>The stored %1 of time profile %2 could not be read; shown as not set</source>
        <extracomment>%1 lists the fields, e.g. &quot;start time, end date&quot;; %2 the profile&apos;s number.</extracomment>
        <translation>In Zeitprofil %2 gespeichert, aber nicht lesbar: %1; als nicht eingerichtet angezeigt</translation>
    </message>
    <message>
        <source>Profile number is mandatory</source>
        <translation>Die Profilnummer ist ein Pflichtfeld</translation>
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
        <translation>Handwerkertaste einrichten</translation>
    </message>
    <message>
        <source>Delete the trade button setting</source>
        <translation>Einstellung der Handwerkertaste löschen</translation>
    </message>
    <message>
        <source>SET TRADE BUTTON</source>
        <translation>TASTE EINRICHTEN</translation>
    </message>
    <message>
        <source>DELETE SETTING</source>
        <translation>EINSTELLUNG LÖSCHEN</translation>
    </message>
</context>
<context>
    <name>TypedNumber</name>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 the field&apos;s caption, %2 why its number is refused.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 takes digits only</source>
        <extracomment>%1 the field&apos;s caption, e.g. &quot;PIN&quot;.</extracomment>
        <translation>%1 darf nur Ziffern enthalten</translation>
    </message>
    <message>
        <source>Phone number</source>
        <translation>Telefonnummer</translation>
    </message>
</context>
<context>
    <name>Variables</name>
    <message>
        <source>Relay %1</source>
        <extracomment>The name a relay has until the user renames it; %1 is 1, 2 or 3</extracomment>
        <translation>Relais %1</translation>
    </message>
</context>
<context>
    <name>ViewModelBase</name>
    <message>
        <source>Saved on this phone. It takes effect on the device when you send the message.</source>
        <translation>Auf diesem Telefon gespeichert. Auf dem Gerät wirkt es, sobald Sie die Nachricht senden.</translation>
    </message>
    <message>
        <source>It takes effect on the device when you send the message.</source>
        <translation>Auf dem Gerät wirkt es, sobald Sie die Nachricht senden.</translation>
    </message>
    <message>
        <source>Nothing was sent or saved: the message was closed without DONE. The form keeps what you entered.</source>
        <extracomment>DONE is the composer sheet&apos;s button that confirms the hand-off.</extracomment>
        <translation>Nichts wurde gesendet oder gespeichert: Die Nachricht wurde ohne FERTIG geschlossen. Das Formular behält Ihre Eingaben.</translation>
    </message>
    <message>
        <source>The command history could not be written.
%1</source>
        <translation>Der Befehlsverlauf konnte nicht geschrieben werden.
%1</translation>
    </message>
    <message>
        <source>Too long to show, cut to its first %L1 characters: %2</source>
        <extracomment>%2 lists what was cut, e.g. &quot;the message, name 1&quot;.</extracomment>
        <translation>Zu lang zum Anzeigen, auf die ersten %L1 Zeichen gekürzt: %2</translation>
    </message>
    <message>
        <source>the name of relay %1</source>
        <translation>der Name von Relais %1</translation>
    </message>
    <message>
        <source>The message could not be handed to the SMS app, so nothing was saved.
%1</source>
        <translation>Die Nachricht konnte nicht an die Nachrichten-App übergeben werden, daher wurde nichts gespeichert.
%1</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Quit once the first screen is drawn; print its name (or write it to the file QUORVEL_FIRST_SCREEN_FILE names).</source>
        <translation>Beenden, sobald der erste Bildschirm gezeichnet ist; seinen Namen ausgeben (oder in die Datei schreiben, die QUORVEL_FIRST_SCREEN_FILE nennt).</translation>
    </message>
    <message>
        <source>Open the window at this size in pixels (default 360x640).</source>
        <translation>Das Fenster in dieser Größe in Pixeln öffnen (Standard 360x640).</translation>
    </message>
    <message>
        <source>Show the app in this language instead of the system&apos;s: %1. &quot;pseudo&quot; and &quot;pseudo-rtl&quot; are made-up languages for checking layouts.</source>
        <extracomment>%1 lists the language codes</extracomment>
        <translation>Die App in dieser Sprache statt der des Systems zeigen: %1. „pseudo“ und „pseudo-rtl“ sind erfundene Sprachen zum Prüfen der Layouts.</translation>
    </message>
    <message>
        <source>Configures an SMS-controlled door and gate controller.

Settings (environment):
  QUORVEL_DATA_DIR     folder of data.db and the selected-device record
  QUORVEL_SMS_OUTBOX   append each message as a JSON line to this file
                       instead of opening a composer
  QUORVEL_CONTACTS     vCard file of the desktop address book
  QUORVEL_THEME        dark or light
  QUORVEL_PASSPHRASE   the backup passphrase, instead of asking for it

</source>
        <extracomment>The --help text; the names of the settings stay as they are</extracomment>
        <translation>Richtet eine per SMS gesteuerte Tür- und Torsteuerung ein.

Einstellungen (Umgebung):
  QUORVEL_DATA_DIR     Ordner von data.db und dem gewählten Gerät
  QUORVEL_SMS_OUTBOX   jede Nachricht als JSON-Zeile an diese Datei anhängen,
                       statt eine Nachrichten-App zu öffnen
  QUORVEL_CONTACTS     vCard-Datei des Desktop-Adressbuchs
  QUORVEL_THEME        dark oder light
  QUORVEL_PASSPHRASE   die Passphrase der Sicherung, statt nach ihr zu fragen

</translation>
    </message>
</context>
</TS>
