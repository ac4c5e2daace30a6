<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AlertForm</name>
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
        <source>%1 at %2</source>
        <extracomment>%1 a date, %2 a time of day.</extracomment>
        <translation>%1 um %2</translation>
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
        <source>Once, on %1</source>
        <extracomment>%1 is &quot;&lt;date&gt; at &lt;time&gt;&quot;.</extracomment>
        <translation>Einmal, am %1</translation>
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
        <translation>der Meldungstext</translation>
    </message>
    <message>
        <source>the daily quota</source>
        <translation>das Tageslimit</translation>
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
        <translation>Das Feld Telefonnummer ist ein Pflichtfeld</translation>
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
    <name>ChangePinsViewModel</name>
    <message>
        <source>Field PIN is mandatory</source>
        <translation>Das Feld PIN ist ein Pflichtfeld</translation>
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
        <translation>Die Anzahl der Klingeltöne ist ein Pflichtfeld</translation>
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
    <name>HistoryListModel</name>
    <message>
        <source>Showing the first %1 of %2 characters; COPY and SEND AGAIN take the whole text.</source>
        <extracomment>COPY and SEND AGAIN are the buttons beside the text.</extracomment>
        <translation>Angezeigt werden die ersten %1 von %2 Zeichen; KOPIEREN und ERNEUT SENDEN verwenden den ganzen Text.</translation>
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
    <name>PaygBalanceAlertsViewModel</name>
    <message>
        <source>Custom</source>
        <extracomment>A balance command of the user&apos;s own, for a network not listed.</extracomment>
        <translation>Eigener Befehl</translation>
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
        <translation>der Guthabenname</translation>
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
    <name>RelayAction</name>
    <message>
        <source>No action</source>
        <extracomment>Relay action: the relay does nothing.</extracomment>
        <translation>Keine Aktion</translation>
    </message>
    <message>
        <source>Pulse</source>
        <extracomment>Relay action: the relay closes for its pulse time.</extracomment>
        <translation>Impuls</translation>
    </message>
    <message>
        <source>Latch</source>
        <extracomment>Relay action: the relay closes and stays closed.</extracomment>
        <translation>Einrasten</translation>
    </message>
    <message>
        <source>Unlatch</source>
        <extracomment>Relay action: a latched relay opens again.</extracomment>
        <translation>Ausrasten</translation>
    </message>
    <message>
        <source>Toggle</source>
        <extracomment>Relay action: the relay changes to the other state.</extracomment>
        <translation>Umschalten</translation>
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
            <numerusform>%1, %n muss geprüft werden</numerusform>
            <numerusform>%1, %n müssen geprüft werden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %n need attention</source>
        <translation>
            <numerusform>%1, %n muss geprüft werden</numerusform>
            <numerusform>%1, %n müssen geprüft werden</numerusform>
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
        <translation>Prüft das Guthaben der SIM-Karte</translation>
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
        <translation>Die Impulsdauer ist höchstens 240 s</translation>
    </message>
    <message>
        <source>Minimun pulse time is 1 sec</source>
        <translation>Die Impulsdauer ist mindestens 1 s</translation>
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
        <translation>In Zeitprofil %2 gespeichert, aber nicht lesbar: %1; als nicht gesetzt angezeigt</translation>
    </message>
    <message>
        <source>Profile number is mandatory</source>
        <translation>Die Profilnummer ist ein Pflichtfeld</translation>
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
        <translation>%1 nimmt nur Ziffern</translation>
    </message>
    <message>
        <source>Phone number</source>
        <translation>Telefonnummer</translation>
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
</TS>
