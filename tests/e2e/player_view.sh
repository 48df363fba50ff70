#!/bin/sh
# What the player sees, in the real program under its own X server: no row
# looks picked at start, an empty list with the keyboard is outlined and not
# filled, an Import of several files highlights one track, a name already in
# the station is asked about, a file the game cannot play is refused, and the
# empty Body Shop preview says what it means. The pictures are for a person to
# look at; the window tests check the same from the pixels.
# Usage: player_view.sh TAVELIN SCREENSHOT SHOTS
TAVELIN=$1 SCREENSHOT=$2 SHOTS=$3
. "$(dirname "$0")/lib.sh"

rock="$game/Music/Rock"
mkdir -p "$rock" "$game/Music/tvfood" "$HOME/Music"
printf 'ID3old' >"$rock/old.mp3"
printf 'ID3one' >"$HOME/Music/Track 01.mp3"
printf 'ID3two' >"$HOME/Music/Track 02.mp3"
printf 'ID3new old' >"$HOME/Music/old.mp3"
printf 'OggS' >"$HOME/Music/Tune.ogg"
cd "$HOME"

start_x
start_program "$TAVELIN"
wait_window Tavelin
wid=$window
focus_window "$wid" || fail "the window did not take the keyboard"
key() { xdotool key "$@"; sleep 0.3; }

shot_changed player-view-start "$wid"

# End picks the last station (tvfood, empty); Tab gives its track list the keyboard.
key End
key Tab
shot player-view-focused-empty-list "$wid"

# Home picks Rock; Import with three files typed at once, one of them a name
# the station already has.
key shift+Tab
key Home
click_at "$wid" 84 324          # Import
wait_window Open
focus_window "$window" || fail "the open dialog did not take the keyboard"
xdotool type --delay 10 '"Track 01.mp3" "old.mp3" "Track 02.mp3"'
xdotool key Return
wait_window Import
question=$window
focus_window "$question" || fail "the question did not take the keyboard"
shot player-view-replace-question "$question"
[ "$(cat "$rock/old.mp3")" = ID3old ] || fail "the track was replaced before the answer"
xdotool key alt+y               # Yes (No is the default)
wait_until 20 "the three files imported" \
    '[ "$(cat "$rock/old.mp3" 2>/dev/null)" = "ID3new old" ] && [ "$(cat "$rock/Track 02.mp3" 2>/dev/null)" = ID3two ]'
wait_window_gone Import
sleep 0.3
shot player-view-after-multi-import "$wid"
[ "$(count_windows Tavelin)" -eq 1 ] || fail "a message came up after the import"

# A file the game cannot play: refused, with its name and the extension.
click_at "$wid" 84 324          # Import
wait_window Open
focus_window "$window" || fail "the open dialog did not take the keyboard"
xdotool type --delay 10 'Tune.ogg'
xdotool key Return
wait_until 20 "the refusal" '[ "$(count_windows Tavelin)" -ge 2 ]'
sleep 0.3
shot player-view-ogg-refused
[ ! -e "$rock/Tune.ogg" ] || fail "the .ogg file was copied"
key Return
wait_until 10 "the refusal to close" '[ "$(count_windows Tavelin)" -eq 1 ]'

# The Body Shop with no background of its own.
click_at "$wid" 424 20          # Body Shop
sleep 0.5
shot player-view-empty-preview "$wid"
passed "no false highlight, one highlight after Import, the question, the refusal, the empty preview; screenshots in $SHOTS"
