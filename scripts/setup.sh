#!/bin/sh
# Installs the Debian packages that are missing, then configures and builds
# Tavelin. Run by run.sh and test.sh; it can be run by hand too.
#
# Usage: setup.sh [--packages-only] [TARGET...]
#   TARGET...        what to build (for example tavelin); none: everything,
#                    the tests and benchmarks included
#   --packages-only  install the missing packages, build nothing
#
# The build folder is $TAVELIN_BUILD_DIR, ./build by default; it is configured
# the first time, and CMake reconfigures it by itself when a CMakeLists.txt
# changes. Packages are installed only when some are missing, by apt-get as
# root: directly when this runs as root, through sudo otherwise.
# TAVELIN_TEST_PACKAGES=1 adds what the end-to-end tests need; TAVELIN_WERROR=1
# makes every compiler warning an error.
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/scripts/packages.sh"
build=${TAVELIN_BUILD_DIR:-$root/build}
packages_only=0
if [ "${1:-}" = --packages-only ]; then
    packages_only=1
    shift
fi

# The translations: lupdate and lrelease with their CMake functions to build
# them, and Qt's own (its buttons and dialogs) in the same languages.
packages="cmake make g++ qt6-base-dev qt6-qpa-plugins fonts-dejavu-core qt6-l10n-tools qt6-tools-dev qt6-translations-l10n"
if [ "${TAVELIN_TEST_PACKAGES:-0}" = 1 ]; then
    # End-to-end tests: their own X server, a pointer and keyboard, window queries;
    # checks of the desktop entry, the metainfo, the scalable icon and the package;
    # what screen readers are told, through the accessibility bus (AT-SPI).
    packages="$packages xvfb xauth xdotool x11-utils desktop-file-utils appstream lintian dpkg-dev file librsvg2-bin"
    packages="$packages at-spi2-core dbus-daemon python3-pyatspi"
fi

# shellcheck disable=SC2086
install_missing $packages
[ "$packages_only" = 0 ] || exit 0

[ -f "$build/CMakeCache.txt" ] ||
    cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
# The test command builds with warnings as errors (TAVELIN_WERROR=1).
if [ "${TAVELIN_WERROR:-0}" = 1 ]; then
    cmake -S "$root" -B "$build" -DTAVELIN_WERROR=ON >/dev/null
fi
if [ "$#" -gt 0 ]; then
    cmake --build "$build" --parallel "$(nproc)" --target "$@"
else
    cmake --build "$build" --parallel "$(nproc)"
fi
