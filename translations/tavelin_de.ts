<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>BodyShop</name>
    <message>
        <source>The background colour could not be saved to</source>
        <translation>Die Hintergrundfarbe konnte nicht gespeichert werden in</translation>
    </message>
</context>
<context>
    <name>BodyShopMode</name>
    <message>
        <source>The Body Shop&apos;s own background</source>
        <translation>Der eigene Hintergrund des Body Shops</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>„%1 --help“ gibt weitere Informationen aus.</translation>
    </message>
    <message>
        <source>Displays this help.</source>
        <translation>Zeigt diese Hilfe an.</translation>
    </message>
    <message>
        <source>dir</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;.</source>
        <translation>unerwartetes Argument „%1“.</translation>
    </message>
    <message>
        <source>Usage: %1 [--documents DIR] [--game-folder DIR] [--help] [--version]</source>
        <translation>Aufruf: %1 [--documents DIR] [--game-folder DIR] [--help] [--version]</translation>
    </message>
    <message>
        <source>Manages the music, movies, start-up options and Body Shop background of The Sims 2.
The game keeps them in its user folder, named after the edition: &quot;EA Games/The Sims 2&quot;
(disc releases), &quot;The Sims 2 Legacy&quot;, &quot;The Sims™ 2 Ultimate Collection&quot;, a translated
name such as &quot;Die Sims 2&quot;, or Aspyr&apos;s folder on a Mac. Without options the program looks
in the documents folder, then in Wine, Proton, Lutris, Bottles and PlayOnLinux prefixes.</source>
        <translation>Verwaltet Musik, Filme, Startoptionen und den Body-Shop-Hintergrund von Die Sims 2.
Das Spiel legt sie in seinem Benutzerordner ab, benannt nach der Edition: „EA Games/The Sims 2“
(Disc-Versionen), „The Sims 2 Legacy“, „The Sims™ 2 Ultimate Collection“, ein übersetzter
Name wie „Die Sims 2“ oder der Aspyr-Ordner auf einem Mac. Ohne Optionen sucht das Programm
im Dokumente-Ordner, dann in Wine-, Proton-, Lutris-, Bottles- und PlayOnLinux-Präfixen.</translation>
    </message>
    <message>
        <source>Use the game in %1 instead of looking for it: a documents folder (for example a Wine prefix&apos;s), its &quot;EA Games&quot; folder, or the game&apos;s folder itself.</source>
        <translation>Das Spiel in %1 verwenden, statt es zu suchen: ein Dokumente-Ordner (zum Beispiel der eines Wine-Präfixes), sein Ordner „EA Games“ oder der Spielordner selbst.</translation>
    </message>
    <message>
        <source>Use the game folder %1, for example when the folder given with --documents holds several editions. A name alone is taken in that folder&apos;s &quot;EA Games&quot;.</source>
        <translation>Den Spielordner %1 verwenden, zum Beispiel wenn der mit --documents angegebene Ordner mehrere Editionen enthält. Ein bloßer Name wird in „EA Games“ dieses Ordners gesucht.</translation>
    </message>
    <message>
        <source>--%1 needs a folder.</source>
        <translation>--%1 braucht einen Ordner.</translation>
    </message>
    <message>
        <source>: &quot;%1&quot; holds no game folder. Give a documents folder with &quot;EA Games/The Sims 2&quot; (or another edition&apos;s folder) in it, its &quot;EA Games&quot; folder or the game&apos;s folder; or start the game once to create it.</source>
        <translation>: „%1“ enthält keinen Spielordner. Geben Sie einen Dokumente-Ordner mit „EA Games/The Sims 2“ (oder dem Ordner einer anderen Edition) an, seinen Ordner „EA Games“ oder den Spielordner; oder starten Sie das Spiel einmal, damit es ihn anlegt.</translation>
    </message>
    <message>
        <source>: &quot;%1&quot; is not a game folder (one that holds the game&apos;s Music, Config, Neighborhoods… folders).</source>
        <translation>: „%1“ ist kein Spielordner (einer mit den Ordnern Music, Config, Neighborhoods… des Spiels).</translation>
    </message>
    <message>
        <source>: &quot;%1&quot; is not one of the game folders in &quot;%2&quot;:%3</source>
        <translation>: „%1“ ist keiner der Spielordner in „%2“:%3</translation>
    </message>
    <message>
        <source>: &quot;%1&quot; holds several editions of the game:%2
Name one with --game-folder DIR.</source>
        <translation>: „%1“ enthält mehrere Editionen des Spiels:%2
Wählen Sie eine mit --game-folder DIR.</translation>
    </message>
    <message>
        <source>: there is no display to show the window on (neither DISPLAY nor WAYLAND_DISPLAY is set).</source>
        <translation>: Es gibt keine Anzeige, auf der das Fenster erscheinen kann (weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt).</translation>
    </message>
</context>
<context>
    <name>CommonDialogs</name>
    <message>
        <source>Out of memory</source>
        <translation>Nicht genügend Arbeitsspeicher</translation>
    </message>
    <message>
        <source>The dialog box could not be created.</source>
        <translation>Das Dialogfeld konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>The common dialog box function’s call to the DialogBox function failed. For example, this error occurs if the common dialog box call specifies an invalid window handle.</source>
        <translation>Der Aufruf der Funktion DialogBox durch die Standarddialogfunktion ist fehlgeschlagen. Dieser Fehler tritt zum Beispiel auf, wenn der Aufruf des Standarddialogs ein ungültiges Fensterhandle angibt.</translation>
    </message>
    <message>
        <source>The lStructSize member of the initialization structure for the corresponding common dialog box is invalid.</source>
        <translation>Das Element lStructSize der Initialisierungsstruktur des betreffenden Standarddialogs ist ungültig.</translation>
    </message>
    <message>
        <source>The common dialog box function failed during initialization. This error often occurs when sufficient memory is not available.</source>
        <translation>Die Standarddialogfunktion ist bei der Initialisierung fehlgeschlagen. Dieser Fehler tritt oft auf, wenn nicht genügend Arbeitsspeicher verfügbar ist.</translation>
    </message>
    <message>
        <source>The ENABLETEMPLATE flag was set in the Flags member of the initialization structure for the corresponding common dialog box, but a corresponding template was not provided.</source>
        <translation>Im Element Flags der Initialisierungsstruktur des betreffenden Standarddialogs war das Flag ENABLETEMPLATE gesetzt, aber keine passende Vorlage angegeben.</translation>
    </message>
    <message>
        <source>The ENABLETEMPLATE flag was set in the Flags member of the initialization structure for the corresponding common dialog box, but a corresponding instance handle was not provide.</source>
        <translation>Im Element Flags der Initialisierungsstruktur des betreffenden Standarddialogs war das Flag ENABLETEMPLATE gesetzt, aber kein passendes Instanzhandle angegeben.</translation>
    </message>
    <message>
        <source>The common dialog box function failed to load a specified string.</source>
        <translation>Die Standarddialogfunktion konnte eine angegebene Zeichenfolge nicht laden.</translation>
    </message>
    <message>
        <source>The common dialog box function failed to find a specified resource.</source>
        <translation>Die Standarddialogfunktion konnte eine angegebene Ressource nicht finden.</translation>
    </message>
    <message>
        <source>The common dialog box function failed to load a specified resource.</source>
        <translation>Die Standarddialogfunktion konnte eine angegebene Ressource nicht laden.</translation>
    </message>
    <message>
        <source>The common dialog box function failed to lock a specified resource.</source>
        <translation>Die Standarddialogfunktion konnte eine angegebene Ressource nicht sperren.</translation>
    </message>
    <message>
        <source>The common dialog box function was unable to allocate memory for internal structures.</source>
        <translation>Die Standarddialogfunktion konnte keinen Speicher für interne Strukturen reservieren.</translation>
    </message>
    <message>
        <source>The common dialog box function was unable to lock the memory associated with a handle.</source>
        <translation>Die Standarddialogfunktion konnte den zu einem Handle gehörenden Speicher nicht sperren.</translation>
    </message>
    <message>
        <source>The ENABLEHOOK flag was set in the Flags member of the initialization structure for the corresponding common dialog box, but a pointer to a corresponding hook procedure was not provided.</source>
        <translation>Im Element Flags der Initialisierungsstruktur des betreffenden Standarddialogs war das Flag ENABLEHOOK gesetzt, aber kein Zeiger auf eine passende Hookprozedur angegeben.</translation>
    </message>
    <message>
        <source>The RegisterWindowMessage function returned an error code when it was called by the common dialog box function.</source>
        <translation>Die Funktion RegisterWindowMessage hat beim Aufruf durch die Standarddialogfunktion einen Fehlercode zurückgegeben.</translation>
    </message>
    <message>
        <source>The %1 function failed to load the required resources.</source>
        <translation>Die Funktion %1 konnte die benötigten Ressourcen nicht laden.</translation>
    </message>
    <message>
        <source>The %1 function failed to parse the strings in the [devices] section of the WIN.INI file.</source>
        <translation>Die Funktion %1 konnte die Zeichenfolgen im Abschnitt [devices] der Datei WIN.INI nicht auswerten.</translation>
    </message>
    <message>
        <source>The PD_RETURNDEFAULT flag was specified in the Flags member of the PRINTDLG structure, but the hDevMode or hDevNames member was not NULL.</source>
        <translation>Im Element Flags der Struktur PRINTDLG war das Flag PD_RETURNDEFAULT angegeben, aber das Element hDevMode oder hDevNames war nicht NULL.</translation>
    </message>
    <message>
        <source>The %1 function failed to load the device driver for the specified printer.</source>
        <translation>Die Funktion %1 konnte den Gerätetreiber des angegebenen Druckers nicht laden.</translation>
    </message>
    <message>
        <source>The printer driver failed to initialize a DEVMODE structure.</source>
        <translation>Der Druckertreiber konnte eine Struktur DEVMODE nicht initialisieren.</translation>
    </message>
    <message>
        <source>This error code applies only to printer drivers written for Windows versions 3.0 and later.</source>
        <translation>Dieser Fehlercode gilt nur für Druckertreiber, die für Windows 3.0 und neuer geschrieben wurden.</translation>
    </message>
    <message>
        <source>The %1 function failed during initialization, and there is no more specific extended error code to describe the failure.</source>
        <translation>Die Funktion %1 ist bei der Initialisierung fehlgeschlagen, und es gibt keinen genaueren erweiterten Fehlercode für diesen Fehler.</translation>
    </message>
    <message>
        <source>No printer drivers were found.</source>
        <translation>Es wurden keine Druckertreiber gefunden.</translation>
    </message>
    <message>
        <source>A default printer does not exist.</source>
        <translation>Es gibt keinen Standarddrucker.</translation>
    </message>
    <message>
        <source>The data in the DEVMODE and DEVNAMES structures describes two different printers.</source>
        <translation>Die Daten in den Strukturen DEVMODE und DEVNAMES beschreiben zwei verschiedene Drucker.</translation>
    </message>
    <message>
        <source>The %1 function failed when it attempted to create an information context.</source>
        <translation>Die Funktion %1 ist beim Erstellen eines Informationskontexts fehlgeschlagen.</translation>
    </message>
    <message>
        <source>The [devices] section of the WIN.INI file did not contain an entry for the requested printer.</source>
        <translation>Der Abschnitt [devices] der Datei WIN.INI enthielt keinen Eintrag für den gewünschten Drucker.</translation>
    </message>
    <message>
        <source>You called the %1 function with the DN_DEFAULTPRN flag specified in the wDefault member of the DEVNAMES structure, but the printer described by the other structure members did not match the current default printer.</source>
        <translation>Die Funktion %1 wurde mit dem Flag DN_DEFAULTPRN im Element wDefault der Struktur DEVNAMES aufgerufen, aber der von den anderen Elementen beschriebene Drucker entsprach nicht dem aktuellen Standarddrucker.</translation>
    </message>
    <message>
        <source>This error occurs when the DEVNAMES structure is stored and the user changes the default printer by using the Control Panel.</source>
        <translation>Dieser Fehler tritt auf, wenn die Struktur DEVNAMES gespeichert ist und der Benutzer den Standarddrucker in der Systemsteuerung ändert.</translation>
    </message>
    <message>
        <source>No fonts exist.</source>
        <translation>Es sind keine Schriftarten vorhanden.</translation>
    </message>
    <message>
        <source>The size specified in the nSizeMax member of the CHOOSEFONT structure is less than the size specified in the nSizeMin member.</source>
        <translation>Die im Element nSizeMax der Struktur CHOOSEFONT angegebene Größe ist kleiner als die im Element nSizeMin angegebene.</translation>
    </message>
    <message>
        <source>An attempt to subclass a list box failed because sufficient memory was not available.</source>
        <translation>Ein Listenfeld konnte nicht abgeleitet werden, weil nicht genügend Arbeitsspeicher verfügbar war.</translation>
    </message>
    <message>
        <source>A filename is invalid.</source>
        <translation>Ein Dateiname ist ungültig.</translation>
    </message>
    <message>
        <source>The buffer pointed to by the lpstrFile member of the OPENFILENAME structure is too small for the filename specified by the user.</source>
        <translation>Der Puffer, auf den das Element lpstrFile der Struktur OPENFILENAME zeigt, ist zu klein für den vom Benutzer angegebenen Dateinamen.</translation>
    </message>
    <message>
        <source>Unknown Error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
    <message>
        <source>%1 encountered the following error while calling the &apos;%2&apos; function:</source>
        <translation>Bei %1 ist beim Aufruf der Funktion &apos;%2&apos; folgender Fehler aufgetreten:</translation>
    </message>
    <message>
        <source>Error Number = %1</source>
        <translation>Fehlernummer = %1</translation>
    </message>
    <message>
        <source>Error Description = %1</source>
        <translation>Fehlerbeschreibung = %1</translation>
    </message>
    <message>
        <source>  Common Dialog Error</source>
        <translation>  Fehler im Standarddialog</translation>
    </message>
    <message>
        <source>%1 encountered the following error in the %2 function:</source>
        <translation>Bei %1 ist in der Funktion %2 folgender Fehler aufgetreten:</translation>
    </message>
    <message>
        <source>  Error  -  %1</source>
        <translation>  Fehler  -  %1</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>Game files manager</source>
        <translation>Spieldateien-Verwaltung</translation>
    </message>
    <message>
        <source>Manage the radio stations, TV channels, start-up options and Body Shop background of The Sims 2</source>
        <translation>Radiosender, Fernsehkanäle, Startoptionen und Body-Shop-Hintergrund von Die Sims 2 verwalten</translation>
    </message>
    <message>
        <source>Sims;music;radio;movies;cheat;</source>
        <translation>Sims;Musik;Radio;Filme;Cheat;</translation>
    </message>
    <message>
        <source>Manage the music, movies and start-up options of The Sims 2</source>
        <translation>Musik, Filme und Startoptionen von Die Sims 2 verwalten</translation>
    </message>
    <message>
        <source>Tavelin keeps the user files of The Sims 2 in order, so that you do not have to dig through the game&apos;s folders by hand. The game picks up every change the next time it starts.</source>
        <translation>Tavelin pflegt die Benutzerdateien von Die Sims 2, damit Sie sich nicht von Hand durch die Ordner des Spiels arbeiten müssen. Das Spiel übernimmt jede Änderung beim nächsten Start.</translation>
    </message>
    <message>
        <source>Music: add your own MP3 songs to the game&apos;s radio stations, copy them out again or remove them.</source>
        <translation>Musik: eigene MP3-Titel zu den Radiosendern des Spiels hinzufügen, wieder herauskopieren oder entfernen.</translation>
    </message>
    <message>
        <source>Movies: the same for the AVI movies of the game&apos;s TV channels.</source>
        <translation>Filme: dasselbe für die AVI-Filme der Fernsehkanäle des Spiels.</translation>
    </message>
    <message>
        <source>Tweak: switch fourteen start-up options on and off, among them testing cheats, diagonal object placement, pets you control and the neighborhood&apos;s cars.</source>
        <translation>Optionen: vierzehn Startoptionen ein- und ausschalten, darunter Testcheats, diagonales Platzieren von Objekten, steuerbare Haustiere und die Autos der Nachbarschaft.</translation>
    </message>
    <message>
        <source>Body Shop: pick the background colour of The Sims 2 Body Shop.</source>
        <translation>Body Shop: die Hintergrundfarbe von Die Sims 2 Body Shop wählen.</translation>
    </message>
    <message>
        <source>Tavelin finds the game in your documents folder or in the Wine, Proton, Lutris, Bottles or PlayOnLinux prefix where it runs, and lets you choose another folder. Every file it writes is replaced in one step, so a full disk never leaves a half-written file behind.</source>
        <translation>Tavelin findet das Spiel in Ihrem Dokumente-Ordner oder im Wine-, Proton-, Lutris-, Bottles- oder PlayOnLinux-Präfix, in dem es läuft, und lässt Sie einen anderen Ordner wählen. Jede Datei, die es schreibt, wird in einem Schritt ersetzt, sodass eine volle Festplatte nie eine halb geschriebene Datei hinterlässt.</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>The file is too large: it holds %1 bytes, and no more than %2 MiB are read.</source>
        <translation>Die Datei ist zu groß: sie enthält %1 Bytes, gelesen werden höchstens %2 MiB.</translation>
    </message>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>Es ist ein Ordner, keine Datei.</translation>
    </message>
    <message>
        <source>It is a pipe, not a plain file.</source>
        <translation>Es ist eine Pipe, keine normale Datei.</translation>
    </message>
    <message>
        <source>It is a device, not a plain file.</source>
        <translation>Es ist ein Gerät, keine normale Datei.</translation>
    </message>
    <message>
        <source>It is a socket, not a plain file.</source>
        <translation>Es ist ein Socket, keine normale Datei.</translation>
    </message>
    <message>
        <source>It is not a plain file.</source>
        <translation>Es ist keine normale Datei.</translation>
    </message>
    <message>
        <source>The file could not be read.</source>
        <translation>Die Datei konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Only %1 of the file&apos;s %2 bytes could be read.</source>
        <translation>Nur %1 der %2 Bytes der Datei konnten gelesen werden.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this file?</source>
        <translation>Soll diese Datei wirklich gelöscht werden?</translation>
    </message>
    <message>
        <source>  Confirm File Delete</source>
        <translation>  Löschen bestätigen</translation>
    </message>
    <message>
        <source>No file specified to delete</source>
        <translation>Keine Datei zum Löschen angegeben</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>Die Datei konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>It changed while it was removed.</source>
        <translation>Sie hat sich beim Löschen geändert.</translation>
    </message>
    <message>
        <source>The file could not be deleted.</source>
        <translation>Die Datei konnte nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>Another program changed the file meanwhile.</source>
        <translation>Ein anderes Programm hat die Datei inzwischen geändert.</translation>
    </message>
    <message>
        <source>The file has no name.</source>
        <translation>Die Datei hat keinen Namen.</translation>
    </message>
    <message>
        <source>Windows does not allow the character %1 in a file&apos;s name.</source>
        <translation>Windows erlaubt das Zeichen %1 nicht in einem Dateinamen.</translation>
    </message>
    <message>
        <source>Windows does not allow a file&apos;s name to end with a dot or a space.</source>
        <translation>Windows erlaubt keinen Dateinamen, der mit einem Punkt oder einem Leerzeichen endet.</translation>
    </message>
    <message>
        <source>Windows keeps this name for a device.</source>
        <translation>Windows reserviert diesen Namen für ein Gerät.</translation>
    </message>
</context>
<context>
    <name>GameFolderChooser</name>
    <message>
        <source>%1
changed %2</source>
        <translation>%1
geändert %2</translation>
    </message>
    <message>
        <source>Game Folder</source>
        <translation>Spielordner</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Durchsuchen…</translation>
    </message>
    <message>
        <source>Game folders found, the most recently played first:</source>
        <translation>Gefundene Spielordner, zuletzt gespielter zuerst:</translation>
    </message>
    <message>
        <source>No game folder was found. Start the game once, or use Browse to choose the game&apos;s folder or the documents folder that holds &quot;EA Games&quot;.</source>
        <translation>Es wurde kein Spielordner gefunden. Starten Sie das Spiel einmal, oder wählen Sie mit „Durchsuchen“ den Spielordner oder den Dokumente-Ordner, der „EA Games“ enthält.</translation>
    </message>
    <message>
        <source>Choose the Game&apos;s Folder or the Folder That Holds &quot;EA Games&quot;</source>
        <translation>Spielordner oder Ordner mit „EA Games“ wählen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds no game folder. Choose the game&apos;s folder (&quot;The Sims 2&quot;, &quot;The Sims 2 Legacy&quot;…), its &quot;EA Games&quot; folder or the documents folder that holds it.</source>
        <translation>„%1“ enthält keinen Spielordner. Wählen Sie den Spielordner („The Sims 2“, „The Sims 2 Legacy“…), seinen Ordner „EA Games“ oder den Dokumente-Ordner, der ihn enthält.</translation>
    </message>
</context>
<context>
    <name>GameSearch</name>
    <message>
        <source>No game folder found. Start the game once, or right-click to choose it.</source>
        <translation>Kein Spielordner gefunden. Spiel einmal starten oder per Rechtsklick wählen.</translation>
    </message>
    <message>
        <source>Looked in “EA Games” for %1, or a folder named with “Sims” and “2” that holds the game’s folders, in:</source>
        <translation>In „EA Games“ nach %1 gesucht, oder nach einem Ordner mit „Sims“ und „2“ im Namen, der die Ordner des Spiels enthält, in:</translation>
    </message>
</context>
<context>
    <name>Import</name>
    <message>
        <source>There is no such file.</source>
        <translation>Diese Datei gibt es nicht.</translation>
    </message>
    <message>
        <source>The game plays only files ending in .%1 here.</source>
        <translation>Das Spiel spielt hier nur Dateien mit der Endung .%1 ab.</translation>
    </message>
    <message>
        <source>%1 is already in this station. Replace it?</source>
        <translation>%1 ist schon in diesem Sender. Ersetzen?</translation>
    </message>
    <message>
        <source>Copy it all the same?</source>
        <translation>Trotzdem kopieren?</translation>
    </message>
    <message>
        <source>Hidden files are not imported.</source>
        <translation>Versteckte Dateien werden nicht importiert.</translation>
    </message>
    <message>
        <source>It does not look like an %1 file: the game may not play it.</source>
        <translation>Es sieht nicht nach einer %1-Datei aus: Das Spiel spielt sie vielleicht nicht ab.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Use these buttons to add music files to the game.</source>
        <translation>Mit diesen Schaltflächen fügen Sie dem Spiel Musikdateien hinzu.</translation>
    </message>
    <message>
        <source>Use these buttons to add movie files to the game&apos;s televisions.</source>
        <translation>Mit diesen Schaltflächen fügen Sie den Fernsehern im Spiel Filme hinzu.</translation>
    </message>
    <message>
        <source>Use these options to change how the game runs.</source>
        <translation>Mit diesen Optionen ändern Sie, wie das Spiel läuft.</translation>
    </message>
    <message>
        <source>Press &quot;F5&quot; in &quot;The Sims 2 Body Shop&quot; to use the selected colour.</source>
        <translation>Drücken Sie „F5“ in „Die Sims 2 Body Shop“, um die Farbe zu nutzen.</translation>
    </message>
    <message>
        <source>Music, movies, start-up options and the Body Shop background, kept in order for your game.</source>
        <translation>Musik, Filme, Startoptionen und der Body-Shop-Hintergrund Ihres Spiels, ordentlich verwaltet.</translation>
    </message>
    <message>
        <source>Please do not redistribute this program without permission.</source>
        <translation>Bitte geben Sie dieses Programm nicht ohne Erlaubnis weiter.</translation>
    </message>
    <message>
        <source>No game folder found. To choose it, right-click the window.</source>
        <translation>Kein Spielordner gefunden. Zum Auswählen mit der rechten Maustaste in das Fenster klicken.</translation>
    </message>
    <message>
        <source>Game folder: %1</source>
        <translation>Spielordner: %1</translation>
    </message>
    <message>
        <source>To choose another, right-click the window.</source>
        <translation>Für einen anderen mit der rechten Maustaste in das Fenster klicken.</translation>
    </message>
    <message>
        <source>Stations</source>
        <translation>Sender</translation>
    </message>
    <message>
        <source>The game&apos;s radio stations or TV channels. Pick one to see its tracks.</source>
        <translation>Die Radiosender oder Fernsehkanäle des Spiels. Wählen Sie einen, um seine Titel zu sehen.</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>The music or movie files of the picked station.</source>
        <translation>Die Musik- oder Filmdateien des gewählten Senders.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Deletes the selected track, after asking.</source>
        <translation>Löscht den gewählten Titel nach einer Rückfrage.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Copies files of your choice into the picked station.</source>
        <translation>Kopiert Dateien Ihrer Wahl in den gewählten Sender.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Copies the selected track to a file you name.</source>
        <translation>Kopiert den gewählten Titel in eine Datei, die Sie benennen.</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musik</translation>
    </message>
    <message>
        <source>Shows the game&apos;s radio stations and their music.</source>
        <translation>Zeigt die Radiosender des Spiels und ihre Musik.</translation>
    </message>
    <message>
        <source>Movies</source>
        <translation>Filme</translation>
    </message>
    <message>
        <source>Shows the game&apos;s TV channels and their movies.</source>
        <translation>Zeigt die Fernsehkanäle des Spiels und ihre Filme.</translation>
    </message>
    <message>
        <source>Tweak</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Shows the options the game reads when it starts.</source>
        <translation>Zeigt die Optionen, die das Spiel beim Start liest.</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Alle zurücksetzen</translation>
    </message>
    <message>
        <source>Gives every start-up option the game&apos;s own setting.</source>
        <translation>Setzt jede Startoption auf die Einstellung des Spiels zurück.</translation>
    </message>
    <message>
        <source>Deselete All</source>
        <translation>Alle abwählen</translation>
    </message>
    <message>
        <source>Clears the tick of every start-up option in the list.</source>
        <translation>Entfernt das Häkchen jeder Startoption der Liste.</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>Ticks every start-up option in the list.</source>
        <translation>Setzt bei jeder Startoption der Liste ein Häkchen.</translation>
    </message>
    <message>
        <source>Body Shop</source>
        <translation>Body Shop</translation>
    </message>
    <message>
        <source>Shows the background colour of The Sims 2 Body Shop.</source>
        <translation>Zeigt die Hintergrundfarbe von Die Sims 2 Body Shop.</translation>
    </message>
    <message>
        <source>Body Shop background</source>
        <translation>Body-Shop-Hintergrund</translation>
    </message>
    <message>
        <source>The background colour the Body Shop shows; empty for its own.</source>
        <translation>Die Hintergrundfarbe, die der Body Shop zeigt; leer für seine eigene.</translation>
    </message>
    <message>
        <source>Change Colour</source>
        <translation>Farbe ändern</translation>
    </message>
    <message>
        <source>Chooses a new background colour for the Body Shop.</source>
        <translation>Wählt eine neue Hintergrundfarbe für den Body Shop.</translation>
    </message>
    <message>
        <source>Restore Default</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Gives the Body Shop its own background again.</source>
        <translation>Gibt dem Body Shop wieder seinen eigenen Hintergrund.</translation>
    </message>
    <message>
        <source>What the buttons of this mode are for.</source>
        <translation>Wozu die Schaltflächen dieser Ansicht dienen.</translation>
    </message>
    <message>
        <source>Start-up options</source>
        <translation>Startoptionen</translation>
    </message>
    <message>
        <source>Options the game reads when it starts. Ticking or clearing one saves it at once.</source>
        <translation>Optionen, die das Spiel beim Start liest. Ein Häkchen zu setzen oder zu entfernen speichert sofort.</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Über...</translation>
    </message>
    <message>
        <source>Who made Tavelin.</source>
        <translation>Wer Tavelin gemacht hat.</translation>
    </message>
    <message>
        <source>Choose Game Folder…</source>
        <translation>Spielordner wählen…</translation>
    </message>
    <message>
        <source>Made by the %1 project.</source>
        <translation>Entwickelt vom Projekt %1.</translation>
    </message>
    <message>
        <source>Edition: %1</source>
        <translation>Edition: %1</translation>
    </message>
</context>
<context>
    <name>Media</name>
    <message>
        <source>The file could not be copied.</source>
        <translation>Die Datei konnte nicht kopiert werden.</translation>
    </message>
    <message>
        <source>From: %1</source>
        <translation>Von: %1</translation>
    </message>
    <message>
        <source>To: %1</source>
        <translation>Nach: %1</translation>
    </message>
    <message>
        <source>%1 Files</source>
        <translation>%1-Dateien</translation>
    </message>
</context>
<context>
    <name>MediaMode</name>
    <message>
        <source>These files were not added to</source>
        <translation>Diese Dateien wurden nicht aufgenommen in</translation>
    </message>
    <message>
        <source>... and %1 more.</source>
        <translation>... und %1 weitere.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Copying %1 ...</source>
        <translation>%1 wird kopiert ...</translation>
    </message>
    <message>
        <source>The file was not added.</source>
        <translation>Die Datei wurde nicht hinzugefügt.</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>It holds %1 text; only 8-bit text can be changed here.</source>
        <translation>Sie enthält %1-Text; hier lässt sich nur 8-Bit-Text ändern.</translation>
    </message>
    <message>
        <source>The game options could not be saved to</source>
        <translation>Die Spieloptionen konnten nicht gespeichert werden in</translation>
    </message>
    <message>
        <source>The game will start with the options it had before.</source>
        <translation>Das Spiel startet mit den bisherigen Optionen.</translation>
    </message>
    <message>
        <source>The game options could not be read from</source>
        <translation>Die Spieloptionen konnten nicht gelesen werden aus</translation>
    </message>
    <message>
        <source>The file is left as it is: options cannot be changed here until it can be read in full.</source>
        <translation>Die Datei bleibt, wie sie ist: Optionen lassen sich hier erst ändern, wenn sie vollständig gelesen werden kann.</translation>
    </message>
    <message>
        <source>Testing Cheats Enabled</source>
        <translation>Testcheats aktiviert</translation>
    </message>
    <message>
        <source>Snap Objects To Grid</source>
        <translation>Objekte am Raster ausrichten</translation>
    </message>
    <message>
        <source>Allow Diagonal Object Placement</source>
        <translation>Diagonales Platzieren von Objekten erlauben</translation>
    </message>
    <message>
        <source>Show Lot Terrain Paint</source>
        <translation>Geländefarbe des Grundstücks zeigen</translation>
    </message>
    <message>
        <source>Show Lot Pond Water</source>
        <translation>Teichwasser des Grundstücks zeigen</translation>
    </message>
    <message>
        <source>Show Neighborhood Pond Water</source>
        <translation>Teichwasser der Nachbarschaft zeigen</translation>
    </message>
    <message>
        <source>Neighborhood Cars On Right</source>
        <translation>Autos der Nachbarschaft fahren rechts</translation>
    </message>
    <message>
        <source>Show Neighborhood Cars</source>
        <translation>Autos der Nachbarschaft zeigen</translation>
    </message>
    <message>
        <source>Show Effects</source>
        <translation>Effekte zeigen</translation>
    </message>
    <message>
        <source>Show Light</source>
        <translation>Licht zeigen</translation>
    </message>
    <message>
        <source>Show Object EP Under Description</source>
        <translation>Erweiterungspack unter der Objektbeschreibung zeigen</translation>
    </message>
    <message>
        <source>Control Pets</source>
        <translation>Haustiere steuern</translation>
    </message>
    <message>
        <source>No Kitten And Puppy Aging</source>
        <translation>Kätzchen und Welpen altern nicht</translation>
    </message>
    <message>
        <source>Debug Cinematics</source>
        <translation>Zwischensequenzen debuggen</translation>
    </message>
    <message>
        <source>With this change the file would hold %1 bytes, more than the %2 MiB that can be read back, so it is left as it is.</source>
        <translation>Mit dieser Änderung hätte die Datei %1 Bytes, mehr als die %2 MiB, die wieder gelesen werden können. Sie bleibt daher, wie sie ist.</translation>
    </message>
</context>
<context>
    <name>TweakMode</name>
    <message>
        <source>Waiting for another program to finish changing the game options…</source>
        <translation>Warten, bis ein anderes Programm die Spieloptionen fertig geändert hat…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Another program is changing the file at this moment; try again once it has finished.</source>
        <translation>Ein anderes Programm ändert die Datei gerade. Versuchen Sie es noch einmal, wenn es fertig ist.</translation>
    </message>
</context>
</TS>
