<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en">
<context>
    <name>BodyShop</name>
    <message>
        <source>The background colour could not be saved to</source>
        <translation>Impossibile salvare il colore di sfondo in</translation>
    </message>
</context>
<context>
    <name>BodyShopMode</name>
    <message>
        <source>The Body Shop&apos;s own background</source>
        <translation>Lo sfondo proprio del Body Shop</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Prova «%1 --help» per ulteriori informazioni.</translation>
    </message>
    <message>
        <source>Displays this help.</source>
        <translation>Mostra questo aiuto.</translation>
    </message>
    <message>
        <source>dir</source>
        <translation>cartella</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;.</source>
        <translation>argomento inatteso «%1».</translation>
    </message>
    <message>
        <source>Usage: %1 [--documents DIR] [--game-folder DIR] [--help] [--version]</source>
        <translation>Uso: %1 [--documents DIR] [--game-folder DIR] [--help] [--version]</translation>
    </message>
    <message>
        <source>Manages the music, movies, start-up options and Body Shop background of The Sims 2.
The game keeps them in its user folder, named after the edition: &quot;EA Games/The Sims 2&quot;
(disc releases), &quot;The Sims 2 Legacy&quot;, &quot;The Sims™ 2 Ultimate Collection&quot;, a translated
name such as &quot;Die Sims 2&quot;, or Aspyr&apos;s folder on a Mac. Without options the program looks
in the documents folder, then in Wine, Proton, Lutris, Bottles and PlayOnLinux prefixes.</source>
        <translation>Gestisce musica, film, opzioni di avvio e sfondo del Body Shop di The Sims 2.
Il gioco li tiene nella sua cartella utente, che prende il nome dall’edizione: «EA Games/The Sims 2»
(edizioni su disco), «The Sims 2 Legacy», «The Sims™ 2 Ultimate Collection», un nome
tradotto come «Die Sims 2», o la cartella di Aspyr su un Mac. Senza opzioni il programma cerca
nella cartella Documenti, poi nei prefissi di Wine, Proton, Lutris, Bottles e PlayOnLinux.</translation>
    </message>
    <message>
        <source>Use the game in %1 instead of looking for it: a documents folder (for example a Wine prefix&apos;s), its &quot;EA Games&quot; folder, or the game&apos;s folder itself.</source>
        <translation>Usa il gioco in %1 invece di cercarlo: una cartella Documenti (per esempio quella di un prefisso Wine), la sua cartella «EA Games» o la cartella del gioco stessa.</translation>
    </message>
    <message>
        <source>Use the game folder %1, for example when the folder given with --documents holds several editions. A name alone is taken in that folder&apos;s &quot;EA Games&quot;.</source>
        <translation>Usa la cartella del gioco %1, per esempio quando la cartella data con --documents contiene più edizioni. Un nome da solo viene cercato in «EA Games» di quella cartella.</translation>
    </message>
    <message>
        <source>--%1 needs a folder.</source>
        <translation>--%1 richiede una cartella.</translation>
    </message>
    <message>
        <source>: &quot;%1&quot; holds no game folder. Give a documents folder with &quot;EA Games/The Sims 2&quot; (or another edition&apos;s folder) in it, its &quot;EA Games&quot; folder or the game&apos;s folder; or start the game once to create it.</source>
        <translation>: «%1» non contiene alcuna cartella del gioco. Indica una cartella Documenti che contenga «EA Games/The Sims 2» (o la cartella di un’altra edizione), la sua cartella «EA Games» o la cartella del gioco; oppure avvia il gioco una volta per crearla.</translation>
    </message>
    <message>
        <source>: &quot;%1&quot; is not a game folder (one that holds the game&apos;s Music, Config, Neighborhoods… folders).</source>
        <translation>: «%1» non è una cartella del gioco (una che contenga le cartelle Music, Config, Neighborhoods… del gioco).</translation>
    </message>
    <message>
        <source>: &quot;%1&quot; is not one of the game folders in &quot;%2&quot;:%3</source>
        <translation>: «%1» non è una delle cartelle del gioco in «%2»:%3</translation>
    </message>
    <message>
        <source>: &quot;%1&quot; holds several editions of the game:%2
Name one with --game-folder DIR.</source>
        <translation>: «%1» contiene più edizioni del gioco:%2
Indicane una con --game-folder DIR.</translation>
    </message>
    <message>
        <source>: there is no display to show the window on (neither DISPLAY nor WAYLAND_DISPLAY is set).</source>
        <translation>: non c’è alcuno schermo su cui mostrare la finestra (non è impostato né DISPLAY né WAYLAND_DISPLAY).</translation>
    </message>
</context>
<context>
    <name>CommonDialogs</name>
    <message>
        <source>Out of memory</source>
        <translation>Memoria insufficiente</translation>
    </message>
    <message>
        <source>The dialog box could not be created.</source>
        <translation>Impossibile creare la finestra di dialogo.</translation>
    </message>
    <message>
        <source>The common dialog box function’s call to the DialogBox function failed. For example, this error occurs if the common dialog box call specifies an invalid window handle.</source>
        <translation>La chiamata della funzione della finestra di dialogo comune alla funzione DialogBox non è riuscita. Ad esempio, questo errore si verifica se la chiamata alla finestra di dialogo comune specifica un handle di finestra non valido.</translation>
    </message>
    <message>
        <source>The lStructSize member of the initialization structure for the corresponding common dialog box is invalid.</source>
        <translation>Il membro lStructSize della struttura di inizializzazione della finestra di dialogo comune corrispondente non è valido.</translation>
    </message>
    <message>
        <source>The common dialog box function failed during initialization. This error often occurs when sufficient memory is not available.</source>
        <translation>La funzione della finestra di dialogo comune non è riuscita durante l&apos;inizializzazione. Questo errore si verifica spesso quando la memoria disponibile non è sufficiente.</translation>
    </message>
    <message>
        <source>The ENABLETEMPLATE flag was set in the Flags member of the initialization structure for the corresponding common dialog box, but a corresponding template was not provided.</source>
        <translation>Il flag ENABLETEMPLATE era impostato nel membro Flags della struttura di inizializzazione della finestra di dialogo comune corrispondente, ma non è stato fornito un modello corrispondente.</translation>
    </message>
    <message>
        <source>The ENABLETEMPLATE flag was set in the Flags member of the initialization structure for the corresponding common dialog box, but a corresponding instance handle was not provide.</source>
        <translation>Il flag ENABLETEMPLATE era impostato nel membro Flags della struttura di inizializzazione della finestra di dialogo comune corrispondente, ma non è stato fornito un handle d&apos;istanza corrispondente.</translation>
    </message>
    <message>
        <source>The common dialog box function failed to load a specified string.</source>
        <translation>La funzione della finestra di dialogo comune non è riuscita a caricare una stringa specificata.</translation>
    </message>
    <message>
        <source>The common dialog box function failed to find a specified resource.</source>
        <translation>La funzione della finestra di dialogo comune non è riuscita a trovare una risorsa specificata.</translation>
    </message>
    <message>
        <source>The common dialog box function failed to load a specified resource.</source>
        <translation>La funzione della finestra di dialogo comune non è riuscita a caricare una risorsa specificata.</translation>
    </message>
    <message>
        <source>The common dialog box function failed to lock a specified resource.</source>
        <translation>La funzione della finestra di dialogo comune non è riuscita a bloccare una risorsa specificata.</translation>
    </message>
    <message>
        <source>The common dialog box function was unable to allocate memory for internal structures.</source>
        <translation>La funzione della finestra di dialogo comune non è riuscita ad allocare memoria per le strutture interne.</translation>
    </message>
    <message>
        <source>The common dialog box function was unable to lock the memory associated with a handle.</source>
        <translation>La funzione della finestra di dialogo comune non è riuscita a bloccare la memoria associata a un handle.</translation>
    </message>
    <message>
        <source>The ENABLEHOOK flag was set in the Flags member of the initialization structure for the corresponding common dialog box, but a pointer to a corresponding hook procedure was not provided.</source>
        <translation>Il flag ENABLEHOOK era impostato nel membro Flags della struttura di inizializzazione della finestra di dialogo comune corrispondente, ma non è stato fornito un puntatore a una routine hook corrispondente.</translation>
    </message>
    <message>
        <source>The RegisterWindowMessage function returned an error code when it was called by the common dialog box function.</source>
        <translation>La funzione RegisterWindowMessage ha restituito un codice di errore quando è stata chiamata dalla funzione della finestra di dialogo comune.</translation>
    </message>
    <message>
        <source>The %1 function failed to load the required resources.</source>
        <translation>La funzione %1 non è riuscita a caricare le risorse necessarie.</translation>
    </message>
    <message>
        <source>The %1 function failed to parse the strings in the [devices] section of the WIN.INI file.</source>
        <translation>La funzione %1 non è riuscita ad analizzare le stringhe nella sezione [devices] del file WIN.INI.</translation>
    </message>
    <message>
        <source>The PD_RETURNDEFAULT flag was specified in the Flags member of the PRINTDLG structure, but the hDevMode or hDevNames member was not NULL.</source>
        <translation>Il flag PD_RETURNDEFAULT era specificato nel membro Flags della struttura PRINTDLG, ma il membro hDevMode o hDevNames non era NULL.</translation>
    </message>
    <message>
        <source>The %1 function failed to load the device driver for the specified printer.</source>
        <translation>La funzione %1 non è riuscita a caricare il driver di periferica della stampante specificata.</translation>
    </message>
    <message>
        <source>The printer driver failed to initialize a DEVMODE structure.</source>
        <translation>Il driver della stampante non è riuscito a inizializzare una struttura DEVMODE.</translation>
    </message>
    <message>
        <source>This error code applies only to printer drivers written for Windows versions 3.0 and later.</source>
        <translation>Questo codice di errore riguarda solo i driver di stampante scritti per Windows 3.0 e versioni successive.</translation>
    </message>
    <message>
        <source>The %1 function failed during initialization, and there is no more specific extended error code to describe the failure.</source>
        <translation>La funzione %1 non è riuscita durante l&apos;inizializzazione e non esiste un codice di errore esteso più specifico per descrivere l&apos;errore.</translation>
    </message>
    <message>
        <source>No printer drivers were found.</source>
        <translation>Nessun driver di stampante trovato.</translation>
    </message>
    <message>
        <source>A default printer does not exist.</source>
        <translation>Non esiste una stampante predefinita.</translation>
    </message>
    <message>
        <source>The data in the DEVMODE and DEVNAMES structures describes two different printers.</source>
        <translation>I dati nelle strutture DEVMODE e DEVNAMES descrivono due stampanti diverse.</translation>
    </message>
    <message>
        <source>The %1 function failed when it attempted to create an information context.</source>
        <translation>La funzione %1 non è riuscita durante il tentativo di creare un contesto informativo.</translation>
    </message>
    <message>
        <source>The [devices] section of the WIN.INI file did not contain an entry for the requested printer.</source>
        <translation>La sezione [devices] del file WIN.INI non conteneva una voce per la stampante richiesta.</translation>
    </message>
    <message>
        <source>You called the %1 function with the DN_DEFAULTPRN flag specified in the wDefault member of the DEVNAMES structure, but the printer described by the other structure members did not match the current default printer.</source>
        <translation>La funzione %1 è stata chiamata con il flag DN_DEFAULTPRN nel membro wDefault della struttura DEVNAMES, ma la stampante descritta dagli altri membri non corrispondeva alla stampante predefinita attuale.</translation>
    </message>
    <message>
        <source>This error occurs when the DEVNAMES structure is stored and the user changes the default printer by using the Control Panel.</source>
        <translation>Questo errore si verifica quando la struttura DEVNAMES è memorizzata e l&apos;utente cambia la stampante predefinita dal Pannello di controllo.</translation>
    </message>
    <message>
        <source>No fonts exist.</source>
        <translation>Non esiste alcun tipo di carattere.</translation>
    </message>
    <message>
        <source>The size specified in the nSizeMax member of the CHOOSEFONT structure is less than the size specified in the nSizeMin member.</source>
        <translation>La dimensione specificata nel membro nSizeMax della struttura CHOOSEFONT è inferiore a quella specificata nel membro nSizeMin.</translation>
    </message>
    <message>
        <source>An attempt to subclass a list box failed because sufficient memory was not available.</source>
        <translation>Il tentativo di creare una sottoclasse di una casella di riepilogo non è riuscito per memoria insufficiente.</translation>
    </message>
    <message>
        <source>A filename is invalid.</source>
        <translation>Un nome di file non è valido.</translation>
    </message>
    <message>
        <source>The buffer pointed to by the lpstrFile member of the OPENFILENAME structure is too small for the filename specified by the user.</source>
        <translation>Il buffer a cui punta il membro lpstrFile della struttura OPENFILENAME è troppo piccolo per il nome di file specificato dall&apos;utente.</translation>
    </message>
    <message>
        <source>Unknown Error</source>
        <translation>Errore sconosciuto</translation>
    </message>
    <message>
        <source>%1 encountered the following error while calling the &apos;%2&apos; function:</source>
        <translation>%1 ha riscontrato il seguente errore durante la chiamata alla funzione &apos;%2&apos;:</translation>
    </message>
    <message>
        <source>Error Number = %1</source>
        <translation>Numero errore = %1</translation>
    </message>
    <message>
        <source>Error Description = %1</source>
        <translation>Descrizione errore = %1</translation>
    </message>
    <message>
        <source>  Common Dialog Error</source>
        <translation>  Errore della finestra di dialogo comune</translation>
    </message>
    <message>
        <source>%1 encountered the following error in the %2 function:</source>
        <translation>%1 ha riscontrato il seguente errore nella funzione %2:</translation>
    </message>
    <message>
        <source>  Error  -  %1</source>
        <translation>  Errore  -  %1</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>Game files manager</source>
        <translation>Gestore dei file del gioco</translation>
    </message>
    <message>
        <source>Manage the radio stations, TV channels, start-up options and Body Shop background of The Sims 2</source>
        <translation>Gestisci stazioni radio, canali TV, opzioni di avvio e sfondo del Body Shop di The Sims 2</translation>
    </message>
    <message>
        <source>Sims;music;radio;movies;cheat;</source>
        <translation>Sims;musica;radio;film;trucchi;</translation>
    </message>
    <message>
        <source>Manage the music, movies and start-up options of The Sims 2</source>
        <translation>Gestisci musica, film e opzioni di avvio di The Sims 2</translation>
    </message>
    <message>
        <source>Tavelin keeps the user files of The Sims 2 in order, so that you do not have to dig through the game&apos;s folders by hand. The game picks up every change the next time it starts.</source>
        <translation>Tavelin tiene in ordine i file utente di The Sims 2, così non devi frugare a mano nelle cartelle del gioco. Il gioco recepisce ogni modifica al successivo avvio.</translation>
    </message>
    <message>
        <source>Music: add your own MP3 songs to the game&apos;s radio stations, copy them out again or remove them.</source>
        <translation>Musica: aggiungi i tuoi brani MP3 alle stazioni radio del gioco, copiali di nuovo altrove o rimuovili.</translation>
    </message>
    <message>
        <source>Movies: the same for the AVI movies of the game&apos;s TV channels.</source>
        <translation>Film: lo stesso per i filmati AVI dei canali TV del gioco.</translation>
    </message>
    <message>
        <source>Tweak: switch fourteen start-up options on and off, among them testing cheats, diagonal object placement, pets you control and the neighborhood&apos;s cars.</source>
        <translation>Opzioni: attiva e disattiva quattordici opzioni di avvio, tra cui i trucchi di prova, il posizionamento degli oggetti in diagonale, gli animali che controlli e le auto del quartiere.</translation>
    </message>
    <message>
        <source>Body Shop: pick the background colour of The Sims 2 Body Shop.</source>
        <translation>Body Shop: scegli il colore di sfondo di The Sims 2 Body Shop.</translation>
    </message>
    <message>
        <source>Tavelin finds the game in your documents folder or in the Wine, Proton, Lutris, Bottles or PlayOnLinux prefix where it runs, and lets you choose another folder. Every file it writes is replaced in one step, so a full disk never leaves a half-written file behind.</source>
        <translation>Tavelin trova il gioco nella tua cartella Documenti o nel prefisso Wine, Proton, Lutris, Bottles o PlayOnLinux in cui gira, e ti permette di scegliere un’altra cartella. Ogni file che scrive viene sostituito in un solo passo, così un disco pieno non lascia mai un file scritto a metà.</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>The file is too large: it holds %1 bytes, and no more than %2 MiB are read.</source>
        <translation>Il file è troppo grande: contiene %1 byte e non se ne leggono più di %2 MiB.</translation>
    </message>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>È una cartella, non un file.</translation>
    </message>
    <message>
        <source>It is a pipe, not a plain file.</source>
        <translation>È una pipe, non un file normale.</translation>
    </message>
    <message>
        <source>It is a device, not a plain file.</source>
        <translation>È un dispositivo, non un file normale.</translation>
    </message>
    <message>
        <source>It is a socket, not a plain file.</source>
        <translation>È un socket, non un file normale.</translation>
    </message>
    <message>
        <source>It is not a plain file.</source>
        <translation>Non è un file normale.</translation>
    </message>
    <message>
        <source>The file could not be read.</source>
        <translation>Impossibile leggere il file.</translation>
    </message>
    <message>
        <source>Only %1 of the file&apos;s %2 bytes could be read.</source>
        <translation>È stato possibile leggere solo %1 dei %2 byte del file.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this file?</source>
        <translation>Vuoi davvero eliminare questo file?</translation>
    </message>
    <message>
        <source>  Confirm File Delete</source>
        <translation>  Conferma eliminazione</translation>
    </message>
    <message>
        <source>No file specified to delete</source>
        <translation>Nessun file da eliminare specificato</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>Impossibile scrivere il file.</translation>
    </message>
    <message>
        <source>It changed while it was removed.</source>
        <translation>È cambiato durante la rimozione.</translation>
    </message>
    <message>
        <source>The file could not be deleted.</source>
        <translation>Impossibile eliminare il file.</translation>
    </message>
    <message>
        <source>Another program changed the file meanwhile.</source>
        <translation>Un altro programma ha modificato il file nel frattempo.</translation>
    </message>
    <message>
        <source>The file has no name.</source>
        <translation>Il file non ha un nome.</translation>
    </message>
    <message>
        <source>Windows does not allow the character %1 in a file&apos;s name.</source>
        <translation>Windows non consente il carattere %1 nel nome di un file.</translation>
    </message>
    <message>
        <source>Windows does not allow a file&apos;s name to end with a dot or a space.</source>
        <translation>Windows non consente che il nome di un file finisca con un punto o uno spazio.</translation>
    </message>
    <message>
        <source>Windows keeps this name for a device.</source>
        <translation>Windows riserva questo nome a un dispositivo.</translation>
    </message>
</context>
<context>
    <name>GameFolderChooser</name>
    <message>
        <source>%1
changed %2</source>
        <translation>%1
modificata il %2</translation>
    </message>
    <message>
        <source>Game Folder</source>
        <translation>Cartella del gioco</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Sfoglia…</translation>
    </message>
    <message>
        <source>Game folders found, the most recently played first:</source>
        <translation>Cartelle del gioco trovate, la più recente per prima:</translation>
    </message>
    <message>
        <source>No game folder was found. Start the game once, or use Browse to choose the game&apos;s folder or the documents folder that holds &quot;EA Games&quot;.</source>
        <translation>Nessuna cartella del gioco trovata. Avvia il gioco una volta, oppure usa Sfoglia per scegliere la cartella del gioco o la cartella Documenti che contiene «EA Games».</translation>
    </message>
    <message>
        <source>Choose the Game&apos;s Folder or the Folder That Holds &quot;EA Games&quot;</source>
        <translation>Scegli la cartella del gioco o la cartella che contiene «EA Games»</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds no game folder. Choose the game&apos;s folder (&quot;The Sims 2&quot;, &quot;The Sims 2 Legacy&quot;…), its &quot;EA Games&quot; folder or the documents folder that holds it.</source>
        <translation>«%1» non contiene alcuna cartella del gioco. Scegli la cartella del gioco («The Sims 2», «The Sims 2 Legacy»…), la sua cartella «EA Games» o la cartella Documenti che la contiene.</translation>
    </message>
</context>
<context>
    <name>GameSearch</name>
    <message>
        <source>No game folder found. Start the game once, or right-click to choose it.</source>
        <translation>Cartella del gioco non trovata. Avvia il gioco o fai clic destro per sceglierla.</translation>
    </message>
    <message>
        <source>Looked in “EA Games” for %1, or a folder named with “Sims” and “2” that holds the game’s folders, in:</source>
        <translation>Cercato in «EA Games» %1, o una cartella con «Sims» e «2» nel nome che contenga le cartelle del gioco, in:</translation>
    </message>
</context>
<context>
    <name>Import</name>
    <message>
        <source>There is no such file.</source>
        <translation>Il file non esiste.</translation>
    </message>
    <message>
        <source>The game plays only files ending in .%1 here.</source>
        <translation>Qui il gioco riproduce solo file che terminano in .%1.</translation>
    </message>
    <message>
        <source>%1 is already in this station. Replace it?</source>
        <translation>%1 è già in questa stazione. Sostituirlo?</translation>
    </message>
    <message>
        <source>Copy it all the same?</source>
        <translation>Copiarlo comunque?</translation>
    </message>
    <message>
        <source>Hidden files are not imported.</source>
        <translation>I file nascosti non vengono importati.</translation>
    </message>
    <message>
        <source>It does not look like an %1 file: the game may not play it.</source>
        <translation>Non sembra un file %1: il gioco potrebbe non riprodurlo.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Use these buttons to add music files to the game.</source>
        <translation>Usa questi pulsanti per aggiungere file musicali al gioco.</translation>
    </message>
    <message>
        <source>Use these buttons to add movie files to the game&apos;s televisions.</source>
        <translation>Usa questi pulsanti per aggiungere filmati ai televisori del gioco.</translation>
    </message>
    <message>
        <source>Use these options to change how the game runs.</source>
        <translation>Usa queste opzioni per cambiare il funzionamento del gioco.</translation>
    </message>
    <message>
        <source>Press &quot;F5&quot; in &quot;The Sims 2 Body Shop&quot; to use the selected colour.</source>
        <translation>Premi «F5» in «The Sims 2 Body Shop» per usare il colore scelto.</translation>
    </message>
    <message>
        <source>Music, movies, start-up options and the Body Shop background, kept in order for your game.</source>
        <translation>Musica, filmati, opzioni di avvio e sfondo del Body Shop, tenuti in ordine per il tuo gioco.</translation>
    </message>
    <message>
        <source>Please do not redistribute this program without permission.</source>
        <translation>Non ridistribuire questo programma senza autorizzazione.</translation>
    </message>
    <message>
        <source>No game folder found. To choose it, right-click the window.</source>
        <translation>Cartella del gioco non trovata. Per sceglierla, fai clic destro nella finestra.</translation>
    </message>
    <message>
        <source>Game folder: %1</source>
        <translation>Cartella del gioco: %1</translation>
    </message>
    <message>
        <source>To choose another, right-click the window.</source>
        <translation>Per sceglierne un’altra, fai clic destro nella finestra.</translation>
    </message>
    <message>
        <source>Stations</source>
        <translation>Stazioni</translation>
    </message>
    <message>
        <source>The game&apos;s radio stations or TV channels. Pick one to see its tracks.</source>
        <translation>Le stazioni radio o i canali TV del gioco. Scegline uno per vederne le tracce.</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Tracce</translation>
    </message>
    <message>
        <source>The music or movie files of the picked station.</source>
        <translation>I file musicali o video della stazione scelta.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Deletes the selected track, after asking.</source>
        <translation>Elimina la traccia selezionata, dopo averlo chiesto.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>Copies files of your choice into the picked station.</source>
        <translation>Copia i file scelti nella stazione scelta.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Copies the selected track to a file you name.</source>
        <translation>Copia la traccia selezionata in un file a cui dai un nome.</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musica</translation>
    </message>
    <message>
        <source>Shows the game&apos;s radio stations and their music.</source>
        <translation>Mostra le stazioni radio del gioco e la loro musica.</translation>
    </message>
    <message>
        <source>Movies</source>
        <translation>Film</translation>
    </message>
    <message>
        <source>Shows the game&apos;s TV channels and their movies.</source>
        <translation>Mostra i canali TV del gioco e i loro filmati.</translation>
    </message>
    <message>
        <source>Tweak</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Shows the options the game reads when it starts.</source>
        <translation>Mostra le opzioni che il gioco legge all&apos;avvio.</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Ripristina tutto</translation>
    </message>
    <message>
        <source>Gives every start-up option the game&apos;s own setting.</source>
        <translation>Riporta ogni opzione di avvio all&apos;impostazione del gioco.</translation>
    </message>
    <message>
        <source>Deselete All</source>
        <translation>Deseleziona tutto</translation>
    </message>
    <message>
        <source>Clears the tick of every start-up option in the list.</source>
        <translation>Toglie il segno di spunta a ogni opzione di avvio dell&apos;elenco.</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>Ticks every start-up option in the list.</source>
        <translation>Spunta ogni opzione di avvio dell&apos;elenco.</translation>
    </message>
    <message>
        <source>Body Shop</source>
        <translation>Body Shop</translation>
    </message>
    <message>
        <source>Shows the background colour of The Sims 2 Body Shop.</source>
        <translation>Mostra il colore di sfondo di The Sims 2 Body Shop.</translation>
    </message>
    <message>
        <source>Body Shop background</source>
        <translation>Sfondo del Body Shop</translation>
    </message>
    <message>
        <source>The background colour the Body Shop shows; empty for its own.</source>
        <translation>Il colore di sfondo mostrato dal Body Shop; vuoto per il suo.</translation>
    </message>
    <message>
        <source>Change Colour</source>
        <translation>Cambia colore</translation>
    </message>
    <message>
        <source>Chooses a new background colour for the Body Shop.</source>
        <translation>Sceglie un nuovo colore di sfondo per il Body Shop.</translation>
    </message>
    <message>
        <source>Restore Default</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Gives the Body Shop its own background again.</source>
        <translation>Restituisce al Body Shop il suo sfondo.</translation>
    </message>
    <message>
        <source>What the buttons of this mode are for.</source>
        <translation>A cosa servono i pulsanti di questa modalità.</translation>
    </message>
    <message>
        <source>Start-up options</source>
        <translation>Opzioni di avvio</translation>
    </message>
    <message>
        <source>Options the game reads when it starts. Ticking or clearing one saves it at once.</source>
        <translation>Opzioni che il gioco legge all&apos;avvio. Spuntarne o toglierne una la salva subito.</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Informazioni...</translation>
    </message>
    <message>
        <source>Who made Tavelin.</source>
        <translation>Chi ha fatto Tavelin.</translation>
    </message>
    <message>
        <source>Choose Game Folder…</source>
        <translation>Scegli cartella del gioco…</translation>
    </message>
    <message>
        <source>Made by the %1 project.</source>
        <translation>Realizzato dal progetto %1.</translation>
    </message>
    <message>
        <source>Edition: %1</source>
        <translation>Edizione: %1</translation>
    </message>
</context>
<context>
    <name>Media</name>
    <message>
        <source>The file could not be copied.</source>
        <translation>Impossibile copiare il file.</translation>
    </message>
    <message>
        <source>From: %1</source>
        <translation>Da: %1</translation>
    </message>
    <message>
        <source>To: %1</source>
        <translation>A: %1</translation>
    </message>
    <message>
        <source>%1 Files</source>
        <translation>File %1</translation>
    </message>
</context>
<context>
    <name>MediaMode</name>
    <message>
        <source>These files were not added to</source>
        <translation>Questi file non sono stati aggiunti a</translation>
    </message>
    <message>
        <source>... and %1 more.</source>
        <translation>... e altri %1.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Copying %1 ...</source>
        <translation>Copia di %1 ...</translation>
    </message>
    <message>
        <source>The file was not added.</source>
        <translation>Il file non è stato aggiunto.</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>It holds %1 text; only 8-bit text can be changed here.</source>
        <translation>Contiene testo %1; qui si può modificare solo testo a 8 bit.</translation>
    </message>
    <message>
        <source>The game options could not be saved to</source>
        <translation>Impossibile salvare le opzioni del gioco in</translation>
    </message>
    <message>
        <source>The game will start with the options it had before.</source>
        <translation>Il gioco si avvierà con le opzioni che aveva prima.</translation>
    </message>
    <message>
        <source>The game options could not be read from</source>
        <translation>Impossibile leggere le opzioni del gioco da</translation>
    </message>
    <message>
        <source>The file is left as it is: options cannot be changed here until it can be read in full.</source>
        <translation>Il file resta com&apos;è: le opzioni non si possono modificare qui finché non può essere letto per intero.</translation>
    </message>
    <message>
        <source>Testing Cheats Enabled</source>
        <translation>Trucchi di prova attivati</translation>
    </message>
    <message>
        <source>Snap Objects To Grid</source>
        <translation>Allinea oggetti alla griglia</translation>
    </message>
    <message>
        <source>Allow Diagonal Object Placement</source>
        <translation>Consenti posizionamento diagonale degli oggetti</translation>
    </message>
    <message>
        <source>Show Lot Terrain Paint</source>
        <translation>Mostra pittura del terreno del lotto</translation>
    </message>
    <message>
        <source>Show Lot Pond Water</source>
        <translation>Mostra l&apos;acqua degli stagni del lotto</translation>
    </message>
    <message>
        <source>Show Neighborhood Pond Water</source>
        <translation>Mostra l&apos;acqua degli stagni del quartiere</translation>
    </message>
    <message>
        <source>Neighborhood Cars On Right</source>
        <translation>Auto del quartiere a destra</translation>
    </message>
    <message>
        <source>Show Neighborhood Cars</source>
        <translation>Mostra le auto del quartiere</translation>
    </message>
    <message>
        <source>Show Effects</source>
        <translation>Mostra effetti</translation>
    </message>
    <message>
        <source>Show Light</source>
        <translation>Mostra l&apos;illuminazione</translation>
    </message>
    <message>
        <source>Show Object EP Under Description</source>
        <translation>Mostra l&apos;espansione sotto la descrizione dell&apos;oggetto</translation>
    </message>
    <message>
        <source>Control Pets</source>
        <translation>Controlla animali</translation>
    </message>
    <message>
        <source>No Kitten And Puppy Aging</source>
        <translation>Cuccioli e gattini non invecchiano</translation>
    </message>
    <message>
        <source>Debug Cinematics</source>
        <translation>Debug delle sequenze filmate</translation>
    </message>
    <message>
        <source>With this change the file would hold %1 bytes, more than the %2 MiB that can be read back, so it is left as it is.</source>
        <translation>Con questa modifica il file conterrebbe %1 byte, più dei %2 MiB che si possono rileggere, quindi resta com&apos;è.</translation>
    </message>
</context>
<context>
    <name>TweakMode</name>
    <message>
        <source>Waiting for another program to finish changing the game options…</source>
        <translation>In attesa che un altro programma finisca di modificare le opzioni del gioco…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Another program is changing the file at this moment; try again once it has finished.</source>
        <translation>Un altro programma sta modificando il file in questo momento. Riprova quando avrà finito.</translation>
    </message>
</context>
</TS>
