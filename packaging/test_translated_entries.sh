#!/bin/sh
# The menu entry and the metainfo speak every language of the program: each
# translated key of the entry, and the summary, each paragraph and each list
# item of the metainfo, once per language, none of them the English text.
# Usage: test_translated_entries.sh DESKTOP_ENTRY METAINFO LANGUAGE...
entry=$1 meta=$2
shift 2
fail() { echo "FAIL: $*"; exit 1; }
[ -f "$entry" ] || fail "no desktop entry $entry"
[ -f "$meta" ] || fail "no metainfo $meta"
english_items=$(grep -cE '^ *<(summary|p|li)>' "$meta")
[ "$english_items" -ge 7 ] || fail "the metainfo has $english_items English texts"
for language in "$@"; do
    for key in GenericName Comment Keywords; do
        line=$(grep "^$key\[$language\]=" "$entry") || fail "$key[$language] missing"
        english=$(grep "^$key=" "$entry" | cut -d= -f2-)
        [ "${line#*=}" != "$english" ] || fail "$key[$language] is the English text"
    done
    grep -q "^Keywords\[$language\]=.*;$" "$entry" || fail "Keywords[$language] does not end with ;"
    items=$(grep -cE "^ *<(summary|p|li) xml:lang=\"$language\">" "$meta")
    [ "$items" -eq "$english_items" ] || fail "$items of $english_items metainfo texts in $language"
done
echo "the desktop entry and the metainfo in: $*"
