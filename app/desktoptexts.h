#pragma once

#include <QtGlobal>

// What the desktop's menu and a software centre show of the program, in the
// same translations as the window: the desktop entry's GenericName, Comment and
// Keywords, and the AppStream summary and description. Each text stands in the
// English files (app/org.example.Tavelin.desktop, packaging/…metainfo.xml.in)
// exactly as here; the build writes each language's text beside it.
inline constexpr const char *DesktopTexts[] = {
    // Desktop entry.
    QT_TRANSLATE_NOOP("Desktop", "Game files manager"),
    QT_TRANSLATE_NOOP("Desktop", "Manage the radio stations, TV channels, start-up options and Body Shop "
                                 "background of The Sims 2"),
    // Search words, each ended by a semicolon.
    QT_TRANSLATE_NOOP("Desktop", "Sims;music;radio;movies;cheat;"),
    // AppStream metainfo.
    QT_TRANSLATE_NOOP("Desktop", "Manage the music, movies and start-up options of The Sims 2"),
    QT_TRANSLATE_NOOP("Desktop", "Tavelin keeps the user files of The Sims 2 in order, so that you do not "
                                 "have to dig through the game's folders by hand. The game picks up every "
                                 "change the next time it starts."),
    QT_TRANSLATE_NOOP("Desktop", "Music: add your own MP3 songs to the game's radio stations, copy them out "
                                 "again or remove them."),
    QT_TRANSLATE_NOOP("Desktop", "Movies: the same for the AVI movies of the game's TV channels."),
    QT_TRANSLATE_NOOP("Desktop", "Tweak: switch fourteen start-up options on and off, among them testing "
                                 "cheats, diagonal object placement, pets you control and the "
                                 "neighborhood's cars."),
    QT_TRANSLATE_NOOP("Desktop", "Body Shop: pick the background colour of The Sims 2 Body Shop."),
    QT_TRANSLATE_NOOP("Desktop", "Tavelin finds the game in your documents folder or in the Wine, Proton, "
                                 "Lutris, Bottles or PlayOnLinux prefix where it runs, and lets you choose "
                                 "another folder. Every file it writes is replaced in one step, so a full "
                                 "disk never leaves a half-written file behind."),
};
