#!/bin/sh
# Two copies of the real program on one cheat file. Copy A is stopped
# (kill -STOP) in the middle of a save, while it holds the writer's lock (the
# fault shim holds its rename). Copy B toggles meanwhile: its window keeps
# repainting while it waits (two pictures a second apart differ, its progress
# box following the wait), it writes nothing past the lock, and once A goes on
# both toggles are in the file.
# Usage: two_copies.sh TAVELIN SCREENSHOT SHOTS FAULTSHIM
TAVELIN=$1 SCREENSHOT=$2 SHOTS=$3 FAULTSHIM=$4
. "$(dirname "$0")/lib.sh"

cheat="$game/Config/userStartup.cheat"
lock="$game/Config/.userStartup.cheat.tavelin-lock"
hold="$work/hold-rename"
mkdir -p "$game/Config"
printf 'boolProp lotWater false\r\n' >"$cheat"
cp "$cheat" "$work/before"

start_x
# Both copies in one process group, which the clean-up ends; A's renames of the
# cheat file wait while $hold exists.
start_program sh -c '
    env LD_PRELOAD="$1" TAVELIN_FAULT_HOLD_RENAME="$2" "$0" & echo $! >"$3/a.pid"
    "$0" & echo $! >"$3/b.pid"
    wait' "$TAVELIN" "$FAULTSHIM" "$hold" "$work"
wait_until 60 "both windows" '[ "$(count_windows Tavelin)" -ge 2 ]'
a_pid=$(cat "$work/a.pid") b_pid=$(cat "$work/b.pid")
# The visible main window of the process $1.
window_of() {
    for w in $(xdotool search --onlyvisible --name '^Tavelin$' 2>/dev/null); do
        [ "$(xdotool getwindowpid "$w" 2>/dev/null)" = "$1" ] && { echo "$w"; return; }
    done
}
wait_until 20 "the windows of both copies" 'wa=$(window_of "$a_pid"); wb=$(window_of "$b_pid"); [ -n "$wa" ] && [ -n "$wb" ]'
xdotool windowmove "$wa" 0 0
xdotool windowmove "$wb" 512 0
wait_until 10 "the windows side by side" '[ "$(window_origin "$wb")" = "512 0" ] && [ "$(window_origin "$wa")" = "0 0" ]'
click_at "$wa" 304 20           # Tweak in both
click_at "$wb" 304 20
shot_changed two-copies-tweak-a "$wa"
shot_changed two-copies-tweak-b "$wb"

# A ticks Testing Cheats Enabled; its save stops at the rename, the lock held.
: >"$hold"
click_at "$wa" 240 46
focus_window "$wa"
xdotool key Home space
wait_until 20 "copy A to hold the writer's lock" '! flock -n "$lock" true'
kill -STOP "$a_pid"

# B ticks Debug Cinematics, and waits for the lock without stopping.
click_at "$wb" 240 46
focus_window "$wb"
xdotool key End space
wait_until 20 "copy B's progress box" '[ "$(count_windows Tavelin)" -ge 3 ]'
shot two-copies-waiting-1
sleep 1                         # the point: what B shows a second later
shot two-copies-waiting-2
cmp -s "$SHOTS/two-copies-waiting-1.png" "$SHOTS/two-copies-waiting-2.png" &&
    fail "copy B's window did not repaint while it waited"
cmp -s "$cheat" "$work/before" || fail "written past the lock: $(od -c "$cheat")"

# A goes on: its save lands, then B's on top of it.
rm "$hold"
kill -CONT "$a_pid"
wait_bytes "$cheat" 'boolProp lotWater false\r\nboolProp testingCheatsEnabled true\r\nboolProp debugCinematics true\r\n' \
    "both toggles in the file"
wait_until 20 "copy B's progress box to go" '[ "$(count_windows Tavelin)" -eq 2 ]'
shot_changed two-copies-done "" "$SHOTS/two-copies-waiting-2.png"
kill -0 "$a_pid" && kill -0 "$b_pid" || fail "a copy ended"
passed "a copy stopped while it holds the lock: the other waits without freezing, and no toggle is lost"
