#!/bin/sh
# The real program finds the game where a player keeps it: nothing at all (the
# hint says so), a folder given with --documents, a single ~/.wine prefix, two
# prefixes (one question, its first row taken by Return, remembered); and the
# menu key opens the chooser.
# Usage: locate.sh TAVELIN SCREENSHOT SHOTS
TAVELIN=$1 SCREENSHOT=$2 SHOTS=$3
. "$(dirname "$0")/lib.sh"

no_window() { ! xdotool search --onlyvisible --name '^Tavelin$' >/dev/null 2>&1; }

# Starts the program with these arguments and waits for its window: sets wid.
start_tavelin() {
    start_program "$TAVELIN" "$@"
    wait_window Tavelin
    wid=$window
    # A click on the window's background, so that the picture is of a painted window.
    click_at "$wid" 4 36
    xdotool search --onlyvisible --name '^Tavelin$' | wc -l | grep -qx 1 || fail "a second window appeared"
}

stop_tavelin() {
    check_alive "the program to be stopped"
    kill "$program_pid"
    wait "$program_pid" 2>/dev/null || true
    program_pid=""
    wait_until 20 "the window to close" no_window
}

start_x

# Nothing anywhere: the window opens, the hint line says so, nothing is made.
start_tavelin
shot locate-nothing "$wid"
# Its tooltip names every place the search looked.
xdotool mousemove --window "$wid" 100 352
sleep 1.5
shot locate-nothing-places
stop_tavelin
[ ! -e "$HOME/Documents" ] || fail "a documents folder was created"
[ ! -e "$XDG_CONFIG_HOME/Tavelin" ] || fail "settings were written"

# A documents folder given on the command line.
elsewhere="$work/elsewhere/Documents"
mkdir -p "$elsewhere/EA Games/The Sims 2/Music/Given Elsewhere"
start_tavelin --documents "$elsewhere"
shot locate-documents "$wid"
stop_tavelin

# A single Wine prefix, found without a question.
wine="$HOME/.wine/drive_c/users/player/Documents"
mkdir -p "$wine/EA Games/The Sims 2/Music/Found In Wine" "$wine/EA Games/The Sims 2/Music/Second Wine"
start_tavelin
shot locate-wine "$wid"

# The menu key opens the window's menu, its entry the chooser, which lists the prefix.
xdotool key Menu
sleep 0.5
shot locate-menu
xdotool key Down Return
wait_window 'Game Folder.*' 10
chooser=$window
sleep 0.3
shot locate-chooser "$chooser"
xdotool key Escape
wait_until 20 "the chooser to close" "! xdotool search --onlyvisible --name '^Game Folder' >/dev/null 2>&1"
stop_tavelin

# A second prefix, changed more recently: the player is asked once, before the
# window opens, and the answer is remembered.
lutris="$HOME/Games/the-sims-2/drive_c/users/player/Documents"
mkdir -p "$lutris/EA Games/The Sims 2/Music/From Lutris"
start_program "$TAVELIN"
wait_window 'Game Folder.*'
chooser=$window
no_window || fail "the window opened before the question was answered"
# The first row, the newest game, is selected: Return takes it.
focus_window "$chooser"
shot_changed locate-question "$chooser"
xdotool key Return
wait_window Tavelin
wid=$window
click_at "$wid" 4 36
shot locate-answered "$wid"
stop_tavelin
grep -qx "gameFolder=$lutris/EA Games/The Sims 2" "$XDG_CONFIG_HOME/Tavelin/Tavelin.conf" ||
    fail "the answer was not remembered: $(cat "$XDG_CONFIG_HOME/Tavelin/Tavelin.conf" 2>&1)"
start_tavelin
xdotool search --onlyvisible --name '^Game Folder' >/dev/null 2>&1 && fail "asked a second time"
shot locate-remembered "$wid"
cmp -s "$SHOTS/locate-answered.png" "$SHOTS/locate-remembered.png" || fail "the second start shows another game"
stop_tavelin

all_differ locate nothing documents wine answered
cmp -s "$SHOTS/locate-wine.png" "$SHOTS/locate-menu.png" && fail "the menu key opened no menu"
echo "ok: nothing found, --documents, one Wine prefix, the chooser, the question at start-up; screenshots in $SHOTS"
