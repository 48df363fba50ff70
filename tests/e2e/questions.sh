#!/bin/sh
# What a player who presses Return meets, under a real X server: Import's
# question before replacing a track and its question before copying a file
# that does not look like an MP3 file both answer No to Return and keep the
# station as it was; a button's tooltip says what it does; in German the
# several-editions question names the documents folder as the desktop does.
# Usage: questions.sh TAVELIN SCREENSHOT SHOTS
TAVELIN=$1 SCREENSHOT=$2 SHOTS=$3
. "$(dirname "$0")/lib.sh"

rock="$game/Music/Rock"
mkdir -p "$rock"
printf 'ID3 the station own' >"$rock/First Song.mp3"
mkdir -p "$HOME/Album"
printf 'ID3 newer' >"$HOME/Album/First Song.mp3"
printf 'OggS not an mp3' >"$HOME/Album/Ogg.mp3"
cd "$HOME"

start_x
start_program "$TAVELIN"
wait_window Tavelin
wid=$window
picture_changed "$work/start.png" "$wid"
click_at "$wid" 100 50          # Rock

# import_file PATH: Import, with PATH typed into the open dialog.
import_file() {
    click_at "$wid" 84 324
    wait_window Open
    focus_window "$window"
    xdotool type --delay 10 "$1"
    xdotool key Return
    wait_window_gone Open
}

# A question of Import's, answered with Return; $1 names its screenshot.
return_to_question() {
    wait_until 30 "Import's question" '[ "$(count_windows Import)" -ge 1 ]'
    question=$(xdotool search --onlyvisible --name '^Import$' | head -n1)
    focus_window "$question"
    shot_changed "$1" "$question"
    xdotool key Return
    wait_until 10 "the question to close" '[ "$(count_windows Import)" -eq 0 ]'
}

import_file "$HOME/Album/First Song.mp3"
return_to_question questions-replace
[ "$(cat "$rock/First Song.mp3")" = "ID3 the station own" ] || fail "Return replaced the station's track"

import_file "$HOME/Album/Ogg.mp3"
return_to_question questions-not-mp3
[ ! -e "$rock/Ogg.mp3" ] || fail "Return copied a file that is not an MP3 file"
[ "$(count_windows Tavelin)" -eq 1 ] || fail "a message came up"

# Resting the pointer on Import shows what it does: a window of its own, the
# tooltip, comes up beside the button.
# Qt shows tooltips in the active window.
focus_window "$wid"
before=$(xdotool search --onlyvisible --name '' | sort | tr '\n' ' ')
origin=$(window_origin "$wid")
xdotool mousemove $((${origin% *} + 60)) $((${origin#* } + 300))
xdotool mousemove $((${origin% *} + 84)) $((${origin#* } + 324))
wait_until 20 "the tooltip" \
    '[ "$(xdotool search --onlyvisible --name "" | sort | tr "\n" " ")" != "$before" ]'
shot_changed questions-tooltip ""
xdotool mousemove 0 0
check_alive "the tooltip"
kill "$program_pid"
wait "$program_pid" 2>/dev/null || true
program_pid=""

# In German, with the desktop's documents folder named Dokumente and two
# editions in it: the question names the folder "Dokumente".
dokumente="$HOME/Dokumente"
mkdir -p "$dokumente/EA Games/The Sims 2/Music/Disc" "$dokumente/EA Games/The Sims 2 Legacy/Music/Legacy"
printf 'XDG_DOCUMENTS_DIR="$HOME/Dokumente"\n' >"$XDG_CONFIG_HOME/user-dirs.dirs"
touch -d '2 days ago' "$dokumente/EA Games/The Sims 2"
start_program env -u LC_ALL LANG=de_DE.UTF-8 LANGUAGE=de "$TAVELIN"
wait_window 'Spielordner.*'
chooser=$window
focus_window "$chooser"
shot_changed questions-editions-de "$chooser"
passed "Return answers No to both of Import's questions; a tooltip; the editions question in German; screenshots in $SHOTS"
