#!/bin/sh
# The real program under its own X server: choose a colour in the real colour
# dialog by typing it into the dialog's HTML field, check the bitmap, picture
# the preview.
# Usage: bodyshop.sh TAVELIN SCREENSHOT SHOTS
TAVELIN=$1 SCREENSHOT=$2 SHOTS=$3
. "$(dirname "$0")/lib.sh"

mkdir -p "$game"
start_x
"$TAVELIN" >"$work/tavelin.log" 2>&1 &
cleanup_pids="$cleanup_pids $!"
wid=$(wait_window Tavelin) || fail "no window titled Tavelin"

click_at "$wid" 424 20          # Body Shop
click_at "$wid" 244 324         # Change Colour
dialog=$(wait_window "Select Color") || fail "no colour dialog"
focus_window "$dialog" || fail "dialog did not take the keyboard"
xdotool key alt+h               # the HTML field
xdotool key ctrl+a
xdotool type --delay 10 "#3366cc"
sleep 0.2
shot bodyshop-colour-dialog
xdotool key Return
wait_window_gone "Select Color" || fail "the colour dialog stayed"

bmp="$game/userBkg.bmp"
wait_for '[ -f "$bmp" ]' || fail "no userBkg.bmp"
[ "$(stat -c %s "$bmp")" -eq 2359350 ] || fail "userBkg.bmp has $(stat -c %s "$bmp") bytes"
# Width and height, then the first and the last pixel (blue, green, red).
[ "$(od -An -tu4 -j18 -N8 "$bmp" | tr -s ' ')" = " 1024 768" ] || fail "not 1024 x 768"
[ "$(od -An -tx1 -j54 -N3 "$bmp" | tr -d ' ')" = "cc6633" ] || fail "first pixel is not #3366cc"
[ "$(od -An -tx1 -j2359347 -N3 "$bmp" | tr -d ' ')" = "cc6633" ] || fail "last pixel is not #3366cc"
sleep 0.3
shot bodyshop-preview "$wid"

click_at "$wid" 84 324          # Restore Default
wait_for '[ ! -e "$bmp" ]' || fail "Restore Default left the file"
shot bodyshop-restored "$wid"
[ "$(xdotool search --onlyvisible --name '^Tavelin$' | wc -l)" -eq 1 ] || fail "a message came up"
echo "ok: colour chosen in the real dialog, bitmap written and shown, then removed"
