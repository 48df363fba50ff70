#!/bin/sh
# Makes the README's pictures of the four modes, docs/screenshots/*.png: the
# built program under its own X server, in a home with a small game folder.
# Usage: scripts/screenshots.sh [BUILD]   (BUILD: a configured build folder, ./build by default)
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
[ -f "$build/CMakeCache.txt" ] || { echo "no build in $build: run ./scripts/test.sh first" >&2; exit 1; }
cmake --build "$build" --target tavelin tavelin_screenshot >/dev/null
TAVELIN="$build/app/tavelin"
SCREENSHOT="$build/tests/tavelin_screenshot"
SHOTS="$root/docs/screenshots"
. "$root/tests/e2e/lib.sh"

# The game's folder: stations and channels under the game's own folder names,
# a few songs and movies, some options switched on, and a background colour.
tracks() {
    folder=$1; shift
    mkdir -p "$folder"
    for name; do printf 'x' >"$folder/$name"; done
}
tracks "$game/Music/cas" "Bright Morning.mp3" "Dance Floor Dreams.mp3" \
    "Garden Party.mp3" "Neighborhood Blues.mp3" "Saturday Swing.mp3" "Sunset Drive.mp3"
tracks "$game/Music/Classical" "Prelude in Blue.mp3"
tracks "$game/Music/collegerock"
tracks "$game/Music/hiphop" "Block Party.mp3"
tracks "$game/Music/nhood"
tracks "$game/Music/rnb"
tracks "$game/Movies/Broadcast/tvChildren" "Cartoon Hour.avi" "Puppet Show.avi"
tracks "$game/Movies/Broadcast/tvFood" "Cooking With Grandma.avi"
tracks "$game/Movies/Broadcast/tvMusic"
tracks "$game/Movies/Broadcast/tvSbn" "Evening News.avi"
mkdir -p "$game/Config"
printf '%s\r\n' "# My start-up options" \
    "boolProp testingCheatsEnabled true" \
    "boolProp allow45DegreeAngleOfRotation true" \
    "boolProp carsEnabled false" \
    "boolProp ControlPets true" >"$game/Config/userStartup.cheat"

# The Body Shop background as the program writes it: 1024 x 768 pixels, 24 bits,
# bottom-up rows of blue, green, red.
bytes() { for b; do printf "\\$(printf %03o "0x$b")"; done; }
{
    bytes 42 4d  36 00 24 00  00 00 00 00  36 00 00 00            # file: "BM", size, offset
    bytes 28 00 00 00  00 04 00 00  00 03 00 00  01 00  18 00     # 40-byte header, 1024 x 768, 24 bits
    bytes 00 00 00 00  00 00 24 00  c4 0e 00 00  c4 0e 00 00  00 00 00 00  00 00 00 00
} >"$game/userBkg.bmp"
bytes c8 a0 6e >"$work/pixels"                                     # RGB 6e a0 c8, a calm blue
for _ in $(seq 1 18); do cat "$work/pixels" "$work/pixels" >"$work/more"; mv "$work/more" "$work/pixels"; done
cat "$work/pixels" "$work/pixels" "$work/pixels" >>"$game/userBkg.bmp"   # 3 x 2^18 = 1024 x 768 pixels
[ "$(wc -c <"$game/userBkg.bmp")" -eq 2359350 ] || fail "the fixture background has the wrong size"

start_x
start_program "$TAVELIN"
wait_window Tavelin
wid=$window

# Window pixels: the mode buttons across the top at y 20, the station list's
# first row at y 48, the track list's second row at y 194.
picture() {
    xdotool mousemove 1000 740    # off the window: no button drawn as hovered
    sleep 0.3
    shot "$1" "$wid"
}
click_at "$wid" 64 20
click_at "$wid" 100 48
click_at "$wid" 100 194
picture music
click_at "$wid" 184 20
click_at "$wid" 100 48
picture movies
click_at "$wid" 304 20
picture tweak
click_at "$wid" 424 20
picture bodyshop

check_alive "the end of the test"
echo "screenshots in $SHOTS: $(cd "$SHOTS" && echo *.png)"
