#!/bin/sh
# The real program under its own X server, driven from the keyboard as a player
# who does not reach for the mouse would: Home picks the first station, Return
# presses the focused button, two files typed at once into the open dialog come
# in together, Export proposes the track's own name. The dialogs carry exactly
# their own titles, and Qt's settings shared by every program stay untouched.
# Usage: comfort.sh TAVELIN SCREENSHOT SHOTS
TAVELIN=$1 SCREENSHOT=$2 SHOTS=$3
. "$(dirname "$0")/lib.sh"

rock="$game/Music/Rock"
mkdir -p "$rock" "$game/Music/tvfood" "$HOME/Music"
printf 'old' >"$rock/old.mp3"
long="A track whose name is far too long to be seen whole in the list of this radio station, so a tooltip shows it"
printf 'long' >"$rock/$long.mp3"
printf 'ID3aaa' >"$HOME/Music/a.mp3"
printf 'ID3bbb' >"$HOME/Music/b.mp3"
cd "$HOME"   # where a desktop starts programs; the open dialog must not start here

start_x
start_program "$TAVELIN"
wait_window Tavelin
wid=$window
focus_window "$wid" || fail "the window did not take the keyboard"

key() { xdotool key "$@"; sleep 0.3; }

# The station list has the keyboard and nothing is picked: End picks the last
# station, whose track list is empty and shows that it has the keyboard.
key End
key Tab
shot comfort-empty-tracks-focused "$wid"

# Back to the stations: Home picks the first one, Rock.
key shift+Tab
key Home
shot comfort-home "$wid"

# Tab past the track list and the disabled Delete to Import; Return presses it.
# The open dialog starts in the player's music folder.
key Tab
key Tab
shot comfort-import-focused "$wid"
key Return
wait_window Open
dialog=$window
focus_window "$dialog" || fail "the open dialog did not take the keyboard"
xdotool type --delay 10 '"a.mp3" "b.mp3"'
shot comfort-open-two
xdotool key Return
wait_until 20 "both files imported" '[ "$(cat "$rock/a.mp3" 2>/dev/null)" = ID3aaa ] && [ "$(cat "$rock/b.mp3" 2>/dev/null)" = ID3bbb ]'
wait_until 20 "the open dialog to close" '! xdotool search --onlyvisible --name "^Open\$" >/dev/null 2>&1'
sleep 0.3
shot comfort-imported-two "$wid"

# Export: the save dialog proposes the first selected track's own name in the
# music folder; Return takes it.
rm "$HOME/Music/a.mp3"
focus_window "$wid" || fail "the window did not take the keyboard back"
key Tab
key Return
wait_window "Save As"
save=$window
focus_window "$save" || fail "the save dialog did not take the keyboard"
shot comfort-save-proposed
xdotool key Return
wait_until 20 "a.mp3 exported to the proposed place in the music folder" '[ "$(cat "$HOME/Music/a.mp3" 2>/dev/null)" = ID3aaa ]'
wait_until 20 "the save dialog to close" '! xdotool search --onlyvisible --name "^Save As\$" >/dev/null 2>&1'

# Back to Delete (Shift+Tab twice): its question has its own title, nothing more.
focus_window "$wid" || fail "the window did not take the keyboard back"
key shift+Tab
key shift+Tab
key Return
wait_window "  Confirm File Delete"
question=$window
focus_window "$question" || fail "the question did not take the keyboard"
shot comfort-question
xdotool key Escape   # No
wait_until 20 "the question to close" '! xdotool search --onlyvisible --name "^  Confirm File Delete\$" >/dev/null 2>&1'
[ -e "$rock/a.mp3" ] || fail "No deleted the track"

# A name too long for the list shows whole when the pointer rests on it.
focus_window "$wid" || fail "the window did not take the keyboard back"
xdotool mousemove --window "$wid" 290 175
xdotool mousemove --window "$wid" 300 175
sleep 1.5
shot comfort-tooltip

check_alive "the end of the test"
[ "$(xdotool search --onlyvisible --name '^Tavelin$' | wc -l)" -eq 1 ] || fail "a message came up"
[ ! -e "$XDG_CONFIG_HOME/QtProject.conf" ] || fail "Qt's shared settings were written: $(cat "$XDG_CONFIG_HOME/QtProject.conf")"
grep -q "lastImportFolder=$HOME/Music" "$XDG_CONFIG_HOME/Tavelin/Tavelin.conf" \
    || fail "the import folder was not remembered in the program's own settings"
echo "ok: Home, Return, two files at once, a proposed name, exact titles; screenshots in $SHOTS"
