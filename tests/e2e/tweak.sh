#!/bin/sh
# The real program under its own X server: in the Tweak mode, untick "Show
# Effects" with the keyboard and tick it again with a click on its check box;
# after each, the cheat file holds exactly the player's own lines and the
# option's line.
# Usage: tweak.sh TAVELIN SCREENSHOT SHOTS
TAVELIN=$1 SCREENSHOT=$2 SHOTS=$3
. "$(dirname "$0")/lib.sh"

cheat="$game/Config/userStartup.cheat"
mine='# my own settings\r\nintProp maxNumOfVisitingSims 15\r\n'
mkdir -p "$game/Config"
printf "$mine" >"$cheat"

start_x
start_program "$TAVELIN"
wait_window Tavelin
wid=$window
picture_changed "$work/start.png" "$wid"

click_at "$wid" 304 20          # Tweak
shot_changed tweak-start "$wid" "$work/start.png"
[ "$(od -c "$cheat")" = "$(printf "$mine" | od -c)" ] || fail "showing the options changed the cheat file"

# Keyboard: a click on the first row's text (the tree's top row, whatever the
# font) gives the tree the keyboard; Home and eight times Down reach the ninth
# option, "Show Effects", ticked by default; Space unticks it.
focus_window "$wid"
click_at "$wid" 240 46
xdotool key Home Down Down Down Down Down Down Down Down space
wait_bytes "$cheat" "${mine}boolProp useEffects false\r\n" \
    "Space on \"Show Effects\" to untick it in the file"
shot_changed tweak-keyboard "$wid" "$SHOTS/tweak-start.png"

# Mouse: where is the check box of "Show Effects"? It is read from the
# screen's pixels, so neither the font nor the style's sizes matter:
# - the selected row, "Show Effects", is the only band of colour on the tree's
#   background in a column right of the labels (window x 400);
# - on the band's middle line, the first stretch of background colour from the
#   tree's left edge is the inside of the row's check box, now unticked.
# Sets box_x and box_y in window pixels, or fails with the colours it saw.
find_check_box() {
    read -r left top <<END
$(window_origin "$wid")
END
    column=$((left + 400))
    base=$(pixel "$column" $((top + 41)))   # the top of row 1, not selected
    bands=0 band_bottom=-1 seen="" colour=""
    y=$((top + 41))
    while [ "$y" -lt $((top + 304)) ]; do    # inside the tree's frame
        here=$(pixel "$column" "$y")
        [ "$here" = "$colour" ] || seen="$seen $((y - top)):$here"
        colour=$here
        if [ "$here" != "$base" ]; then
            [ "$band_bottom" -eq $((y - 1)) ] || { bands=$((bands + 1)); band_top=$y; }
            band_bottom=$y
        fi
        y=$((y + 1))
    done
    [ "$bands" -eq 1 ] ||
        fail "expected one selected row, found $bands bands at window x 400 (y:colour$seen)"
    height=$((band_bottom - band_top + 1))
    [ "$height" -ge 8 ] || fail "the selected row is $height pixels high (y:colour$seen)"
    middle=$(((band_top + band_bottom) / 2))

    x=$((left + 8)) seen="" colour=""
    while :; do
        here=$(pixel "$x" "$middle")
        [ "$here" = "$colour" ] || seen="$seen $((x - left)):$here"
        colour=$here
        if [ -z "${box_left:-}" ]; then
            [ "$here" != "$base" ] || box_left=$x
        elif [ "$here" != "$base" ]; then
            break
        fi
        x=$((x + 1))
        [ "$x" -lt "$column" ] || fail "no check box in the selected row (x:colour$seen)"
    done
    width=$((x - box_left))
    [ "$width" -ge 5 ] && [ "$width" -le $((height + 4)) ] ||
        fail "no check box of a likely size in the selected row (x:colour$seen)"
    box_x=$((box_left + width / 2 - left)) box_y=$((middle - top))
    echo "\"Show Effects\": row at window y $((band_top - top))..$((band_bottom - top)), inside of its check box at x $((box_left - left))..$((x - 1 - left))"
}
xdotool mousemove 1023 767      # Xvfb draws the pointer into the pixels
find_check_box
click_at "$wid" "$box_x" "$box_y"
wait_bytes "$cheat" "${mine}boolProp useEffects true\r\n" \
    "a click on the check box of \"Show Effects\" to tick it in the file"
shot_changed tweak-mouse "$wid" "$SHOTS/tweak-keyboard.png"

[ "$(count_windows Tavelin)" -eq 1 ] || fail "a message came up"
passed "\"Show Effects\" unticked with the keyboard and ticked with the mouse; the player's lines kept"
