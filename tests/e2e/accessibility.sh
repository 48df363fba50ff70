#!/bin/sh
# What a screen reader is told about the window, read from the accessibility
# bus (AT-SPI) of a private D-Bus session: the window is a frame, the four mode
# buttons are radio buttons named by their captions and come in their order,
# the option list's header is named, and its rows can be ticked.
# Usage: accessibility.sh TAVELIN SCREENSHOT SHOTS
# Needs dbus-run-session, the AT-SPI bus (at-spi2-core) and python3-pyatspi;
# without them the test is skipped (exit 77).
if [ -z "${TAVELIN_A11Y_SESSION:-}" ]; then
    if ! command -v dbus-run-session >/dev/null || [ ! -x /usr/libexec/at-spi-bus-launcher ] \
        || ! /usr/bin/python3 -c 'import pyatspi' 2>/dev/null; then
        echo "skipped: needs dbus-run-session, at-spi2-core and python3-pyatspi"
        exit 77
    fi
    # A private session bus: the accessibility bus is started on it on demand.
    TAVELIN_A11Y_SESSION=1 exec dbus-run-session -- sh "$0" "$@"
fi
TAVELIN=$1 SCREENSHOT=$2 SHOTS=$3
. "$(dirname "$0")/lib.sh"
mkdir -p "$game"

start_x
# The bus launcher and the registry are started by the session bus when first
# asked for; they open the display too (to announce the bus on it), so they get
# this test's display and cookie. Without them they retry in a loop ("AT-SPI:
# Cannot open default display") and the program never appears. They get the
# test's home and runtime folder too, where the launcher puts its socket.
dbus-update-activation-environment DISPLAY XAUTHORITY HOME XDG_RUNTIME_DIR XDG_CONFIG_HOME \
    || fail "could not give the session bus the display"
# The accessibility bus up before the program, so that it registers at start;
# on a busy machine this may take a while, so the wait is the test's own time.
wait_explain='cat "$work/a11y-bus.log"'
wait_until $((end_of_test - $(date +%s))) "the accessibility bus" \
    'gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus \
         --method org.a11y.Bus.GetAddress >"$work/a11y-bus.log" 2>&1'
wait_explain=""
# Qt speaks to the bus only when asked to, or when a screen reader is on.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
start_program "$TAVELIN"
wait_window Tavelin
wid=$window
click_at "$wid" 304 20   # Tweak: the option rows
shot accessibility-window "$wid"
/usr/bin/python3 "$(dirname "$0")/accessibility.py" $((end_of_test - $(date +%s))) >"$work/tree.txt" 2>&1 \
    || { cat "$work/tree.txt"; fail "what a screen reader is told"; }
cat "$work/tree.txt"
check_alive "the end of the test"
passed "a frame; mode buttons are radio buttons with their captions, in order; the option rows can be ticked"
