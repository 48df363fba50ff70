#!/bin/sh
# The README's run command opens the window.
# Usage: run_command.sh RUN_SCRIPT SCREENSHOT SHOTS
RUN=$1 SCREENSHOT=$2 SHOTS=$3
. "$(dirname "$0")/lib.sh"

start_x
"$RUN" >"$work/run.log" 2>&1 &
cleanup_pids="$cleanup_pids $!"
wid=$(wait_window Tavelin 180) || fail "the run command opened no window: $(tail -n 20 "$work/run.log")"
shot run-command "$wid"
echo "ok: the run command opened the window"
