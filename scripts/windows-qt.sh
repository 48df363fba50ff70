#!/bin/sh
# Builds Qt for Windows (x86_64, MinGW-w64) once, from Debian's own source of
# qtbase, and keeps it in a cache folder outside the clone. A later run finds
# the finished folder and does nothing.
#
# Usage: windows-qt.sh            build it if needed; print the folder
#        windows-qt.sh --packages-only
#
# The folder is $TAVELIN_QT_CACHE (default ~/.cache/tavelin) /
# qt-<version>-mingw-w64-<this script's hash>, and it is complete when its
# file "complete" exists: that is written last. A run that was stopped halfway
# leaves no stamp, and the next run starts that folder over.
#
# Shared and release, with Core, Gui, Widgets and Test, and no OpenGL, D-Bus,
# SQL, network, printing, concurrent, XML, Vulkan, jpeg or gif: Tavelin needs
# none of them. Shared, so that the program ships Qt as DLLs beside it that a
# player may replace with their own build of Qt (what the LGPL asks, whatever
# Tavelin's own licence), and so that each test links in seconds. Debian's
# Linux Qt of the same version is the host Qt (moc, rcc, uic, syncqt.pl). Two switches make Debian's source build for Windows:
# - -no-feature-tabletevent: Debian's source leaves out wintab.h;
# - -no-feature-directwrite3: the Windows plugin of 6.4.2 compiles a font
#   database file it needs only with direct2d.
set -eu

version=6.4.2
here=$(cd "$(dirname "$0")" && pwd)
hash=$(cat "$here/windows-qt.sh" "$here/mingw-w64.cmake" | sha256sum | cut -c1-12)
cache=${TAVELIN_QT_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tavelin}
prefix=$cache/qt-$version-mingw-w64-$hash

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"

# What the build needs: the cross compiler (the POSIX thread model, for
# std::thread and std::mutex), the host Qt, and dpkg-dev for apt-get source.
packages="g++-mingw-w64-x86-64-posix cmake ninja-build perl dpkg-dev qt6-base-dev qt6-base-dev-tools"
missing=""
for p in $packages; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
    echo "Installing:$missing" >&2
    export DEBIAN_FRONTEND=noninteractive
    $sudo apt-get update -qq
    # shellcheck disable=SC2086
    $sudo apt-get install -y -qq --no-install-recommends $missing >&2
fi
[ "${1:-}" != --packages-only ] || exit 0

if [ -f "$prefix/complete" ]; then
    echo "$prefix"
    exit 0
fi

started=$(date +%s)
work=$(mktemp -d "${TMPDIR:-/tmp}/tavelin-qt.XXXXXX")
trap 'rm -rf "$work"' EXIT INT TERM

# The source package: apt needs a deb-src entry. It gets one for each Debian
# entry the machine already has, the same mirror and suites, in a file of its
# own (/etc/apt/sources.list.d/tavelin-qt-source.sources), which stays for the
# next build.
if ! grep -rqs '^ *\(Types:.*\)\?deb-src' /etc/apt/sources.list /etc/apt/sources.list.d; then
    list=/etc/apt/sources.list.d/tavelin-qt-source.sources
    for f in /etc/apt/sources.list.d/*.sources; do
        [ "$f" != "$list" ] || continue
        awk 'BEGIN { RS = ""; ORS = "\n\n" }
             /(^|\n)Types:[^\n]*deb/ && /(^|\n)URIs:[^\n]*debian/ {
                 sub(/Types:[^\n]*/, "Types: deb-src"); print }' "$f"
    done > "$work/source.sources"
    if [ -f /etc/apt/sources.list ]; then
        awk '$1 == "deb" && $2 ~ /debian/ {
                 $1 = "deb-src"; print "Types: deb-src\nURIs: " $2 "\nSuites: " $3
                 c = ""; for (i = 4; i <= NF; i++) c = c " " $i
                 print "Components:" c "\n" }' /etc/apt/sources.list >> "$work/source.sources"
    fi
    $sudo cp "$work/source.sources" "$list"
    $sudo apt-get update -qq
fi
(cd "$work" && apt-get source --download-only -qq "qt6-base=$version*" >&2 ||
               apt-get source --download-only -qq qt6-base >&2)
dsc=$(ls "$work"/qt6-base_*.dsc | head -n 1)
dpkg-source --no-check -x "$dsc" "$work/src" >/dev/null
grep -q "set(QT_REPO_MODULE_VERSION \"$version\")" "$work/src/.cmake.conf" || {
    echo "windows-qt.sh: the source is not Qt $version" >&2
    exit 1
}

rm -rf "$prefix"
mkdir -p "$work/build"
cmake -S "$work/src" -B "$work/build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$here/mingw-w64.cmake" \
    -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DQT_HOST_PATH=/usr \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DBUILD_SHARED_LIBS=ON \
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
    -DFEATURE_opengl=OFF -DINPUT_opengl=no \
    -DFEATURE_dbus=OFF -DFEATURE_sql=OFF -DFEATURE_network=OFF \
    -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF \
    -DFEATURE_vulkan=OFF -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF \
    -DFEATURE_tabletevent=OFF -DFEATURE_directwrite3=OFF \
    -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF \
    -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_freetype=OFF \
    -DFEATURE_system_libpng=OFF -DFEATURE_pkg_config=OFF \
    -DFEATURE_icu=OFF -DFEATURE_sql_sqlite=OFF >&2
cmake --build "$work/build" --parallel "$(nproc)" >&2
cmake --install "$work/build" >&2
# The licence Qt is used under, and where its source comes from, go with it.
mkdir -p "$prefix/licenses"
cp "$work/src/LICENSES/LGPL-3.0-only.txt" "$prefix/licenses/" 2>/dev/null ||
    cp "$work/src/LICENSE.LGPL3" "$prefix/licenses/" 2>/dev/null || true
cp "$work/src/LICENSES/GPL-2.0-only.txt" "$work/src/LICENSES/GPL-3.0-only.txt" \
    "$prefix/licenses/" 2>/dev/null || true
basename "$dsc" > "$prefix/licenses/SOURCE"
echo "Built in $(( $(date +%s) - started )) s on $(nproc) cores; $(du -sh "$prefix" | cut -f1) installed" \
    > "$prefix/complete.log"
cat "$prefix/complete.log" >&2
touch "$prefix/complete"
echo "$prefix"
