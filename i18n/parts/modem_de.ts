<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>HistoryListModel</name>
    <message>
        <source>Reply %1: %2</source>
        <extracomment>%1: when the device&apos;s reply came, %2: its text as received</extracomment>
        <translation>Antwort %1: %2</translation>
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
    <name>ReplacementEntryRenderer</name>
    <message>
        <source>Reply: %1</source>
        <extracomment>%1: the device&apos;s replies as received, a line each</extracomment>
        <translation>Antwort: %1</translation>
    </message>
</context>
<context>
    <name>ReplacementView</name>
    <message>
        <source>SEND ALL</source>
        <translation>ALLE SENDEN</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Send through this phone&apos;s modem</source>
        <translation>Über das Modem dieses Telefons senden</translation>
    </message>
    <message>
        <source>With this on, the app sends each command itself after you press SEND in its own confirmation, and asks for a delivery report.</source>
        <translation>Ist dies eingeschaltet, sendet die App jeden Befehl selbst, nachdem Sie in ihrer eigenen Bestätigung SENDEN gedrückt haben, und fordert einen Zustellbericht an.</translation>
    </message>
</context>
</TS>
