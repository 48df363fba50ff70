<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="en">
<context>
    <name>BodyShop</name>
    <message>
        <source>The background colour could not be saved to</source>
        <translation>Nie udało się zapisać koloru tła w</translation>
    </message>
</context>
<context>
    <name>BodyShopMode</name>
    <message>
        <source>The Body Shop&apos;s own background</source>
        <translation>Własne tło Body Shop</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Polecenie „%1 --help” wyświetli więcej informacji.</translation>
    </message>
    <message>
        <source>Displays this help.</source>
        <translation>Wyświetla tę pomoc.</translation>
    </message>
    <message>
        <source>dir</source>
        <translation>folder</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;.</source>
        <translation>nieoczekiwany argument „%1”.</translation>
    </message>
    <message>
        <source>Usage: %1 [--documents DIR] [--game-folder DIR] [--help] [--version]</source>
        <translation>Użycie: %1 [--documents DIR] [--game-folder DIR] [--help] [--version]</translation>
    </message>
    <message>
        <source>Manages the music, movies, start-up options and Body Shop background of The Sims 2.
The game keeps them in its user folder, named after the edition: &quot;EA Games/The Sims 2&quot;
(disc releases), &quot;The Sims 2 Legacy&quot;, &quot;The Sims™ 2 Ultimate Collection&quot;, a translated
name such as &quot;Die Sims 2&quot;, or Aspyr&apos;s folder on a Mac. Without options the program looks
in the documents folder, then in Wine, Proton, Lutris, Bottles and PlayOnLinux prefixes.</source>
        <translation>Zarządza muzyką, filmami, opcjami uruchamiania i tłem Body Shop w The Sims 2.
Gra trzyma je w swoim folderze użytkownika, nazwanym od edycji: „EA Games/The Sims 2”
(wydania na płytach), „The Sims 2 Legacy”, „The Sims™ 2 Ultimate Collection”, przetłumaczona
nazwa, np. „Die Sims 2”, albo folder Aspyr na Macu. Bez opcji program szuka
w folderze Dokumenty, a potem w prefiksach Wine, Proton, Lutris, Bottles i PlayOnLinux.</translation>
    </message>
    <message>
        <source>Use the game in %1 instead of looking for it: a documents folder (for example a Wine prefix&apos;s), its &quot;EA Games&quot; folder, or the game&apos;s folder itself.</source>
        <translation>Użyj gry z %1 zamiast jej szukać: folder dokumentów (na przykład prefiksu Wine), jego folder „EA Games” albo sam folder gry.</translation>
    </message>
    <message>
        <source>Use the game folder %1, for example when the folder given with --documents holds several editions. A name alone is taken in that folder&apos;s &quot;EA Games&quot;.</source>
        <translation>Użyj folderu gry %1, na przykład gdy folder podany w --documents zawiera kilka edycji. Sama nazwa jest szukana w „EA Games” tego folderu.</translation>
    </message>
    <message>
        <source>--%1 needs a folder.</source>
        <translation>--%1 wymaga folderu.</translation>
    </message>
    <message>
        <source>: &quot;%1&quot; holds no game folder. Give a documents folder with &quot;EA Games/The Sims 2&quot; (or another edition&apos;s folder) in it, its &quot;EA Games&quot; folder or the game&apos;s folder; or start the game once to create it.</source>
        <translation>: „%1” nie zawiera folderu gry. Podaj folder dokumentów z „EA Games/The Sims 2” (lub folderem innej edycji), jego folder „EA Games” albo folder gry; albo uruchom grę raz, aby go utworzyła.</translation>
    </message>
    <message>
        <source>: &quot;%1&quot; is not a game folder (one that holds the game&apos;s Music, Config, Neighborhoods… folders).</source>
        <translation>: „%1” nie jest folderem gry (takim, który zawiera foldery gry Music, Config, Neighborhoods…).</translation>
    </message>
    <message>
        <source>: &quot;%1&quot; is not one of the game folders in &quot;%2&quot;:%3</source>
        <translation>: „%1” nie jest żadnym z folderów gry w „%2”:%3</translation>
    </message>
    <message>
        <source>: &quot;%1&quot; holds several editions of the game:%2
Name one with --game-folder DIR.</source>
        <translation>: „%1” zawiera kilka edycji gry:%2
Wskaż jedną za pomocą --game-folder DIR.</translation>
    </message>
    <message>
        <source>: there is no display to show the window on (neither DISPLAY nor WAYLAND_DISPLAY is set).</source>
        <translation>: brak ekranu, na którym można pokazać okno (nie ustawiono ani DISPLAY, ani WAYLAND_DISPLAY).</translation>
    </message>
</context>
<context>
    <name>CommonDialogs</name>
    <message>
        <source>Out of memory</source>
        <translation>Brak pamięci</translation>
    </message>
    <message>
        <source>The dialog box could not be created.</source>
        <translation>Nie udało się utworzyć okna dialogowego.</translation>
    </message>
    <message>
        <source>The common dialog box function’s call to the DialogBox function failed. For example, this error occurs if the common dialog box call specifies an invalid window handle.</source>
        <translation>Wywołanie funkcji DialogBox przez funkcję wspólnego okna dialogowego nie powiodło się. Ten błąd występuje na przykład wtedy, gdy wywołanie wspólnego okna dialogowego podaje nieprawidłowy uchwyt okna.</translation>
    </message>
    <message>
        <source>The lStructSize member of the initialization structure for the corresponding common dialog box is invalid.</source>
        <translation>Element lStructSize struktury inicjowania odpowiedniego wspólnego okna dialogowego jest nieprawidłowy.</translation>
    </message>
    <message>
        <source>The common dialog box function failed during initialization. This error often occurs when sufficient memory is not available.</source>
        <translation>Funkcja wspólnego okna dialogowego zawiodła podczas inicjowania. Ten błąd często występuje, gdy brakuje pamięci.</translation>
    </message>
    <message>
        <source>The ENABLETEMPLATE flag was set in the Flags member of the initialization structure for the corresponding common dialog box, but a corresponding template was not provided.</source>
        <translation>W elemencie Flags struktury inicjowania odpowiedniego wspólnego okna dialogowego ustawiono flagę ENABLETEMPLATE, ale nie podano odpowiedniego szablonu.</translation>
    </message>
    <message>
        <source>The ENABLETEMPLATE flag was set in the Flags member of the initialization structure for the corresponding common dialog box, but a corresponding instance handle was not provide.</source>
        <translation>W elemencie Flags struktury inicjowania odpowiedniego wspólnego okna dialogowego ustawiono flagę ENABLETEMPLATE, ale nie podano odpowiedniego uchwytu instancji.</translation>
    </message>
    <message>
        <source>The common dialog box function failed to load a specified string.</source>
        <translation>Funkcja wspólnego okna dialogowego nie mogła załadować podanego ciągu znaków.</translation>
    </message>
    <message>
        <source>The common dialog box function failed to find a specified resource.</source>
        <translation>Funkcja wspólnego okna dialogowego nie mogła znaleźć podanego zasobu.</translation>
    </message>
    <message>
        <source>The common dialog box function failed to load a specified resource.</source>
        <translation>Funkcja wspólnego okna dialogowego nie mogła załadować podanego zasobu.</translation>
    </message>
    <message>
        <source>The common dialog box function failed to lock a specified resource.</source>
        <translation>Funkcja wspólnego okna dialogowego nie mogła zablokować podanego zasobu.</translation>
    </message>
    <message>
        <source>The common dialog box function was unable to allocate memory for internal structures.</source>
        <translation>Funkcja wspólnego okna dialogowego nie mogła przydzielić pamięci dla struktur wewnętrznych.</translation>
    </message>
    <message>
        <source>The common dialog box function was unable to lock the memory associated with a handle.</source>
        <translation>Funkcja wspólnego okna dialogowego nie mogła zablokować pamięci związanej z uchwytem.</translation>
    </message>
    <message>
        <source>The ENABLEHOOK flag was set in the Flags member of the initialization structure for the corresponding common dialog box, but a pointer to a corresponding hook procedure was not provided.</source>
        <translation>W elemencie Flags struktury inicjowania odpowiedniego wspólnego okna dialogowego ustawiono flagę ENABLEHOOK, ale nie podano wskaźnika do odpowiedniej procedury przechwytującej.</translation>
    </message>
    <message>
        <source>The RegisterWindowMessage function returned an error code when it was called by the common dialog box function.</source>
        <translation>Funkcja RegisterWindowMessage zwróciła kod błędu, gdy wywołała ją funkcja wspólnego okna dialogowego.</translation>
    </message>
    <message>
        <source>The %1 function failed to load the required resources.</source>
        <translation>Funkcja %1 nie mogła załadować wymaganych zasobów.</translation>
    </message>
    <message>
        <source>The %1 function failed to parse the strings in the [devices] section of the WIN.INI file.</source>
        <translation>Funkcja %1 nie mogła przetworzyć ciągów w sekcji [devices] pliku WIN.INI.</translation>
    </message>
    <message>
        <source>The PD_RETURNDEFAULT flag was specified in the Flags member of the PRINTDLG structure, but the hDevMode or hDevNames member was not NULL.</source>
        <translation>W elemencie Flags struktury PRINTDLG podano flagę PD_RETURNDEFAULT, ale element hDevMode lub hDevNames nie miał wartości NULL.</translation>
    </message>
    <message>
        <source>The %1 function failed to load the device driver for the specified printer.</source>
        <translation>Funkcja %1 nie mogła załadować sterownika urządzenia podanej drukarki.</translation>
    </message>
    <message>
        <source>The printer driver failed to initialize a DEVMODE structure.</source>
        <translation>Sterownik drukarki nie mógł zainicjować struktury DEVMODE.</translation>
    </message>
    <message>
        <source>This error code applies only to printer drivers written for Windows versions 3.0 and later.</source>
        <translation>Ten kod błędu dotyczy tylko sterowników drukarek napisanych dla systemu Windows 3.0 i nowszych.</translation>
    </message>
    <message>
        <source>The %1 function failed during initialization, and there is no more specific extended error code to describe the failure.</source>
        <translation>Funkcja %1 zawiodła podczas inicjowania i nie ma dokładniejszego rozszerzonego kodu błędu, który by go opisywał.</translation>
    </message>
    <message>
        <source>No printer drivers were found.</source>
        <translation>Nie znaleziono sterowników drukarek.</translation>
    </message>
    <message>
        <source>A default printer does not exist.</source>
        <translation>Nie ma drukarki domyślnej.</translation>
    </message>
    <message>
        <source>The data in the DEVMODE and DEVNAMES structures describes two different printers.</source>
        <translation>Dane w strukturach DEVMODE i DEVNAMES opisują dwie różne drukarki.</translation>
    </message>
    <message>
        <source>The %1 function failed when it attempted to create an information context.</source>
        <translation>Funkcja %1 zawiodła przy próbie utworzenia kontekstu informacyjnego.</translation>
    </message>
    <message>
        <source>The [devices] section of the WIN.INI file did not contain an entry for the requested printer.</source>
        <translation>Sekcja [devices] pliku WIN.INI nie zawierała wpisu dla żądanej drukarki.</translation>
    </message>
    <message>
        <source>You called the %1 function with the DN_DEFAULTPRN flag specified in the wDefault member of the DEVNAMES structure, but the printer described by the other structure members did not match the current default printer.</source>
        <translation>Funkcję %1 wywołano z flagą DN_DEFAULTPRN w elemencie wDefault struktury DEVNAMES, ale drukarka opisana przez pozostałe elementy nie odpowiadała bieżącej drukarce domyślnej.</translation>
    </message>
    <message>
        <source>This error occurs when the DEVNAMES structure is stored and the user changes the default printer by using the Control Panel.</source>
        <translation>Ten błąd występuje, gdy struktura DEVNAMES jest zapisana, a użytkownik zmieni drukarkę domyślną w Panelu sterowania.</translation>
    </message>
    <message>
        <source>No fonts exist.</source>
        <translation>Brak czcionek.</translation>
    </message>
    <message>
        <source>The size specified in the nSizeMax member of the CHOOSEFONT structure is less than the size specified in the nSizeMin member.</source>
        <translation>Rozmiar podany w elemencie nSizeMax struktury CHOOSEFONT jest mniejszy niż rozmiar podany w elemencie nSizeMin.</translation>
    </message>
    <message>
        <source>An attempt to subclass a list box failed because sufficient memory was not available.</source>
        <translation>Próba utworzenia podklasy pola listy nie powiodła się z powodu braku pamięci.</translation>
    </message>
    <message>
        <source>A filename is invalid.</source>
        <translation>Nazwa pliku jest nieprawidłowa.</translation>
    </message>
    <message>
        <source>The buffer pointed to by the lpstrFile member of the OPENFILENAME structure is too small for the filename specified by the user.</source>
        <translation>Bufor wskazywany przez element lpstrFile struktury OPENFILENAME jest za mały dla nazwy pliku podanej przez użytkownika.</translation>
    </message>
    <message>
        <source>Unknown Error</source>
        <translation>Nieznany błąd</translation>
    </message>
    <message>
        <source>%1 encountered the following error while calling the &apos;%2&apos; function:</source>
        <translation>%1 napotkał następujący błąd podczas wywoływania funkcji &apos;%2&apos;:</translation>
    </message>
    <message>
        <source>Error Number = %1</source>
        <translation>Numer błędu = %1</translation>
    </message>
    <message>
        <source>Error Description = %1</source>
        <translation>Opis błędu = %1</translation>
    </message>
    <message>
        <source>  Common Dialog Error</source>
        <translation>  Błąd wspólnego okna dialogowego</translation>
    </message>
    <message>
        <source>%1 encountered the following error in the %2 function:</source>
        <translation>%1 napotkał następujący błąd w funkcji %2:</translation>
    </message>
    <message>
        <source>  Error  -  %1</source>
        <translation>  Błąd  -  %1</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>Game files manager</source>
        <translation>Menedżer plików gry</translation>
    </message>
    <message>
        <source>Manage the radio stations, TV channels, start-up options and Body Shop background of The Sims 2</source>
        <translation>Zarządzaj stacjami radiowymi, kanałami telewizyjnymi, opcjami uruchamiania i tłem Body Shop w The Sims 2</translation>
    </message>
    <message>
        <source>Sims;music;radio;movies;cheat;</source>
        <translation>Sims;muzyka;radio;filmy;kody;</translation>
    </message>
    <message>
        <source>Manage the music, movies and start-up options of The Sims 2</source>
        <translation>Zarządzaj muzyką, filmami i opcjami uruchamiania w The Sims 2</translation>
    </message>
    <message>
        <source>Tavelin keeps the user files of The Sims 2 in order, so that you do not have to dig through the game&apos;s folders by hand. The game picks up every change the next time it starts.</source>
        <translation>Tavelin utrzymuje porządek w plikach użytkownika The Sims 2, więc nie musisz ręcznie przekopywać się przez foldery gry. Gra uwzględnia każdą zmianę przy następnym uruchomieniu.</translation>
    </message>
    <message>
        <source>Music: add your own MP3 songs to the game&apos;s radio stations, copy them out again or remove them.</source>
        <translation>Muzyka: dodawaj własne utwory MP3 do stacji radiowych gry, kopiuj je z powrotem lub usuwaj.</translation>
    </message>
    <message>
        <source>Movies: the same for the AVI movies of the game&apos;s TV channels.</source>
        <translation>Filmy: to samo dla filmów AVI kanałów telewizyjnych gry.</translation>
    </message>
    <message>
        <source>Tweak: switch fourteen start-up options on and off, among them testing cheats, diagonal object placement, pets you control and the neighborhood&apos;s cars.</source>
        <translation>Opcje: włączaj i wyłączaj czternaście opcji uruchamiania, m.in. kody testowe, ustawianie obiektów po przekątnej, sterowanie zwierzętami i samochody w sąsiedztwie.</translation>
    </message>
    <message>
        <source>Body Shop: pick the background colour of The Sims 2 Body Shop.</source>
        <translation>Body Shop: wybierz kolor tła The Sims 2 Body Shop.</translation>
    </message>
    <message>
        <source>Tavelin finds the game in your documents folder or in the Wine, Proton, Lutris, Bottles or PlayOnLinux prefix where it runs, and lets you choose another folder. Every file it writes is replaced in one step, so a full disk never leaves a half-written file behind.</source>
        <translation>Tavelin znajduje grę w twoim folderze dokumentów albo w prefiksie Wine, Proton, Lutris, Bottles lub PlayOnLinux, w którym działa, i pozwala wybrać inny folder. Każdy zapisywany plik jest zastępowany w jednym kroku, więc pełny dysk nigdy nie zostawia w połowie zapisanego pliku.</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>The file is too large: it holds %1 bytes, and no more than %2 MiB are read.</source>
        <translation>Plik jest za duży: ma %1 bajtów, a odczytywane jest najwyżej %2 MiB.</translation>
    </message>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>To folder, a nie plik.</translation>
    </message>
    <message>
        <source>It is a pipe, not a plain file.</source>
        <translation>To potok, a nie zwykły plik.</translation>
    </message>
    <message>
        <source>It is a device, not a plain file.</source>
        <translation>To urządzenie, a nie zwykły plik.</translation>
    </message>
    <message>
        <source>It is a socket, not a plain file.</source>
        <translation>To gniazdo, a nie zwykły plik.</translation>
    </message>
    <message>
        <source>It is not a plain file.</source>
        <translation>To nie jest zwykły plik.</translation>
    </message>
    <message>
        <source>The file could not be read.</source>
        <translation>Nie udało się odczytać pliku.</translation>
    </message>
    <message>
        <source>Only %1 of the file&apos;s %2 bytes could be read.</source>
        <translation>Udało się odczytać tylko %1 z %2 bajtów pliku.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this file?</source>
        <translation>Czy na pewno usunąć ten plik?</translation>
    </message>
    <message>
        <source>  Confirm File Delete</source>
        <translation>  Potwierdź usunięcie</translation>
    </message>
    <message>
        <source>No file specified to delete</source>
        <translation>Nie podano pliku do usunięcia</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>Nie udało się zapisać pliku.</translation>
    </message>
    <message>
        <source>It changed while it was removed.</source>
        <translation>Zmienił się podczas usuwania.</translation>
    </message>
    <message>
        <source>The file could not be deleted.</source>
        <translation>Nie udało się usunąć pliku.</translation>
    </message>
    <message>
        <source>Another program changed the file meanwhile.</source>
        <translation>Inny program zmienił w międzyczasie ten plik.</translation>
    </message>
    <message>
        <source>The file has no name.</source>
        <translation>Plik nie ma nazwy.</translation>
    </message>
    <message>
        <source>Windows does not allow the character %1 in a file&apos;s name.</source>
        <translation>Windows nie pozwala na znak %1 w nazwie pliku.</translation>
    </message>
    <message>
        <source>Windows does not allow a file&apos;s name to end with a dot or a space.</source>
        <translation>Windows nie pozwala, by nazwa pliku kończyła się kropką lub spacją.</translation>
    </message>
    <message>
        <source>Windows keeps this name for a device.</source>
        <translation>Windows rezerwuje tę nazwę dla urządzenia.</translation>
    </message>
</context>
<context>
    <name>GameFolderChooser</name>
    <message>
        <source>%1
changed %2</source>
        <translation>%1
zmieniono %2</translation>
    </message>
    <message>
        <source>Game Folder</source>
        <translation>Folder gry</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Przeglądaj…</translation>
    </message>
    <message>
        <source>Game folders found, the most recently played first:</source>
        <translation>Znalezione foldery gry, ostatnio używany najpierw:</translation>
    </message>
    <message>
        <source>No game folder was found. Start the game once, or use Browse to choose the game&apos;s folder or the documents folder that holds &quot;EA Games&quot;.</source>
        <translation>Nie znaleziono folderu gry. Uruchom grę raz albo wybierz przyciskiem Przeglądaj folder gry lub folder dokumentów zawierający „EA Games”.</translation>
    </message>
    <message>
        <source>Choose the Game&apos;s Folder or the Folder That Holds &quot;EA Games&quot;</source>
        <translation>Wybierz folder gry lub folder zawierający „EA Games”</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds no game folder. Choose the game&apos;s folder (&quot;The Sims 2&quot;, &quot;The Sims 2 Legacy&quot;…), its &quot;EA Games&quot; folder or the documents folder that holds it.</source>
        <translation>„%1” nie zawiera folderu gry. Wybierz folder gry („The Sims 2”, „The Sims 2 Legacy”…), jego folder „EA Games” albo folder dokumentów, który go zawiera.</translation>
    </message>
</context>
<context>
    <name>GameSearch</name>
    <message>
        <source>No game folder found. Start the game once, or right-click to choose it.</source>
        <translation>Brak folderu gry. Uruchom grę raz lub wybierz go prawym kliknięciem.</translation>
    </message>
    <message>
        <source>Looked in “EA Games” for %1, or a folder named with “Sims” and “2” that holds the game’s folders, in:</source>
        <translation>Szukano w „EA Games” %1 albo folderu z „Sims” i „2” w nazwie, który zawiera foldery gry, w:</translation>
    </message>
</context>
<context>
    <name>Import</name>
    <message>
        <source>There is no such file.</source>
        <translation>Nie ma takiego pliku.</translation>
    </message>
    <message>
        <source>The game plays only files ending in .%1 here.</source>
        <translation>Gra odtwarza tu tylko pliki z końcówką .%1.</translation>
    </message>
    <message>
        <source>%1 is already in this station. Replace it?</source>
        <translation>%1 jest już w tej stacji. Zastąpić?</translation>
    </message>
    <message>
        <source>Copy it all the same?</source>
        <translation>Skopiować mimo to?</translation>
    </message>
    <message>
        <source>Hidden files are not imported.</source>
        <translation>Pliki ukryte nie są importowane.</translation>
    </message>
    <message>
        <source>It does not look like an %1 file: the game may not play it.</source>
        <translation>Nie wygląda na plik %1: gra może go nie odtworzyć.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importuj</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Use these buttons to add music files to the game.</source>
        <translation>Tymi przyciskami dodasz do gry pliki muzyczne.</translation>
    </message>
    <message>
        <source>Use these buttons to add movie files to the game&apos;s televisions.</source>
        <translation>Tymi przyciskami dodasz filmy do telewizorów w grze.</translation>
    </message>
    <message>
        <source>Use these options to change how the game runs.</source>
        <translation>Tymi opcjami zmienisz działanie gry.</translation>
    </message>
    <message>
        <source>Press &quot;F5&quot; in &quot;The Sims 2 Body Shop&quot; to use the selected colour.</source>
        <translation>Naciśnij „F5” w „The Sims 2 Body Shop”, aby użyć wybranego koloru.</translation>
    </message>
    <message>
        <source>Music, movies, start-up options and the Body Shop background, kept in order for your game.</source>
        <translation>Muzyka, filmy, opcje uruchamiania i tło Body Shop, uporządkowane dla twojej gry.</translation>
    </message>
    <message>
        <source>Please do not redistribute this program without permission.</source>
        <translation>Nie rozpowszechniaj tego programu bez zgody.</translation>
    </message>
    <message>
        <source>No game folder found. To choose it, right-click the window.</source>
        <translation>Nie znaleziono folderu gry. Aby go wybrać, kliknij okno prawym przyciskiem.</translation>
    </message>
    <message>
        <source>Game folder: %1</source>
        <translation>Folder gry: %1</translation>
    </message>
    <message>
        <source>To choose another, right-click the window.</source>
        <translation>Aby wybrać inny, kliknij okno prawym przyciskiem.</translation>
    </message>
    <message>
        <source>Stations</source>
        <translation>Stacje</translation>
    </message>
    <message>
        <source>The game&apos;s radio stations or TV channels. Pick one to see its tracks.</source>
        <translation>Stacje radiowe lub kanały telewizyjne gry. Wybierz jeden, aby zobaczyć jego utwory.</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Utwory</translation>
    </message>
    <message>
        <source>The music or movie files of the picked station.</source>
        <translation>Pliki muzyczne lub filmowe wybranej stacji.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Deletes the selected track, after asking.</source>
        <translation>Usuwa zaznaczony utwór po potwierdzeniu.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importuj</translation>
    </message>
    <message>
        <source>Copies files of your choice into the picked station.</source>
        <translation>Kopiuje wybrane pliki do wybranej stacji.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportuj</translation>
    </message>
    <message>
        <source>Copies the selected track to a file you name.</source>
        <translation>Kopiuje zaznaczony utwór do pliku o podanej nazwie.</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Muzyka</translation>
    </message>
    <message>
        <source>Shows the game&apos;s radio stations and their music.</source>
        <translation>Pokazuje stacje radiowe gry i ich muzykę.</translation>
    </message>
    <message>
        <source>Movies</source>
        <translation>Filmy</translation>
    </message>
    <message>
        <source>Shows the game&apos;s TV channels and their movies.</source>
        <translation>Pokazuje kanały telewizyjne gry i ich filmy.</translation>
    </message>
    <message>
        <source>Tweak</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>Shows the options the game reads when it starts.</source>
        <translation>Pokazuje opcje, które gra odczytuje przy uruchomieniu.</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Przywróć domyślne</translation>
    </message>
    <message>
        <source>Gives every start-up option the game&apos;s own setting.</source>
        <translation>Przywraca każdej opcji uruchamiania ustawienie gry.</translation>
    </message>
    <message>
        <source>Deselete All</source>
        <translation>Odznacz wszystko</translation>
    </message>
    <message>
        <source>Clears the tick of every start-up option in the list.</source>
        <translation>Odznacza wszystkie opcje uruchamiania na liście.</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Zaznacz wszystko</translation>
    </message>
    <message>
        <source>Ticks every start-up option in the list.</source>
        <translation>Zaznacza wszystkie opcje uruchamiania na liście.</translation>
    </message>
    <message>
        <source>Body Shop</source>
        <translation>Body Shop</translation>
    </message>
    <message>
        <source>Shows the background colour of The Sims 2 Body Shop.</source>
        <translation>Pokazuje kolor tła The Sims 2 Body Shop.</translation>
    </message>
    <message>
        <source>Body Shop background</source>
        <translation>Tło Body Shop</translation>
    </message>
    <message>
        <source>The background colour the Body Shop shows; empty for its own.</source>
        <translation>Kolor tła wyświetlany przez Body Shop; pusty oznacza własne tło.</translation>
    </message>
    <message>
        <source>Change Colour</source>
        <translation>Zmień kolor</translation>
    </message>
    <message>
        <source>Chooses a new background colour for the Body Shop.</source>
        <translation>Wybiera nowy kolor tła dla Body Shop.</translation>
    </message>
    <message>
        <source>Restore Default</source>
        <translation>Przywróć domyślne</translation>
    </message>
    <message>
        <source>Gives the Body Shop its own background again.</source>
        <translation>Przywraca Body Shop jego własne tło.</translation>
    </message>
    <message>
        <source>What the buttons of this mode are for.</source>
        <translation>Do czego służą przyciski tego trybu.</translation>
    </message>
    <message>
        <source>Start-up options</source>
        <translation>Opcje uruchamiania</translation>
    </message>
    <message>
        <source>Options the game reads when it starts. Ticking or clearing one saves it at once.</source>
        <translation>Opcje, które gra odczytuje przy uruchomieniu. Zaznaczenie lub odznaczenie zapisuje je od razu.</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>O programie...</translation>
    </message>
    <message>
        <source>Who made Tavelin.</source>
        <translation>Kto stworzył Tavelin.</translation>
    </message>
    <message>
        <source>Choose Game Folder…</source>
        <translation>Wybierz folder gry…</translation>
    </message>
    <message>
        <source>Made by the %1 project.</source>
        <translation>Stworzony przez projekt %1.</translation>
    </message>
    <message>
        <source>Edition: %1</source>
        <translation>Edycja: %1</translation>
    </message>
</context>
<context>
    <name>Media</name>
    <message>
        <source>The file could not be copied.</source>
        <translation>Nie udało się skopiować pliku.</translation>
    </message>
    <message>
        <source>From: %1</source>
        <translation>Z: %1</translation>
    </message>
    <message>
        <source>To: %1</source>
        <translation>Do: %1</translation>
    </message>
    <message>
        <source>%1 Files</source>
        <translation>Pliki %1</translation>
    </message>
</context>
<context>
    <name>MediaMode</name>
    <message>
        <source>These files were not added to</source>
        <translation>Tych plików nie dodano do</translation>
    </message>
    <message>
        <source>... and %1 more.</source>
        <translation>... i %1 więcej.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Copying %1 ...</source>
        <translation>Kopiowanie %1 ...</translation>
    </message>
    <message>
        <source>The file was not added.</source>
        <translation>Plik nie został dodany.</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>It holds %1 text; only 8-bit text can be changed here.</source>
        <translation>Zawiera tekst %1; tutaj można zmieniać tylko tekst 8-bitowy.</translation>
    </message>
    <message>
        <source>The game options could not be saved to</source>
        <translation>Nie udało się zapisać opcji gry w</translation>
    </message>
    <message>
        <source>The game will start with the options it had before.</source>
        <translation>Gra uruchomi się z dotychczasowymi opcjami.</translation>
    </message>
    <message>
        <source>The game options could not be read from</source>
        <translation>Nie udało się odczytać opcji gry z</translation>
    </message>
    <message>
        <source>The file is left as it is: options cannot be changed here until it can be read in full.</source>
        <translation>Plik pozostaje bez zmian: opcji nie można tu zmieniać, dopóki nie da się go odczytać w całości.</translation>
    </message>
    <message>
        <source>Testing Cheats Enabled</source>
        <translation>Kody testowe włączone</translation>
    </message>
    <message>
        <source>Snap Objects To Grid</source>
        <translation>Przyciągaj obiekty do siatki</translation>
    </message>
    <message>
        <source>Allow Diagonal Object Placement</source>
        <translation>Zezwalaj na ukośne ustawianie obiektów</translation>
    </message>
    <message>
        <source>Show Lot Terrain Paint</source>
        <translation>Pokazuj malowanie terenu parceli</translation>
    </message>
    <message>
        <source>Show Lot Pond Water</source>
        <translation>Pokazuj wodę stawów na parceli</translation>
    </message>
    <message>
        <source>Show Neighborhood Pond Water</source>
        <translation>Pokazuj wodę stawów w okolicy</translation>
    </message>
    <message>
        <source>Neighborhood Cars On Right</source>
        <translation>Samochody w okolicy jeżdżą prawą stroną</translation>
    </message>
    <message>
        <source>Show Neighborhood Cars</source>
        <translation>Pokazuj samochody w okolicy</translation>
    </message>
    <message>
        <source>Show Effects</source>
        <translation>Pokazuj efekty</translation>
    </message>
    <message>
        <source>Show Light</source>
        <translation>Pokazuj oświetlenie</translation>
    </message>
    <message>
        <source>Show Object EP Under Description</source>
        <translation>Pokazuj dodatek pod opisem obiektu</translation>
    </message>
    <message>
        <source>Control Pets</source>
        <translation>Sterowanie zwierzętami</translation>
    </message>
    <message>
        <source>No Kitten And Puppy Aging</source>
        <translation>Kocięta i szczenięta nie dorastają</translation>
    </message>
    <message>
        <source>Debug Cinematics</source>
        <translation>Debugowanie przerywników</translation>
    </message>
    <message>
        <source>With this change the file would hold %1 bytes, more than the %2 MiB that can be read back, so it is left as it is.</source>
        <translation>Po tej zmianie plik miałby %1 bajtów, więcej niż %2 MiB, które można ponownie odczytać, więc pozostaje bez zmian.</translation>
    </message>
</context>
<context>
    <name>TweakMode</name>
    <message>
        <source>Waiting for another program to finish changing the game options…</source>
        <translation>Oczekiwanie, aż inny program skończy zmieniać opcje gry…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Another program is changing the file at this moment; try again once it has finished.</source>
        <translation>Inny program właśnie zmienia ten plik. Spróbuj ponownie, gdy skończy.</translation>
    </message>
</context>
</TS>
