#!/bin/sh
# Builds the Debian package from a build folder, checks what it holds and what
# lintian says of it, unpacks it into a throw-away root and starts the program
# from there under its own X server until its window shows.
# Usage: test_package.sh BUILD VERSION SCREENSHOT SHOTS
BUILD=$1 VERSION=$2 SCREENSHOT=$3 SHOTS=$4
. "$(dirname "$0")/../tests/e2e/lib.sh"

arch=$(dpkg --print-architecture)
deb="$work/tavelin_${VERSION}_${arch}.deb"
cpack -G DEB --config "$BUILD/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 \
    || fail "cpack failed: $(cat "$work/cpack.log")"
[ -f "$deb" ] || fail "no $(basename "$deb"); made: $(ls "$work"/*.deb 2>/dev/null)"

# Control fields: the name, and dependencies found by dpkg-shlibdeps.
dpkg-deb -f "$deb" Package | grep -qx tavelin || fail "package name: $(dpkg-deb -f "$deb" Package)"
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libc6 libqt6core6 libqt6gui6 libqt6widgets6; do
    echo "$depends" | grep -q "\\b$lib (>= " || fail "Depends lacks $lib: $depends"
done
# Qt's own buttons and dialogs in the player's language.
dpkg-deb -f "$deb" Recommends | grep -q "qt6-translations-l10n" \
    || fail "Recommends lacks qt6-translations-l10n: $(dpkg-deb -f "$deb" Recommends)"

# Contents: all under /usr, with each file that a desktop expects.
dpkg-deb -c "$deb" >"$work/contents" || fail "dpkg-deb -c failed"
for path in \
    usr/bin/tavelin \
    usr/share/applications/org.example.Tavelin.desktop \
    usr/share/metainfo/org.example.Tavelin.metainfo.xml \
    usr/share/icons/hicolor/16x16/apps/org.example.Tavelin.png \
    usr/share/icons/hicolor/32x32/apps/org.example.Tavelin.png \
    usr/share/icons/hicolor/48x48/apps/org.example.Tavelin.png \
    usr/share/icons/hicolor/scalable/apps/org.example.Tavelin.svg \
    usr/share/man/man1/tavelin.1.gz \
    usr/share/doc/tavelin/copyright \
    usr/share/doc/tavelin/changelog.gz
do
    grep -q " \./$path\$" "$work/contents" || fail "the package lacks /$path:
$(cat "$work/contents")"
done
grep -v ' \./usr/' "$work/contents" && fail "files outside /usr"

if command -v lintian >/dev/null; then
    # Errors fail the test; warnings are shown. Exit status 2: lintian itself failed.
    status=0
    lintian --no-tag-display-limit "$deb" >"$work/lintian.log" 2>&1 || status=$?
    [ "$status" -le 1 ] || fail "lintian failed: $(cat "$work/lintian.log")"
    grep '^[EW]: ' "$work/lintian.log" >&2 || true
    grep -q '^E: ' "$work/lintian.log" && fail "lintian reports errors"
else
    echo "lintian is not installed: not checked"
fi

root="$work/root"
dpkg -x "$deb" "$root" || fail "dpkg -x failed"
# What a desktop and a software centre read: the metainfo, the entry it
# launches, and the program and icon that the entry names.
app="$root/usr/share/applications/org.example.Tavelin.desktop"
meta="$root/usr/share/metainfo/org.example.Tavelin.metainfo.xml"
grep -q "<release version=\"$VERSION\"" "$meta" || fail "the metainfo has no release $VERSION"
icon=$(sed -n 's/^Icon=//p' "$app")
exe=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$app")
for size in 16x16 32x32 48x48; do
    [ -s "$root/usr/share/icons/hicolor/$size/apps/$icon.png" ] || fail "no $size icon named $icon"
done
[ -s "$root/usr/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "no scalable icon named $icon"
[ -x "$root/usr/bin/$exe" ] || fail "the entry starts $exe, which the package does not hold"
if command -v appstreamcli >/dev/null; then
    # The whole tree: the metainfo with the desktop entry it launches.
    appstreamcli validate-tree --no-net "$root" >"$work/appstream.log" 2>&1 \
        || fail "the installed metainfo: $(cat "$work/appstream.log")"
fi

# The installed program, with Qt from the system, in a home of its own with a game.
mkdir -p "$game/Music/Rock"
printf 'x' >"$game/Music/Rock/One.mp3"
start_x
start_program "$root/usr/bin/tavelin"
wait_window Tavelin
wid=$window
shot package-window "$wid"
check_alive "the end of the test"
echo "ok: $(basename "$deb") ($depends) installs and starts"
