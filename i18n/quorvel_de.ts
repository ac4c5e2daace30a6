<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AddressBookButton</name>
    <message>
        <source>Pick from address book</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AlertContactFields</name>
    <message>
        <source>Phone number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name (not sent)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AlertForm</name>
    <message>
        <source>%1 at %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every %1 month(s), next on %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every %1 day(s), next on %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Once, on %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AlertMessageBlock</name>
    <message>
        <source>Daily quota (optional)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Most alerts a day, e.g. 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message to send</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What the alert says</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some characters are not in the SMS alphabet: the whole command goes as UCS-2, 70 characters to a message, and the device may not read them.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AlertOperation</name>
    <message>
        <source>Set alert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete alert</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AlertRecipients</name>
    <message>
        <source>First number to text (required)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second number (optional)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Third number (optional, after the second)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AlertSchedule</name>
    <message>
        <source>Every … months</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0 to 24</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>or every … days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start time</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AlertSendBar</name>
    <message>
        <source>%1 too many</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, UCS-2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SEND ALERT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SEND DELETE</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AuthorisedIncomingCallsView</name>
    <message>
        <source>No authorised numbers on this phone yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADD NUMBER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Authorise only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reject call, trigger relays</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer after a delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>e.g. +447700900123</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name (kept on this phone only)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Who is calling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer delay (seconds)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>e.g. 10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AUTHORISE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This phone keeps up to 100 authorised numbers. Delete one before adding a number that answers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DELETE NUMBER</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AuthorisedListRenderer</name>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AuxTriggeredAlertsView</name>
    <message>
        <source>Input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set alert %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete alert %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send the alert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After the contacts have changed for</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trigger delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No delay: pick at least one second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delay: %1 seconds</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AuxTriggeredAlertsViewModel</name>
    <message>
        <source>The stored delay of %1 seconds cannot be shown here; the lists show %2 seconds, and that is what will be sent.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Backup</name>
    <message>
        <source>The encryption library could not start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not enough memory to derive the key from the passphrase.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is damaged or incomplete.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is no backup of this app.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is too large to be a backup of this app.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file was made by a newer version of the app. Update the app, then import it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong passphrase.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is damaged: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a number that is no whole number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a text of %1 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a real value that is no number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a blob value that cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a value of an unknown kind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file holds more than %1 rows, more than can be imported at once.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is damaged or is no backup of this app.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its format version is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file was made by a newer version of the app (format %1; this version reads up to %2). Update the app, then import it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it has no tables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file holds %1 tables; the store has far fewer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a table has no usable name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>table %1 appears twice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>table %1 has no usable columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>table %1 has a bad column name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>table %1 has no rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>row %1 of table %2 does not fit its columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row %1 of table %2 holds in %3 %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it lists no devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The store could not be read or written: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not an ordinary file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The store could not be opened: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The store has no device table.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row %1 of table %2 holds in %3 a text that is not valid UTF-8, which a backup cannot keep. Correct or delete that entry, then export again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That device is not stored on this phone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a symbolic link; name the file itself.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These devices hold %1 rows (%2 MiB), more than one backup file can bring back (%3 rows, %4 MiB). Export fewer devices at a time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file could not be written: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file could not be opened: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file could not be read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is encrypted: type its passphrase.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file lists %1 devices; at most %2 can be imported at once.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A device in the file has no usable id.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two devices in the file share the id %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is damaged: table %1 does not say which device its rows belong to.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row %1 of table %2 belongs to no device in the file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file holds more than %1 rows of table %2 for device &quot;%3&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table %1 holds two rows with the same key for device &quot;%2&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row %1 of table %2 cannot be stored: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The import was stopped; nothing was stored.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The store is busy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device &quot;%1&quot;, %2 (%3): %4</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passphrase: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passphrase again: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The store could not be opened: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No stored device has the serial %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>warning: %1 is not encrypted; anyone who gets it can read the door codes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The two passphrases differ.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No passphrase: set QUORVEL_PASSPHRASE, run in a terminal, or give --plain.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The passphrase needs at least %1 characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%Ln device(s) written to %1</source>
        <extracomment>%1 is the file&apos;s path</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>needs attention: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%L1 added, %L2 replaced, %L3 merged; %Ln row(s) stored</source>
        <extracomment>%1, %2, %3 count devices</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>warning: the values could not be checked: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%Ln row(s) need(s) attention and will not be sent by the replacement set-up</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>--export and --import cannot be combined</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a file name is needed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--mode takes replace, merge or new</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BackupMenu</name>
    <message>
        <source>Export…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BackupViewModel</name>
    <message>
        <source>Type the name of the file to write.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The passphrase needs at least %1 characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The two passphrases differ. Type the same passphrase twice.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type the name of the file to import.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial already stored as &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial stored for other devices: added as a new device</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%Ln row(s) need(s) attention</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>; </source>
        <extracomment>Between the parts of an import summary</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%Ln device(s) saved to %1</source>
        <extracomment>%1 is the file&apos;s path</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln row(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %Ln row(s)</source>
        <extracomment>%1 is the number of devices, e.g. &quot;2 devices&quot;</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln device(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>not used by this version: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the values could not be checked: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import complete: %L1 added, %L2 replaced, %L3 merged; %4 stored</source>
        <extracomment>%1, %2, %3 count devices; %4 is the number of rows, e.g. &quot;3 rows&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BarIcon</name>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Callout</name>
    <message>
        <source>CLOSE</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChangePinsView</name>
    <message>
        <source>No PIN codes on this phone yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADD PIN CODE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PIN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keypad code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The code that replaces it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This phone did not record this code&apos;s time profiles: tick the ones it should have.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADD PIN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This phone keeps up to 100 PIN codes. Delete one before adding another.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PIN in use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CHANGE CODE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DELETE PIN</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChangeTelephoneView</name>
    <message>
        <source>Phone number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name (kept on this phone only)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In time profiles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Call button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Third number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UPDATE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DELETE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Button names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A number up to 30000 and an optional letter. An empty or larger number gives the button its position. Names must differ: a repeated name stays with the first button; a later one takes its position, with the first free letter (A, B, ...) if that is taken.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Button %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SAVE NAMES</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ComposerSheet</name>
    <message>
        <source>Message to send</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send this text to %1, then press DONE. Closing it otherwise sends and saves nothing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text (· marks each space, sent as a space)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 characters, only the first %2 shown: COPY TEXT and the SMS app get them all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan with a phone&apos;s camera to send from it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COPY NUMBER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COPY TEXT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OPEN IN PHONE APP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DONE</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ContactCallouts</name>
    <message>
        <source>This contact has several numbers. Choose one:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SELECT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quorvel may not read your contacts. To pick numbers from your address book, allow access to contacts for Quorvel in your phone&apos;s settings.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ContactListModel</name>
    <message>
        <source>No name</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%Ln number(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ContactPicker</name>
    <message>
        <source>Type the path of a .vcf file first, or tap one of the files found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open another .vcf file: type its path, or tap one of the files found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No contact matches “%1”.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From your phone&apos;s contacts (Evolution)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From Plasma contacts folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open a contacts file (.vcf) exported from your phone or address book.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” is not a file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” cannot be read: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” is too large for an address book file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” is not a vCard file: it holds no contact card.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The contacts file cannot be used:</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>“%1” holds %Ln contact(s), none with a phone number.</source>
        <extracomment>%1 is the file&apos;s name</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ContactPickerSheet</name>
    <message>
        <source>Choose a contact</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading contacts…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search name or number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OTHER FILE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vCard file (.vcf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>~/contacts.vcf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OPEN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vCard files found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None in your home folder, Downloads, Documents or Desktop.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DataDir</name>
    <message>
        <source>%1 is in a folder that other users can change; it is not opened there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a link to another place; it is not opened there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 belongs to another user; it is not opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DatePickerField</name>
    <message>
        <source>Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Year</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DelayPickerField</name>
    <message>
        <source>Hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeviceActionIcon</name>
    <message>
        <source>Where is the serial number?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete device</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeviceForm</name>
    <message>
        <source>Add the door or gate controller you want to set up. You can add more devices later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>e.g. Front gate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>As on the device label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HIDE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SHOW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide the serial number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the serial number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of the SIM in the device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADD DEVICE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MODIFY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeviceList</name>
    <message>
        <source>Name, serial, number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find a device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Added</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Order of the devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADD DEVICE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeviceListRenderer</name>
    <message>
        <source>S/N %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExportView</name>
    <message>
        <source>Export Devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file holds everything this phone knows about your devices, door codes included. Keep it safe; import it on another phone to hand the devices over.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path of the file to write</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passphrase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At least 8 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passphrase again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The same passphrase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save without encryption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anyone who gets this file can read your door codes and numbers. Use it only where you control every copy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EXPORT UNENCRYPTED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EXPORT</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FilePathField</name>
    <message>
        <source>CHOOSE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backups (*.qvbk *.json)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpView</name>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Product web site</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HistoryBarIcon</name>
    <message>
        <source>Command history</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HistoryEntryRenderer</name>
    <message>
        <source>not confirmed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HistoryListModel</name>
    <message>
        <source>Showing the first %1 of %2 characters; COPY and SEND AGAIN take the whole text.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HistoryView</name>
    <message>
        <source>Command History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find a word of the command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No command matches.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No command has been handed off for this device yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 commands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COPY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SEND AGAIN</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImportView</name>
    <message>
        <source>Import Devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a file exported by this app. Nothing is stored until you confirm what it holds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path of the backup file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passphrase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leave empty for an unencrypted file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OPEN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Needs attention</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Devices already on this phone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace with the file&apos;s settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merge: add the file&apos;s, keep the others</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add them as new devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IMPORT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DONE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading the file…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Storing… %1 %</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Logo</name>
    <message>
        <source>Door and gate controller set-up</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainView</name>
    <message>
        <source>Add Your Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup and hand-over</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a device to see what you can set on it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The serial number is printed on the label of the device, after S/N. Type it exactly as printed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove &quot;%1&quot; from this phone? The device itself keeps its settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DELETE</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainViewModel</name>
    <message>
        <source>%1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NumberPicking</name>
    <message>
        <source>Access to contacts list no allowed by user</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PaygBalanceAlertsView</name>
    <message>
        <source>Network of the device&apos;s SIM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>e.g. *#10# or BALANCE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texted to the balance number below.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sent as a network code: the balance number is not sent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Where the command is texted</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PhoneNumber</name>
    <message>
        <source>A + can only start the number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; can not be sent in a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The number has no digits</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PickerSheet</name>
    <message>
        <source>CANCEL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PickerTexts</name>
    <message>
        <source>0 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PinCodeListRenderer</name>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlaceholderScreen</name>
    <message>
        <source>%1
is on its way.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RelayAction</name>
    <message>
        <source>No action</source>
        <extracomment>What a relay does: nothing</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pulse</source>
        <extracomment>What a relay does: closes for the pulse time, then opens</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latch</source>
        <extracomment>What a relay does: closes and stays closed</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlatch</source>
        <extracomment>What a relay does: opens and stays open</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle</source>
        <extracomment>What a relay does: changes to the other position</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RelayActionsBlock</name>
    <message>
        <source>Relay actions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Works in time profiles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile 3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RenameRelaysView</name>
    <message>
        <source>Name the relays after what they open or switch. The names stay on this phone; nothing is sent to the device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>e.g. Gate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>e.g. Door</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>e.g. Lights</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 characters: the most a name can have</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SAVE NAMES</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReplacementEntryRenderer</name>
    <message>
        <source>handed off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>done before</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>skipped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>needs attention: not sent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>needs attention</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReplacementView</name>
    <message>
        <source>Set Up Replacement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New device&apos;s serial (empty: keep %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New serial number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>START OVER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I checked it: send it as shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>STOP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SKIP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SEND</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start over from the first command? What this screen marked as handed off or skipped is forgotten; nothing is sent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Screen</name>
    <message>
        <source>%1 – Quorvel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SerialNumberPicture</name>
    <message>
        <source>Serial number</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Relay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pulse time (seconds)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 to 240</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From 1 to 240 seconds. The slider sets up to %1; type a longer time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SEND PULSE TIME</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SmsLengthLine</name>
    <message>
        <source>Some characters are not in the SMS alphabet: the message goes as UCS-2 and the device may not read them.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SmsText</name>
    <message>
        <source>%1, UCS-2, %2</source>
        <extracomment>%1 is the number of messages, %2 the characters used; UCS-2 is the encoding that takes every character but holds fewer of them</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>%1 is the number of messages, %2 the characters used</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%Ln message(s)</source>
        <extracomment>How many text messages the command takes</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%L1 of %L2</source>
        <extracomment>Characters used of those a message can hold</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SystemAppComposer</name>
    <message>
        <source>%1 opens with the number only. The text is on the clipboard: paste it into the message.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opened in %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TimePickerField</name>
    <message>
        <source>Hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TimeProfilesView</name>
    <message>
        <source>Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hours (24-hour clock, midnight is 24)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Until</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weekdays</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SET PROFILE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DELETE</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TradeButtonView</name>
    <message>
        <source>Command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the trade button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the trade button setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SET TRADE BUTTON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DELETE SETTING</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Variables</name>
    <message>
        <source>Relay %1</source>
        <extracomment>The name a relay has until the user renames it; %1 is 1, 2 or 3</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Quit once the first screen is drawn; print its name (or write it to the file QUORVEL_FIRST_SCREEN_FILE names).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the window at this size in pixels (default 360x640).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the app in this language instead of the system&apos;s: %1. &quot;pseudo&quot; and &quot;pseudo-rtl&quot; are made-up languages for checking layouts.</source>
        <extracomment>%1 lists the language codes</extracomment>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
