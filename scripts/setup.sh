#!/bin/sh
# Installs what the build and the tests need (Debian packages, as root), then
# configures and builds Tavelin in ./build. Sourced by run.sh and test.sh.
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build"

packages="cmake make g++ qt6-base-dev qt6-qpa-plugins fonts-dejavu-core"
if [ "${TAVELIN_TEST_PACKAGES:-0}" = 1 ]; then
    # End-to-end tests: their own X server, a pointer and keyboard, window queries.
    packages="$packages xvfb xauth xdotool x11-utils desktop-file-utils appstream lintian dpkg-dev file librsvg2-bin"
fi

missing=""
for p in $packages; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
    echo "Installing:$missing"
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    export DEBIAN_FRONTEND=noninteractive
    $sudo apt-get update -qq
    # shellcheck disable=SC2086
    $sudo apt-get install -y -qq --no-install-recommends $missing
fi

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --parallel "$(nproc)"
