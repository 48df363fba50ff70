#!/bin/sh
# The real program under its own X server: choose a colour in the real colour
# dialog by typing it into the dialog's HTML field, check the bitmap, picture
# the preview.
# Usage: bodyshop.sh TAVELIN SCREENSHOT SHOTS
TAVELIN=$1 SCREENSHOT=$2 SHOTS=$3
. "$(dirname "$0")/lib.sh"

mkdir -p "$game"
start_x
start_program "$TAVELIN"
wait_window Tavelin
wid=$window
picture_changed "$work/start.png" "$wid"

click_at "$wid" 424 20          # Body Shop
picture_changed "$work/bodyshop.png" "$wid" "$work/start.png"
preview_colour=$(window_pixel "$wid" 240 170)
click_at "$wid" 244 324         # Change Colour
wait_window "Select Color"
dialog=$window
focus_window "$dialog"
picture_changed "$work/dialog.png" "$dialog"
xdotool key alt+h               # the HTML field
xdotool key ctrl+a
xdotool type --delay 10 "#3366cc"
shot_changed bodyshop-colour-dialog "$dialog" "$work/dialog.png"
xdotool key Return
wait_window_gone "Select Color"

bmp="$game/userBkg.bmp"
wait_until 10 "userBkg.bmp to be written" '[ -f "$bmp" ]'
[ "$(stat -c %s "$bmp")" -eq 2359350 ] || fail "userBkg.bmp has $(stat -c %s "$bmp") bytes"
# Width and height, then the first and the last pixel (blue, green, red).
[ "$(od -An -tu4 -j18 -N8 "$bmp" | tr -s ' ')" = " 1024 768" ] || fail "not 1024 x 768"
[ "$(od -An -tx1 -j54 -N3 "$bmp" | tr -d ' ')" = "cc6633" ] || fail "first pixel is not #3366cc"
[ "$(od -An -tx1 -j2359347 -N3 "$bmp" | tr -d ' ')" = "cc6633" ] || fail "last pixel is not #3366cc"
# The preview in the middle of the window shows the colour.
wait_until 10 "the preview to show #3366cc" '[ "$(window_pixel "$wid" 240 170)" = 3366cc ]'
shot_changed bodyshop-preview "$wid" "$work/bodyshop.png"

click_at "$wid" 84 324          # Restore Default
wait_until 10 "Restore Default to remove userBkg.bmp" '[ ! -e "$bmp" ]'
wait_until 10 "the preview to show its first colour again" \
    '[ "$(window_pixel "$wid" 240 170)" = "$preview_colour" ]'
shot_changed bodyshop-restored "$wid" "$SHOTS/bodyshop-preview.png"
[ "$(count_windows Tavelin)" -eq 1 ] || fail "a message came up"
passed "colour chosen in the real dialog, bitmap written and shown, then removed"
