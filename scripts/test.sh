#!/bin/sh
# Installs what is missing, builds, and runs every test.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
TAVELIN_TEST_PACKAGES=1 "$here/setup.sh"
cd "$here/../build"
ctest --output-on-failure --parallel "$(nproc)" --timeout 300
