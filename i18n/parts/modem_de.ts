<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>HelpTexts</name>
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
