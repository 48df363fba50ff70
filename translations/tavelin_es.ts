<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>BodyShop</name>
    <message>
        <source>The background colour could not be saved to</source>
        <translation>No se pudo guardar el color de fondo en</translation>
    </message>
</context>
<context>
    <name>BodyShopMode</name>
    <message>
        <source>The Body Shop&apos;s own background</source>
        <translation>El fondo propio del Body Shop</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Pruebe «%1 --help» para más información.</translation>
    </message>
    <message>
        <source>Displays this help.</source>
        <translation>Muestra esta ayuda.</translation>
    </message>
    <message>
        <source>dir</source>
        <translation>carpeta</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;.</source>
        <translation>argumento inesperado «%1».</translation>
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
        <translation>Gestiona la música, las películas, las opciones de inicio y el fondo del Body Shop de Los Sims 2.
El juego los guarda en su carpeta de usuario, con el nombre de la edición: «EA Games/The Sims 2»
(ediciones en disco), «The Sims 2 Legacy», «The Sims™ 2 Ultimate Collection», un nombre
traducido como «Los Sims 2», o la carpeta de Aspyr en un Mac. Sin opciones, el programa busca
en la carpeta Documentos y luego en los prefijos de Wine, Proton, Lutris, Bottles y PlayOnLinux.</translation>
    </message>
    <message>
        <source>Use the game in %1 instead of looking for it: a documents folder (for example a Wine prefix&apos;s), its &quot;EA Games&quot; folder, or the game&apos;s folder itself.</source>
        <translation>Usar el juego de %1 en lugar de buscarlo: una carpeta de documentos (por ejemplo, la de un prefijo de Wine), su carpeta «EA Games» o la propia carpeta del juego.</translation>
    </message>
    <message>
        <source>Use the game folder %1, for example when the folder given with --documents holds several editions. A name alone is taken in that folder&apos;s &quot;EA Games&quot;.</source>
        <translation>Usar la carpeta del juego %1, por ejemplo cuando la carpeta indicada con --documents contiene varias ediciones. Un nombre solo se busca en «EA Games» de esa carpeta.</translation>
    </message>
    <message>
        <source>--%1 needs a folder.</source>
        <translation>--%1 necesita una carpeta.</translation>
    </message>
    <message>
        <source>: &quot;%1&quot; holds no game folder. Give a documents folder with &quot;EA Games/The Sims 2&quot; (or another edition&apos;s folder) in it, its &quot;EA Games&quot; folder or the game&apos;s folder; or start the game once to create it.</source>
        <translation>: «%1» no contiene ninguna carpeta del juego. Indique una carpeta de documentos con «EA Games/The Sims 2» (o la carpeta de otra edición), su carpeta «EA Games» o la carpeta del juego; o inicie el juego una vez para que la cree.</translation>
    </message>
    <message>
        <source>: &quot;%1&quot; is not a game folder (one that holds the game&apos;s Music, Config, Neighborhoods… folders).</source>
        <translation>: «%1» no es una carpeta del juego (una que contenga las carpetas Music, Config, Neighborhoods… del juego).</translation>
    </message>
    <message>
        <source>: &quot;%1&quot; is not one of the game folders in &quot;%2&quot;:%3</source>
        <translation>: «%1» no es ninguna de las carpetas del juego de «%2»:%3</translation>
    </message>
    <message>
        <source>: &quot;%1&quot; holds several editions of the game:%2
Name one with --game-folder DIR.</source>
        <translation>: «%1» contiene varias ediciones del juego:%2
Indique una con --game-folder DIR.</translation>
    </message>
    <message>
        <source>: there is no display to show the window on (neither DISPLAY nor WAYLAND_DISPLAY is set).</source>
        <translation>: no hay ninguna pantalla donde mostrar la ventana (no está definida DISPLAY ni WAYLAND_DISPLAY).</translation>
    </message>
</context>
<context>
    <name>CommonDialogs</name>
    <message>
        <source>Out of memory</source>
        <translation>Memoria insuficiente</translation>
    </message>
    <message>
        <source>The dialog box could not be created.</source>
        <translation>No se pudo crear el cuadro de diálogo.</translation>
    </message>
    <message>
        <source>The common dialog box function’s call to the DialogBox function failed. For example, this error occurs if the common dialog box call specifies an invalid window handle.</source>
        <translation>La llamada de la función de cuadro de diálogo común a la función DialogBox ha fallado. Por ejemplo, este error se produce si la llamada al cuadro de diálogo común especifica un identificador de ventana no válido.</translation>
    </message>
    <message>
        <source>The lStructSize member of the initialization structure for the corresponding common dialog box is invalid.</source>
        <translation>El miembro lStructSize de la estructura de inicialización del cuadro de diálogo común correspondiente no es válido.</translation>
    </message>
    <message>
        <source>The common dialog box function failed during initialization. This error often occurs when sufficient memory is not available.</source>
        <translation>La función de cuadro de diálogo común ha fallado durante la inicialización. Este error suele producirse cuando no hay suficiente memoria disponible.</translation>
    </message>
    <message>
        <source>The ENABLETEMPLATE flag was set in the Flags member of the initialization structure for the corresponding common dialog box, but a corresponding template was not provided.</source>
        <translation>La marca ENABLETEMPLATE estaba activada en el miembro Flags de la estructura de inicialización del cuadro de diálogo común correspondiente, pero no se proporcionó la plantilla correspondiente.</translation>
    </message>
    <message>
        <source>The ENABLETEMPLATE flag was set in the Flags member of the initialization structure for the corresponding common dialog box, but a corresponding instance handle was not provide.</source>
        <translation>La marca ENABLETEMPLATE estaba activada en el miembro Flags de la estructura de inicialización del cuadro de diálogo común correspondiente, pero no se proporcionó el identificador de instancia correspondiente.</translation>
    </message>
    <message>
        <source>The common dialog box function failed to load a specified string.</source>
        <translation>La función de cuadro de diálogo común no pudo cargar una cadena especificada.</translation>
    </message>
    <message>
        <source>The common dialog box function failed to find a specified resource.</source>
        <translation>La función de cuadro de diálogo común no pudo encontrar un recurso especificado.</translation>
    </message>
    <message>
        <source>The common dialog box function failed to load a specified resource.</source>
        <translation>La función de cuadro de diálogo común no pudo cargar un recurso especificado.</translation>
    </message>
    <message>
        <source>The common dialog box function failed to lock a specified resource.</source>
        <translation>La función de cuadro de diálogo común no pudo bloquear un recurso especificado.</translation>
    </message>
    <message>
        <source>The common dialog box function was unable to allocate memory for internal structures.</source>
        <translation>La función de cuadro de diálogo común no pudo asignar memoria para las estructuras internas.</translation>
    </message>
    <message>
        <source>The common dialog box function was unable to lock the memory associated with a handle.</source>
        <translation>La función de cuadro de diálogo común no pudo bloquear la memoria asociada a un identificador.</translation>
    </message>
    <message>
        <source>The ENABLEHOOK flag was set in the Flags member of the initialization structure for the corresponding common dialog box, but a pointer to a corresponding hook procedure was not provided.</source>
        <translation>La marca ENABLEHOOK estaba activada en el miembro Flags de la estructura de inicialización del cuadro de diálogo común correspondiente, pero no se proporcionó un puntero al procedimiento de enlace correspondiente.</translation>
    </message>
    <message>
        <source>The RegisterWindowMessage function returned an error code when it was called by the common dialog box function.</source>
        <translation>La función RegisterWindowMessage devolvió un código de error cuando la llamó la función de cuadro de diálogo común.</translation>
    </message>
    <message>
        <source>The %1 function failed to load the required resources.</source>
        <translation>La función %1 no pudo cargar los recursos necesarios.</translation>
    </message>
    <message>
        <source>The %1 function failed to parse the strings in the [devices] section of the WIN.INI file.</source>
        <translation>La función %1 no pudo analizar las cadenas de la sección [devices] del archivo WIN.INI.</translation>
    </message>
    <message>
        <source>The PD_RETURNDEFAULT flag was specified in the Flags member of the PRINTDLG structure, but the hDevMode or hDevNames member was not NULL.</source>
        <translation>Se especificó la marca PD_RETURNDEFAULT en el miembro Flags de la estructura PRINTDLG, pero el miembro hDevMode o hDevNames no era NULL.</translation>
    </message>
    <message>
        <source>The %1 function failed to load the device driver for the specified printer.</source>
        <translation>La función %1 no pudo cargar el controlador de dispositivo de la impresora especificada.</translation>
    </message>
    <message>
        <source>The printer driver failed to initialize a DEVMODE structure.</source>
        <translation>El controlador de impresora no pudo inicializar una estructura DEVMODE.</translation>
    </message>
    <message>
        <source>This error code applies only to printer drivers written for Windows versions 3.0 and later.</source>
        <translation>Este código de error solo se aplica a los controladores de impresora escritos para Windows 3.0 y versiones posteriores.</translation>
    </message>
    <message>
        <source>The %1 function failed during initialization, and there is no more specific extended error code to describe the failure.</source>
        <translation>La función %1 ha fallado durante la inicialización y no hay un código de error extendido más específico que describa el error.</translation>
    </message>
    <message>
        <source>No printer drivers were found.</source>
        <translation>No se encontró ningún controlador de impresora.</translation>
    </message>
    <message>
        <source>A default printer does not exist.</source>
        <translation>No existe una impresora predeterminada.</translation>
    </message>
    <message>
        <source>The data in the DEVMODE and DEVNAMES structures describes two different printers.</source>
        <translation>Los datos de las estructuras DEVMODE y DEVNAMES describen dos impresoras distintas.</translation>
    </message>
    <message>
        <source>The %1 function failed when it attempted to create an information context.</source>
        <translation>La función %1 falló al intentar crear un contexto de información.</translation>
    </message>
    <message>
        <source>The [devices] section of the WIN.INI file did not contain an entry for the requested printer.</source>
        <translation>La sección [devices] del archivo WIN.INI no contenía ninguna entrada para la impresora solicitada.</translation>
    </message>
    <message>
        <source>You called the %1 function with the DN_DEFAULTPRN flag specified in the wDefault member of the DEVNAMES structure, but the printer described by the other structure members did not match the current default printer.</source>
        <translation>Se llamó a la función %1 con la marca DN_DEFAULTPRN en el miembro wDefault de la estructura DEVNAMES, pero la impresora descrita por los demás miembros no coincidía con la impresora predeterminada actual.</translation>
    </message>
    <message>
        <source>This error occurs when the DEVNAMES structure is stored and the user changes the default printer by using the Control Panel.</source>
        <translation>Este error se produce cuando la estructura DEVNAMES está guardada y el usuario cambia la impresora predeterminada en el Panel de control.</translation>
    </message>
    <message>
        <source>No fonts exist.</source>
        <translation>No existe ninguna fuente.</translation>
    </message>
    <message>
        <source>The size specified in the nSizeMax member of the CHOOSEFONT structure is less than the size specified in the nSizeMin member.</source>
        <translation>El tamaño especificado en el miembro nSizeMax de la estructura CHOOSEFONT es menor que el especificado en el miembro nSizeMin.</translation>
    </message>
    <message>
        <source>An attempt to subclass a list box failed because sufficient memory was not available.</source>
        <translation>No se pudo crear una subclase de un cuadro de lista porque no había suficiente memoria disponible.</translation>
    </message>
    <message>
        <source>A filename is invalid.</source>
        <translation>Un nombre de archivo no es válido.</translation>
    </message>
    <message>
        <source>The buffer pointed to by the lpstrFile member of the OPENFILENAME structure is too small for the filename specified by the user.</source>
        <translation>El búfer al que apunta el miembro lpstrFile de la estructura OPENFILENAME es demasiado pequeño para el nombre de archivo indicado por el usuario.</translation>
    </message>
    <message>
        <source>Unknown Error</source>
        <translation>Error desconocido</translation>
    </message>
    <message>
        <source>%1 encountered the following error while calling the &apos;%2&apos; function:</source>
        <translation>%1 encontró el siguiente error al llamar a la función &apos;%2&apos;:</translation>
    </message>
    <message>
        <source>Error Number = %1</source>
        <translation>Número de error = %1</translation>
    </message>
    <message>
        <source>Error Description = %1</source>
        <translation>Descripción del error = %1</translation>
    </message>
    <message>
        <source>  Common Dialog Error</source>
        <translation>  Error de cuadro de diálogo común</translation>
    </message>
    <message>
        <source>%1 encountered the following error in the %2 function:</source>
        <translation>%1 encontró el siguiente error en la función %2:</translation>
    </message>
    <message>
        <source>  Error  -  %1</source>
        <translation>  Error  -  %1</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>Game files manager</source>
        <translation>Gestor de archivos del juego</translation>
    </message>
    <message>
        <source>Manage the radio stations, TV channels, start-up options and Body Shop background of The Sims 2</source>
        <translation>Gestione las emisoras de radio, los canales de televisión, las opciones de inicio y el fondo del Body Shop de Los Sims 2</translation>
    </message>
    <message>
        <source>Sims;music;radio;movies;cheat;</source>
        <translation>Sims;música;radio;películas;trucos;</translation>
    </message>
    <message>
        <source>Manage the music, movies and start-up options of The Sims 2</source>
        <translation>Gestione la música, las películas y las opciones de inicio de Los Sims 2</translation>
    </message>
    <message>
        <source>Tavelin keeps the user files of The Sims 2 in order, so that you do not have to dig through the game&apos;s folders by hand. The game picks up every change the next time it starts.</source>
        <translation>Tavelin mantiene en orden los archivos de usuario de Los Sims 2, para que no tenga que buscar a mano en las carpetas del juego. El juego recoge cada cambio la próxima vez que se inicia.</translation>
    </message>
    <message>
        <source>Music: add your own MP3 songs to the game&apos;s radio stations, copy them out again or remove them.</source>
        <translation>Música: añada sus propias canciones MP3 a las emisoras de radio del juego, vuelva a copiarlas fuera o elimínelas.</translation>
    </message>
    <message>
        <source>Movies: the same for the AVI movies of the game&apos;s TV channels.</source>
        <translation>Películas: lo mismo para las películas AVI de los canales de televisión del juego.</translation>
    </message>
    <message>
        <source>Tweak: switch fourteen start-up options on and off, among them testing cheats, diagonal object placement, pets you control and the neighborhood&apos;s cars.</source>
        <translation>Opciones: active y desactive catorce opciones de inicio, entre ellas los trucos de prueba, la colocación de objetos en diagonal, las mascotas que usted controla y los coches del barrio.</translation>
    </message>
    <message>
        <source>Body Shop: pick the background colour of The Sims 2 Body Shop.</source>
        <translation>Body Shop: elija el color de fondo de Los Sims 2 Body Shop.</translation>
    </message>
    <message>
        <source>Tavelin finds the game in your documents folder or in the Wine, Proton, Lutris, Bottles or PlayOnLinux prefix where it runs, and lets you choose another folder. Every file it writes is replaced in one step, so a full disk never leaves a half-written file behind.</source>
        <translation>Tavelin encuentra el juego en su carpeta de documentos o en el prefijo de Wine, Proton, Lutris, Bottles o PlayOnLinux donde se ejecuta, y le permite elegir otra carpeta. Cada archivo que escribe se sustituye en un solo paso, así que un disco lleno nunca deja un archivo a medio escribir.</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>The file is too large: it holds %1 bytes, and no more than %2 MiB are read.</source>
        <translation>El archivo es demasiado grande: contiene %1 bytes y no se leen más de %2 MiB.</translation>
    </message>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>Es una carpeta, no un archivo.</translation>
    </message>
    <message>
        <source>It is a pipe, not a plain file.</source>
        <translation>Es una tubería, no un archivo normal.</translation>
    </message>
    <message>
        <source>It is a device, not a plain file.</source>
        <translation>Es un dispositivo, no un archivo normal.</translation>
    </message>
    <message>
        <source>It is a socket, not a plain file.</source>
        <translation>Es un socket, no un archivo normal.</translation>
    </message>
    <message>
        <source>It is not a plain file.</source>
        <translation>No es un archivo normal.</translation>
    </message>
    <message>
        <source>The file could not be read.</source>
        <translation>No se pudo leer el archivo.</translation>
    </message>
    <message>
        <source>Only %1 of the file&apos;s %2 bytes could be read.</source>
        <translation>Solo se pudieron leer %1 de los %2 bytes del archivo.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this file?</source>
        <translation>¿Seguro que quiere eliminar este archivo?</translation>
    </message>
    <message>
        <source>  Confirm File Delete</source>
        <translation>  Confirmar eliminación</translation>
    </message>
    <message>
        <source>No file specified to delete</source>
        <translation>No se indicó ningún archivo para eliminar</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>No se pudo escribir el archivo.</translation>
    </message>
    <message>
        <source>It changed while it was removed.</source>
        <translation>Cambió mientras se eliminaba.</translation>
    </message>
    <message>
        <source>The file could not be deleted.</source>
        <translation>No se pudo eliminar el archivo.</translation>
    </message>
    <message>
        <source>Another program changed the file meanwhile.</source>
        <translation>Otro programa ha modificado el archivo mientras tanto.</translation>
    </message>
    <message>
        <source>The file has no name.</source>
        <translation>El archivo no tiene nombre.</translation>
    </message>
    <message>
        <source>Windows does not allow the character %1 in a file&apos;s name.</source>
        <translation>Windows no permite el carácter %1 en el nombre de un archivo.</translation>
    </message>
    <message>
        <source>Windows does not allow a file&apos;s name to end with a dot or a space.</source>
        <translation>Windows no permite que el nombre de un archivo termine en punto o en espacio.</translation>
    </message>
    <message>
        <source>Windows keeps this name for a device.</source>
        <translation>Windows reserva este nombre para un dispositivo.</translation>
    </message>
</context>
<context>
    <name>GameFolderChooser</name>
    <message>
        <source>%1
changed %2</source>
        <translation>%1
modificada el %2</translation>
    </message>
    <message>
        <source>Game Folder</source>
        <translation>Carpeta del juego</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Examinar…</translation>
    </message>
    <message>
        <source>Game folders found, the most recently played first:</source>
        <translation>Carpetas del juego encontradas, empezando por la última en la que jugó:</translation>
    </message>
    <message>
        <source>No game folder was found. Start the game once, or use Browse to choose the game&apos;s folder or the documents folder that holds &quot;EA Games&quot;.</source>
        <translation>No se encontró ninguna carpeta del juego. Inicie el juego una vez, o use Examinar para elegir la carpeta del juego o la carpeta de documentos que contiene «EA Games».</translation>
    </message>
    <message>
        <source>Choose the Game&apos;s Folder or the Folder That Holds &quot;EA Games&quot;</source>
        <translation>Elegir la carpeta del juego o la carpeta que contiene «EA Games»</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds no game folder. Choose the game&apos;s folder (&quot;The Sims 2&quot;, &quot;The Sims 2 Legacy&quot;…), its &quot;EA Games&quot; folder or the documents folder that holds it.</source>
        <translation>«%1» no contiene ninguna carpeta del juego. Elija la carpeta del juego («The Sims 2», «The Sims 2 Legacy»…), su carpeta «EA Games» o la carpeta de documentos que la contiene.</translation>
    </message>
</context>
<context>
    <name>GameSearch</name>
    <message>
        <source>No game folder found. Start the game once, or right-click to choose it.</source>
        <translation>No se encontró el juego. Inícielo una vez o haga clic derecho para elegirlo.</translation>
    </message>
    <message>
        <source>Looked in “EA Games” for %1, or a folder named with “Sims” and “2” that holds the game’s folders, in:</source>
        <translation>Se buscó en «EA Games» %1, o una carpeta con «Sims» y «2» en el nombre que contenga las carpetas del juego, en:</translation>
    </message>
</context>
<context>
    <name>Import</name>
    <message>
        <source>There is no such file.</source>
        <translation>No existe ese archivo.</translation>
    </message>
    <message>
        <source>The game plays only files ending in .%1 here.</source>
        <translation>Aquí el juego solo reproduce archivos terminados en .%1.</translation>
    </message>
    <message>
        <source>%1 is already in this station. Replace it?</source>
        <translation>%1 ya está en esta emisora. ¿Reemplazarlo?</translation>
    </message>
    <message>
        <source>Copy it all the same?</source>
        <translation>¿Copiarlo de todos modos?</translation>
    </message>
    <message>
        <source>Hidden files are not imported.</source>
        <translation>Los archivos ocultos no se importan.</translation>
    </message>
    <message>
        <source>It does not look like an %1 file: the game may not play it.</source>
        <translation>No parece un archivo %1: puede que el juego no lo reproduzca.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Use these buttons to add music files to the game.</source>
        <translation>Use estos botones para añadir archivos de música al juego.</translation>
    </message>
    <message>
        <source>Use these buttons to add movie files to the game&apos;s televisions.</source>
        <translation>Use estos botones para añadir películas a los televisores del juego.</translation>
    </message>
    <message>
        <source>Use these options to change how the game runs.</source>
        <translation>Use estas opciones para cambiar cómo funciona el juego.</translation>
    </message>
    <message>
        <source>Press &quot;F5&quot; in &quot;The Sims 2 Body Shop&quot; to use the selected colour.</source>
        <translation>Pulse «F5» en «Los Sims 2 Body Shop» para usar el color elegido.</translation>
    </message>
    <message>
        <source>Music, movies, start-up options and the Body Shop background, kept in order for your game.</source>
        <translation>Música, películas, opciones de inicio y el fondo del Body Shop, en orden para su juego.</translation>
    </message>
    <message>
        <source>Please do not redistribute this program without permission.</source>
        <translation>Por favor, no redistribuya este programa sin permiso.</translation>
    </message>
    <message>
        <source>No game folder found. To choose it, right-click the window.</source>
        <translation>No se encontró la carpeta del juego. Para elegirla, haga clic derecho en la ventana.</translation>
    </message>
    <message>
        <source>Game folder: %1</source>
        <translation>Carpeta del juego: %1</translation>
    </message>
    <message>
        <source>To choose another, right-click the window.</source>
        <translation>Para elegir otra, haga clic derecho en la ventana.</translation>
    </message>
    <message>
        <source>Stations</source>
        <translation>Emisoras</translation>
    </message>
    <message>
        <source>The game&apos;s radio stations or TV channels. Pick one to see its tracks.</source>
        <translation>Las emisoras de radio o canales de televisión del juego. Elija uno para ver sus pistas.</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Pistas</translation>
    </message>
    <message>
        <source>The music or movie files of the picked station.</source>
        <translation>Los archivos de música o películas de la emisora elegida.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Deletes the selected track, after asking.</source>
        <translation>Elimina la pista seleccionada, tras preguntar.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Copies files of your choice into the picked station.</source>
        <translation>Copia los archivos que elija en la emisora elegida.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Copies the selected track to a file you name.</source>
        <translation>Copia la pista seleccionada en un archivo con el nombre que indique.</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Música</translation>
    </message>
    <message>
        <source>Shows the game&apos;s radio stations and their music.</source>
        <translation>Muestra las emisoras de radio del juego y su música.</translation>
    </message>
    <message>
        <source>Movies</source>
        <translation>Películas</translation>
    </message>
    <message>
        <source>Shows the game&apos;s TV channels and their movies.</source>
        <translation>Muestra los canales de televisión del juego y sus películas.</translation>
    </message>
    <message>
        <source>Tweak</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Shows the options the game reads when it starts.</source>
        <translation>Muestra las opciones que el juego lee al iniciarse.</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Restablecer todo</translation>
    </message>
    <message>
        <source>Gives every start-up option the game&apos;s own setting.</source>
        <translation>Devuelve a cada opción de inicio el ajuste del propio juego.</translation>
    </message>
    <message>
        <source>Deselete All</source>
        <translation>Deseleccionar todo</translation>
    </message>
    <message>
        <source>Clears the tick of every start-up option in the list.</source>
        <translation>Desmarca todas las opciones de inicio de la lista.</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Ticks every start-up option in the list.</source>
        <translation>Marca todas las opciones de inicio de la lista.</translation>
    </message>
    <message>
        <source>Body Shop</source>
        <translation>Body Shop</translation>
    </message>
    <message>
        <source>Shows the background colour of The Sims 2 Body Shop.</source>
        <translation>Muestra el color de fondo de Los Sims 2 Body Shop.</translation>
    </message>
    <message>
        <source>Body Shop background</source>
        <translation>Fondo del Body Shop</translation>
    </message>
    <message>
        <source>The background colour the Body Shop shows; empty for its own.</source>
        <translation>El color de fondo que muestra el Body Shop; vacío para el suyo propio.</translation>
    </message>
    <message>
        <source>Change Colour</source>
        <translation>Cambiar color</translation>
    </message>
    <message>
        <source>Chooses a new background colour for the Body Shop.</source>
        <translation>Elige un nuevo color de fondo para el Body Shop.</translation>
    </message>
    <message>
        <source>Restore Default</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Gives the Body Shop its own background again.</source>
        <translation>Devuelve al Body Shop su propio fondo.</translation>
    </message>
    <message>
        <source>What the buttons of this mode are for.</source>
        <translation>Para qué sirven los botones de este modo.</translation>
    </message>
    <message>
        <source>Start-up options</source>
        <translation>Opciones de inicio</translation>
    </message>
    <message>
        <source>Options the game reads when it starts. Ticking or clearing one saves it at once.</source>
        <translation>Opciones que el juego lee al iniciarse. Marcar o desmarcar una la guarda al instante.</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Acerca de...</translation>
    </message>
    <message>
        <source>Who made Tavelin.</source>
        <translation>Quién hizo Tavelin.</translation>
    </message>
    <message>
        <source>Choose Game Folder…</source>
        <translation>Elegir carpeta del juego…</translation>
    </message>
    <message>
        <source>Made by the %1 project.</source>
        <translation>Creado por el proyecto %1.</translation>
    </message>
    <message>
        <source>Edition: %1</source>
        <translation>Edición: %1</translation>
    </message>
</context>
<context>
    <name>Media</name>
    <message>
        <source>The file could not be copied.</source>
        <translation>No se pudo copiar el archivo.</translation>
    </message>
    <message>
        <source>From: %1</source>
        <translation>De: %1</translation>
    </message>
    <message>
        <source>To: %1</source>
        <translation>A: %1</translation>
    </message>
    <message>
        <source>%1 Files</source>
        <translation>Archivos %1</translation>
    </message>
</context>
<context>
    <name>MediaMode</name>
    <message>
        <source>These files were not added to</source>
        <translation>Estos archivos no se añadieron a</translation>
    </message>
    <message>
        <source>... and %1 more.</source>
        <translation>... y %1 más.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Copying %1 ...</source>
        <translation>Copiando %1 ...</translation>
    </message>
    <message>
        <source>The file was not added.</source>
        <translation>El archivo no se añadió.</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>It holds %1 text; only 8-bit text can be changed here.</source>
        <translation>Contiene texto %1; aquí solo se puede cambiar texto de 8 bits.</translation>
    </message>
    <message>
        <source>The game options could not be saved to</source>
        <translation>No se pudieron guardar las opciones del juego en</translation>
    </message>
    <message>
        <source>The game will start with the options it had before.</source>
        <translation>El juego se iniciará con las opciones que tenía antes.</translation>
    </message>
    <message>
        <source>The game options could not be read from</source>
        <translation>No se pudieron leer las opciones del juego de</translation>
    </message>
    <message>
        <source>The file is left as it is: options cannot be changed here until it can be read in full.</source>
        <translation>El archivo se deja como está: las opciones no se pueden cambiar aquí hasta que pueda leerse completo.</translation>
    </message>
    <message>
        <source>Testing Cheats Enabled</source>
        <translation>Trucos de prueba activados</translation>
    </message>
    <message>
        <source>Snap Objects To Grid</source>
        <translation>Ajustar objetos a la cuadrícula</translation>
    </message>
    <message>
        <source>Allow Diagonal Object Placement</source>
        <translation>Permitir colocar objetos en diagonal</translation>
    </message>
    <message>
        <source>Show Lot Terrain Paint</source>
        <translation>Mostrar pintura del terreno del solar</translation>
    </message>
    <message>
        <source>Show Lot Pond Water</source>
        <translation>Mostrar agua de estanques del solar</translation>
    </message>
    <message>
        <source>Show Neighborhood Pond Water</source>
        <translation>Mostrar agua de estanques del barrio</translation>
    </message>
    <message>
        <source>Neighborhood Cars On Right</source>
        <translation>Coches del barrio por la derecha</translation>
    </message>
    <message>
        <source>Show Neighborhood Cars</source>
        <translation>Mostrar coches del barrio</translation>
    </message>
    <message>
        <source>Show Effects</source>
        <translation>Mostrar efectos</translation>
    </message>
    <message>
        <source>Show Light</source>
        <translation>Mostrar iluminación</translation>
    </message>
    <message>
        <source>Show Object EP Under Description</source>
        <translation>Mostrar la expansión bajo la descripción del objeto</translation>
    </message>
    <message>
        <source>Control Pets</source>
        <translation>Controlar mascotas</translation>
    </message>
    <message>
        <source>No Kitten And Puppy Aging</source>
        <translation>Gatitos y cachorros no envejecen</translation>
    </message>
    <message>
        <source>Debug Cinematics</source>
        <translation>Depurar cinemáticas</translation>
    </message>
    <message>
        <source>With this change the file would hold %1 bytes, more than the %2 MiB that can be read back, so it is left as it is.</source>
        <translation>Con este cambio el archivo tendría %1 bytes, más de los %2 MiB que se pueden volver a leer, así que se deja como está.</translation>
    </message>
</context>
<context>
    <name>TweakMode</name>
    <message>
        <source>Waiting for another program to finish changing the game options…</source>
        <translation>Esperando a que otro programa termine de cambiar las opciones del juego…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Another program is changing the file at this moment; try again once it has finished.</source>
        <translation>Otro programa está modificando el archivo en este momento. Vuelva a intentarlo cuando haya terminado.</translation>
    </message>
</context>
</TS>
