<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>BodyShop</name>
    <message>
        <source>The background colour could not be saved to</source>
        <translation>Não foi possível salvar a cor de fundo em</translation>
    </message>
</context>
<context>
    <name>BodyShopMode</name>
    <message>
        <source>The Body Shop&apos;s own background</source>
        <translation>O fundo próprio do Body Shop</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Tente &quot;%1 --help&quot; para mais informações.</translation>
    </message>
    <message>
        <source>Displays this help.</source>
        <translation>Mostra esta ajuda.</translation>
    </message>
    <message>
        <source>dir</source>
        <translation>pasta</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;.</source>
        <translation>argumento inesperado &quot;%1&quot;.</translation>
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
        <translation>Gerencia as músicas, os filmes, as opções de inicialização e o fundo do Body Shop de The Sims 2.
O jogo os guarda na sua pasta de usuário, com o nome da edição: &quot;EA Games/The Sims 2&quot;
(versões em disco), &quot;The Sims 2 Legacy&quot;, &quot;The Sims™ 2 Ultimate Collection&quot;, um nome
traduzido como &quot;Die Sims 2&quot;, ou a pasta da Aspyr no Mac. Sem opções, o programa procura
na pasta Documentos e depois nos prefixos do Wine, Proton, Lutris, Bottles e PlayOnLinux.</translation>
    </message>
    <message>
        <source>Use the game in %1 instead of looking for it: a documents folder (for example a Wine prefix&apos;s), its &quot;EA Games&quot; folder, or the game&apos;s folder itself.</source>
        <translation>Usar o jogo em %1 em vez de procurá-lo: uma pasta de documentos (por exemplo, a de um prefixo do Wine), sua pasta &quot;EA Games&quot; ou a própria pasta do jogo.</translation>
    </message>
    <message>
        <source>Use the game folder %1, for example when the folder given with --documents holds several editions. A name alone is taken in that folder&apos;s &quot;EA Games&quot;.</source>
        <translation>Usar a pasta do jogo %1, por exemplo quando a pasta dada com --documents contém várias edições. Um nome sozinho é procurado em &quot;EA Games&quot; dessa pasta.</translation>
    </message>
    <message>
        <source>--%1 needs a folder.</source>
        <translation>--%1 precisa de uma pasta.</translation>
    </message>
    <message>
        <source>: &quot;%1&quot; holds no game folder. Give a documents folder with &quot;EA Games/The Sims 2&quot; (or another edition&apos;s folder) in it, its &quot;EA Games&quot; folder or the game&apos;s folder; or start the game once to create it.</source>
        <translation>: &quot;%1&quot; não contém nenhuma pasta do jogo. Informe uma pasta de documentos com &quot;EA Games/The Sims 2&quot; (ou a pasta de outra edição), sua pasta &quot;EA Games&quot; ou a pasta do jogo; ou inicie o jogo uma vez para criá-la.</translation>
    </message>
    <message>
        <source>: &quot;%1&quot; is not a game folder (one that holds the game&apos;s Music, Config, Neighborhoods… folders).</source>
        <translation>: &quot;%1&quot; não é uma pasta do jogo (uma que contenha as pastas Music, Config, Neighborhoods… do jogo).</translation>
    </message>
    <message>
        <source>: &quot;%1&quot; is not one of the game folders in &quot;%2&quot;:%3</source>
        <translation>: &quot;%1&quot; não é nenhuma das pastas do jogo em &quot;%2&quot;:%3</translation>
    </message>
    <message>
        <source>: &quot;%1&quot; holds several editions of the game:%2
Name one with --game-folder DIR.</source>
        <translation>: &quot;%1&quot; contém várias edições do jogo:%2
Escolha uma com --game-folder DIR.</translation>
    </message>
    <message>
        <source>: there is no display to show the window on (neither DISPLAY nor WAYLAND_DISPLAY is set).</source>
        <translation>: não há nenhuma tela onde mostrar a janela (nem DISPLAY nem WAYLAND_DISPLAY está definido).</translation>
    </message>
</context>
<context>
    <name>CommonDialogs</name>
    <message>
        <source>Out of memory</source>
        <translation>Memória insuficiente</translation>
    </message>
    <message>
        <source>The dialog box could not be created.</source>
        <translation>Não foi possível criar a caixa de diálogo.</translation>
    </message>
    <message>
        <source>The common dialog box function’s call to the DialogBox function failed. For example, this error occurs if the common dialog box call specifies an invalid window handle.</source>
        <translation>A chamada da função de caixa de diálogo comum à função DialogBox falhou. Por exemplo, esse erro ocorre se a chamada da caixa de diálogo comum especificar um identificador de janela inválido.</translation>
    </message>
    <message>
        <source>The lStructSize member of the initialization structure for the corresponding common dialog box is invalid.</source>
        <translation>O membro lStructSize da estrutura de inicialização da caixa de diálogo comum correspondente é inválido.</translation>
    </message>
    <message>
        <source>The common dialog box function failed during initialization. This error often occurs when sufficient memory is not available.</source>
        <translation>A função de caixa de diálogo comum falhou durante a inicialização. Esse erro costuma ocorrer quando não há memória suficiente disponível.</translation>
    </message>
    <message>
        <source>The ENABLETEMPLATE flag was set in the Flags member of the initialization structure for the corresponding common dialog box, but a corresponding template was not provided.</source>
        <translation>O sinalizador ENABLETEMPLATE foi definido no membro Flags da estrutura de inicialização da caixa de diálogo comum correspondente, mas nenhum modelo correspondente foi fornecido.</translation>
    </message>
    <message>
        <source>The ENABLETEMPLATE flag was set in the Flags member of the initialization structure for the corresponding common dialog box, but a corresponding instance handle was not provide.</source>
        <translation>O sinalizador ENABLETEMPLATE foi definido no membro Flags da estrutura de inicialização da caixa de diálogo comum correspondente, mas nenhum identificador de instância correspondente foi fornecido.</translation>
    </message>
    <message>
        <source>The common dialog box function failed to load a specified string.</source>
        <translation>A função de caixa de diálogo comum não conseguiu carregar uma cadeia especificada.</translation>
    </message>
    <message>
        <source>The common dialog box function failed to find a specified resource.</source>
        <translation>A função de caixa de diálogo comum não conseguiu encontrar um recurso especificado.</translation>
    </message>
    <message>
        <source>The common dialog box function failed to load a specified resource.</source>
        <translation>A função de caixa de diálogo comum não conseguiu carregar um recurso especificado.</translation>
    </message>
    <message>
        <source>The common dialog box function failed to lock a specified resource.</source>
        <translation>A função de caixa de diálogo comum não conseguiu bloquear um recurso especificado.</translation>
    </message>
    <message>
        <source>The common dialog box function was unable to allocate memory for internal structures.</source>
        <translation>A função de caixa de diálogo comum não conseguiu alocar memória para as estruturas internas.</translation>
    </message>
    <message>
        <source>The common dialog box function was unable to lock the memory associated with a handle.</source>
        <translation>A função de caixa de diálogo comum não conseguiu bloquear a memória associada a um identificador.</translation>
    </message>
    <message>
        <source>The ENABLEHOOK flag was set in the Flags member of the initialization structure for the corresponding common dialog box, but a pointer to a corresponding hook procedure was not provided.</source>
        <translation>O sinalizador ENABLEHOOK foi definido no membro Flags da estrutura de inicialização da caixa de diálogo comum correspondente, mas nenhum ponteiro para um procedimento de gancho correspondente foi fornecido.</translation>
    </message>
    <message>
        <source>The RegisterWindowMessage function returned an error code when it was called by the common dialog box function.</source>
        <translation>A função RegisterWindowMessage retornou um código de erro quando foi chamada pela função de caixa de diálogo comum.</translation>
    </message>
    <message>
        <source>The %1 function failed to load the required resources.</source>
        <translation>A função %1 não conseguiu carregar os recursos necessários.</translation>
    </message>
    <message>
        <source>The %1 function failed to parse the strings in the [devices] section of the WIN.INI file.</source>
        <translation>A função %1 não conseguiu analisar as cadeias da seção [devices] do arquivo WIN.INI.</translation>
    </message>
    <message>
        <source>The PD_RETURNDEFAULT flag was specified in the Flags member of the PRINTDLG structure, but the hDevMode or hDevNames member was not NULL.</source>
        <translation>O sinalizador PD_RETURNDEFAULT foi especificado no membro Flags da estrutura PRINTDLG, mas o membro hDevMode ou hDevNames não era NULL.</translation>
    </message>
    <message>
        <source>The %1 function failed to load the device driver for the specified printer.</source>
        <translation>A função %1 não conseguiu carregar o driver de dispositivo da impressora especificada.</translation>
    </message>
    <message>
        <source>The printer driver failed to initialize a DEVMODE structure.</source>
        <translation>O driver da impressora não conseguiu inicializar uma estrutura DEVMODE.</translation>
    </message>
    <message>
        <source>This error code applies only to printer drivers written for Windows versions 3.0 and later.</source>
        <translation>Este código de erro se aplica somente a drivers de impressora escritos para o Windows 3.0 e versões posteriores.</translation>
    </message>
    <message>
        <source>The %1 function failed during initialization, and there is no more specific extended error code to describe the failure.</source>
        <translation>A função %1 falhou durante a inicialização, e não há um código de erro estendido mais específico para descrever a falha.</translation>
    </message>
    <message>
        <source>No printer drivers were found.</source>
        <translation>Nenhum driver de impressora foi encontrado.</translation>
    </message>
    <message>
        <source>A default printer does not exist.</source>
        <translation>Não existe uma impressora padrão.</translation>
    </message>
    <message>
        <source>The data in the DEVMODE and DEVNAMES structures describes two different printers.</source>
        <translation>Os dados das estruturas DEVMODE e DEVNAMES descrevem duas impressoras diferentes.</translation>
    </message>
    <message>
        <source>The %1 function failed when it attempted to create an information context.</source>
        <translation>A função %1 falhou ao tentar criar um contexto de informações.</translation>
    </message>
    <message>
        <source>The [devices] section of the WIN.INI file did not contain an entry for the requested printer.</source>
        <translation>A seção [devices] do arquivo WIN.INI não continha uma entrada para a impressora solicitada.</translation>
    </message>
    <message>
        <source>You called the %1 function with the DN_DEFAULTPRN flag specified in the wDefault member of the DEVNAMES structure, but the printer described by the other structure members did not match the current default printer.</source>
        <translation>A função %1 foi chamada com o sinalizador DN_DEFAULTPRN no membro wDefault da estrutura DEVNAMES, mas a impressora descrita pelos outros membros não correspondia à impressora padrão atual.</translation>
    </message>
    <message>
        <source>This error occurs when the DEVNAMES structure is stored and the user changes the default printer by using the Control Panel.</source>
        <translation>Esse erro ocorre quando a estrutura DEVNAMES está armazenada e o usuário altera a impressora padrão pelo Painel de Controle.</translation>
    </message>
    <message>
        <source>No fonts exist.</source>
        <translation>Não existe nenhuma fonte.</translation>
    </message>
    <message>
        <source>The size specified in the nSizeMax member of the CHOOSEFONT structure is less than the size specified in the nSizeMin member.</source>
        <translation>O tamanho especificado no membro nSizeMax da estrutura CHOOSEFONT é menor que o especificado no membro nSizeMin.</translation>
    </message>
    <message>
        <source>An attempt to subclass a list box failed because sufficient memory was not available.</source>
        <translation>Uma tentativa de criar uma subclasse de uma caixa de listagem falhou porque não havia memória suficiente.</translation>
    </message>
    <message>
        <source>A filename is invalid.</source>
        <translation>Um nome de arquivo é inválido.</translation>
    </message>
    <message>
        <source>The buffer pointed to by the lpstrFile member of the OPENFILENAME structure is too small for the filename specified by the user.</source>
        <translation>O buffer apontado pelo membro lpstrFile da estrutura OPENFILENAME é pequeno demais para o nome de arquivo informado pelo usuário.</translation>
    </message>
    <message>
        <source>Unknown Error</source>
        <translation>Erro desconhecido</translation>
    </message>
    <message>
        <source>%1 encountered the following error while calling the &apos;%2&apos; function:</source>
        <translation>%1 encontrou o seguinte erro ao chamar a função &apos;%2&apos;:</translation>
    </message>
    <message>
        <source>Error Number = %1</source>
        <translation>Número do erro = %1</translation>
    </message>
    <message>
        <source>Error Description = %1</source>
        <translation>Descrição do erro = %1</translation>
    </message>
    <message>
        <source>  Common Dialog Error</source>
        <translation>  Erro de caixa de diálogo comum</translation>
    </message>
    <message>
        <source>%1 encountered the following error in the %2 function:</source>
        <translation>%1 encontrou o seguinte erro na função %2:</translation>
    </message>
    <message>
        <source>  Error  -  %1</source>
        <translation>  Erro  -  %1</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>Game files manager</source>
        <translation>Gerenciador de arquivos do jogo</translation>
    </message>
    <message>
        <source>Manage the radio stations, TV channels, start-up options and Body Shop background of The Sims 2</source>
        <translation>Gerencie as estações de rádio, os canais de TV, as opções de inicialização e o fundo do Body Shop de The Sims 2</translation>
    </message>
    <message>
        <source>Sims;music;radio;movies;cheat;</source>
        <translation>Sims;música;rádio;filmes;trapaça;</translation>
    </message>
    <message>
        <source>Manage the music, movies and start-up options of The Sims 2</source>
        <translation>Gerencie as músicas, os filmes e as opções de inicialização de The Sims 2</translation>
    </message>
    <message>
        <source>Tavelin keeps the user files of The Sims 2 in order, so that you do not have to dig through the game&apos;s folders by hand. The game picks up every change the next time it starts.</source>
        <translation>O Tavelin mantém em ordem os arquivos de usuário de The Sims 2, para que você não precise vasculhar as pastas do jogo à mão. O jogo aplica cada alteração na próxima vez que iniciar.</translation>
    </message>
    <message>
        <source>Music: add your own MP3 songs to the game&apos;s radio stations, copy them out again or remove them.</source>
        <translation>Música: adicione suas próprias músicas MP3 às estações de rádio do jogo, copie-as de volta ou remova-as.</translation>
    </message>
    <message>
        <source>Movies: the same for the AVI movies of the game&apos;s TV channels.</source>
        <translation>Filmes: o mesmo para os filmes AVI dos canais de TV do jogo.</translation>
    </message>
    <message>
        <source>Tweak: switch fourteen start-up options on and off, among them testing cheats, diagonal object placement, pets you control and the neighborhood&apos;s cars.</source>
        <translation>Opções: ative e desative catorze opções de inicialização, entre elas os cheats de teste, a colocação de objetos na diagonal, os animais que você controla e os carros da vizinhança.</translation>
    </message>
    <message>
        <source>Body Shop: pick the background colour of The Sims 2 Body Shop.</source>
        <translation>Body Shop: escolha a cor de fundo de The Sims 2 Body Shop.</translation>
    </message>
    <message>
        <source>Tavelin finds the game in your documents folder or in the Wine, Proton, Lutris, Bottles or PlayOnLinux prefix where it runs, and lets you choose another folder. Every file it writes is replaced in one step, so a full disk never leaves a half-written file behind.</source>
        <translation>O Tavelin encontra o jogo na sua pasta de documentos ou no prefixo do Wine, Proton, Lutris, Bottles ou PlayOnLinux onde ele roda, e permite escolher outra pasta. Cada arquivo que ele grava é substituído de uma só vez, então um disco cheio nunca deixa um arquivo gravado pela metade.</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>The file is too large: it holds %1 bytes, and no more than %2 MiB are read.</source>
        <translation>O arquivo é grande demais: ele tem %1 bytes, e no máximo %2 MiB são lidos.</translation>
    </message>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>É uma pasta, não um arquivo.</translation>
    </message>
    <message>
        <source>It is a pipe, not a plain file.</source>
        <translation>É um pipe, não um arquivo comum.</translation>
    </message>
    <message>
        <source>It is a device, not a plain file.</source>
        <translation>É um dispositivo, não um arquivo comum.</translation>
    </message>
    <message>
        <source>It is a socket, not a plain file.</source>
        <translation>É um soquete, não um arquivo comum.</translation>
    </message>
    <message>
        <source>It is not a plain file.</source>
        <translation>Não é um arquivo comum.</translation>
    </message>
    <message>
        <source>The file could not be read.</source>
        <translation>Não foi possível ler o arquivo.</translation>
    </message>
    <message>
        <source>Only %1 of the file&apos;s %2 bytes could be read.</source>
        <translation>Apenas %1 dos %2 bytes do arquivo puderam ser lidos.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this file?</source>
        <translation>Tem certeza de que deseja excluir este arquivo?</translation>
    </message>
    <message>
        <source>  Confirm File Delete</source>
        <translation>  Confirmar exclusão</translation>
    </message>
    <message>
        <source>No file specified to delete</source>
        <translation>Nenhum arquivo especificado para excluir</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>Não foi possível gravar o arquivo.</translation>
    </message>
    <message>
        <source>It changed while it was removed.</source>
        <translation>Ele mudou enquanto era removido.</translation>
    </message>
    <message>
        <source>The file could not be deleted.</source>
        <translation>Não foi possível excluir o arquivo.</translation>
    </message>
    <message>
        <source>Another program changed the file meanwhile.</source>
        <translation>Outro programa alterou o arquivo nesse meio-tempo.</translation>
    </message>
    <message>
        <source>The file has no name.</source>
        <translation>O arquivo não tem nome.</translation>
    </message>
    <message>
        <source>Windows does not allow the character %1 in a file&apos;s name.</source>
        <translation>O Windows não permite o caractere %1 no nome de um arquivo.</translation>
    </message>
    <message>
        <source>Windows does not allow a file&apos;s name to end with a dot or a space.</source>
        <translation>O Windows não permite que o nome de um arquivo termine com ponto ou espaço.</translation>
    </message>
    <message>
        <source>Windows keeps this name for a device.</source>
        <translation>O Windows reserva este nome para um dispositivo.</translation>
    </message>
</context>
<context>
    <name>GameFolderChooser</name>
    <message>
        <source>%1
changed %2</source>
        <translation>%1
alterada em %2</translation>
    </message>
    <message>
        <source>Game Folder</source>
        <translation>Pasta do jogo</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Procurar…</translation>
    </message>
    <message>
        <source>Game folders found, the most recently played first:</source>
        <translation>Pastas do jogo encontradas, começando pela última em que você jogou:</translation>
    </message>
    <message>
        <source>No game folder was found. Start the game once, or use Browse to choose the game&apos;s folder or the documents folder that holds &quot;EA Games&quot;.</source>
        <translation>Nenhuma pasta do jogo foi encontrada. Inicie o jogo uma vez ou use Procurar para escolher a pasta do jogo ou a pasta de documentos que contém &quot;EA Games&quot;.</translation>
    </message>
    <message>
        <source>Choose the Game&apos;s Folder or the Folder That Holds &quot;EA Games&quot;</source>
        <translation>Escolher a pasta do jogo ou a pasta que contém &quot;EA Games&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds no game folder. Choose the game&apos;s folder (&quot;The Sims 2&quot;, &quot;The Sims 2 Legacy&quot;…), its &quot;EA Games&quot; folder or the documents folder that holds it.</source>
        <translation>&quot;%1&quot; não contém nenhuma pasta do jogo. Escolha a pasta do jogo (&quot;The Sims 2&quot;, &quot;The Sims 2 Legacy&quot;…), sua pasta &quot;EA Games&quot; ou a pasta de documentos que a contém.</translation>
    </message>
</context>
<context>
    <name>GameSearch</name>
    <message>
        <source>No game folder found. Start the game once, or right-click to choose it.</source>
        <translation>Pasta do jogo não encontrada. Inicie o jogo ou clique com o botão direito.</translation>
    </message>
    <message>
        <source>Looked in “EA Games” for %1, or a folder named with “Sims” and “2” that holds the game’s folders, in:</source>
        <translation>Procurado em &quot;EA Games&quot; por %1, ou por uma pasta com &quot;Sims&quot; e &quot;2&quot; no nome que contenha as pastas do jogo, em:</translation>
    </message>
</context>
<context>
    <name>Import</name>
    <message>
        <source>There is no such file.</source>
        <translation>Esse arquivo não existe.</translation>
    </message>
    <message>
        <source>The game plays only files ending in .%1 here.</source>
        <translation>Aqui o jogo só reproduz arquivos terminados em .%1.</translation>
    </message>
    <message>
        <source>%1 is already in this station. Replace it?</source>
        <translation>%1 já está nesta estação. Substituir?</translation>
    </message>
    <message>
        <source>Copy it all the same?</source>
        <translation>Copiar mesmo assim?</translation>
    </message>
    <message>
        <source>Hidden files are not imported.</source>
        <translation>Arquivos ocultos não são importados.</translation>
    </message>
    <message>
        <source>It does not look like an %1 file: the game may not play it.</source>
        <translation>Não parece um arquivo %1: o jogo pode não reproduzi-lo.</translation>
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
        <translation>Use estes botões para adicionar músicas ao jogo.</translation>
    </message>
    <message>
        <source>Use these buttons to add movie files to the game&apos;s televisions.</source>
        <translation>Use estes botões para adicionar filmes às TVs do jogo.</translation>
    </message>
    <message>
        <source>Use these options to change how the game runs.</source>
        <translation>Use estas opções para mudar como o jogo funciona.</translation>
    </message>
    <message>
        <source>Press &quot;F5&quot; in &quot;The Sims 2 Body Shop&quot; to use the selected colour.</source>
        <translation>Pressione &quot;F5&quot; no &quot;The Sims 2 Body Shop&quot; para usar a cor escolhida.</translation>
    </message>
    <message>
        <source>Music, movies, start-up options and the Body Shop background, kept in order for your game.</source>
        <translation>Músicas, filmes, opções de inicialização e o fundo do Body Shop, em ordem para o seu jogo.</translation>
    </message>
    <message>
        <source>Please do not redistribute this program without permission.</source>
        <translation>Por favor, não redistribua este programa sem permissão.</translation>
    </message>
    <message>
        <source>No game folder found. To choose it, right-click the window.</source>
        <translation>Pasta do jogo não encontrada. Para escolhê-la, clique com o botão direito na janela.</translation>
    </message>
    <message>
        <source>Game folder: %1</source>
        <translation>Pasta do jogo: %1</translation>
    </message>
    <message>
        <source>To choose another, right-click the window.</source>
        <translation>Para escolher outra, clique com o botão direito na janela.</translation>
    </message>
    <message>
        <source>Stations</source>
        <translation>Estações</translation>
    </message>
    <message>
        <source>The game&apos;s radio stations or TV channels. Pick one to see its tracks.</source>
        <translation>As estações de rádio ou canais de TV do jogo. Escolha um para ver suas faixas.</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Faixas</translation>
    </message>
    <message>
        <source>The music or movie files of the picked station.</source>
        <translation>Os arquivos de música ou filme da estação escolhida.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Deletes the selected track, after asking.</source>
        <translation>Exclui a faixa selecionada, após perguntar.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Copies files of your choice into the picked station.</source>
        <translation>Copia arquivos de sua escolha para a estação escolhida.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Copies the selected track to a file you name.</source>
        <translation>Copia a faixa selecionada para um arquivo com o nome que você escolher.</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Música</translation>
    </message>
    <message>
        <source>Shows the game&apos;s radio stations and their music.</source>
        <translation>Mostra as estações de rádio do jogo e suas músicas.</translation>
    </message>
    <message>
        <source>Movies</source>
        <translation>Filmes</translation>
    </message>
    <message>
        <source>Shows the game&apos;s TV channels and their movies.</source>
        <translation>Mostra os canais de TV do jogo e seus filmes.</translation>
    </message>
    <message>
        <source>Tweak</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Shows the options the game reads when it starts.</source>
        <translation>Mostra as opções que o jogo lê ao iniciar.</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Restaurar padrões</translation>
    </message>
    <message>
        <source>Gives every start-up option the game&apos;s own setting.</source>
        <translation>Devolve a cada opção de inicialização a configuração do próprio jogo.</translation>
    </message>
    <message>
        <source>Deselete All</source>
        <translation>Desmarcar tudo</translation>
    </message>
    <message>
        <source>Clears the tick of every start-up option in the list.</source>
        <translation>Desmarca todas as opções de inicialização da lista.</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>Ticks every start-up option in the list.</source>
        <translation>Marca todas as opções de inicialização da lista.</translation>
    </message>
    <message>
        <source>Body Shop</source>
        <translation>Body Shop</translation>
    </message>
    <message>
        <source>Shows the background colour of The Sims 2 Body Shop.</source>
        <translation>Mostra a cor de fundo de The Sims 2 Body Shop.</translation>
    </message>
    <message>
        <source>Body Shop background</source>
        <translation>Fundo do Body Shop</translation>
    </message>
    <message>
        <source>The background colour the Body Shop shows; empty for its own.</source>
        <translation>A cor de fundo que o Body Shop mostra; vazio para o fundo próprio.</translation>
    </message>
    <message>
        <source>Change Colour</source>
        <translation>Alterar cor</translation>
    </message>
    <message>
        <source>Chooses a new background colour for the Body Shop.</source>
        <translation>Escolhe uma nova cor de fundo para o Body Shop.</translation>
    </message>
    <message>
        <source>Restore Default</source>
        <translation>Restaurar padrão</translation>
    </message>
    <message>
        <source>Gives the Body Shop its own background again.</source>
        <translation>Devolve ao Body Shop o seu próprio fundo.</translation>
    </message>
    <message>
        <source>What the buttons of this mode are for.</source>
        <translation>Para que servem os botões deste modo.</translation>
    </message>
    <message>
        <source>Start-up options</source>
        <translation>Opções de inicialização</translation>
    </message>
    <message>
        <source>Options the game reads when it starts. Ticking or clearing one saves it at once.</source>
        <translation>Opções que o jogo lê ao iniciar. Marcar ou desmarcar uma opção a salva na hora.</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Sobre...</translation>
    </message>
    <message>
        <source>Who made Tavelin.</source>
        <translation>Quem fez o Tavelin.</translation>
    </message>
    <message>
        <source>Choose Game Folder…</source>
        <translation>Escolher pasta do jogo…</translation>
    </message>
    <message>
        <source>Made by the %1 project.</source>
        <translation>Feito pelo projeto %1.</translation>
    </message>
    <message>
        <source>Edition: %1</source>
        <translation>Edição: %1</translation>
    </message>
</context>
<context>
    <name>Media</name>
    <message>
        <source>The file could not be copied.</source>
        <translation>Não foi possível copiar o arquivo.</translation>
    </message>
    <message>
        <source>From: %1</source>
        <translation>De: %1</translation>
    </message>
    <message>
        <source>To: %1</source>
        <translation>Para: %1</translation>
    </message>
    <message>
        <source>%1 Files</source>
        <translation>Arquivos %1</translation>
    </message>
</context>
<context>
    <name>MediaMode</name>
    <message>
        <source>These files were not added to</source>
        <translation>Estes arquivos não foram adicionados a</translation>
    </message>
    <message>
        <source>... and %1 more.</source>
        <translation>... e mais %1.</translation>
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
        <translation>O arquivo não foi adicionado.</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>It holds %1 text; only 8-bit text can be changed here.</source>
        <translation>Ele contém texto %1; aqui só é possível alterar texto de 8 bits.</translation>
    </message>
    <message>
        <source>The game options could not be saved to</source>
        <translation>Não foi possível salvar as opções do jogo em</translation>
    </message>
    <message>
        <source>The game will start with the options it had before.</source>
        <translation>O jogo iniciará com as opções que tinha antes.</translation>
    </message>
    <message>
        <source>The game options could not be read from</source>
        <translation>Não foi possível ler as opções do jogo de</translation>
    </message>
    <message>
        <source>The file is left as it is: options cannot be changed here until it can be read in full.</source>
        <translation>O arquivo fica como está: as opções só podem ser alteradas aqui quando ele puder ser lido por inteiro.</translation>
    </message>
    <message>
        <source>Testing Cheats Enabled</source>
        <translation>Trapaças de teste ativadas</translation>
    </message>
    <message>
        <source>Snap Objects To Grid</source>
        <translation>Alinhar objetos à grade</translation>
    </message>
    <message>
        <source>Allow Diagonal Object Placement</source>
        <translation>Permitir posicionar objetos na diagonal</translation>
    </message>
    <message>
        <source>Show Lot Terrain Paint</source>
        <translation>Mostrar pintura do terreno do lote</translation>
    </message>
    <message>
        <source>Show Lot Pond Water</source>
        <translation>Mostrar água de lagos do lote</translation>
    </message>
    <message>
        <source>Show Neighborhood Pond Water</source>
        <translation>Mostrar água de lagos da vizinhança</translation>
    </message>
    <message>
        <source>Neighborhood Cars On Right</source>
        <translation>Carros da vizinhança à direita</translation>
    </message>
    <message>
        <source>Show Neighborhood Cars</source>
        <translation>Mostrar carros da vizinhança</translation>
    </message>
    <message>
        <source>Show Effects</source>
        <translation>Mostrar efeitos</translation>
    </message>
    <message>
        <source>Show Light</source>
        <translation>Mostrar iluminação</translation>
    </message>
    <message>
        <source>Show Object EP Under Description</source>
        <translation>Mostrar a expansão sob a descrição do objeto</translation>
    </message>
    <message>
        <source>Control Pets</source>
        <translation>Controlar animais</translation>
    </message>
    <message>
        <source>No Kitten And Puppy Aging</source>
        <translation>Filhotes não envelhecem</translation>
    </message>
    <message>
        <source>Debug Cinematics</source>
        <translation>Depurar cinemáticas</translation>
    </message>
    <message>
        <source>With this change the file would hold %1 bytes, more than the %2 MiB that can be read back, so it is left as it is.</source>
        <translation>Com esta alteração o arquivo teria %1 bytes, mais do que os %2 MiB que podem ser lidos de volta, então ele fica como está.</translation>
    </message>
</context>
<context>
    <name>TweakMode</name>
    <message>
        <source>Waiting for another program to finish changing the game options…</source>
        <translation>Aguardando outro programa terminar de alterar as opções do jogo…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Another program is changing the file at this moment; try again once it has finished.</source>
        <translation>Outro programa está alterando o arquivo neste momento. Tente novamente quando ele terminar.</translation>
    </message>
</context>
</TS>
