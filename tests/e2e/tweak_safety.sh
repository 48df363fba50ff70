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
    wait_for '[ "$(tavelin_windows)" -ge 2 ]' || fail "no warning: $1"
    box=""
    for w in $(xdotool search --onlyvisible --name '^Tavelin$'); do
        [ "$w" = "$wid" ] || box=$w
    done
    sleep 0.3
    shot "$1"
    for _ in $(seq 1 50); do
        xdotool windowfocus "$box" 2>/dev/null || true
        [ "$(xdotool getwindowfocus 2>/dev/null)" = "$box" ] && break
        sleep 0.1
    done
    xdotool key Return
    wait_for '[ "$(tavelin_windows)" -eq 1 ]' || fail "the warning stayed: $1"
}

start_x
"$TAVELIN" >"$work/tavelin.log" 2>&1 &
pid=$!
cleanup_pids="$cleanup_pids $pid"
wid=$(wait_window Tavelin) || fail "no window titled Tavelin"

# Tweak with a pipe where the file should be: a warning, and the window answers.
click_at "$wid" 304 20
answer_warning tweak-pipe-warning
sleep 0.3
shot tweak-pipe-defaults "$wid"
click_at "$wid" 424 20          # Body Shop: the window still follows clicks
sleep 0.3
shot tweak-pipe-then-bodyshop "$wid"
cmp -s "$SHOTS/tweak-pipe-defaults.png" "$SHOTS/tweak-pipe-then-bodyshop.png" \
    && fail "the window did not change mode after the warning"
click_at "$wid" 304 20          # Tweak again: the same warning
answer_warning tweak-pipe-warning-again
# A toggle is refused with the warning; the pipe stays a pipe.
click_at "$wid" 150 50          # the first option's row
xdotool key space
answer_warning tweak-pipe-toggle-refused
[ -p "$cheat" ] || fail "the pipe was replaced"
kill -0 "$pid" 2>/dev/null || fail "the program ended: $(cat "$work/tavelin.log")"

# A plain file again, then another program adds a line while Tweak is shown.
rm "$cheat"
printf 'boolProp lotWater false\r\n' >"$cheat"
click_at "$wid" 64 20
click_at "$wid" 304 20
sleep 0.3
[ "$(tavelin_windows)" -eq 1 ] || fail "a warning for a file that reads cleanly"
printf 'intProp maxNumOfVisitingSims 15\r\n' >>"$cheat"
click_at "$wid" 150 50          # Testing Cheats Enabled
xdotool key space
wait_for 'grep -q "boolProp testingCheatsEnabled true" "$cheat"' || fail "the toggle was not saved"
grep -q "intProp maxNumOfVisitingSims 15" "$cheat" || fail "the other program's line was lost: $(cat "$cheat")"
grep -q "boolProp lotWater false" "$cheat" || fail "the file's own line was lost: $(cat "$cheat")"
[ "$(tavelin_windows)" -eq 1 ] || fail "a message came up"
sleep 0.3
shot tweak-after-other-program "$wid"
echo "ok: a pipe in the cheat file's place leaves the window answering; another program's line survives a toggle"
