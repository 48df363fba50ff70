#!/bin/sh
# Editions of the game as players have them: the Legacy Collection in its Proton
# prefix (Steam app 3314070) is found and named in the About box; two editions in
# one documents folder give one question, which Return answers and the next start
# remembers; a wrong command line answers on standard error without a display.
# Usage: editions.sh TAVELIN SCREENSHOT SHOTS
TAVELIN=$1 SCREENSHOT=$2 SHOTS=$3
. "$(dirname "$0")/lib.sh"

no_window() { ! xdotool search --onlyvisible --name '^Tavelin$' >/dev/null 2>&1; }
stop_tavelin() {
    check_alive "the program to be stopped"
    kill "$program_pid"
    wait "$program_pid" 2>/dev/null || true
    program_pid=""
    wait_until 20 "the window to close" no_window
}

# Every wrong use of the command line: the usage on standard error, exit 2, and
# no display needed (none is set before start_x).
for args in "--bogus" "foo" "--documents $HOME/nowhere" "--game-folder="; do
    status=0
    # shellcheck disable=SC2086 # the words are the arguments
    QT_QPA_PLATFORM=xcb "$TAVELIN" $args >"$work/out" 2>"$work/err" || status=$?
    [ "$status" -eq 2 ] || fail "tavelin $args $(describe_status "$status"), not 2: $(cat "$work/err")"
    [ ! -s "$work/out" ] || fail "tavelin $args wrote to standard output"
    grep -q "^tavelin: " "$work/err" || fail "tavelin $args: no message on standard error"
done

start_x

# The Legacy Collection under Proton, with its stations.
legacy="$HOME/.local/share/Steam/steamapps/compatdata/3314070/pfx/drive_c/users/steamuser/Documents/EA Games/The Sims 2 Legacy"
mkdir -p "$legacy/Music/Legacy Rock" "$legacy/Music/Legacy Pop" "$legacy/Config" "$legacy/Neighborhoods"
start_program "$TAVELIN"
wait_window Tavelin
wid=$window
shot_changed editions-legacy-proton "$wid"
# The About box (Body Shop mode) names the edition.
click_at "$wid" 424 20
sleep 0.3
click_at "$wid" 404 324
wait_until 10 "the About box" '[ "$(count_windows Tavelin)" -ge 2 ]'
about=$(xdotool search --onlyvisible --name '^Tavelin$' | grep -v "^$wid\$" | head -n1)
shot_changed editions-about "$about"
focus_window "$about"
xdotool key Return
wait_until 10 "the About box to close" '[ "$(count_windows Tavelin)" -eq 1 ]'
stop_tavelin
[ ! -e "$XDG_CONFIG_HOME/Tavelin" ] || fail "a game found without a question was remembered"

# Two editions in the desktop's Documents: the disc release and the Legacy
# Collection, played last. One question, its first row taken by Return.
disc="$HOME/Documents/EA Games/The Sims 2"
second="$HOME/Documents/EA Games/The Sims 2 Legacy"
mkdir -p "$disc/Music/Disc Radio" "$second/Music/Second Legacy Radio"
touch -d '2 days ago' "$disc"
start_program "$TAVELIN"
wait_window 'Game Folder.*'
chooser=$window
no_window || fail "the window opened before the question was answered"
focus_window "$chooser"
shot_changed editions-question "$chooser"
xdotool key Return
wait_window Tavelin
wid=$window
shot_changed editions-answered "$wid"
[ "$(count_windows 'Game Folder.*')" -eq 0 ] || fail "the question is still open"
stop_tavelin
grep -q "^gameFolder=$second\$" "$XDG_CONFIG_HOME/Tavelin/Tavelin.conf" ||
    fail "the answer was not remembered: $(cat "$XDG_CONFIG_HOME/Tavelin/Tavelin.conf" 2>&1)"

# The next start asks nothing and shows the same game.
start_program "$TAVELIN"
wait_window Tavelin
wid=$window
[ "$(count_windows 'Game Folder.*')" -eq 0 ] || fail "asked a second time"
shot_changed editions-remembered "$wid"
cmp -s "$SHOTS/editions-answered.png" "$SHOTS/editions-remembered.png" || fail "the second start shows another game"
stop_tavelin

# --documents on that folder names both editions and stops; --game-folder picks one.
status=0
"$TAVELIN" --documents "$HOME/Documents" >"$work/out" 2>"$work/err" || status=$?
[ "$status" -eq 2 ] && grep -q "several editions" "$work/err" && grep -q "The Sims 2 Legacy" "$work/err" ||
    fail "--documents with two editions: $(describe_status "$status"): $(cat "$work/err")"
start_program "$TAVELIN" --documents "$HOME/Documents" --game-folder "The Sims 2"
wait_window Tavelin
wid=$window
shot_changed editions-game-folder "$wid"
stop_tavelin

all_differ editions legacy-proton answered game-folder
passed "Legacy in Proton, the About box, two editions asked once and remembered, --game-folder; screenshots in $SHOTS"
