#!/bin/sh
# Runs a Windows program under Wine, for CTest (the cross build's emulator).
# A Qt Test program (tst_*) writes its results to a file, which is printed
# after: Wine loses its console output. The exit code is the program's.
#
# Usage: wine-run.sh PROGRAM.exe [ARGUMENT...]
#
# Wine's prefix is $WINEPREFIX (windows.sh makes one for the run); without
# one, a new prefix is made in a temporary folder and removed after.
set -u
program=$1
shift

own_prefix=""
if [ -z "${WINEPREFIX:-}" ]; then
    own_prefix=$(mktemp -d "${TMPDIR:-/tmp}/tavelin-wine.XXXXXX")
    export WINEPREFIX="$own_prefix"
    wineboot -i >/dev/null 2>&1
fi
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
# The Qt DLLs and MinGW's runtime, for programs that are not deployed:
# TAVELIN_DLL_DIRS lists their folders as a PATH does, and Wine's Z: drive is /.
if [ -n "${TAVELIN_DLL_DIRS:-}" ]; then
    WINEPATH=$(printf '%s\n' "$TAVELIN_DLL_DIRS" | tr ':' '\n' | sed 's|/|\\|g; s|^|Z:|' | paste -sd';')
    export WINEPATH
fi

results=$(mktemp "${TMPDIR:-/tmp}/tavelin-result.XXXXXX")
case $(basename "$program") in
tst_*)
    wine "$program" -o "Z:$(printf '%s' "$results" | tr '/' '\\'),txt" "$@" </dev/null >/dev/null 2>&1
    status=$?
    cat "$results"
    ;;
*)
    wine "$program" "$@" </dev/null
    status=$?
    ;;
esac
rm -f "$results"
if [ -n "$own_prefix" ]; then
    wineserver -k 2>/dev/null
    rm -rf "$own_prefix"
fi
exit "$status"
