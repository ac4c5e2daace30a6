<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ComposerSheet</name>
    <message>
        <source>Message handed off</source>
        <translation>Übergebene Nachricht</translation>
    </message>
    <message>
        <source>Message to send</source>
        <translation>Zu sendende Nachricht</translation>
    </message>
    <message>
        <source>The text handed to the SMS app for %1, to copy or scan. Closing this changes nothing.</source>
        <translation>Der an die Nachrichten-App übergebene Text für %1, zum Kopieren oder Scannen. Schließen ändert nichts.</translation>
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
        <translation>Text (· steht für ein Leerzeichen und wird als Leerzeichen gesendet)</translation>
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
        <translation>IN DER NACHRICHTEN-APP ÖFFNEN</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>SCHLIESSEN</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>FERTIG</translation>
    </message>
</context>
<context>
    <name>MessageCallouts</name>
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
    <name>SystemAppComposer</name>
    <message>
        <source>The SMS app could not be opened.</source>
        <translation>Die Nachrichten-App konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>%1 opens with the number only. The text is on the clipboard: paste it into the message.</source>
        <extracomment>%1: the name of the SMS app</extracomment>
        <translation>%1 öffnet nur mit der Nummer. Der Text ist in der Zwischenablage: Fügen Sie ihn in die Nachricht ein.</translation>
    </message>
    <message>
        <source>The SMS app opens with the number only. The text is on the clipboard: paste it into the message.</source>
        <translation>Die Nachrichten-App öffnet nur mit der Nummer. Der Text ist in der Zwischenablage: Fügen Sie ihn in die Nachricht ein.</translation>
    </message>
    <message>
        <source>Opened in %1.</source>
        <extracomment>%1: the name of the SMS app</extracomment>
        <translation>In %1 geöffnet.</translation>
    </message>
    <message>
        <source>Opened in the SMS app.</source>
        <translation>In der Nachrichten-App geöffnet.</translation>
    </message>
</context>
</TS>
