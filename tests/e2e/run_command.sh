#!/bin/sh
# The README's run command, from a cold build folder of its own: it builds the
# program and nothing else, and opens the window. It never builds in, nor
# reconfigures, the tree that CTest runs from.
# Usage: run_command.sh RUN_SCRIPT SCREENSHOT SHOTS
RUN=$1 SCREENSHOT=$2 SHOTS=$3
. "$(dirname "$0")/lib.sh"

export TAVELIN_BUILD_DIR="$work/build"
start_x
start_program "$RUN"
# A cold build of the program is most of the test's time.
wait_window Tavelin $((end_of_test - $(date +%s)))
wid=$window
echo "the window appeared after $(($(date +%s) - started)) s"
shot_changed run-command "$wid"

# No test, benchmark or tool was built: the only program is Tavelin.
built=$(find "$TAVELIN_BUILD_DIR" -path '*/CMakeFiles' -prune -o -type f -perm -u+x -print)
[ "$built" = "$TAVELIN_BUILD_DIR/app/tavelin" ] || fail "the run command built more than the program: $built"
passed "the run command built only the program and opened the window"
