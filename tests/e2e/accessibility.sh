#!/bin/sh
# What a screen reader is told about the window, read from the accessibility
# bus (AT-SPI) of a private D-Bus session: the four mode buttons are radio
# buttons named by their captions, and the option list's header is named.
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
# Qt speaks to the bus only when asked to, or when a screen reader is on.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
start_program "$TAVELIN"
wait_window Tavelin
wid=$window
shot accessibility-window "$wid"
/usr/bin/python3 "$(dirname "$0")/accessibility.py" 30 >"$work/tree.txt" 2>&1 \
    || { cat "$work/tree.txt"; fail "what a screen reader is told"; }
cat "$work/tree.txt"
passed "mode buttons are radio buttons with their captions; the option list's header is named"
