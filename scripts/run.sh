#!/bin/sh
# Installs what is missing, builds the program (and nothing else), and starts
# Tavelin; arguments go to the program. The build folder is $TAVELIN_BUILD_DIR,
# ./build by default.
#
# Run it as yourself: sudo is asked for only to install missing packages.
# Started through sudo, only the installing is done as root; the build and the
# program run as the user who typed sudo, with that user's home, so that the
# program works on that user's files and leaves none owned by root.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/.." && pwd)
if [ "$(id -u)" -eq 0 ] && [ -n "${SUDO_USER:-}" ] && [ "$SUDO_USER" != root ]; then
    "$here/setup.sh" --packages-only
    exec "$here/as-sudo-user.sh" "$here/run.sh" "$@"
fi
"$here/setup.sh" tavelin
exec "${TAVELIN_BUILD_DIR:-$root/build}/app/tavelin" "$@"
