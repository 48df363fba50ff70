#!/bin/sh
# The real program under its own X server and a file size limit (ulimit -f), as
# on a full disk: an import that grows past the limit is a failed copy with a
# warning, and the program lives on. Without ignoring SIGXFSZ the system would
# end the program at that write.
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
check_alive "the end of the test"
[ -z "$(ls -A "$rock")" ] || fail "the station holds a file: $(ls -A "$rock")"
echo "ok: a write past the file size limit is a warning, not the program's end"
