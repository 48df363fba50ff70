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
"$TAVELIN" >"$work/tavelin.log" 2>&1 &
pid=$!
cleanup_pids="$cleanup_pids $pid"

wid=$(wait_window Tavelin) || fail "no window titled Tavelin"
[ "$(window_size "$wid")" = "489x369" ] || fail "client area is $(window_size "$wid"), not 489x369"

# Option buttons: Music, Movies, Tweak, Body Shop across the top (window pixels).
for mode in movies tweak bodyshop music; do
    case $mode in
        music) x=64 ;; movies) x=184 ;; tweak) x=304 ;; bodyshop) x=424 ;;
    esac
    click_at "$wid" "$x" 20
    shot "window-$mode" "$wid"
done

# Every mode looks different from the others.
for a in music movies tweak bodyshop; do
    for b in music movies tweak bodyshop; do
        [ "$a" \< "$b" ] || continue
        cmp -s "$SHOTS/window-$a.png" "$SHOTS/window-$b.png" && fail "modes $a and $b look the same"
    done
done

kill -0 "$pid" 2>/dev/null || fail "the program ended: $(cat "$work/tavelin.log")"
# No message box came up (it would carry the same title).
xdotool search --onlyvisible --name '^Tavelin$' | wc -l | grep -qx 1 || fail "a second window appeared"
echo "ok: window, size and four modes; screenshots in $SHOTS"
