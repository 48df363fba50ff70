#!/bin/sh
# The real program under its own X server: a station's track is a link to a
# song in the player's own music library, outside the game's folder. Importing
# a song of the same name through the real open dialog replaces the link with
# the new file and leaves the library's song as it was.
# Usage: import_link.sh TAVELIN SCREENSHOT SHOTS
TAVELIN=$1 SCREENSHOT=$2 SHOTS=$3
. "$(dirname "$0")/lib.sh"

rock="$game/Music/Rock"
library="$HOME/Music Library"
mkdir -p "$rock" "$library" "$HOME/Downloads"
printf "the library's own song" >"$library/Song.mp3"
ln -s "$library/Song.mp3" "$rock/Song.mp3"
printf 'ID3the new song' >"$HOME/Downloads/Song.mp3"
cd "$HOME"

start_x
start_program "$TAVELIN"
wait_window Tavelin
wid=$window

# Window pixels: station list from y 40, track list from y 168, buttons at y 324.
click_at "$wid" 100 50          # the only station, Rock; its track is the link
shot import-link-station "$wid"

click_at "$wid" 84 324          # Import
wait_window Open
dialog=$window
focus_window "$dialog" || fail "dialog did not take the keyboard"
xdotool type --delay 10 "$HOME/Downloads/Song.mp3"
shot import-link-open-dialog
xdotool key Return
# The station already has a Song.mp3 (the link): Import asks; No is the
# default, so the player says Yes with its key.
wait_window Import
focus_window "$window" || fail "the question did not take the keyboard"
xdotool key alt+y
wait_until 20 "the link to be replaced by the imported file" '[ -f "$rock/Song.mp3" ] && [ ! -L "$rock/Song.mp3" ]'
wait_until 20 "the open dialog to close" '! xdotool search --onlyvisible --name "^Open\$" >/dev/null 2>&1'
shot_changed import-link-imported "$wid"

[ "$(cat "$rock/Song.mp3")" = "ID3the new song" ] || fail "the track does not hold the new song"
[ "$(cat "$library/Song.mp3")" = "the library's own song" ] || fail "the library's song was overwritten"
[ "$(ls -A "$library")" = "Song.mp3" ] || fail "the library folder changed: $(ls -A "$library")"
[ "$(ls -A "$rock")" = "Song.mp3" ] || fail "the station holds more: $(ls -A "$rock")"
check_alive "the end of the test"
[ "$(xdotool search --onlyvisible --name '^Tavelin$' | wc -l)" -eq 1 ] || fail "a message came up"
echo "ok: import replaced the link and left the library's song alone"
