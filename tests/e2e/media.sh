#!/bin/sh
# The real program under its own X server: import a track through the real file
# dialog, delete one through the real question, export one through the real save
# dialog, which asks before replacing a file.
# Usage: media.sh TAVELIN SCREENSHOT SHOTS
TAVELIN=$1 SCREENSHOT=$2 SHOTS=$3
. "$(dirname "$0")/lib.sh"

rock="$game/Music/Rock"
mkdir -p "$rock"
printf 'bee' >"$rock/b.mp3"
printf 'ID3imported' >"$HOME/Import Me.mp3"
: >"$HOME/LOUD.MP3"
: >"$HOME/notes.txt"
cd "$HOME"   # where a desktop starts programs; the dialogs open here

start_x
start_program "$TAVELIN"
wait_window Tavelin
wid=$window
picture_changed "$work/start.png" "$wid"

# Window pixels: station list from y 40, track list from y 168, buttons at y 324.
click_at "$wid" 100 50          # the only station, Rock
shot_changed media-station "$wid" "$work/start.png"

# Import through the open dialog: type the file's path, press Return.
click_at "$wid" 84 324
wait_window Open
focus_window "$window"
shot_changed media-open-dialog "$window"
xdotool type --delay 10 "$HOME/Import Me.mp3"
xdotool key Return
wait_window_gone Open
wait_until 10 "the track to be imported" '[ "$(cat "$rock/Import Me.mp3" 2>/dev/null)" = ID3imported ]'
shot_changed media-imported "$wid" "$SHOTS/media-station.png"

# Delete the first track (b) after the question; Yes is the default answer.
click_at "$wid" 100 178
click_at "$wid" 404 324
wait_window "  Confirm File Delete"
focus_window "$window"
shot_changed media-question "$window"
xdotool key Return
wait_window_gone "  Confirm File Delete"
wait_until 10 "b.mp3 to be deleted" '[ ! -e "$rock/b.mp3" ]'
[ -e "$rock/Import Me.mp3" ] || fail "the other track went too"
shot_changed media-deleted "$wid" "$SHOTS/media-imported.png"

# Export the remaining track under a typed name without extension.
export_track() {
    click_at "$wid" 100 178
    click_at "$wid" 244 324
    wait_window "Save As"
    save=$window
    focus_window "$save"
    xdotool type --delay 10 "$HOME/exported"
    xdotool key Return
}
export_track
wait_window_gone "Save As"
wait_until 10 "the export to add .mp3 and copy the track" \
    '[ "$(cat "$HOME/exported.mp3" 2>/dev/null)" = ID3imported ]'

# Again onto the same name: the dialog asks first; No keeps the file.
printf 'keep me' >"$HOME/exported.mp3"
export_track
wait_until 30 "a question before replacing (a second window titled Save As)" \
    '[ "$(count_windows "Save As")" -ge 2 ]'
shot_changed media-replace-question ""   # the whole screen: both windows
for w in $(xdotool search --onlyvisible --name '^Save As$'); do
    [ "$w" = "$save" ] || box=$w
done
focus_window "$box"
xdotool key Escape      # No
wait_until 10 "the question to close" '[ "$(count_windows "Save As")" -eq 1 ]'
focus_window "$save"
xdotool key Escape      # and cancel the dialog
wait_window_gone "Save As"
[ "$(cat "$HOME/exported.mp3")" = "keep me" ] || fail "the file was replaced after No"

[ "$(count_windows Tavelin)" -eq 1 ] || fail "a message came up"
passed "import, delete, export through the real dialogs"
