<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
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
        <translation>&lt;b&gt;Anruf abweisen und Relais schalten&lt;/b&gt;: Das Gerät weist den Anruf ab, sodass dem Anrufer keine Kosten entstehen, und führt die Relais-Aktionen aus.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Answer&lt;/b&gt;: the device answers after the delay you give, in seconds, or carries out the relay actions.</source>
        <extracomment>Help &quot;Authorised callers&quot;: keep tags, command words, command examples.</extracomment>
        <translation>&lt;b&gt;Annehmen&lt;/b&gt;: Das Gerät nimmt nach der angegebenen Verzögerung in Sekunden ab oder führt die Relais-Aktionen aus.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Delete&lt;/b&gt;: the number is removed from the device.</source>
        <extracomment>Help &quot;Authorised callers&quot;: keep tags, command words, command examples.</extracomment>
        <translation>&lt;b&gt;Löschen&lt;/b&gt;: Die Nummer wird vom Gerät entfernt.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Number&lt;/b&gt;: the caller&apos;s number as the device sees it; the book button takes it from your contacts. &lt;b&gt;Name&lt;/b&gt; is kept on this phone only.</source>
        <extracomment>Help &quot;Authorised callers&quot;: keep tags, command words, command examples.</extracomment>
        <translation>&lt;b&gt;Nummer&lt;/b&gt;: die Nummer des Anrufers, wie das Gerät sie sieht; die Adressbuch-Schaltfläche übernimmt sie aus Ihren Kontakten. &lt;b&gt;Name&lt;/b&gt; bleibt nur auf diesem Telefon.</translation>
    </message>
    <message>
        <source>Each add first deletes the number on the device and then adds it again, so sending a number that is already there replaces its old setting. This phone keeps up to 100 numbers for the answer choice.</source>
        <extracomment>Help &quot;Authorised callers&quot;: keep tags, command words, command examples.</extracomment>
        <translation>Jedes Hinzufügen löscht die Nummer zuerst auf dem Gerät und fügt sie dann neu hinzu. Senden Sie eine Nummer, die schon vorhanden ist, ersetzt das ihre alte Einstellung. Dieses Telefon speichert bis zu 100 Nummern für die Auswahl „Annehmen“.</translation>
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
        <translation>Tippen Sie auf die Hinzufügen-Schaltfläche, um eine neue Nummer zu berechtigen.</translation>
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
        <translation>&lt;b&gt;Taste&lt;/b&gt;: Wählen Sie die Taste, die Sie einstellen möchten. Ihre gespeicherten Nummern erscheinen im Formular. Mit &lt;b&gt;Ändern...&lt;/b&gt; geben Sie den Tasten die Namen, die auf dem Bedienfeld stehen: eine Zahl und wahlweise einen Buchstaben, etwa &lt;i&gt;7B&lt;/i&gt;. Die Namen bleiben nur auf diesem Telefon, aber eine Taste wird über ihren Namen eingestellt; sie müssen also zum Bedienfeld passen.</translation>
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
        <translation>&lt;b&gt;Code ändern&lt;/b&gt;: Ersetzt den Code in &lt;i&gt;PIN&lt;/i&gt; durch den in &lt;i&gt;Neuer Code&lt;/i&gt;; die Relais-Aktionen bleiben, wie sie waren.</translation>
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
        <translation>&lt;b&gt;PIN-Codes&lt;/b&gt;: Codes für das Tastenfeld und ihre Relais.</translation>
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
        <translation>&lt;b&gt;Wiederkehrende Meldungen&lt;/b&gt;: eine Erinnerungs-SMS, einmal oder in Abständen.</translation>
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
        <translation>Die Codes für das Tastenfeld, die Sie auf diesem Gerät eingerichtet haben, jeweils mit ihren Relais-Aktionen.</translation>
    </message>
    <message>
        <source>Tap a code to open it: change its relay actions and send it again, change it into another code, or delete it.</source>
        <extracomment>Help &quot;PIN codes list&quot;: keep tags, command words, command examples.</extracomment>
        <translation>Tippen Sie auf einen Code, um ihn zu öffnen: Ändern Sie seine Relais-Aktionen und senden Sie ihn erneut, machen Sie einen anderen Code daraus, oder löschen Sie ihn.</translation>
    </message>
    <message>
        <source>Press the add button for a new code.</source>
        <extracomment>Help &quot;PIN codes list&quot;: keep tags, command words, command examples.</extracomment>
        <translation>Tippen Sie auf die Hinzufügen-Schaltfläche für einen neuen Code.</translation>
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
        <translation>&lt;b&gt;Einstellen&lt;/b&gt;: Wählen Sie, was jedes Relais tut, wenn die Handwerkertaste gedrückt wird, und die Zeitprofile, in denen die Taste funktioniert. &lt;b&gt;Löschen&lt;/b&gt; schaltet die Handwerkertaste aus.</translation>
    </message>
    <message>
        <source>These commands end with a space, and a set command has two spaces after the word &lt;i&gt;trade&lt;/i&gt;. Send them as they are.</source>
        <extracomment>Help &quot;Trade button&quot;: keep tags, command words, command examples.</extracomment>
        <translation>Diese Befehle enden mit einem Leerzeichen, und ein Einstellbefehl hat zwei Leerzeichen nach dem Wort &lt;i&gt;trade&lt;/i&gt;. Senden Sie sie unverändert.</translation>
    </message>
    <message>
        <source>Aux triggered alerts</source>
        <extracomment>Title of a help topic.</extracomment>
        <translation>Alarme am Hilfseingang</translation>
    </message>
    <message>
        <source>The device texts up to three numbers when one of its auxiliary inputs changes, for example when a door contact opens.</source>
        <extracomment>Help &quot;Aux triggered alerts&quot;: keep tags, command words, command examples.</extracomment>
        <translation>Das Gerät sendet bis zu drei Nummern eine SMS, wenn sich einer seiner Hilfseingänge ändert, zum Beispiel wenn ein Türkontakt öffnet.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Input&lt;/b&gt;: Aux 1 or Aux 2; devices with serial numbers from 820000 also have Aux 3 and Aux 4. Picking an input shows its stored alert.</source>
        <extracomment>Help &quot;Aux triggered alerts&quot;: keep tags, command words, command examples.</extracomment>
        <translation>&lt;b&gt;Eingang&lt;/b&gt;: Aux 1 oder Aux 2; Geräte mit Seriennummern ab 820000 haben auch Aux 3 und Aux 4. Wählen Sie einen Eingang, sehen Sie seine gespeicherte Meldung.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Trigger&lt;/b&gt;: whether the alert goes when normally open contacts close, or when normally closed contacts open.</source>
        <extracomment>Help &quot;Aux triggered alerts&quot;: keep tags, command words, command examples.</extracomment>
        <translation>&lt;b&gt;Auslöser&lt;/b&gt;: ob die Meldung ausgelöst wird, wenn Schließerkontakte schließen, oder wenn Öffnerkontakte öffnen.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Delay&lt;/b&gt;: how long the input must stay changed before the alert goes, at least one second (hours, minutes, seconds).</source>
        <extracomment>Help &quot;Aux triggered alerts&quot;: keep tags, command words, command examples.</extracomment>
        <translation>&lt;b&gt;Verzögerung&lt;/b&gt;: wie lange der Eingang verändert bleiben muss, bevor die Meldung ausgelöst wird, mindestens eine Sekunde (Stunden, Minuten, Sekunden).</translation>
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
        <translation>&lt;b&gt;Netz&lt;/b&gt;: Wählen Sie das Netz der SIM-Karte im Gerät, um den Guthabenbefehl und, wo das Netz eine braucht, die Nummer einzutragen, an die er geht. Wählen Sie &lt;b&gt;Eigene&lt;/b&gt; und geben Sie beides ein, wenn Ihr Netz nicht aufgeführt ist oder es geändert hat. Codes, die mit * oder # beginnen, werden gewählt; dazu wird keine Nummer gesendet.</translation>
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
        <translation>&lt;b&gt;Einer nach dem anderen.&lt;/b&gt; &lt;i&gt;Senden&lt;/i&gt; öffnet Ihre Nachrichten-App mit dem nächsten Befehl; senden Sie ihn dort und kommen Sie für den nächsten zurück. &lt;i&gt;Überspringen&lt;/i&gt; lässt einen aus, &lt;i&gt;Beenden&lt;/i&gt; verlässt den Bildschirm. Beim nächsten Mal geht die Liste nach dem zuletzt übergebenen Befehl weiter; &lt;i&gt;Neu beginnen&lt;/i&gt; fängt wieder beim ersten an.</translation>
    </message>
    <message>
        <source>Nothing is changed on this phone: each command appears in the command history.</source>
        <extracomment>Help &quot;Setting up a replacement&quot;: keep tags, command words, command examples.</extracomment>
        <translation>Auf diesem Telefon wird nichts geändert: Jeder Befehl erscheint im Befehlsverlauf.</translation>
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
</TS>
