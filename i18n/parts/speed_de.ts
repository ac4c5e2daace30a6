<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Callout</name>
    <message>
        <source>CLOSE</source>
        <translation>SCHLIESSEN</translation>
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
    <message>
        <source>The serial number is printed on the label of the device, after S/N. Type it exactly as printed.</source>
        <translation>Die Seriennummer steht auf dem Etikett des Geräts hinter S/N. Geben Sie sie genau so ein, wie sie gedruckt ist.</translation>
    </message>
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
    <name>SerialNumberPicture</name>
    <message>
        <source>Serial number</source>
        <translation>Seriennummer</translation>
    </message>
</context>
</TS>
