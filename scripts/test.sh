#!/bin/sh
# Installs what is missing, builds everything, and runs every test. The build
# folder is $TAVELIN_BUILD_DIR, ./build by default. Started through sudo, only
# the installing is done as root (see run.sh).
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/.." && pwd)
if [ "$(id -u)" -eq 0 ] && [ -n "${SUDO_USER:-}" ] && [ "$SUDO_USER" != root ]; then
    TAVELIN_TEST_PACKAGES=1 "$here/setup.sh" --packages-only
    exec "$here/as-sudo-user.sh" "$here/test.sh" "$@"
fi
TAVELIN_TEST_PACKAGES=1 TAVELIN_WERROR=1 "$here/setup.sh"
cd "${TAVELIN_BUILD_DIR:-$root/build}"
ctest --output-on-failure --parallel "$(nproc)" --timeout 300
