#!/bin/sh
# Files that are not what they seem do not stall the start: libraryfolders.vdf,
# Tavelin.conf and user-dirs.dirs as FIFOs, the Steam file as a device, huge,
# deeply nested or with a great many libraries. The window appears within a
# second each time, and the files are left as they were. Every FIFO and device
# is made in the test's own folder.
# Usage: start_fifo.sh TAVELIN SCREENSHOT SHOTS
TAVELIN=$1 SCREENSHOT=$2 SHOTS=$3
. "$(dirname "$0")/lib.sh"

steam="$HOME/.local/share/Steam/steamapps"
vdf="$steam/libraryfolders.vdf"
conf="$XDG_CONFIG_HOME/Tavelin/Tavelin.conf"
dirs="$XDG_CONFIG_HOME/user-dirs.dirs"
legacy="$steam/compatdata/3314070/pfx/drive_c/users/steamuser/Documents/EA Games/The Sims 2 Legacy"
mkdir -p "$legacy/Music/Found Despite Fifos" "$XDG_CONFIG_HOME/Tavelin"

# What each file is, for the comparison afterwards.
describe_files() {
    for f in "$vdf" "$conf" "$dirs"; do
        stat -c '%n %F %s %Y %i' "$f" 2>/dev/null || echo "$f absent"
    done
}

# Starts the program and fails unless its window is mapped within a second.
timed_start() {
    what=$1
    before=$(describe_files)
    t0=$(date +%s%N)
    start_program "$TAVELIN"
    while [ -z "$(find_window Tavelin)" ]; do
        check_alive "the window ($what)"
        [ $(( ($(date +%s%N) - t0) / 1000000 )) -lt 5000 ] || fail "no window 5 s after the start ($what)"
        sleep 0.02
    done
    ms=$(( ($(date +%s%N) - t0) / 1000000 ))
    echo "window after $ms ms: $what"
    [ "$ms" -le 1000 ] || fail "the window took $ms ms ($what)"
    wid=$(find_window Tavelin)
    [ "$(describe_files)" = "$before" ] || fail "the files changed ($what): $before => $(describe_files)"
}
stop_tavelin() {
    kill "$program_pid"
    wait "$program_pid" 2>/dev/null || true
    program_pid=""
    wait_until 20 "the window to close" '[ -z "$(find_window Tavelin)" ]'
}

start_x

# The three files as FIFOs, all at once.
mkfifo "$vdf" "$conf" "$dirs"
timed_start "FIFOs as libraryfolders.vdf, Tavelin.conf and user-dirs.dirs"
shot_changed start-fifo "$wid"
stop_tavelin
[ -p "$vdf" ] && [ -p "$conf" ] && [ -p "$dirs" ] || fail "a FIFO was replaced"
# Changing the game folder is not written over the FIFO either.
rm -f "$conf" "$dirs"

# The Steam file in every shape of the table.
rm -f "$vdf"
if [ "$(id -u)" -eq 0 ] && mknod "$vdf" c 1 5 2>/dev/null; then
    timed_start "a character device (1,5) as libraryfolders.vdf"
    stop_tavelin
    [ -c "$vdf" ] || fail "the device was replaced"
    rm -f "$vdf"
else
    echo "skipped: a device needs root and a file system that allows it"
fi

entry() { printf '"%s" { "path" "%s" }\n' "$1" "$2"; }
{
    echo '"libraryfolders" {'
    entry 0 "$HOME/.local/share/Steam"
    echo '}'
} >"$vdf"
truncate -s 222M "$vdf" # sparse: valid text, then nothing
timed_start "222 MB libraryfolders.vdf"
stop_tavelin

awk -v home="$HOME" 'BEGIN { print "\"libraryfolders\" {"; for (i = 0; i < 100000; i++) printf "\"%d\" { \"path\" \"%s/lib%d\" }\n", i, home, i; print "}" }' >"$vdf"
timed_start "100,000 libraries ($(($(stat -c %s "$vdf") / 1024)) KiB)"
stop_tavelin

# Under the size limit, so that the parser itself reads them.
awk -v home="$HOME" 'BEGIN { print "\"libraryfolders\" {"; for (i = 0; i < 20000; i++) printf "\"%d\" { \"path\" \"%s/lib%d\" }\n", i, home, i % 300; print "}" }' >"$vdf"
timed_start "20,000 libraries in $(($(stat -c %s "$vdf") / 1024)) KiB, 300 names"
stop_tavelin

head -c 20000000 /dev/zero 2>/dev/null | tr '\0' '{' >"$vdf"
[ "$(stat -c %s "$vdf")" -eq 20000000 ] || fail "the nested file is $(stat -c %s "$vdf") bytes, not 20000000"
timed_start "nested 20 million levels deep"
stop_tavelin
head -c 1000000 /dev/zero | tr '\0' '{' >"$vdf"
[ "$(stat -c %s "$vdf")" -eq 1000000 ] || fail "the nested file is $(stat -c %s "$vdf") bytes, not 1000000"
timed_start "nested a million levels deep, within the size limit"
shot_changed start-nested "$wid"
stop_tavelin

cmp -s "$SHOTS/start-fifo.png" "$SHOTS/start-nested.png" || fail "the game found differs between the starts"
passed "the window within a second with FIFOs, a device, huge, nested and long library lists; files left alone"
