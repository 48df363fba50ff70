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
printf 'imported' >"$HOME/Import Me.mp3"
: >"$HOME/LOUD.MP3"
: >"$HOME/notes.txt"
cd "$HOME"   # where a desktop starts programs; the dialogs open here

start_x
"$TAVELIN" >"$work/tavelin.log" 2>&1 &
cleanup_pids="$cleanup_pids $!"
wid=$(wait_window Tavelin) || fail "no window titled Tavelin"

# Window pixels: station list from y 40, track list from y 168, buttons at y 324.
click_at "$wid" 100 50          # the only station, Rock
shot media-station "$wid"

# Import through the open dialog: type the file's path, press Return.
click_at "$wid" 84 324
dialog=$(wait_window Open) || fail "no open dialog"
focus_window "$dialog" || fail "dialog did not take the keyboard"
shot media-open-dialog
xdotool type --delay 10 "$HOME/Import Me.mp3"
xdotool key Return
wait_window_gone Open || fail "the open dialog stayed"
wait_for '[ "$(cat "$rock/Import Me.mp3" 2>/dev/null)" = imported ]' || fail "the track was not imported"
sleep 0.3
shot media-imported "$wid"

# Delete the first track (b) after the question; Yes is the default answer.
click_at "$wid" 100 178
click_at "$wid" 404 324
question=$(wait_window "  Confirm File Delete") || fail "no question before deleting"
focus_window "$question" || fail "question did not take the keyboard"
shot media-question
xdotool key Return
wait_window_gone "  Confirm File Delete" || fail "the question stayed"
wait_for '[ ! -e "$rock/b.mp3" ]' || fail "b.mp3 was not deleted"
[ -e "$rock/Import Me.mp3" ] || fail "the other track went too"
sleep 0.3
shot media-deleted "$wid"

# Export the remaining track under a typed name without extension.
export_track() {
    click_at "$wid" 100 178
    click_at "$wid" 244 324
    save=$(wait_window "Save As") || fail "no save dialog"
    focus_window "$save" || fail "save did not take the keyboard"
    xdotool type --delay 10 "$HOME/exported"
    xdotool key Return
}
export_track
wait_window_gone "Save As" || fail "the save dialog stayed"
wait_for '[ "$(cat "$HOME/exported.mp3" 2>/dev/null)" = imported ]' || fail "export did not add .mp3 or copy"

# Again onto the same name: the dialog asks first; No keeps the file.
printf 'keep me' >"$HOME/exported.mp3"
export_track
for _ in $(seq 1 50); do
    [ "$(xdotool search --onlyvisible --name '^Save As$' | wc -l)" -ge 2 ] && break
    sleep 0.1
done
[ "$(xdotool search --onlyvisible --name '^Save As$' | wc -l)" -ge 2 ] || fail "no question before replacing"
shot media-replace-question
for w in $(xdotool search --onlyvisible --name '^Save As$'); do
    [ "$w" = "$save" ] || box=$w
done
focus_window "$box" || fail "the question did not take the keyboard"
xdotool key Escape      # No
wait_for '[ "$(xdotool search --onlyvisible --name "^Save As\$" | wc -l)" -eq 1 ]' || fail "the question stayed"
focus_window "$save" || fail "the save dialog did not take the keyboard back"
xdotool key Escape      # and cancel the dialog
wait_window_gone "Save As" || fail "the save dialog stayed"
[ "$(cat "$HOME/exported.mp3")" = "keep me" ] || fail "the file was replaced after No"

[ "$(xdotool search --onlyvisible --name '^Tavelin$' | wc -l)" -eq 1 ] || fail "a message came up"
echo "ok: import, delete, export through the real dialogs"
