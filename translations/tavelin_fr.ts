<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>BodyShop</name>
    <message>
        <source>The background colour could not be saved to</source>
        <translation>La couleur d’arrière-plan n’a pas pu être enregistrée dans</translation>
    </message>
</context>
<context>
    <name>BodyShopMode</name>
    <message>
        <source>The Body Shop&apos;s own background</source>
        <translation>L’arrière-plan propre au Body Shop</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Essayez «&#xa0;%1 --help&#xa0;» pour plus d’informations.</translation>
    </message>
    <message>
        <source>Displays this help.</source>
        <translation>Affiche cette aide.</translation>
    </message>
    <message>
        <source>dir</source>
        <translation>dossier</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;.</source>
        <translation>argument inattendu «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Usage: %1 [--documents DIR] [--game-folder DIR] [--help] [--version]</source>
        <translation>Utilisation&#xa0;: %1 [--documents DIR] [--game-folder DIR] [--help] [--version]</translation>
    </message>
    <message>
        <source>Manages the music, movies, start-up options and Body Shop background of The Sims 2.
The game keeps them in its user folder, named after the edition: &quot;EA Games/The Sims 2&quot;
(disc releases), &quot;The Sims 2 Legacy&quot;, &quot;The Sims™ 2 Ultimate Collection&quot;, a translated
name such as &quot;Die Sims 2&quot;, or Aspyr&apos;s folder on a Mac. Without options the program looks
in the documents folder, then in Wine, Proton, Lutris, Bottles and PlayOnLinux prefixes.</source>
        <translation>Gère la musique, les films, les options de démarrage et le fond du Body Shop des Sims 2.
Le jeu les range dans son dossier utilisateur, nommé d’après l’édition&#xa0;: «&#xa0;EA Games/The Sims 2&#xa0;»
(versions sur disque), «&#xa0;The Sims 2 Legacy&#xa0;», «&#xa0;The Sims™ 2 Ultimate Collection&#xa0;», un nom
traduit comme «&#xa0;Les Sims 2&#xa0;», ou le dossier d’Aspyr sur Mac. Sans option, le programme cherche
dans le dossier Documents, puis dans les préfixes Wine, Proton, Lutris, Bottles et PlayOnLinux.</translation>
    </message>
    <message>
        <source>Use the game in %1 instead of looking for it: a documents folder (for example a Wine prefix&apos;s), its &quot;EA Games&quot; folder, or the game&apos;s folder itself.</source>
        <translation>Utiliser le jeu dans %1 au lieu de le chercher&#xa0;: un dossier Documents (par exemple celui d’un préfixe Wine), son dossier «&#xa0;EA Games&#xa0;» ou le dossier du jeu lui-même.</translation>
    </message>
    <message>
        <source>Use the game folder %1, for example when the folder given with --documents holds several editions. A name alone is taken in that folder&apos;s &quot;EA Games&quot;.</source>
        <translation>Utiliser le dossier de jeu %1, par exemple quand le dossier donné avec --documents contient plusieurs éditions. Un nom seul est cherché dans «&#xa0;EA Games&#xa0;» de ce dossier.</translation>
    </message>
    <message>
        <source>--%1 needs a folder.</source>
        <translation>--%1 demande un dossier.</translation>
    </message>
    <message>
        <source>: &quot;%1&quot; holds no game folder. Give a documents folder with &quot;EA Games/The Sims 2&quot; (or another edition&apos;s folder) in it, its &quot;EA Games&quot; folder or the game&apos;s folder; or start the game once to create it.</source>
        <translation>&#xa0;: «&#xa0;%1&#xa0;» ne contient aucun dossier de jeu. Indiquez un dossier Documents contenant «&#xa0;EA Games/The Sims 2&#xa0;» (ou le dossier d’une autre édition), son dossier «&#xa0;EA Games&#xa0;» ou le dossier du jeu&#x202f;; ou lancez le jeu une fois pour le créer.</translation>
    </message>
    <message>
        <source>: &quot;%1&quot; is not a game folder (one that holds the game&apos;s Music, Config, Neighborhoods… folders).</source>
        <translation>&#xa0;: «&#xa0;%1&#xa0;» n’est pas un dossier de jeu (un dossier qui contient les dossiers Music, Config, Neighborhoods… du jeu).</translation>
    </message>
    <message>
        <source>: &quot;%1&quot; is not one of the game folders in &quot;%2&quot;:%3</source>
        <translation>&#xa0;: «&#xa0;%1&#xa0;» n’est pas l’un des dossiers de jeu de «&#xa0;%2&#xa0;»&#xa0;:%3</translation>
    </message>
    <message>
        <source>: &quot;%1&quot; holds several editions of the game:%2
Name one with --game-folder DIR.</source>
        <translation>&#xa0;: «&#xa0;%1&#xa0;» contient plusieurs éditions du jeu&#xa0;:%2
Indiquez-en une avec --game-folder DIR.</translation>
    </message>
    <message>
        <source>: there is no display to show the window on (neither DISPLAY nor WAYLAND_DISPLAY is set).</source>
        <translation>&#xa0;: aucun affichage où montrer la fenêtre (ni DISPLAY ni WAYLAND_DISPLAY n’est défini).</translation>
    </message>
</context>
<context>
    <name>CommonDialogs</name>
    <message>
        <source>Out of memory</source>
        <translation>Mémoire insuffisante</translation>
    </message>
    <message>
        <source>The dialog box could not be created.</source>
        <translation>La boîte de dialogue n’a pas pu être créée.</translation>
    </message>
    <message>
        <source>The common dialog box function’s call to the DialogBox function failed. For example, this error occurs if the common dialog box call specifies an invalid window handle.</source>
        <translation>L’appel de la fonction DialogBox par la fonction de boîte de dialogue commune a échoué. Cette erreur se produit par exemple si l’appel de la boîte de dialogue commune indique un handle de fenêtre non valide.</translation>
    </message>
    <message>
        <source>The lStructSize member of the initialization structure for the corresponding common dialog box is invalid.</source>
        <translation>Le membre lStructSize de la structure d’initialisation de la boîte de dialogue commune correspondante n’est pas valide.</translation>
    </message>
    <message>
        <source>The common dialog box function failed during initialization. This error often occurs when sufficient memory is not available.</source>
        <translation>La fonction de boîte de dialogue commune a échoué lors de l’initialisation. Cette erreur se produit souvent lorsque la mémoire disponible est insuffisante.</translation>
    </message>
    <message>
        <source>The ENABLETEMPLATE flag was set in the Flags member of the initialization structure for the corresponding common dialog box, but a corresponding template was not provided.</source>
        <translation>L’indicateur ENABLETEMPLATE était défini dans le membre Flags de la structure d’initialisation de la boîte de dialogue commune correspondante, mais aucun modèle correspondant n’a été fourni.</translation>
    </message>
    <message>
        <source>The ENABLETEMPLATE flag was set in the Flags member of the initialization structure for the corresponding common dialog box, but a corresponding instance handle was not provide.</source>
        <translation>L’indicateur ENABLETEMPLATE était défini dans le membre Flags de la structure d’initialisation de la boîte de dialogue commune correspondante, mais aucun handle d’instance correspondant n’a été fourni.</translation>
    </message>
    <message>
        <source>The common dialog box function failed to load a specified string.</source>
        <translation>La fonction de boîte de dialogue commune n’a pas pu charger une chaîne spécifiée.</translation>
    </message>
    <message>
        <source>The common dialog box function failed to find a specified resource.</source>
        <translation>La fonction de boîte de dialogue commune n’a pas pu trouver une ressource spécifiée.</translation>
    </message>
    <message>
        <source>The common dialog box function failed to load a specified resource.</source>
        <translation>La fonction de boîte de dialogue commune n’a pas pu charger une ressource spécifiée.</translation>
    </message>
    <message>
        <source>The common dialog box function failed to lock a specified resource.</source>
        <translation>La fonction de boîte de dialogue commune n’a pas pu verrouiller une ressource spécifiée.</translation>
    </message>
    <message>
        <source>The common dialog box function was unable to allocate memory for internal structures.</source>
        <translation>La fonction de boîte de dialogue commune n’a pas pu allouer de mémoire pour les structures internes.</translation>
    </message>
    <message>
        <source>The common dialog box function was unable to lock the memory associated with a handle.</source>
        <translation>La fonction de boîte de dialogue commune n’a pas pu verrouiller la mémoire associée à un handle.</translation>
    </message>
    <message>
        <source>The ENABLEHOOK flag was set in the Flags member of the initialization structure for the corresponding common dialog box, but a pointer to a corresponding hook procedure was not provided.</source>
        <translation>L’indicateur ENABLEHOOK était défini dans le membre Flags de la structure d’initialisation de la boîte de dialogue commune correspondante, mais aucun pointeur vers une procédure de hook correspondante n’a été fourni.</translation>
    </message>
    <message>
        <source>The RegisterWindowMessage function returned an error code when it was called by the common dialog box function.</source>
        <translation>La fonction RegisterWindowMessage a renvoyé un code d’erreur lors de son appel par la fonction de boîte de dialogue commune.</translation>
    </message>
    <message>
        <source>The %1 function failed to load the required resources.</source>
        <translation>La fonction %1 n’a pas pu charger les ressources nécessaires.</translation>
    </message>
    <message>
        <source>The %1 function failed to parse the strings in the [devices] section of the WIN.INI file.</source>
        <translation>La fonction %1 n’a pas pu analyser les chaînes de la section [devices] du fichier WIN.INI.</translation>
    </message>
    <message>
        <source>The PD_RETURNDEFAULT flag was specified in the Flags member of the PRINTDLG structure, but the hDevMode or hDevNames member was not NULL.</source>
        <translation>L’indicateur PD_RETURNDEFAULT était spécifié dans le membre Flags de la structure PRINTDLG, mais le membre hDevMode ou hDevNames n’était pas NULL.</translation>
    </message>
    <message>
        <source>The %1 function failed to load the device driver for the specified printer.</source>
        <translation>La fonction %1 n’a pas pu charger le pilote de périphérique de l’imprimante spécifiée.</translation>
    </message>
    <message>
        <source>The printer driver failed to initialize a DEVMODE structure.</source>
        <translation>Le pilote d’imprimante n’a pas pu initialiser une structure DEVMODE.</translation>
    </message>
    <message>
        <source>This error code applies only to printer drivers written for Windows versions 3.0 and later.</source>
        <translation>Ce code d’erreur ne concerne que les pilotes d’imprimante écrits pour Windows 3.0 et versions ultérieures.</translation>
    </message>
    <message>
        <source>The %1 function failed during initialization, and there is no more specific extended error code to describe the failure.</source>
        <translation>La fonction %1 a échoué lors de l’initialisation, et aucun code d’erreur étendu plus précis ne décrit cet échec.</translation>
    </message>
    <message>
        <source>No printer drivers were found.</source>
        <translation>Aucun pilote d’imprimante n’a été trouvé.</translation>
    </message>
    <message>
        <source>A default printer does not exist.</source>
        <translation>Il n’existe pas d’imprimante par défaut.</translation>
    </message>
    <message>
        <source>The data in the DEVMODE and DEVNAMES structures describes two different printers.</source>
        <translation>Les données des structures DEVMODE et DEVNAMES décrivent deux imprimantes différentes.</translation>
    </message>
    <message>
        <source>The %1 function failed when it attempted to create an information context.</source>
        <translation>La fonction %1 a échoué en tentant de créer un contexte d’information.</translation>
    </message>
    <message>
        <source>The [devices] section of the WIN.INI file did not contain an entry for the requested printer.</source>
        <translation>La section [devices] du fichier WIN.INI ne contenait aucune entrée pour l’imprimante demandée.</translation>
    </message>
    <message>
        <source>You called the %1 function with the DN_DEFAULTPRN flag specified in the wDefault member of the DEVNAMES structure, but the printer described by the other structure members did not match the current default printer.</source>
        <translation>La fonction %1 a été appelée avec l’indicateur DN_DEFAULTPRN dans le membre wDefault de la structure DEVNAMES, mais l’imprimante décrite par les autres membres ne correspondait pas à l’imprimante par défaut actuelle.</translation>
    </message>
    <message>
        <source>This error occurs when the DEVNAMES structure is stored and the user changes the default printer by using the Control Panel.</source>
        <translation>Cette erreur se produit lorsque la structure DEVNAMES est enregistrée et que l’utilisateur change l’imprimante par défaut dans le Panneau de configuration.</translation>
    </message>
    <message>
        <source>No fonts exist.</source>
        <translation>Aucune police n’existe.</translation>
    </message>
    <message>
        <source>The size specified in the nSizeMax member of the CHOOSEFONT structure is less than the size specified in the nSizeMin member.</source>
        <translation>La taille indiquée dans le membre nSizeMax de la structure CHOOSEFONT est inférieure à celle indiquée dans le membre nSizeMin.</translation>
    </message>
    <message>
        <source>An attempt to subclass a list box failed because sufficient memory was not available.</source>
        <translation>La tentative de sous-classer une zone de liste a échoué faute de mémoire suffisante.</translation>
    </message>
    <message>
        <source>A filename is invalid.</source>
        <translation>Un nom de fichier n’est pas valide.</translation>
    </message>
    <message>
        <source>The buffer pointed to by the lpstrFile member of the OPENFILENAME structure is too small for the filename specified by the user.</source>
        <translation>La mémoire tampon désignée par le membre lpstrFile de la structure OPENFILENAME est trop petite pour le nom de fichier indiqué par l’utilisateur.</translation>
    </message>
    <message>
        <source>Unknown Error</source>
        <translation>Erreur inconnue</translation>
    </message>
    <message>
        <source>%1 encountered the following error while calling the &apos;%2&apos; function:</source>
        <translation>%1 a rencontré l’erreur suivante lors de l’appel de la fonction &apos;%2&apos;&#xa0;:</translation>
    </message>
    <message>
        <source>Error Number = %1</source>
        <translation>Numéro d’erreur = %1</translation>
    </message>
    <message>
        <source>Error Description = %1</source>
        <translation>Description de l’erreur = %1</translation>
    </message>
    <message>
        <source>  Common Dialog Error</source>
        <translation>  Erreur de boîte de dialogue commune</translation>
    </message>
    <message>
        <source>%1 encountered the following error in the %2 function:</source>
        <translation>%1 a rencontré l’erreur suivante dans la fonction %2&#xa0;:</translation>
    </message>
    <message>
        <source>  Error  -  %1</source>
        <translation>  Erreur  -  %1</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>Game files manager</source>
        <translation>Gestionnaire des fichiers du jeu</translation>
    </message>
    <message>
        <source>Manage the radio stations, TV channels, start-up options and Body Shop background of The Sims 2</source>
        <translation>Gérer les stations de radio, les chaînes de télévision, les options de démarrage et l’arrière-plan du Body Shop des Sims 2</translation>
    </message>
    <message>
        <source>Sims;music;radio;movies;cheat;</source>
        <translation>Sims;musique;radio;films;triche;</translation>
    </message>
    <message>
        <source>Manage the music, movies and start-up options of The Sims 2</source>
        <translation>Gérer la musique, les films et les options de démarrage des Sims 2</translation>
    </message>
    <message>
        <source>Tavelin keeps the user files of The Sims 2 in order, so that you do not have to dig through the game&apos;s folders by hand. The game picks up every change the next time it starts.</source>
        <translation>Tavelin tient en ordre les fichiers utilisateur des Sims 2, pour que vous n’ayez pas à fouiller à la main dans les dossiers du jeu. Le jeu prend en compte chaque modification à son prochain démarrage.</translation>
    </message>
    <message>
        <source>Music: add your own MP3 songs to the game&apos;s radio stations, copy them out again or remove them.</source>
        <translation>Musique&#xa0;: ajoutez vos propres chansons MP3 aux stations de radio du jeu, recopiez-les ailleurs ou supprimez-les.</translation>
    </message>
    <message>
        <source>Movies: the same for the AVI movies of the game&apos;s TV channels.</source>
        <translation>Films&#xa0;: de même pour les films AVI des chaînes de télévision du jeu.</translation>
    </message>
    <message>
        <source>Tweak: switch fourteen start-up options on and off, among them testing cheats, diagonal object placement, pets you control and the neighborhood&apos;s cars.</source>
        <translation>Options&#xa0;: activez ou désactivez quatorze options de démarrage, dont les codes de test, le placement des objets en diagonale, le contrôle des animaux et les voitures du quartier.</translation>
    </message>
    <message>
        <source>Body Shop: pick the background colour of The Sims 2 Body Shop.</source>
        <translation>Body Shop&#xa0;: choisissez la couleur d’arrière-plan des Sims 2 Body Shop.</translation>
    </message>
    <message>
        <source>Tavelin finds the game in your documents folder or in the Wine, Proton, Lutris, Bottles or PlayOnLinux prefix where it runs, and lets you choose another folder. Every file it writes is replaced in one step, so a full disk never leaves a half-written file behind.</source>
        <translation>Tavelin trouve le jeu dans votre dossier Documents ou dans le préfixe Wine, Proton, Lutris, Bottles ou PlayOnLinux où il tourne, et vous laisse choisir un autre dossier. Chaque fichier qu’il écrit est remplacé en une seule étape, si bien qu’un disque plein ne laisse jamais de fichier à moitié écrit.</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>The file is too large: it holds %1 bytes, and no more than %2 MiB are read.</source>
        <translation>Le fichier est trop volumineux&#xa0;: il contient %1 octets, et pas plus de %2 Mio ne sont lus.</translation>
    </message>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>C’est un dossier, pas un fichier.</translation>
    </message>
    <message>
        <source>It is a pipe, not a plain file.</source>
        <translation>C’est un tube, pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>It is a device, not a plain file.</source>
        <translation>C’est un périphérique, pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>It is a socket, not a plain file.</source>
        <translation>C’est un socket, pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>It is not a plain file.</source>
        <translation>Ce n’est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>The file could not be read.</source>
        <translation>Le fichier n’a pas pu être lu.</translation>
    </message>
    <message>
        <source>Only %1 of the file&apos;s %2 bytes could be read.</source>
        <translation>Seuls %1 des %2 octets du fichier ont pu être lus.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this file?</source>
        <translation>Voulez-vous vraiment supprimer ce fichier&#x202f;?</translation>
    </message>
    <message>
        <source>  Confirm File Delete</source>
        <translation>  Confirmer la suppression</translation>
    </message>
    <message>
        <source>No file specified to delete</source>
        <translation>Aucun fichier à supprimer indiqué</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>Le fichier n’a pas pu être écrit.</translation>
    </message>
    <message>
        <source>It changed while it was removed.</source>
        <translation>Il a changé pendant sa suppression.</translation>
    </message>
    <message>
        <source>The file could not be deleted.</source>
        <translation>Le fichier n&apos;a pas pu être supprimé.</translation>
    </message>
    <message>
        <source>Another program changed the file meanwhile.</source>
        <translation>Un autre programme a modifié le fichier entre-temps.</translation>
    </message>
    <message>
        <source>The file has no name.</source>
        <translation>Le fichier n’a pas de nom.</translation>
    </message>
    <message>
        <source>Windows does not allow the character %1 in a file&apos;s name.</source>
        <translation>Windows n’autorise pas le caractère %1 dans un nom de fichier.</translation>
    </message>
    <message>
        <source>Windows does not allow a file&apos;s name to end with a dot or a space.</source>
        <translation>Windows n’autorise pas un nom de fichier qui se termine par un point ou une espace.</translation>
    </message>
    <message>
        <source>Windows keeps this name for a device.</source>
        <translation>Windows réserve ce nom à un périphérique.</translation>
    </message>
</context>
<context>
    <name>GameFolderChooser</name>
    <message>
        <source>%1
changed %2</source>
        <translation>%1
modifié le %2</translation>
    </message>
    <message>
        <source>Game Folder</source>
        <translation>Dossier du jeu</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Parcourir…</translation>
    </message>
    <message>
        <source>Game folders found, the most recently played first:</source>
        <translation>Dossiers de jeu trouvés, le plus récemment joué en premier&#xa0;:</translation>
    </message>
    <message>
        <source>No game folder was found. Start the game once, or use Browse to choose the game&apos;s folder or the documents folder that holds &quot;EA Games&quot;.</source>
        <translation>Aucun dossier de jeu trouvé. Lancez le jeu une fois, ou utilisez Parcourir pour choisir le dossier du jeu ou le dossier Documents qui contient «&#xa0;EA Games&#xa0;».</translation>
    </message>
    <message>
        <source>Choose the Game&apos;s Folder or the Folder That Holds &quot;EA Games&quot;</source>
        <translation>Choisir le dossier du jeu ou le dossier contenant «&#xa0;EA Games&#xa0;»</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds no game folder. Choose the game&apos;s folder (&quot;The Sims 2&quot;, &quot;The Sims 2 Legacy&quot;…), its &quot;EA Games&quot; folder or the documents folder that holds it.</source>
        <translation>«&#xa0;%1&#xa0;» ne contient aucun dossier de jeu. Choisissez le dossier du jeu («&#xa0;The Sims 2&#xa0;», «&#xa0;The Sims 2 Legacy&#xa0;»…), son dossier «&#xa0;EA Games&#xa0;» ou le dossier Documents qui le contient.</translation>
    </message>
</context>
<context>
    <name>GameSearch</name>
    <message>
        <source>No game folder found. Start the game once, or right-click to choose it.</source>
        <translation>Aucun dossier du jeu. Lancez le jeu ou choisissez-le d’un clic droit.</translation>
    </message>
    <message>
        <source>Looked in “EA Games” for %1, or a folder named with “Sims” and “2” that holds the game’s folders, in:</source>
        <translation>Recherché dans «&#xa0;EA Games&#xa0;»&#xa0;: %1, ou un dossier dont le nom contient «&#xa0;Sims&#xa0;» et «&#xa0;2&#xa0;» et qui contient les dossiers du jeu, dans&#xa0;:</translation>
    </message>
</context>
<context>
    <name>Import</name>
    <message>
        <source>There is no such file.</source>
        <translation>Ce fichier n’existe pas.</translation>
    </message>
    <message>
        <source>The game plays only files ending in .%1 here.</source>
        <translation>Ici, le jeu ne lit que les fichiers se terminant par .%1.</translation>
    </message>
    <message>
        <source>%1 is already in this station. Replace it?</source>
        <translation>%1 est déjà dans cette station. Le remplacer&#x202f;?</translation>
    </message>
    <message>
        <source>Copy it all the same?</source>
        <translation>Le copier quand même&#x202f;?</translation>
    </message>
    <message>
        <source>Hidden files are not imported.</source>
        <translation>Les fichiers cachés ne sont pas importés.</translation>
    </message>
    <message>
        <source>It does not look like an %1 file: the game may not play it.</source>
        <translation>Il ne ressemble pas à un fichier %1&#xa0;: le jeu risque de ne pas le lire.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Use these buttons to add music files to the game.</source>
        <translation>Ces boutons ajoutent des fichiers de musique au jeu.</translation>
    </message>
    <message>
        <source>Use these buttons to add movie files to the game&apos;s televisions.</source>
        <translation>Ces boutons ajoutent des films aux téléviseurs du jeu.</translation>
    </message>
    <message>
        <source>Use these options to change how the game runs.</source>
        <translation>Ces options changent le fonctionnement du jeu.</translation>
    </message>
    <message>
        <source>Press &quot;F5&quot; in &quot;The Sims 2 Body Shop&quot; to use the selected colour.</source>
        <translation>Appuyez sur «&#xa0;F5&#xa0;» dans «&#xa0;Les Sims 2 Body Shop&#xa0;» pour utiliser la couleur.</translation>
    </message>
    <message>
        <source>Music, movies, start-up options and the Body Shop background, kept in order for your game.</source>
        <translation>La musique, les films, les options de démarrage et l’arrière-plan du Body Shop, bien rangés pour votre jeu.</translation>
    </message>
    <message>
        <source>Please do not redistribute this program without permission.</source>
        <translation>Merci de ne pas redistribuer ce programme sans autorisation.</translation>
    </message>
    <message>
        <source>No game folder found. To choose it, right-click the window.</source>
        <translation>Aucun dossier du jeu trouvé. Pour le choisir, faites un clic droit dans la fenêtre.</translation>
    </message>
    <message>
        <source>Game folder: %1</source>
        <translation>Dossier du jeu&#xa0;: %1</translation>
    </message>
    <message>
        <source>To choose another, right-click the window.</source>
        <translation>Pour en choisir un autre, faites un clic droit dans la fenêtre.</translation>
    </message>
    <message>
        <source>Stations</source>
        <translation>Stations</translation>
    </message>
    <message>
        <source>The game&apos;s radio stations or TV channels. Pick one to see its tracks.</source>
        <translation>Les stations de radio ou chaînes de télévision du jeu. Choisissez-en une pour voir ses pistes.</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Pistes</translation>
    </message>
    <message>
        <source>The music or movie files of the picked station.</source>
        <translation>Les fichiers de musique ou de film de la station choisie.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Deletes the selected track, after asking.</source>
        <translation>Supprime la piste sélectionnée, après confirmation.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Copies files of your choice into the picked station.</source>
        <translation>Copie les fichiers de votre choix dans la station choisie.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Copies the selected track to a file you name.</source>
        <translation>Copie la piste sélectionnée dans un fichier que vous nommez.</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musique</translation>
    </message>
    <message>
        <source>Shows the game&apos;s radio stations and their music.</source>
        <translation>Affiche les stations de radio du jeu et leur musique.</translation>
    </message>
    <message>
        <source>Movies</source>
        <translation>Films</translation>
    </message>
    <message>
        <source>Shows the game&apos;s TV channels and their movies.</source>
        <translation>Affiche les chaînes de télévision du jeu et leurs films.</translation>
    </message>
    <message>
        <source>Tweak</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Shows the options the game reads when it starts.</source>
        <translation>Affiche les options que le jeu lit au démarrage.</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Tout rétablir</translation>
    </message>
    <message>
        <source>Gives every start-up option the game&apos;s own setting.</source>
        <translation>Rend à chaque option de démarrage le réglage du jeu.</translation>
    </message>
    <message>
        <source>Deselete All</source>
        <translation>Tout désélectionner</translation>
    </message>
    <message>
        <source>Clears the tick of every start-up option in the list.</source>
        <translation>Décoche toutes les options de démarrage de la liste.</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Ticks every start-up option in the list.</source>
        <translation>Coche toutes les options de démarrage de la liste.</translation>
    </message>
    <message>
        <source>Body Shop</source>
        <translation>Body Shop</translation>
    </message>
    <message>
        <source>Shows the background colour of The Sims 2 Body Shop.</source>
        <translation>Affiche la couleur d’arrière-plan des Sims 2 Body Shop.</translation>
    </message>
    <message>
        <source>Body Shop background</source>
        <translation>Arrière-plan du Body Shop</translation>
    </message>
    <message>
        <source>The background colour the Body Shop shows; empty for its own.</source>
        <translation>La couleur d’arrière-plan qu’affiche le Body Shop&#x202f;; vide pour la sienne.</translation>
    </message>
    <message>
        <source>Change Colour</source>
        <translation>Changer la couleur</translation>
    </message>
    <message>
        <source>Chooses a new background colour for the Body Shop.</source>
        <translation>Choisit une nouvelle couleur d’arrière-plan pour le Body Shop.</translation>
    </message>
    <message>
        <source>Restore Default</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Gives the Body Shop its own background again.</source>
        <translation>Rend au Body Shop son propre arrière-plan.</translation>
    </message>
    <message>
        <source>What the buttons of this mode are for.</source>
        <translation>À quoi servent les boutons de ce mode.</translation>
    </message>
    <message>
        <source>Start-up options</source>
        <translation>Options de démarrage</translation>
    </message>
    <message>
        <source>Options the game reads when it starts. Ticking or clearing one saves it at once.</source>
        <translation>Options que le jeu lit au démarrage. Cocher ou décocher une option l’enregistre aussitôt.</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>À propos...</translation>
    </message>
    <message>
        <source>Who made Tavelin.</source>
        <translation>Qui a fait Tavelin.</translation>
    </message>
    <message>
        <source>Choose Game Folder…</source>
        <translation>Choisir le dossier du jeu…</translation>
    </message>
    <message>
        <source>Made by the %1 project.</source>
        <translation>Réalisé par le projet %1.</translation>
    </message>
    <message>
        <source>Edition: %1</source>
        <translation>Édition&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>Media</name>
    <message>
        <source>The file could not be copied.</source>
        <translation>Le fichier n’a pas pu être copié.</translation>
    </message>
    <message>
        <source>From: %1</source>
        <translation>De&#xa0;: %1</translation>
    </message>
    <message>
        <source>To: %1</source>
        <translation>Vers&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 Files</source>
        <translation>Fichiers %1</translation>
    </message>
</context>
<context>
    <name>MediaMode</name>
    <message>
        <source>These files were not added to</source>
        <translation>Ces fichiers n’ont pas été ajoutés à</translation>
    </message>
    <message>
        <source>... and %1 more.</source>
        <translation>... et %1 de plus.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Copying %1 ...</source>
        <translation>Copie de %1 ...</translation>
    </message>
    <message>
        <source>The file was not added.</source>
        <translation>Le fichier n’a pas été ajouté.</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>It holds %1 text; only 8-bit text can be changed here.</source>
        <translation>Il contient du texte %1&#x202f;; seul du texte 8 bits peut être modifié ici.</translation>
    </message>
    <message>
        <source>The game options could not be saved to</source>
        <translation>Les options du jeu n’ont pas pu être enregistrées dans</translation>
    </message>
    <message>
        <source>The game will start with the options it had before.</source>
        <translation>Le jeu démarrera avec les options précédentes.</translation>
    </message>
    <message>
        <source>The game options could not be read from</source>
        <translation>Les options du jeu n’ont pas pu être lues dans</translation>
    </message>
    <message>
        <source>The file is left as it is: options cannot be changed here until it can be read in full.</source>
        <translation>Le fichier reste tel quel&#xa0;: les options ne peuvent être modifiées ici que lorsqu’il peut être lu en entier.</translation>
    </message>
    <message>
        <source>Testing Cheats Enabled</source>
        <translation>Codes de test activés</translation>
    </message>
    <message>
        <source>Snap Objects To Grid</source>
        <translation>Aligner les objets sur la grille</translation>
    </message>
    <message>
        <source>Allow Diagonal Object Placement</source>
        <translation>Autoriser le placement en diagonale</translation>
    </message>
    <message>
        <source>Show Lot Terrain Paint</source>
        <translation>Afficher la peinture du terrain</translation>
    </message>
    <message>
        <source>Show Lot Pond Water</source>
        <translation>Afficher l’eau des bassins du terrain</translation>
    </message>
    <message>
        <source>Show Neighborhood Pond Water</source>
        <translation>Afficher l’eau des bassins du quartier</translation>
    </message>
    <message>
        <source>Neighborhood Cars On Right</source>
        <translation>Voitures du quartier à droite</translation>
    </message>
    <message>
        <source>Show Neighborhood Cars</source>
        <translation>Afficher les voitures du quartier</translation>
    </message>
    <message>
        <source>Show Effects</source>
        <translation>Afficher les effets</translation>
    </message>
    <message>
        <source>Show Light</source>
        <translation>Afficher l’éclairage</translation>
    </message>
    <message>
        <source>Show Object EP Under Description</source>
        <translation>Afficher l’extension sous la description de l’objet</translation>
    </message>
    <message>
        <source>Control Pets</source>
        <translation>Contrôler les animaux</translation>
    </message>
    <message>
        <source>No Kitten And Puppy Aging</source>
        <translation>Pas de vieillissement des chatons et chiots</translation>
    </message>
    <message>
        <source>Debug Cinematics</source>
        <translation>Débogage des cinématiques</translation>
    </message>
    <message>
        <source>With this change the file would hold %1 bytes, more than the %2 MiB that can be read back, so it is left as it is.</source>
        <translation>Avec cette modification, le fichier contiendrait %1 octets, plus que les %2 Mio qui peuvent être relus. Il reste donc tel quel.</translation>
    </message>
</context>
<context>
    <name>TweakMode</name>
    <message>
        <source>Waiting for another program to finish changing the game options…</source>
        <translation>Attente de la fin des modifications des options du jeu par un autre programme…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Another program is changing the file at this moment; try again once it has finished.</source>
        <translation>Un autre programme modifie le fichier en ce moment. Réessayez quand il aura terminé.</translation>
    </message>
</context>
</TS>
