#!/bin/sh
# A picture of the X screen, or of one window: screenshot.sh FILE.png [WINDOW]
# (ImageMagick's import), for the end-to-end tests of the Windows program.
exec import -silent -window "${2:-root}" "$1"
