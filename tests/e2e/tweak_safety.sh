#!/bin/sh
# The real program under its own X server, with the cheat file in trouble:
# a pipe in its place must leave the window answering (one warning, the
# options at their defaults, nothing written), and a line that another
# program adds while the Tweak mode is shown must still be there after a
# toggle.
# Usage: tweak_safety.sh TAVELIN SCREENSHOT SHOTS
TAVELIN=$1 SCREENSHOT=$2 SHOTS=$3
. "$(dirname "$0")/lib.sh"

cheat="$game/Config/userStartup.cheat"
mkdir -p "$game/Config"
mkfifo "$cheat"

# Visible windows titled Tavelin: the main window, and a message box when one shows.
tavelin_windows() { xdotool search --onlyvisible --name '^Tavelin$' 2>/dev/null | wc -l; }

# Waits for the warning over the window, pictures it, and answers it with Return.
answer_warning() {
    wait_until 20 "the warning ($1)" '[ "$(tavelin_windows)" -ge 2 ]'
    box=""
    for w in $(xdotool search --onlyvisible --name '^Tavelin$'); do
        [ "$w" = "$wid" ] || box=$w
    done
    focus_window "$box"
    shot "$1"
    xdotool key Return
    wait_until 20 "the warning to close ($1)" '[ "$(tavelin_windows)" -eq 1 ]'
}

start_x
start_program "$TAVELIN"
wait_window Tavelin
wid=$window

# Tweak with a pipe where the file should be: a warning, and the window answers.
click_at "$wid" 304 20
answer_warning tweak-pipe-warning
shot_changed tweak-pipe-defaults "$wid"
click_at "$wid" 424 20          # Body Shop: the window still follows clicks
shot_changed tweak-pipe-then-bodyshop "$wid" "$SHOTS/tweak-pipe-defaults.png"
click_at "$wid" 304 20          # Tweak again: the same warning
answer_warning tweak-pipe-warning-again
# A toggle is refused with the warning; the pipe stays a pipe.
click_at "$wid" 150 50          # the first option's row
xdotool key space
answer_warning tweak-pipe-toggle-refused
[ -p "$cheat" ] || fail "the pipe was replaced"
check_alive "the window to answer after the refused toggle"

# A plain file again, then another program adds a line while Tweak is shown.
rm "$cheat"
printf 'boolProp lotWater false\r\n' >"$cheat"
click_at "$wid" 64 20
click_at "$wid" 304 20
sleep 0.3   # no warning must come: nothing to wait for but a moment
[ "$(tavelin_windows)" -eq 1 ] || fail "a warning for a file that reads cleanly"
printf 'intProp maxNumOfVisitingSims 15\r\n' >>"$cheat"
click_at "$wid" 150 50          # Testing Cheats Enabled
xdotool key space
wait_until 20 "the toggle to be saved" 'grep -q "boolProp testingCheatsEnabled true" "$cheat"'
grep -q "intProp maxNumOfVisitingSims 15" "$cheat" || fail "the other program's line was lost: $(cat "$cheat")"
grep -q "boolProp lotWater false" "$cheat" || fail "the file's own line was lost: $(cat "$cheat")"
[ "$(tavelin_windows)" -eq 1 ] || fail "a message came up"
shot_changed tweak-after-other-program "$wid"
passed "a pipe in the cheat file's place leaves the window answering; another program's line survives a toggle"
