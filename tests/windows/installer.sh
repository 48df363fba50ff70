#!/bin/sh
# The installer under Wine, as a player without administrator rights uses it:
# a silent install (/S) for the current user, the program started from where
# it was installed, then a silent uninstall that leaves nothing behind: no
# file, no Start-menu entry, no entry in the system's programs.
# Usage: installer.sh SETUP.exe SCREENSHOT SHOTS
SETUP=$1 SCREENSHOT=$2 SHOTS=$3
. "$(dirname "$0")/../e2e/lib.sh"

export WINEPREFIX="$work/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
wineboot -i >"$work/wineboot.log" 2>&1 || fail "wineboot could not make a Wine prefix"
wineserver -w
users="$WINEPREFIX/drive_c/users"
# Every Wine process from here on shares one Wine server, whose desktop takes
# the display of the first: the X server comes first.
start_x
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Tavelin'

wine "$SETUP" /S >"$work/setup.log" 2>&1 || fail "the silent install failed"
wineserver -w
installed=$(find "$users" -path '*/AppData/Local/Programs/Tavelin/tavelin.exe' | head -n1)
[ -n "$installed" ] || fail "no tavelin.exe under AppData/Local/Programs/Tavelin"
folder=$(dirname "$installed")
for file in Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll platforms/qwindows.dll qt.conf \
            translations/qtbase_de.qm licenses/README.txt uninstall.exe; do
    [ -f "$folder/$file" ] || fail "the installed folder lacks $file"
done
[ -n "$(find "$users" -name 'Tavelin.lnk' -path '*Start Menu*')" ] || fail "no Start-menu entry"
wine reg query "$key" >"$work/reg.log" 2>&1 || fail "no entry in the system's programs"
grep -q "DisplayName" "$work/reg.log" || fail "the programs' entry has no name"

# The installed program starts and shows its window.
start_program wine "$installed"
wait_window Tavelin 120
picture_changed "$SHOTS/windows-installed.png" "$window"
end_group "$program_pid"
program_pid=""
wineserver -w

wine "$folder/uninstall.exe" /S >"$work/uninstall.log" 2>&1 || fail "the silent uninstall failed"
wineserver -w   # the uninstaller goes on from a copy of itself
[ ! -e "$folder" ] || fail "the uninstall left $(find "$folder" | head -n 5)"
[ -z "$(find "$users" -name 'Tavelin.lnk')" ] || fail "the uninstall left the Start-menu entry"
if wine reg query "$key" >/dev/null 2>&1; then
    fail "the uninstall left the entry in the system's programs"
fi
echo "ok: installed silently for the user, started, uninstalled silently leaving nothing"
