<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>BodyShop</name>
    <message>
        <source>The background colour could not be saved to</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manages the music, movies, start-up options and Body Shop background
of The Sims 2 in the player&apos;s &quot;EA Games/The Sims 2&quot; folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Displays this help.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use the game in &lt;dir&gt;/EA Games/The Sims 2, for example the Documents folder of a Wine prefix, instead of looking for it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--documents needs a folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; does not hold the game&apos;s folder &quot;EA Games/The Sims 2&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Give the folder that holds &quot;EA Games&quot; instead: --documents &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start the game once to create it, or give the folder that holds &quot;EA Games&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommonDialogs</name>
    <message>
        <source>Out of memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The dialog box could not be created.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The common dialog box function’s call to the DialogBox function failed. For example, this error occurs if the common dialog box call specifies an invalid window handle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The lStructSize member of the initialization structure for the corresponding common dialog box is invalid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The common dialog box function failed during initialization. This error often occurs when sufficient memory is not available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The ENABLETEMPLATE flag was set in the Flags member of the initialization structure for the corresponding common dialog box, but a corresponding template was not provided.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The ENABLETEMPLATE flag was set in the Flags member of the initialization structure for the corresponding common dialog box, but a corresponding instance handle was not provide.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The common dialog box function failed to load a specified string.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The common dialog box function failed to find a specified resource.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The common dialog box function failed to load a specified resource.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The common dialog box function failed to lock a specified resource.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The common dialog box function was unable to allocate memory for internal structures.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The common dialog box function was unable to lock the memory associated with a handle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The ENABLEHOOK flag was set in the Flags member of the initialization structure for the corresponding common dialog box, but a pointer to a corresponding hook procedure was not provided.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The RegisterWindowMessage function returned an error code when it was called by the common dialog box function.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 function failed to load the required resources.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 function failed to parse the strings in the [devices] section of the WIN.INI file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The PD_RETURNDEFAULT flag was specified in the Flags member of the PRINTDLG structure, but the hDevMode or hDevNames member was not NULL.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 function failed to load the device driver for the specified printer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer driver failed to initialize a DEVMODE structure.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This error code applies only to printer drivers written for Windows versions 3.0 and later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 function failed during initialization, and there is no more specific extended error code to describe the failure.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No printer drivers were found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A default printer does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The data in the DEVMODE and DEVNAMES structures describes two different printers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 function failed when it attempted to create an information context.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The [devices] section of the WIN.INI file did not contain an entry for the requested printer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You called the %1 function with the DN_DEFAULTPRN flag specified in the wDefault member of the DEVNAMES structure, but the printer described by the other structure members did not match the current default printer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This error occurs when the DEVNAMES structure is stored and the user changes the default printer by using the Control Panel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No fonts exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The size specified in the nSizeMax member of the CHOOSEFONT structure is less than the size specified in the nSizeMin member.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An attempt to subclass a list box failed because sufficient memory was not available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A filename is invalid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The buffer pointed to by the lpstrFile member of the OPENFILENAME structure is too small for the filename specified by the user.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 encountered the following error while calling the &apos;%2&apos; function:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error Number = %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error Description = %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Common Dialog Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 encountered the following error in the %2 function:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Error  -  %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>The file is too large: it holds %1 bytes, and no more than %2 MiB are read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is a folder, not a file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is a pipe, not a plain file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is a device, not a plain file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is a socket, not a plain file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is not a plain file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only %1 of the file&apos;s %2 bytes could be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete this file?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Confirm File Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No file specified to delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is a link to another file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is not open.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GameFolderChooser</name>
    <message>
        <source>Choose the Folder That Holds &quot;EA Games&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1
changed %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folders that hold &quot;EA Games/The Sims 2&quot;, the most recently changed first:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No game folder was found. Start the game once, or use Browse to choose the folder that holds &quot;EA Games&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; does not hold &quot;EA Games/The Sims 2&quot;. Choose the folder that holds &quot;EA Games&quot; (often Documents), or the game&apos;s folder &quot;The Sims 2&quot; itself.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GameSearch</name>
    <message>
        <source>Looked for “EA Games/The Sims 2” in:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No game folder found. Start the game once, or right-click to choose it.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Media</name>
    <message>
        <source>It is a folder, not a file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is not a plain file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hidden files are not imported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no such file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file could not be copied.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file could not be deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Files</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>It holds %1 text; only 8-bit text can be changed here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game options could not be saved to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game will start with the options it had before.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game options could not be read from</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is left as it is: options cannot be changed here until it can be read in full.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Testing Cheats Enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snap Objects To Grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow Diagonal Object Placement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Lot Terrain Paint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Lot Pond Water</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Neighborhood Pond Water</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neighborhood Cars On Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Neighborhood Cars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Effects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Object EP Under Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control Pets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Kitten And Puppy Aging</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debug Cinematics</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
