#!/bin/sh
# Builds Tavelin for Windows on Linux, and makes its installer and its
# portable archive; with --test it also runs the tests, as Windows programs,
# under Wine.
#
# Usage: windows.sh [--test]
#
# Qt for Windows is built once by windows-qt.sh into a cache folder outside the
# clone (about half an hour on two cores the first time). The build folder is
# $TAVELIN_WINDOWS_BUILD_DIR, ./build-windows by default; the installer
# (Tavelin-<version>-setup.exe) and the archive (Tavelin-<version>-windows.zip)
# are left in it.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/.." && pwd)
. "$here/packages.sh"
build=${TAVELIN_WINDOWS_BUILD_DIR:-$root/build-windows}
run_tests=0
for argument; do
    case $argument in
    --test) run_tests=1 ;;
    *) echo "usage: windows.sh [--test]" >&2; exit 2 ;;
    esac
done

# Besides what windows-qt.sh installs: the host's translation tools and Qt's
# own translations, NSIS and zip for the packages, Wine and an X server for
# the tests.
packages="qt6-l10n-tools qt6-tools-dev qt6-translations-l10n nsis zip wine wine64 xvfb xauth xdotool x11-utils fonts-dejavu-core"
# shellcheck disable=SC2086
install_missing $packages

qt=$("$here/windows-qt.sh")
echo "Qt for Windows: $qt"

if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S "$root" -B "$build" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$here/mingw-w64.cmake" \
        -DCMAKE_PREFIX_PATH="$qt" \
        -DQT_HOST_PATH=/usr \
        -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        -DCMAKE_BUILD_TYPE=Release \
        -DTAVELIN_WERROR=ON \
        -DCMAKE_CROSSCOMPILING_EMULATOR="$root/tests/windows/wine-run.sh" >/dev/null
fi
cmake --build "$build" --parallel "$(nproc)"
cmake --build "$build" --target tavelin_windows_packages

status=0
if [ "$run_tests" = 1 ]; then
    # One Wine prefix for this run, in a folder of its own, made before the
    # tests so that none of them pays for it; removed after.
    WINEPREFIX=$(mktemp -d "${TMPDIR:-/tmp}/tavelin-wine.XXXXXX")
    export WINEPREFIX WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
    trap 'wineserver -k 2>/dev/null || true; rm -rf "$WINEPREFIX"' EXIT INT TERM
    wineboot -i >/dev/null 2>&1 || true
    wineserver -w
    (cd "$build" && ctest --output-on-failure --parallel "$(nproc)" --timeout 600) || status=$?
fi
ls -l "$build"/Tavelin-*-setup.exe "$build"/Tavelin-*-windows.zip
exit "$status"
