#!/bin/sh
# The scalable icon, rendered as a desktop renders it, looks like the icon that
# the program draws, at 48 pixels (the largest PNG) and at a software centre's 128.
# Usage: test_icon.sh RSVG-CONVERT ICON.svg ICONGEN ICONCOMPARE
set -eu
RSVG=$1 SVG=$2 ICONGEN=$3 COMPARE=$4
if ! command -v "$RSVG" >/dev/null 2>&1; then
    echo "$RSVG is not installed (Debian package librsvg2-bin; ./scripts/test.sh installs it)"
    exit 1
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for size in 48 128; do
    "$RSVG" -w "$size" -h "$size" "$SVG" -o "$work/svg-$size.png"
    QT_QPA_PLATFORM=offscreen "$ICONGEN" "$size" "$work/drawn-$size.png" 2>/dev/null
    "$COMPARE" "$work/svg-$size.png" "$work/drawn-$size.png"
done
