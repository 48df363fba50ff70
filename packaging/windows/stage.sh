#!/bin/sh
# Lays out Tavelin for Windows as it is installed (what windeployqt would lay
# out for it), then makes the installer and the portable archive from that
# folder, so that the two hold the same files.
#
# stage.sh EXE QT_PREFIX RUNTIME_DLLS ICO VERSION SOURCE_DIR OUT_DIR STRIP
#   RUNTIME_DLLS: MinGW's runtime DLLs, separated by ';'
set -eu
exe=$1 qt=$2 runtime=$3 ico=$4 version=$5 source=$6 out=$7 strip=$8
languages="de fr es it nl pl pt_BR"
qt_translations=/usr/share/qt6/translations

stage=$out/stage/Tavelin
rm -rf "$out/stage"
mkdir -p "$stage/platforms" "$stage/styles" "$stage/translations" "$stage/licenses"

cp "$exe" "$stage/tavelin.exe"
for module in Core Gui Widgets; do
    cp "$qt/bin/Qt6$module.dll" "$stage/"
done
cp "$qt/plugins/platforms/qwindows.dll" "$stage/platforms/"
cp "$qt/plugins/styles/qwindowsvistastyle.dll" "$stage/styles/"
old_ifs=$IFS
IFS=';'
for dll in $runtime; do
    cp "$dll" "$stage/"
done
IFS=$old_ifs
"$strip" --strip-unneeded "$stage/tavelin.exe" "$stage"/*.dll "$stage"/platforms/*.dll "$stage"/styles/*.dll

# Qt's own texts (Yes, No, Cancel, the file dialog) in the program's languages;
# Tavelin's own are built into it. Qt finds its plugins and these beside the
# program.
for language in $languages; do
    cp "$qt_translations/qtbase_$language.qm" "$stage/translations/"
done
printf '[Paths]\r\nPrefix = .\r\nPlugins = .\r\nTranslations = translations\r\n' > "$stage/qt.conf"
cp "$ico" "$stage/tavelin.ico"

# The licences: Tavelin's, and Qt's with where its source comes from.
crlf() { sed 's/$/\r/' "$@"; }
crlf "$source/packaging/copyright" > "$stage/licenses/Tavelin.txt"
for licence in "$qt"/licenses/*.txt; do
    crlf "$licence" > "$stage/licenses/Qt-$(basename "$licence")"
done
crlf > "$stage/licenses/README.txt" <<NOTE
Tavelin $version for Windows

Tavelin is made by the Tavelin project; see Tavelin.txt for its terms.

It uses Qt $(basename "$qt" | sed 's/^qt-\([0-9.]*\)-.*/\1/'), by The Qt Company and others, under the
GNU Lesser General Public License version 3 (Qt-LGPL-3.0-only.txt). Qt is in
the files Qt6Core.dll, Qt6Gui.dll, Qt6Widgets.dll, platforms\\qwindows.dll,
styles\\qwindowsvistastyle.dll and translations\\qtbase_*.qm, unchanged, built
from Debian's source package $(cat "$qt/licenses/SOURCE" 2>/dev/null || echo "of qtbase") (the Qt project's own
source with Debian's patches), available from any Debian mirror and from
https://download.qt.io/. You may replace these files with your own build of Qt
6.4 for MinGW-w64 (x86_64).

The MinGW-w64 runtime (libstdc++-6.dll, libgcc_s_seh-1.dll, libwinpthread-1.dll)
is part of GCC, under the GCC Runtime Library Exception, and of MinGW-w64.
NOTE

# What the installer puts where, and what its uninstaller removes: exactly
# these files, so that a folder shared with the player's own files keeps them.
install_list=$out/stage/install-files.nsh
uninstall_list=$out/stage/uninstall-files.nsh
: > "$install_list"
: > "$uninstall_list"
(cd "$stage" && find . -type d | sort) | while read -r dir; do
    rel=${dir#.}
    win=$(printf '%s' "$rel" | tr '/' '\\')
    printf 'SetOutPath "$INSTDIR%s"\n' "$win" >> "$install_list"
    for file in "$stage$rel"/*; do
        [ -f "$file" ] || continue
        printf 'File "%s"\n' "$file" >> "$install_list"
        printf 'Delete "$INSTDIR%s\\%s"\n' "$win" "$(basename "$file")" >> "$uninstall_list"
    done
done
(cd "$stage" && find . -mindepth 1 -type d | sort -r) | while read -r dir; do
    printf 'RMDir "$INSTDIR%s"\n' "$(printf '%s' "${dir#.}" | tr '/' '\\')" >> "$uninstall_list"
done
printf 'SetOutPath "$INSTDIR"\n' >> "$install_list"

setup=$out/Tavelin-$version-setup.exe
archive=$out/Tavelin-$version-windows.zip
rm -f "$setup" "$archive"
makensis -V2 -DVERSION="$version" -DSTAGE="$stage" -DOUTFILE="$setup" \
    "$source/packaging/windows/tavelin.nsi"
(cd "$out/stage" && zip -qrX9 "$archive" Tavelin)
ls -l "$setup" "$archive"
