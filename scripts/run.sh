#!/bin/sh
# Installs what is missing, builds, and starts Tavelin.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
"$here/setup.sh"
exec "$here/../build/app/tavelin"
