<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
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
  --import DATEI   DATEI in den Speicher lesen, ganz oder gar nicht; ein Gerät,
                   dessen Seriennummer schon gespeichert ist, wird ersetzt
                   (Standard), mit dem gespeicherten zusammengeführt oder als
                   neues Gerät hinzugefügt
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
        <translation>zu prüfen: %1</translation>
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
    <name>BackupViewModel</name>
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
    <message numerus="yes">
        <source>%Ln device(s) saved to %1</source>
        <extracomment>%1 is the file&apos;s path</extracomment>
        <translation>
            <numerusform>%Ln Gerät in %1 gespeichert</numerusform>
            <numerusform>%Ln Geräte in %1 gespeichert</numerusform>
        </translation>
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
    <name>NumberPicking</name>
    <message>
        <source>Access to contacts list no allowed by user</source>
        <translation>Zugriff auf die Kontakte vom Benutzer nicht erlaubt</translation>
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
    <name>RelayAction</name>
    <message>
        <source>No action</source>
        <extracomment>What a relay does: nothing</extracomment>
        <translation>Keine Aktion</translation>
    </message>
    <message>
        <source>Pulse</source>
        <extracomment>What a relay does: closes for the pulse time, then opens</extracomment>
        <translation>Impuls</translation>
    </message>
    <message>
        <source>Latch</source>
        <extracomment>What a relay does: closes and stays closed</extracomment>
        <translation>Einrasten</translation>
    </message>
    <message>
        <source>Unlatch</source>
        <extracomment>What a relay does: opens and stays open</extracomment>
        <translation>Ausrasten</translation>
    </message>
    <message>
        <source>Toggle</source>
        <extracomment>What a relay does: changes to the other position</extracomment>
        <translation>Umschalten</translation>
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
    <name>Variables</name>
    <message>
        <source>Relay %1</source>
        <extracomment>The name a relay has until the user renames it; %1 is 1, 2 or 3</extracomment>
        <translation>Relais %1</translation>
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
