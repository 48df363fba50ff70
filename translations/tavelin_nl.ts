<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="en">
<context>
    <name>BodyShop</name>
    <message>
        <source>The background colour could not be saved to</source>
        <translation>De achtergrondkleur kon niet worden opgeslagen in</translation>
    </message>
</context>
<context>
    <name>BodyShopMode</name>
    <message>
        <source>The Body Shop&apos;s own background</source>
        <translation>De eigen achtergrond van Body Shop</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Probeer &apos;%1 --help&apos; voor meer informatie.</translation>
    </message>
    <message>
        <source>Displays this help.</source>
        <translation>Toont deze hulp.</translation>
    </message>
    <message>
        <source>dir</source>
        <translation>map</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;.</source>
        <translation>onverwacht argument &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Usage: %1 [--documents DIR] [--game-folder DIR] [--help] [--version]</source>
        <translation>Gebruik: %1 [--documents DIR] [--game-folder DIR] [--help] [--version]</translation>
    </message>
    <message>
        <source>Manages the music, movies, start-up options and Body Shop background of The Sims 2.
The game keeps them in its user folder, named after the edition: &quot;EA Games/The Sims 2&quot;
(disc releases), &quot;The Sims 2 Legacy&quot;, &quot;The Sims™ 2 Ultimate Collection&quot;, a translated
name such as &quot;Die Sims 2&quot;, or Aspyr&apos;s folder on a Mac. Without options the program looks
in the documents folder, then in Wine, Proton, Lutris, Bottles and PlayOnLinux prefixes.</source>
        <translation>Beheert de muziek, films, opstartopties en de Body Shop-achtergrond van De Sims 2.
Het spel bewaart ze in zijn gebruikersmap, genoemd naar de editie: &quot;EA Games/The Sims 2&quot;
(schijfversies), &quot;The Sims 2 Legacy&quot;, &quot;The Sims™ 2 Ultimate Collection&quot;, een vertaalde
naam zoals &quot;De Sims 2&quot;, of de map van Aspyr op een Mac. Zonder opties zoekt het programma
in de map Documenten en daarna in de prefixen van Wine, Proton, Lutris, Bottles en PlayOnLinux.</translation>
    </message>
    <message>
        <source>Use the game in %1 instead of looking for it: a documents folder (for example a Wine prefix&apos;s), its &quot;EA Games&quot; folder, or the game&apos;s folder itself.</source>
        <translation>Het spel in %1 gebruiken in plaats van het te zoeken: een documentenmap (bijvoorbeeld die van een Wine-prefix), de map &quot;EA Games&quot; daarin of de spelmap zelf.</translation>
    </message>
    <message>
        <source>Use the game folder %1, for example when the folder given with --documents holds several editions. A name alone is taken in that folder&apos;s &quot;EA Games&quot;.</source>
        <translation>De spelmap %1 gebruiken, bijvoorbeeld wanneer de map die met --documents is opgegeven meerdere edities bevat. Een naam alleen wordt gezocht in &quot;EA Games&quot; van die map.</translation>
    </message>
    <message>
        <source>--%1 needs a folder.</source>
        <translation>--%1 heeft een map nodig.</translation>
    </message>
    <message>
        <source>: &quot;%1&quot; holds no game folder. Give a documents folder with &quot;EA Games/The Sims 2&quot; (or another edition&apos;s folder) in it, its &quot;EA Games&quot; folder or the game&apos;s folder; or start the game once to create it.</source>
        <translation>: &quot;%1&quot; bevat geen spelmap. Geef een documentenmap met &quot;EA Games/The Sims 2&quot; (of de map van een andere editie) erin, de map &quot;EA Games&quot; daarvan of de spelmap; of start het spel één keer om hem aan te maken.</translation>
    </message>
    <message>
        <source>: &quot;%1&quot; is not a game folder (one that holds the game&apos;s Music, Config, Neighborhoods… folders).</source>
        <translation>: &quot;%1&quot; is geen spelmap (een map met de mappen Music, Config, Neighborhoods… van het spel).</translation>
    </message>
    <message>
        <source>: &quot;%1&quot; is not one of the game folders in &quot;%2&quot;:%3</source>
        <translation>: &quot;%1&quot; is geen van de spelmappen in &quot;%2&quot;:%3</translation>
    </message>
    <message>
        <source>: &quot;%1&quot; holds several editions of the game:%2
Name one with --game-folder DIR.</source>
        <translation>: &quot;%1&quot; bevat meerdere edities van het spel:%2
Kies er een met --game-folder DIR.</translation>
    </message>
    <message>
        <source>: there is no display to show the window on (neither DISPLAY nor WAYLAND_DISPLAY is set).</source>
        <translation>: er is geen beeldscherm om het venster op te tonen (DISPLAY noch WAYLAND_DISPLAY is ingesteld).</translation>
    </message>
</context>
<context>
    <name>CommonDialogs</name>
    <message>
        <source>Out of memory</source>
        <translation>Onvoldoende geheugen</translation>
    </message>
    <message>
        <source>The dialog box could not be created.</source>
        <translation>Het dialoogvenster kon niet worden gemaakt.</translation>
    </message>
    <message>
        <source>The common dialog box function’s call to the DialogBox function failed. For example, this error occurs if the common dialog box call specifies an invalid window handle.</source>
        <translation>De aanroep van de functie DialogBox door de standaarddialoogfunctie is mislukt. Deze fout treedt bijvoorbeeld op als de aanroep van het standaarddialoogvenster een ongeldige venstergreep opgeeft.</translation>
    </message>
    <message>
        <source>The lStructSize member of the initialization structure for the corresponding common dialog box is invalid.</source>
        <translation>Het lid lStructSize van de initialisatiestructuur van het betreffende standaarddialoogvenster is ongeldig.</translation>
    </message>
    <message>
        <source>The common dialog box function failed during initialization. This error often occurs when sufficient memory is not available.</source>
        <translation>De standaarddialoogfunctie is mislukt tijdens de initialisatie. Deze fout treedt vaak op als er onvoldoende geheugen beschikbaar is.</translation>
    </message>
    <message>
        <source>The ENABLETEMPLATE flag was set in the Flags member of the initialization structure for the corresponding common dialog box, but a corresponding template was not provided.</source>
        <translation>De vlag ENABLETEMPLATE was ingesteld in het lid Flags van de initialisatiestructuur van het betreffende standaarddialoogvenster, maar er is geen bijbehorende sjabloon opgegeven.</translation>
    </message>
    <message>
        <source>The ENABLETEMPLATE flag was set in the Flags member of the initialization structure for the corresponding common dialog box, but a corresponding instance handle was not provide.</source>
        <translation>De vlag ENABLETEMPLATE was ingesteld in het lid Flags van de initialisatiestructuur van het betreffende standaarddialoogvenster, maar er is geen bijbehorende instantiegreep opgegeven.</translation>
    </message>
    <message>
        <source>The common dialog box function failed to load a specified string.</source>
        <translation>De standaarddialoogfunctie kon een opgegeven tekenreeks niet laden.</translation>
    </message>
    <message>
        <source>The common dialog box function failed to find a specified resource.</source>
        <translation>De standaarddialoogfunctie kon een opgegeven bron niet vinden.</translation>
    </message>
    <message>
        <source>The common dialog box function failed to load a specified resource.</source>
        <translation>De standaarddialoogfunctie kon een opgegeven bron niet laden.</translation>
    </message>
    <message>
        <source>The common dialog box function failed to lock a specified resource.</source>
        <translation>De standaarddialoogfunctie kon een opgegeven bron niet vergrendelen.</translation>
    </message>
    <message>
        <source>The common dialog box function was unable to allocate memory for internal structures.</source>
        <translation>De standaarddialoogfunctie kon geen geheugen toewijzen voor interne structuren.</translation>
    </message>
    <message>
        <source>The common dialog box function was unable to lock the memory associated with a handle.</source>
        <translation>De standaarddialoogfunctie kon het geheugen van een greep niet vergrendelen.</translation>
    </message>
    <message>
        <source>The ENABLEHOOK flag was set in the Flags member of the initialization structure for the corresponding common dialog box, but a pointer to a corresponding hook procedure was not provided.</source>
        <translation>De vlag ENABLEHOOK was ingesteld in het lid Flags van de initialisatiestructuur van het betreffende standaarddialoogvenster, maar er is geen aanwijzer naar een bijbehorende hookprocedure opgegeven.</translation>
    </message>
    <message>
        <source>The RegisterWindowMessage function returned an error code when it was called by the common dialog box function.</source>
        <translation>De functie RegisterWindowMessage gaf een foutcode terug toen de standaarddialoogfunctie haar aanriep.</translation>
    </message>
    <message>
        <source>The %1 function failed to load the required resources.</source>
        <translation>De functie %1 kon de benodigde bronnen niet laden.</translation>
    </message>
    <message>
        <source>The %1 function failed to parse the strings in the [devices] section of the WIN.INI file.</source>
        <translation>De functie %1 kon de tekenreeksen in de sectie [devices] van het bestand WIN.INI niet verwerken.</translation>
    </message>
    <message>
        <source>The PD_RETURNDEFAULT flag was specified in the Flags member of the PRINTDLG structure, but the hDevMode or hDevNames member was not NULL.</source>
        <translation>De vlag PD_RETURNDEFAULT was opgegeven in het lid Flags van de structuur PRINTDLG, maar het lid hDevMode of hDevNames was niet NULL.</translation>
    </message>
    <message>
        <source>The %1 function failed to load the device driver for the specified printer.</source>
        <translation>De functie %1 kon het apparaatstuurprogramma van de opgegeven printer niet laden.</translation>
    </message>
    <message>
        <source>The printer driver failed to initialize a DEVMODE structure.</source>
        <translation>Het printerstuurprogramma kon een structuur DEVMODE niet initialiseren.</translation>
    </message>
    <message>
        <source>This error code applies only to printer drivers written for Windows versions 3.0 and later.</source>
        <translation>Deze foutcode geldt alleen voor printerstuurprogramma’s die voor Windows 3.0 en later zijn geschreven.</translation>
    </message>
    <message>
        <source>The %1 function failed during initialization, and there is no more specific extended error code to describe the failure.</source>
        <translation>De functie %1 is mislukt tijdens de initialisatie, en er is geen specifiekere uitgebreide foutcode die de fout beschrijft.</translation>
    </message>
    <message>
        <source>No printer drivers were found.</source>
        <translation>Er zijn geen printerstuurprogramma’s gevonden.</translation>
    </message>
    <message>
        <source>A default printer does not exist.</source>
        <translation>Er is geen standaardprinter.</translation>
    </message>
    <message>
        <source>The data in the DEVMODE and DEVNAMES structures describes two different printers.</source>
        <translation>De gegevens in de structuren DEVMODE en DEVNAMES beschrijven twee verschillende printers.</translation>
    </message>
    <message>
        <source>The %1 function failed when it attempted to create an information context.</source>
        <translation>De functie %1 is mislukt bij het maken van een informatiecontext.</translation>
    </message>
    <message>
        <source>The [devices] section of the WIN.INI file did not contain an entry for the requested printer.</source>
        <translation>De sectie [devices] van het bestand WIN.INI bevatte geen vermelding voor de gevraagde printer.</translation>
    </message>
    <message>
        <source>You called the %1 function with the DN_DEFAULTPRN flag specified in the wDefault member of the DEVNAMES structure, but the printer described by the other structure members did not match the current default printer.</source>
        <translation>De functie %1 werd aangeroepen met de vlag DN_DEFAULTPRN in het lid wDefault van de structuur DEVNAMES, maar de printer die de andere leden beschrijven kwam niet overeen met de huidige standaardprinter.</translation>
    </message>
    <message>
        <source>This error occurs when the DEVNAMES structure is stored and the user changes the default printer by using the Control Panel.</source>
        <translation>Deze fout treedt op als de structuur DEVNAMES is opgeslagen en de gebruiker de standaardprinter wijzigt via het Configuratiescherm.</translation>
    </message>
    <message>
        <source>No fonts exist.</source>
        <translation>Er zijn geen lettertypen.</translation>
    </message>
    <message>
        <source>The size specified in the nSizeMax member of the CHOOSEFONT structure is less than the size specified in the nSizeMin member.</source>
        <translation>De grootte in het lid nSizeMax van de structuur CHOOSEFONT is kleiner dan die in het lid nSizeMin.</translation>
    </message>
    <message>
        <source>An attempt to subclass a list box failed because sufficient memory was not available.</source>
        <translation>Een keuzelijst kon niet worden gesubclasst omdat er onvoldoende geheugen beschikbaar was.</translation>
    </message>
    <message>
        <source>A filename is invalid.</source>
        <translation>Een bestandsnaam is ongeldig.</translation>
    </message>
    <message>
        <source>The buffer pointed to by the lpstrFile member of the OPENFILENAME structure is too small for the filename specified by the user.</source>
        <translation>De buffer waarnaar het lid lpstrFile van de structuur OPENFILENAME wijst, is te klein voor de bestandsnaam die de gebruiker heeft opgegeven.</translation>
    </message>
    <message>
        <source>Unknown Error</source>
        <translation>Onbekende fout</translation>
    </message>
    <message>
        <source>%1 encountered the following error while calling the &apos;%2&apos; function:</source>
        <translation>%1 heeft de volgende fout gevonden bij het aanroepen van de functie &apos;%2&apos;:</translation>
    </message>
    <message>
        <source>Error Number = %1</source>
        <translation>Foutnummer = %1</translation>
    </message>
    <message>
        <source>Error Description = %1</source>
        <translation>Foutbeschrijving = %1</translation>
    </message>
    <message>
        <source>  Common Dialog Error</source>
        <translation>  Fout in standaarddialoogvenster</translation>
    </message>
    <message>
        <source>%1 encountered the following error in the %2 function:</source>
        <translation>%1 heeft de volgende fout gevonden in de functie %2:</translation>
    </message>
    <message>
        <source>  Error  -  %1</source>
        <translation>  Fout  -  %1</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>Game files manager</source>
        <translation>Beheer van spelbestanden</translation>
    </message>
    <message>
        <source>Manage the radio stations, TV channels, start-up options and Body Shop background of The Sims 2</source>
        <translation>Beheer de radiozenders, tv-kanalen, opstartopties en Body Shop-achtergrond van De Sims 2</translation>
    </message>
    <message>
        <source>Sims;music;radio;movies;cheat;</source>
        <translation>Sims;muziek;radio;films;cheat;</translation>
    </message>
    <message>
        <source>Manage the music, movies and start-up options of The Sims 2</source>
        <translation>Beheer de muziek, films en opstartopties van De Sims 2</translation>
    </message>
    <message>
        <source>Tavelin keeps the user files of The Sims 2 in order, so that you do not have to dig through the game&apos;s folders by hand. The game picks up every change the next time it starts.</source>
        <translation>Tavelin houdt de gebruikersbestanden van De Sims 2 op orde, zodat u niet met de hand door de mappen van het spel hoeft te zoeken. Het spel neemt elke wijziging over bij de volgende start.</translation>
    </message>
    <message>
        <source>Music: add your own MP3 songs to the game&apos;s radio stations, copy them out again or remove them.</source>
        <translation>Muziek: voeg uw eigen MP3-nummers toe aan de radiozenders van het spel, kopieer ze er weer uit of verwijder ze.</translation>
    </message>
    <message>
        <source>Movies: the same for the AVI movies of the game&apos;s TV channels.</source>
        <translation>Films: hetzelfde voor de AVI-films van de tv-kanalen van het spel.</translation>
    </message>
    <message>
        <source>Tweak: switch fourteen start-up options on and off, among them testing cheats, diagonal object placement, pets you control and the neighborhood&apos;s cars.</source>
        <translation>Opties: zet veertien opstartopties aan en uit, waaronder testcheats, objecten diagonaal plaatsen, huisdieren besturen en de auto’s in de buurt.</translation>
    </message>
    <message>
        <source>Body Shop: pick the background colour of The Sims 2 Body Shop.</source>
        <translation>Body Shop: kies de achtergrondkleur van De Sims 2 Body Shop.</translation>
    </message>
    <message>
        <source>Tavelin finds the game in your documents folder or in the Wine, Proton, Lutris, Bottles or PlayOnLinux prefix where it runs, and lets you choose another folder. Every file it writes is replaced in one step, so a full disk never leaves a half-written file behind.</source>
        <translation>Tavelin vindt het spel in uw documentenmap of in de Wine-, Proton-, Lutris-, Bottles- of PlayOnLinux-prefix waarin het draait, en laat u een andere map kiezen. Elk bestand dat het schrijft, wordt in één stap vervangen, zodat een volle schijf nooit een half geschreven bestand achterlaat.</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>The file is too large: it holds %1 bytes, and no more than %2 MiB are read.</source>
        <translation>Het bestand is te groot: het bevat %1 bytes en er wordt niet meer dan %2 MiB gelezen.</translation>
    </message>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>Het is een map, geen bestand.</translation>
    </message>
    <message>
        <source>It is a pipe, not a plain file.</source>
        <translation>Het is een pipe, geen gewoon bestand.</translation>
    </message>
    <message>
        <source>It is a device, not a plain file.</source>
        <translation>Het is een apparaat, geen gewoon bestand.</translation>
    </message>
    <message>
        <source>It is a socket, not a plain file.</source>
        <translation>Het is een socket, geen gewoon bestand.</translation>
    </message>
    <message>
        <source>It is not a plain file.</source>
        <translation>Het is geen gewoon bestand.</translation>
    </message>
    <message>
        <source>The file could not be read.</source>
        <translation>Het bestand kon niet worden gelezen.</translation>
    </message>
    <message>
        <source>Only %1 of the file&apos;s %2 bytes could be read.</source>
        <translation>Slechts %1 van de %2 bytes van het bestand konden worden gelezen.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this file?</source>
        <translation>Weet u zeker dat u dit bestand wilt verwijderen?</translation>
    </message>
    <message>
        <source>  Confirm File Delete</source>
        <translation>  Verwijderen bevestigen</translation>
    </message>
    <message>
        <source>No file specified to delete</source>
        <translation>Geen bestand opgegeven om te verwijderen</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>Het bestand kon niet worden geschreven.</translation>
    </message>
    <message>
        <source>It changed while it was removed.</source>
        <translation>Het is gewijzigd tijdens het verwijderen.</translation>
    </message>
    <message>
        <source>The file could not be deleted.</source>
        <translation>Het bestand kon niet worden verwijderd.</translation>
    </message>
    <message>
        <source>Another program changed the file meanwhile.</source>
        <translation>Een ander programma heeft het bestand intussen gewijzigd.</translation>
    </message>
    <message>
        <source>The file has no name.</source>
        <translation>Het bestand heeft geen naam.</translation>
    </message>
    <message>
        <source>Windows does not allow the character %1 in a file&apos;s name.</source>
        <translation>Windows staat het teken %1 niet toe in een bestandsnaam.</translation>
    </message>
    <message>
        <source>Windows does not allow a file&apos;s name to end with a dot or a space.</source>
        <translation>Windows staat niet toe dat een bestandsnaam eindigt op een punt of een spatie.</translation>
    </message>
    <message>
        <source>Windows keeps this name for a device.</source>
        <translation>Windows reserveert deze naam voor een apparaat.</translation>
    </message>
</context>
<context>
    <name>GameFolderChooser</name>
    <message>
        <source>%1
changed %2</source>
        <translation>%1
gewijzigd %2</translation>
    </message>
    <message>
        <source>Game Folder</source>
        <translation>Spelmap</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Bladeren…</translation>
    </message>
    <message>
        <source>Game folders found, the most recently played first:</source>
        <translation>Gevonden spelmappen, de laatst gespeelde eerst:</translation>
    </message>
    <message>
        <source>No game folder was found. Start the game once, or use Browse to choose the game&apos;s folder or the documents folder that holds &quot;EA Games&quot;.</source>
        <translation>Er is geen spelmap gevonden. Start het spel één keer, of kies met Bladeren de spelmap of de documentenmap met &quot;EA Games&quot;.</translation>
    </message>
    <message>
        <source>Choose the Game&apos;s Folder or the Folder That Holds &quot;EA Games&quot;</source>
        <translation>Kies de spelmap of de map met &quot;EA Games&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds no game folder. Choose the game&apos;s folder (&quot;The Sims 2&quot;, &quot;The Sims 2 Legacy&quot;…), its &quot;EA Games&quot; folder or the documents folder that holds it.</source>
        <translation>&quot;%1&quot; bevat geen spelmap. Kies de spelmap (&quot;The Sims 2&quot;, &quot;The Sims 2 Legacy&quot;…), de map &quot;EA Games&quot; daarvan of de documentenmap die hem bevat.</translation>
    </message>
</context>
<context>
    <name>GameSearch</name>
    <message>
        <source>No game folder found. Start the game once, or right-click to choose it.</source>
        <translation>Geen spelmap gevonden. Start het spel één keer, of klik rechts om te kiezen.</translation>
    </message>
    <message>
        <source>Looked in “EA Games” for %1, or a folder named with “Sims” and “2” that holds the game’s folders, in:</source>
        <translation>Gezocht in &quot;EA Games&quot; naar %1, of naar een map met &quot;Sims&quot; en &quot;2&quot; in de naam die de mappen van het spel bevat, in:</translation>
    </message>
</context>
<context>
    <name>Import</name>
    <message>
        <source>There is no such file.</source>
        <translation>Dit bestand bestaat niet.</translation>
    </message>
    <message>
        <source>The game plays only files ending in .%1 here.</source>
        <translation>Het spel speelt hier alleen bestanden af die op .%1 eindigen.</translation>
    </message>
    <message>
        <source>%1 is already in this station. Replace it?</source>
        <translation>%1 staat al in deze zender. Vervangen?</translation>
    </message>
    <message>
        <source>Copy it all the same?</source>
        <translation>Toch kopiëren?</translation>
    </message>
    <message>
        <source>Hidden files are not imported.</source>
        <translation>Verborgen bestanden worden niet geïmporteerd.</translation>
    </message>
    <message>
        <source>It does not look like an %1 file: the game may not play it.</source>
        <translation>Het lijkt geen %1-bestand: het spel speelt het misschien niet af.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importeren</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Use these buttons to add music files to the game.</source>
        <translation>Met deze knoppen voegt u muziekbestanden aan het spel toe.</translation>
    </message>
    <message>
        <source>Use these buttons to add movie files to the game&apos;s televisions.</source>
        <translation>Met deze knoppen voegt u films toe aan de tv&apos;s in het spel.</translation>
    </message>
    <message>
        <source>Use these options to change how the game runs.</source>
        <translation>Met deze opties verandert u hoe het spel werkt.</translation>
    </message>
    <message>
        <source>Press &quot;F5&quot; in &quot;The Sims 2 Body Shop&quot; to use the selected colour.</source>
        <translation>Druk op &quot;F5&quot; in &quot;De Sims 2 Body Shop&quot; om de gekozen kleur te gebruiken.</translation>
    </message>
    <message>
        <source>Music, movies, start-up options and the Body Shop background, kept in order for your game.</source>
        <translation>Muziek, films, opstartopties en de Body Shop-achtergrond, op orde voor uw spel.</translation>
    </message>
    <message>
        <source>Please do not redistribute this program without permission.</source>
        <translation>Verspreid dit programma niet zonder toestemming.</translation>
    </message>
    <message>
        <source>No game folder found. To choose it, right-click the window.</source>
        <translation>Geen spelmap gevonden. Klik met de rechtermuisknop in het venster om er een te kiezen.</translation>
    </message>
    <message>
        <source>Game folder: %1</source>
        <translation>Spelmap: %1</translation>
    </message>
    <message>
        <source>To choose another, right-click the window.</source>
        <translation>Klik met de rechtermuisknop in het venster om een andere te kiezen.</translation>
    </message>
    <message>
        <source>Stations</source>
        <translation>Zenders</translation>
    </message>
    <message>
        <source>The game&apos;s radio stations or TV channels. Pick one to see its tracks.</source>
        <translation>De radiozenders of tv-kanalen van het spel. Kies er een om de nummers te zien.</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Nummers</translation>
    </message>
    <message>
        <source>The music or movie files of the picked station.</source>
        <translation>De muziek- of filmbestanden van de gekozen zender.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Deletes the selected track, after asking.</source>
        <translation>Verwijdert het geselecteerde nummer, na een vraag.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importeren</translation>
    </message>
    <message>
        <source>Copies files of your choice into the picked station.</source>
        <translation>Kopieert bestanden naar keuze naar de gekozen zender.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporteren</translation>
    </message>
    <message>
        <source>Copies the selected track to a file you name.</source>
        <translation>Kopieert het geselecteerde nummer naar een bestand dat u een naam geeft.</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Muziek</translation>
    </message>
    <message>
        <source>Shows the game&apos;s radio stations and their music.</source>
        <translation>Toont de radiozenders van het spel en hun muziek.</translation>
    </message>
    <message>
        <source>Movies</source>
        <translation>Films</translation>
    </message>
    <message>
        <source>Shows the game&apos;s TV channels and their movies.</source>
        <translation>Toont de tv-kanalen van het spel en hun films.</translation>
    </message>
    <message>
        <source>Tweak</source>
        <translation>Opties</translation>
    </message>
    <message>
        <source>Shows the options the game reads when it starts.</source>
        <translation>Toont de opties die het spel bij het starten leest.</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Alles herstellen</translation>
    </message>
    <message>
        <source>Gives every start-up option the game&apos;s own setting.</source>
        <translation>Geeft elke opstartoptie de eigen instelling van het spel.</translation>
    </message>
    <message>
        <source>Deselete All</source>
        <translation>Niets selecteren</translation>
    </message>
    <message>
        <source>Clears the tick of every start-up option in the list.</source>
        <translation>Haalt het vinkje weg bij elke opstartoptie in de lijst.</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles selecteren</translation>
    </message>
    <message>
        <source>Ticks every start-up option in the list.</source>
        <translation>Vinkt elke opstartoptie in de lijst aan.</translation>
    </message>
    <message>
        <source>Body Shop</source>
        <translation>Body Shop</translation>
    </message>
    <message>
        <source>Shows the background colour of The Sims 2 Body Shop.</source>
        <translation>Toont de achtergrondkleur van De Sims 2 Body Shop.</translation>
    </message>
    <message>
        <source>Body Shop background</source>
        <translation>Achtergrond van Body Shop</translation>
    </message>
    <message>
        <source>The background colour the Body Shop shows; empty for its own.</source>
        <translation>De achtergrondkleur die Body Shop toont; leeg voor de eigen achtergrond.</translation>
    </message>
    <message>
        <source>Change Colour</source>
        <translation>Kleur wijzigen</translation>
    </message>
    <message>
        <source>Chooses a new background colour for the Body Shop.</source>
        <translation>Kiest een nieuwe achtergrondkleur voor Body Shop.</translation>
    </message>
    <message>
        <source>Restore Default</source>
        <translation>Herstellen</translation>
    </message>
    <message>
        <source>Gives the Body Shop its own background again.</source>
        <translation>Geeft Body Shop weer de eigen achtergrond.</translation>
    </message>
    <message>
        <source>What the buttons of this mode are for.</source>
        <translation>Waarvoor de knoppen van deze modus dienen.</translation>
    </message>
    <message>
        <source>Start-up options</source>
        <translation>Opstartopties</translation>
    </message>
    <message>
        <source>Options the game reads when it starts. Ticking or clearing one saves it at once.</source>
        <translation>Opties die het spel bij het starten leest. Een optie aan- of uitvinken slaat haar meteen op.</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Over...</translation>
    </message>
    <message>
        <source>Who made Tavelin.</source>
        <translation>Wie Tavelin heeft gemaakt.</translation>
    </message>
    <message>
        <source>Choose Game Folder…</source>
        <translation>Spelmap kiezen…</translation>
    </message>
    <message>
        <source>Made by the %1 project.</source>
        <translation>Gemaakt door het project %1.</translation>
    </message>
    <message>
        <source>Edition: %1</source>
        <translation>Editie: %1</translation>
    </message>
</context>
<context>
    <name>Media</name>
    <message>
        <source>The file could not be copied.</source>
        <translation>Het bestand kon niet worden gekopieerd.</translation>
    </message>
    <message>
        <source>From: %1</source>
        <translation>Van: %1</translation>
    </message>
    <message>
        <source>To: %1</source>
        <translation>Naar: %1</translation>
    </message>
    <message>
        <source>%1 Files</source>
        <translation>%1-bestanden</translation>
    </message>
</context>
<context>
    <name>MediaMode</name>
    <message>
        <source>These files were not added to</source>
        <translation>Deze bestanden zijn niet toegevoegd aan</translation>
    </message>
    <message>
        <source>... and %1 more.</source>
        <translation>... en nog %1.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Copying %1 ...</source>
        <translation>Bezig met kopiëren van %1 ...</translation>
    </message>
    <message>
        <source>The file was not added.</source>
        <translation>Het bestand is niet toegevoegd.</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>It holds %1 text; only 8-bit text can be changed here.</source>
        <translation>Het bevat %1-tekst; hier kan alleen 8-bits tekst worden gewijzigd.</translation>
    </message>
    <message>
        <source>The game options could not be saved to</source>
        <translation>De spelopties konden niet worden opgeslagen in</translation>
    </message>
    <message>
        <source>The game will start with the options it had before.</source>
        <translation>Het spel start met de opties die het eerder had.</translation>
    </message>
    <message>
        <source>The game options could not be read from</source>
        <translation>De spelopties konden niet worden gelezen uit</translation>
    </message>
    <message>
        <source>The file is left as it is: options cannot be changed here until it can be read in full.</source>
        <translation>Het bestand blijft zoals het is: opties kunnen hier pas worden gewijzigd als het volledig kan worden gelezen.</translation>
    </message>
    <message>
        <source>Testing Cheats Enabled</source>
        <translation>Testcheats ingeschakeld</translation>
    </message>
    <message>
        <source>Snap Objects To Grid</source>
        <translation>Objecten uitlijnen op raster</translation>
    </message>
    <message>
        <source>Allow Diagonal Object Placement</source>
        <translation>Objecten diagonaal plaatsen toestaan</translation>
    </message>
    <message>
        <source>Show Lot Terrain Paint</source>
        <translation>Terreinverf van kavel tonen</translation>
    </message>
    <message>
        <source>Show Lot Pond Water</source>
        <translation>Vijverwater van kavel tonen</translation>
    </message>
    <message>
        <source>Show Neighborhood Pond Water</source>
        <translation>Vijverwater van buurt tonen</translation>
    </message>
    <message>
        <source>Neighborhood Cars On Right</source>
        <translation>Auto’s in de buurt rijden rechts</translation>
    </message>
    <message>
        <source>Show Neighborhood Cars</source>
        <translation>Auto’s in de buurt tonen</translation>
    </message>
    <message>
        <source>Show Effects</source>
        <translation>Effecten tonen</translation>
    </message>
    <message>
        <source>Show Light</source>
        <translation>Verlichting tonen</translation>
    </message>
    <message>
        <source>Show Object EP Under Description</source>
        <translation>Uitbreiding onder objectbeschrijving tonen</translation>
    </message>
    <message>
        <source>Control Pets</source>
        <translation>Huisdieren besturen</translation>
    </message>
    <message>
        <source>No Kitten And Puppy Aging</source>
        <translation>Kittens en pups worden niet ouder</translation>
    </message>
    <message>
        <source>Debug Cinematics</source>
        <translation>Tussenfilmpjes debuggen</translation>
    </message>
    <message>
        <source>With this change the file would hold %1 bytes, more than the %2 MiB that can be read back, so it is left as it is.</source>
        <translation>Met deze wijziging zou het bestand %1 bytes bevatten, meer dan de %2 MiB die weer gelezen kunnen worden. Het blijft daarom zoals het is.</translation>
    </message>
</context>
<context>
    <name>TweakMode</name>
    <message>
        <source>Waiting for another program to finish changing the game options…</source>
        <translation>Wachten tot een ander programma klaar is met het wijzigen van de spelopties…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Another program is changing the file at this moment; try again once it has finished.</source>
        <translation>Een ander programma wijzigt het bestand op dit moment. Probeer het opnieuw als het klaar is.</translation>
    </message>
</context>
</TS>
