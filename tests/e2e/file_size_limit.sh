#!/bin/sh
# The real program under its own X server and a file size limit (ulimit -f), as
# on a full disk: an import that grows past the limit is a failed copy with a
# warning, and the program lives on. Without ignoring SIGXFSZ the system would
# end the program at that write. Then a toggle in Tweak of a cheat file larger
# than the limit: a warning, the file as it was, and the tick back as before.
# Usage: file_size_limit.sh TAVELIN SCREENSHOT SHOTS
TAVELIN=$1 SCREENSHOT=$2 SHOTS=$3
. "$(dirname "$0")/lib.sh"

rock="$game/Music/Rock"
mkdir -p "$rock" "$HOME/Downloads"
# Made without any device file (a /dev/zero that is not the device would give
# an empty track), an MP3 by its first bytes, and checked before it is relied on.
{ printf 'ID3'; yes m | head -c 8388602 | tr -d '\n'; } >"$HOME/Downloads/Long.mp3"
size=$(wc -c <"$HOME/Downloads/Long.mp3")
[ "$size" -eq 4194304 ] || fail "the 4 MiB track is $size bytes"
cd "$HOME"

start_x
# 1024 blocks: half a megabyte or one, depending on the shell's block size.
start_program sh -c 'ulimit -f 1024 && exec "$0"' "$TAVELIN"
wait_window Tavelin
wid=$window

click_at "$wid" 100 50          # the only station, Rock
click_at "$wid" 84 324          # Import
wait_window Open
dialog=$window
focus_window "$dialog" || fail "dialog did not take the keyboard"
xdotool type --delay 10 "$HOME/Downloads/Long.mp3"
xdotool key Return
wait_until 30 "the warning" '[ "$(xdotool search --onlyvisible --name "^Tavelin\$" 2>/dev/null | wc -l)" -ge 2 ]'
sleep 0.3   # the warning is drawn: nothing outside the program tells when
shot file-size-limit-warning
check_alive "the import's warning"
[ -z "$(ls -A "$rock")" ] || fail "the station holds a file: $(ls -A "$rock")"
xdotool key Return
wait_until 20 "the warning to close" '[ "$(count_windows Tavelin)" -eq 1 ]'

# A cheat file over the limit: a toggle cannot write its new file.
cheat="$game/Config/userStartup.cheat"
mkdir -p "$game/Config"
yes 'intProp somethingOfThePlayers 1' | head -n 40000 | sed 's/$/\r/' >"$cheat"
cp "$cheat" "$work/cheat-before"
click_at "$wid" 304 20          # Tweak
click_at "$wid" 240 46          # Testing Cheats Enabled, selected
shot_changed size-limit-tweak-before "$wid"
# The check box of the row whose top is at $1, as pixels.
check_box() {
    for y in $(($1 + 1)) $(($1 + 3)) $(($1 + 5)) $(($1 + 7)); do
        for x in 15 17 19 21; do printf '%s ' "$(window_pixel "$wid" "$x" "$y")"; done
    done
}
unticked=$(check_box 43)
[ "$unticked" != "$(check_box 57)" ] || fail "a ticked box looks like an unticked one"
xdotool key space
wait_until 20 "the save's warning" '[ "$(count_windows Tavelin)" -ge 2 ]'
sleep 0.3   # the warning is drawn: nothing outside the program tells when
shot size-limit-toggle-warning
xdotool key Return
wait_until 20 "the warning to close" '[ "$(count_windows Tavelin)" -eq 1 ]'
wait_until 10 "the tick to spring back" '[ "$(check_box 43)" = "$unticked" ]'
shot size-limit-tweak-after "$wid"
cmp -s "$cheat" "$work/cheat-before" || fail "the cheat file changed"
check_alive "the end of the test"
echo "ok: a write past the file size limit is a warning, not the program's end; the tick springs back"
