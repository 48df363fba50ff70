# Shared helpers of the end-to-end tests: a private X server, a private home
# folder, the program under test, waits with deadlines, pictures and pixels.
# Sourced by each test. Expects SHOTS (folder for screenshots) and SCREENSHOT
# (the screenshot tool); E2E_TIMEOUT is the test's CTest TIMEOUT in seconds.
#
# Every wait has a deadline in seconds and gives up early enough for the test
# to say why it failed before CTest kills it. While waiting, the program under
# test must keep running. On any failure the test prints the logs of the
# program and of Xvfb, the windows on the screen, and leaves a picture of the
# screen, before the clean-up deletes everything.
set -eu

test_name=$(basename "$0" .sh)
started=$(date +%s)
# Waits stop this many seconds before CTest's TIMEOUT: time for the report and
# the clean-up.
end_of_test=$((started + ${E2E_TIMEOUT:-240} - 20))

work=$(mktemp -d)
rm -f "$SHOTS/fail-$test_name.png"
program_pid=""
xvfb_pid=""
fb=""

fail() {
    echo "FAIL ($test_name, after $(($(date +%s) - started)) s): $*" >&2
    exit 1
}

# How a process ended, from its exit status as the shell reports it.
describe_status() {
    if [ "$1" -gt 128 ]; then
        echo "was killed by signal $(($1 - 128)) ($(kill -l "$(($1 - 128))" 2>/dev/null || echo '?'))"
    else
        echo "ended with exit status $1"
    fi
}

# What the test saw, for a failure: the logs, the windows, a picture.
report() {
    for log in "$work"/*.log; do
        [ -f "$log" ] || continue
        echo "----- $(basename "$log") ($(wc -l <"$log") lines; the last 100) -----"
        tail -n 100 "$log"
    done
    if [ -n "$xvfb_pid" ] && kill -0 "$xvfb_pid" 2>/dev/null; then
        echo "----- visible windows -----"
        for id in $(xdotool search --onlyvisible --name '' 2>/dev/null); do
            echo "$id \"$(xdotool getwindowname "$id" 2>/dev/null)\"" \
                 "$(xwininfo -id "$id" 2>/dev/null | awk '/geometry/ {print $2}')"
        done
        echo "----- xwininfo -root -tree -----"
        xwininfo -root -tree 2>&1
        mkdir -p "$SHOTS"
        "$SCREENSHOT" "$SHOTS/fail-$test_name.png" 2>&1 &&
            echo "----- the screen at the failure: $SHOTS/fail-$test_name.png -----"
    fi
    echo "----- end of $test_name's report -----"
}

# Ends a process and everything it started (it leads its own process group).
end_group() {
    kill -TERM "-$1" 2>/dev/null || return 0
    deadline=$(($(date +%s) + 5))
    while kill -0 "-$1" 2>/dev/null && [ "$(date +%s)" -lt "$deadline" ]; do
        sleep 0.1
    done
    kill -KILL "-$1" 2>/dev/null || true
}

on_exit() {
    status=$?
    set +e
    trap - EXIT
    trap '' PIPE    # a reader that went away must not stop the clean-up
    [ "$status" -eq 0 ] || report >&2
    [ -z "$program_pid" ] || end_group "$program_pid"
    [ -z "$xvfb_pid" ] || end_group "$xvfb_pid"
    rm -rf "$work"
    exit "$status"
}
trap on_exit EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_RUNTIME_DIR="$work/run"
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
# No display but the test's own: nothing reaches an X server before start_x has
# set DISPLAY, and then only the test's server lets the program in (see start_x).
unset QT_QPA_PLATFORM QT_QPA_PLATFORMTHEME WAYLAND_DISPLAY DISPLAY XAUTHORITY
export LC_ALL=C.UTF-8
game="$HOME/Documents/EA Games/The Sims 2"

# Fails at once when the program under test or the X server has ended.
# $1 says what the test was waiting for.
# The X server first: when it has gone, the program loses its display and ends
# too, and the server is the cause to name.
check_alive() {
    if [ -n "$xvfb_pid" ] && ! kill -0 "$xvfb_pid" 2>/dev/null; then
        xvfb_pid=""
        fail "Xvfb ended while the test waited for $1"
    fi
    if [ -n "$program_pid" ] && ! kill -0 "$program_pid" 2>/dev/null; then
        status=0
        wait "$program_pid" || status=$?
        program_pid=""
        fail "the program $(describe_status "$status") while the test waited for $1"
    fi
}

# wait_until SECONDS WHAT CONDITION: evaluates the shell CONDITION every tenth
# of a second until it holds. Fails when SECONDS have passed or the test's time
# is up, and at once when the program ends. WHAT completes "waited for ...".
# CONDITION runs inside this function: it reads globals, not $1, $2... When
# wait_explain holds a command, its output is added to the failure.
wait_explain=""
wait_until() {
    wait_start=$(date +%s)
    wait_deadline=$((wait_start + $1)) wait_capped=""
    if [ "$wait_deadline" -gt "$end_of_test" ]; then
        wait_deadline=$end_of_test wait_capped=" (the test's time is up)"
    fi
    while ! eval "$3"; do
        check_alive "$2"
        if [ "$(date +%s)" -ge "$wait_deadline" ]; then
            explanation=""
            [ -z "$wait_explain" ] || explanation=$(eval "$wait_explain" 2>&1)
            fail "waited $(($(date +%s) - wait_start)) s for $2, in vain$wait_capped${explanation:+
$explanation}"
        fi
        sleep 0.1
    done
}

# Starts the X server; DISPLAY names it. Its framebuffer is a file, $fb, from
# which pixel reads colours.
#
# A display number only names whichever server holds it now: tests running side
# by side each pick the first free one, and a number is free again as soon as a
# server ends. So the server takes only clients that bring its own random
# cookie ($XAUTHORITY): a program of this test can never be let in by another
# test's server, or by a server that took the number after this one ended.
start_x() {
    xauth_cookie=$(mcookie)
    # The server reads every entry of its file, whatever display it names.
    xauth -q -f "$work/server.xauth" add :0 MIT-MAGIC-COOKIE-1 "$xauth_cookie" ||
        fail "could not make the X server's cookie"
    # -displayfd picks a free display number and reports it once the server is up.
    # -noreset: by default the server starts over when its last client leaves, and
    # a program started right after another one ended could find it gone then.
    setsid Xvfb -displayfd 5 -noreset -auth "$work/server.xauth" -screen 0 1024x768x24 -nolisten tcp -fbdir "$work" \
        5>"$work/display" >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    wait_until 30 "Xvfb to start" '[ -n "$(sed -n "1{/^[0-9][0-9]*$/p}" "$work/display")" ]'
    DISPLAY=":$(head -n1 "$work/display")"
    XAUTHORITY="$work/xauthority"
    xauth -q -f "$XAUTHORITY" add "$DISPLAY" MIT-MAGIC-COOKIE-1 "$xauth_cookie" ||
        fail "could not write the clients' cookie"
    export DISPLAY XAUTHORITY
    fb="$work/Xvfb_screen0"
    # The framebuffer is an XWD file: a big-endian header, a colour map of
    # 12-byte entries, then 32-bit pixels (blue, green, red, pad) row by row.
    fb_data=$(($(be32 0) + $(be32 76) * 12))
    fb_stride=$(be32 48)
}

# A big-endian 32-bit number in the framebuffer's header, at offset $1.
be32() {
    echo $((0x$(od -An -tx1 -j "$1" -N4 "$fb" | tr -d ' \n')))
}

# Colour of the screen at X Y (screen pixels), as rrggbb.
pixel() {
    od -An -tx1 -j $((fb_data + $2 * fb_stride + $1 * 4)) -N3 "$fb" | awk '{print $3 $2 $1}'
}

# Colour at X Y in a window's own pixels, as rrggbb.
window_pixel() {
    set -- "$1" "$2" "$3" "$(window_origin "$1")"
    pixel $(($2 + ${4% *})) $(($3 + ${4#* }))
}

# Starts the program under test: COMMAND [ARG...], output in program.log, in
# its own process group so that the clean-up ends whatever it starts. Every
# wait from then on fails at once if it ends.
# Only on the test's own X server, which must still be running: DISPLAY and
# XAUTHORITY are given to it explicitly.
start_program() {
    if [ -z "$xvfb_pid" ] || [ -z "${DISPLAY:-}" ] || [ -z "${XAUTHORITY:-}" ]; then
        fail "start_program before start_x: the program would have no display of this test's own"
    fi
    check_alive "the program to start"
    setsid env DISPLAY="$DISPLAY" XAUTHORITY="$XAUTHORITY" "$@" >"$work/program.log" 2>&1 &
    program_pid=$!
}

# The id of a visible window with exactly this title, or nothing.
find_window() {
    xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1 || true
}

# Waits until a window with exactly this title is mapped (up to $2 seconds,
# 60 by default); sets window to its id.
wait_window() {
    window_title=$1
    wait_until "${2:-60}" "a window titled \"$1\"" 'window=$(find_window "$window_title"); [ -n "$window" ]'
}

# Waits until no visible window has this title (up to $2 seconds, 30 by default).
wait_window_gone() {
    window_title=$1
    wait_until "${2:-30}" "the window \"$1\" to close" '[ -z "$(find_window "$window_title")" ]'
}

# Number of visible windows with exactly this title.
count_windows() {
    xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | wc -l
}

# Size of a window's client area, as "WxH".
window_size() {
    xwininfo -id "$1" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}'
}

# Screen position of a window's client area, as "X Y".
window_origin() {
    xwininfo -id "$1" | awk '/Absolute upper-left X:/ {x=$4} /Absolute upper-left Y:/ {y=$4} END {print x, y}'
}

# Clicks at a point given in the window's own pixels. X delivers the click
# after everything sent before it, so nothing needs to wait here.
click_at() {
    xdotool mousemove --window "$1" "$2" "$3" click 1
}

# A picture of the screen, or of one window, now: $SHOTS/NAME.png.
shot() {
    mkdir -p "$SHOTS"
    "$SCREENSHOT" "$SHOTS/$1.png" ${2:+"$2"} || fail "screenshot $1"
}

# picture_changed FILE WINDOW [BEFORE]: waits until the window's picture
# differs from the picture BEFORE (a PNG file; none: from nothing) and holds
# still for two pictures in a row, then keeps it in FILE. This is how a test
# knows that the program has drawn what a click or a key changed.
picture_changed() {
    settle_file=$1 settle_window=$2 settle_before=${3:-}
    if [ -z "$settle_before" ] && [ -n "$settle_window" ]; then
        # Until the program first draws it, a window shows the black screen
        # beneath: two such pictures in a row would look settled.
        wait_until 20 "window $2 to be drawn" \
            '[ "$(window_pixel "$settle_window" 1 1)" != 000000 ]'
    fi
    rm -f "$work/picture-last.png"
    wait_until 20 "the picture $(basename "$1") to change and settle" 'picture_settled'
    mkdir -p "$(dirname "$1")"
    mv "$work/picture-last.png" "$1"
}

# shot_changed NAME WINDOW [BEFORE]: the same, kept as $SHOTS/NAME.png.
shot_changed() {
    picture_changed "$SHOTS/$1.png" "$2" "${3:-}"
}
picture_settled() {
    "$SCREENSHOT" "$work/picture-new.png" ${settle_window:+"$settle_window"} || fail "screenshot $settle_file"
    if [ -n "$settle_before" ] && cmp -s "$work/picture-new.png" "$settle_before"; then
        return 1
    fi
    if [ -f "$work/picture-last.png" ] && cmp -s "$work/picture-new.png" "$work/picture-last.png"; then
        return 0
    fi
    mv "$work/picture-new.png" "$work/picture-last.png"
    return 1
}

# Gives a window the keyboard and waits until it has it, so that typing that
# follows goes to it and not to the window below.
focus_window() {
    focus_target=$1
    wait_until 10 "window $1 to take the keyboard" \
        'xdotool windowfocus "$focus_target" 2>/dev/null || true
         [ "$(xdotool getwindowfocus 2>/dev/null)" = "$focus_target" ]'
    # Settle: Qt may still move the keyboard itself just after it shows a
    # dialog, and nothing outside the program tells when it is done.
    sleep 0.2
}

# Waits for a file's exact bytes: $1 the file, $2 the bytes as printf's format
# (\r\n for a line end), $3 what should have written them.
wait_bytes() {
    expect_file=$1
    printf "$2" >"$work/expected"
    wait_explain='echo "expected:"; od -c "$work/expected"; echo "found:"; od -c "$expect_file" 2>&1'
    wait_until 10 "$3" 'cmp -s "$expect_file" "$work/expected"'
    wait_explain=""
}

# all_differ PREFIX NAME...: fails when two of the pictures $SHOTS/PREFIX-NAME.png
# are the same.
all_differ() {
    differ_prefix=$1
    shift
    for a in "$@"; do
        for b in "$@"; do
            [ "$a" \< "$b" ] || continue
            if cmp -s "$SHOTS/$differ_prefix-$a.png" "$SHOTS/$differ_prefix-$b.png"; then
                fail "$differ_prefix: $a and $b look the same"
            fi
        done
    done
}

# The end of a test: the program must still be running.
passed() {
    check_alive "the end of the test"
    echo "ok: $*"
}
