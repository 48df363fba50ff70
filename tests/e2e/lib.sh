# Shared helpers of the end-to-end tests: a private X server, a private home
# folder, waiting for windows and taking pictures of them.
# Expects: SHOTS (folder for screenshots), SCREENSHOT (the screenshot tool).
set -eu

fail() { echo "FAIL: $*" >&2; exit 1; }

cleanup_pids=""
cleanup() {
    for pid in $cleanup_pids; do kill "$pid" 2>/dev/null || true; done
    [ -n "${work:-}" ] && rm -rf "$work"
}
trap cleanup EXIT INT TERM

work=$(mktemp -d)
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_RUNTIME_DIR="$work/run"
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM QT_QPA_PLATFORMTHEME WAYLAND_DISPLAY
export LC_ALL=C.UTF-8
game="$HOME/Documents/EA Games/The Sims 2"

start_x() {
    # -displayfd picks a free display number and reports it once the server is up.
    Xvfb -displayfd 5 -screen 0 1024x768x24 -nolisten tcp 5>"$work/display" >"$work/xvfb.log" 2>&1 &
    cleanup_pids="$cleanup_pids $!"
    for _ in $(seq 1 100); do
        [ -s "$work/display" ] && break
        sleep 0.1
    done
    [ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
    export DISPLAY=":$(head -n1 "$work/display")"
}

# Waits until a window with exactly this title is mapped (up to $2 seconds,
# 30 by default); prints its id.
wait_window() {
    for _ in $(seq 1 $((${2:-30} * 10))); do
        id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1 || true)
        if [ -n "$id" ]; then echo "$id"; return 0; fi
        sleep 0.1
    done
    return 1
}

# Waits until no visible window has this title.
wait_window_gone() {
    for _ in $(seq 1 100); do
        xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || return 0
        sleep 0.1
    done
    return 1
}

# Size of a window's client area, as "WxH".
window_size() {
    xwininfo -id "$1" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}'
}

# Clicks at a point given in the window's own pixels.
click_at() {
    xdotool mousemove --window "$1" "$2" "$3" click 1
    sleep 0.3
}

shot() {
    mkdir -p "$SHOTS"
    "$SCREENSHOT" "$SHOTS/$1.png" ${2:+"$2"} || fail "screenshot $1"
}

# Waits up to five seconds for a shell condition to hold.
wait_for() {
    for _ in $(seq 1 50); do
        eval "$1" && return 0
        sleep 0.1
    done
    return 1
}

# Gives a window the keyboard and waits until it has it, so that typing that
# follows goes to it and not to the window below.
focus_window() {
    for _ in $(seq 1 50); do
        xdotool windowfocus "$1" 2>/dev/null || true
        [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ] && { sleep 0.2; return 0; }
        sleep 0.1
    done
    return 1
}
