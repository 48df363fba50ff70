#!/bin/sh
# The Windows program as a player starts it, under Wine and a private X server:
# it finds the Legacy Collection in the Wine prefix's Documents, lists the
# radio stations in Music, and a tick in Tweak writes the option's line to the
# cheat file with a CR LF end. Then the same window in German.
# Usage: e2e.sh TAVELIN.exe SCREENSHOT SHOTS
TAVELIN=$1 SCREENSHOT=$2 SHOTS=$3
. "$(dirname "$0")/../e2e/lib.sh"

# A Wine prefix of the test's own, made now (a new prefix takes a while).
export WINEPREFIX="$work/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
wineboot -i >"$work/wineboot.log" 2>&1 || fail "wineboot could not make a Wine prefix"
wineserver -w
documents=$(find "$WINEPREFIX/drive_c/users" -mindepth 2 -maxdepth 2 -name Documents | head -n1)
[ -n "$documents" ] || fail "the Wine prefix has no Documents folder"
game="$documents/EA Games/The Sims 2 Legacy"
for station in "Classic Rock" "Electronica" "Jazz"; do
    mkdir -p "$game/Music/$station"
done
printf 'ID3\003\000\000\000\000\000\000' >"$game/Music/Classic Rock/First Song.mp3"
printf 'ID3\003\000\000\000\000\000\000' >"$game/Music/Classic Rock/Second Song.mp3"
mkdir -p "$game/Movies/Broadcast/News" "$game/Config" "$game/Neighborhoods"
cheat="$game/Config/userStartup.cheat"
mine='# my own settings\r\nintProp maxNumOfVisitingSims 15\r\n'
printf "$mine" >"$cheat"
start_x
start_program wine "$TAVELIN"
wait_window Tavelin 120
wid=$window
picture_changed "$work/start.png" "$wid"

# Music, where the window opens: the stations of the game found in the
# prefix; a click on the first shows its songs.
click_at "$wid" 100 50
shot_changed windows-music "$wid" "$work/start.png"

# Tweak: untick "Show Effects" from the keyboard (the ninth option).
click_at "$wid" 304 20
shot_changed windows-tweak "$wid" "$SHOTS/windows-music.png"
focus_window "$wid"
click_at "$wid" 240 46
xdotool key Home Down Down Down Down Down Down Down Down space
wait_bytes "$cheat" "${mine}boolProp useEffects false\r\n" \
    "Space on \"Show Effects\" to write its line with CR LF"
shot_changed windows-tweak-unticked "$wid" "$SHOTS/windows-tweak.png"
end_group "$program_pid"
program_pid=""
wineserver -w

# The same window in German: Wine takes the Windows language from LANG.
start_program env LC_ALL=de_DE.UTF-8 LANG=de_DE.UTF-8 wine "$TAVELIN"
wait_window Tavelin 120
wid=$window
picture_changed "$work/german.png" "$wid"
click_at "$wid" 100 50
shot_changed windows-music-de "$wid" "$work/german.png"
passed "the Windows program under Wine: stations listed, a tick written with CR LF, German"
