#!/bin/sh
# The real program in the player's language: each mode in German, one in French,
# and the delete question with Qt's own buttons in German (Ja, Nein).
# Usage: language.sh TAVELIN SCREENSHOT SHOTS
TAVELIN=$1 SCREENSHOT=$2 SHOTS=$3
. "$(dirname "$0")/lib.sh"

rock="$game/Music/Rock"
mkdir -p "$rock" "$game/Movies/Broadcast/tvChildren" "$game/Config"
printf 'one' >"$rock/One.mp3"
printf 'two' >"$rock/Two.mp3"
printf 'boolProp testingCheatsEnabled true\r\n' >"$game/Config/userStartup.cheat"
# The player's language, as a desktop sets it, for the program only: the tools
# of the test stay in C.UTF-8. The C library need not know the locale: Qt reads
# these itself.

start_x
start_program env -u LC_ALL LANG=de_DE.UTF-8 LANGUAGE=de "$TAVELIN"
wait_window Tavelin
wid=$window
[ "$(window_size "$wid")" = "489x369" ] || fail "client area is $(window_size "$wid"), not 489x369"
picture_changed "$work/start.png" "$wid"

before="$work/start.png"
for mode in movies tweak bodyshop music; do
    case $mode in
        music) x=64 ;; movies) x=184 ;; tweak) x=304 ;; bodyshop) x=424 ;;
    esac
    click_at "$wid" "$x" 20
    shot_changed "language-de-$mode" "$wid" "$before"
    before="$SHOTS/language-de-$mode.png"
done
all_differ language-de music movies tweak bodyshop

# The question: the one window beside the main one. X's own tools here cannot
# match a title outside ASCII, so its title is read from _NET_WM_NAME.
wait_question() {
    wait_until 60 "the delete question" \
        'window=$(xdotool search --onlyvisible --class tavelin 2>/dev/null | grep -vx "$wid" | head -n1)
         [ -n "$window" ] && xprop -id "$window" _NET_WM_NAME 2>/dev/null | grep -q "schen best"'
}
wait_question_gone() {
    wait_until 30 "the question to close" \
        '[ -z "$(xdotool search --onlyvisible --class tavelin 2>/dev/null | grep -vx "$wid")" ]'
}

# The delete question: its title in German, and Qt's Yes as "&Ja": Alt+J answers it.
click_at "$wid" 100 50          # Rock
click_at "$wid" 100 178         # One
click_at "$wid" 404 324         # Delete
wait_question
focus_window "$window"
shot_changed language-de-question "$window"
xdotool key alt+j
wait_question_gone
wait_until 10 "One.mp3 to be deleted after Ja" '[ ! -e "$rock/One.mp3" ]'
[ -e "$rock/Two.mp3" ] || fail "the other track went too"
# No through its own key, Alt+N: the file stays.
click_at "$wid" 100 178
click_at "$wid" 404 324
wait_question
focus_window "$window"
xdotool key alt+n
wait_question_gone
sleep 0.5
[ -e "$rock/Two.mp3" ] || fail "Two.mp3 was deleted after Nein"
end_group "$program_pid"
program_pid=""

# French: the Tweak mode.
start_program env -u LC_ALL LANG=fr_FR.UTF-8 LANGUAGE=fr "$TAVELIN"
wait_window Tavelin
wid=$window
picture_changed "$work/fr-start.png" "$wid"
click_at "$wid" 304 20
shot_changed language-fr-tweak "$wid" "$work/fr-start.png"
passed "German in every mode and its delete question, French in Tweak; screenshots in $SHOTS"
