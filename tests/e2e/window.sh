#!/bin/sh
# The real program under its own X server: the window, its size, the four modes.
# Usage: window.sh TAVELIN SCREENSHOT SHOTS
TAVELIN=$1 SCREENSHOT=$2 SHOTS=$3
. "$(dirname "$0")/lib.sh"

mkdir -p "$game/Music/Rock" "$game/Music/tvfood" "$game/Music/cas"
printf 'x' >"$game/Music/Rock/One.mp3"
mkdir -p "$game/Movies/Broadcast/tvChildren"
mkdir -p "$game/Config"
printf 'boolProp testingCheatsEnabled true\r\n' >"$game/Config/userStartup.cheat"

start_x
start_program "$TAVELIN"
wait_window Tavelin
wid=$window
[ "$(window_size "$wid")" = "489x369" ] || fail "client area is $(window_size "$wid"), not 489x369"
shot_changed window-start "$wid"

# Option buttons: Music, Movies, Tweak, Body Shop across the top (window
# pixels). Each mode must look different from the one before it.
before="$SHOTS/window-start.png"
for mode in movies tweak bodyshop music; do
    case $mode in
        music) x=64 ;; movies) x=184 ;; tweak) x=304 ;; bodyshop) x=424 ;;
    esac
    click_at "$wid" "$x" 20
    shot_changed "window-$mode" "$wid" "$before"
    before="$SHOTS/window-$mode.png"
done

# Every mode looks different from every other.
all_differ window music movies tweak bodyshop

# No message box came up (it would carry the same title).
[ "$(count_windows Tavelin)" -eq 1 ] || fail "a second window appeared"
passed "window, size and four modes; screenshots in $SHOTS"
