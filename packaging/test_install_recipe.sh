#!/bin/sh
# The README's "Installing" recipe installs what the build uses: each tool and
# Qt module the build found here comes from a package on the recipe's apt-get
# line, or from one that such a package depends on.
# Usage: test_install_recipe.sh README FILE...   (the files the build uses)
README=$1
shift
fail() { echo "FAIL: $*"; exit 1; }
command -v dpkg-query >/dev/null || fail "dpkg-query is needed to check the recipe"

line=$(sed -n '/^## Installing/,/^## /s/^sudo apt-get install \(.*\)$/\1/p' "$README" | head -n 1)
[ -n "$line" ] || fail "no 'sudo apt-get install' line under '## Installing' in $README"
listed=
for word in $line; do
    case $word in -*) ;; *) listed="$listed $word" ;; esac
done
echo "the recipe installs:$listed"

# Every installed package that the listed ones bring in, alternatives included:
# one read of the package database, then the closure in awk.
closure=" $(dpkg-query -W -f='${Package}\t${Status}\t${Pre-Depends}, ${Depends}\n' \
    | awk -F '\t' -v listed="$listed" '
        $2 ~ /ok installed/ { depends[$1] = $3; installed[$1] = 1 }
        END {
            n = split(listed, todo, " ")
            while (n > 0) {
                package = todo[n--]
                if (!(package in installed) || (package in seen)) continue
                seen[package] = 1
                count = split(depends[package], parts, /[,|]/)
                for (i = 1; i <= count; i++) {
                    name = parts[i]
                    sub(/\(.*/, "", name); sub(/:any/, "", name); gsub(/ /, "", name)
                    if (name != "") todo[++n] = name
                }
            }
            for (package in seen) printf "%s ", package
        }') "

for file in "$@"; do
    [ -e "$file" ] || fail "the build's file $file does not exist"
    real=$(readlink -f "$file")
    owners=$(dpkg -S "$real" 2>/dev/null || dpkg -S "$file" 2>/dev/null) \
        || fail "$file ($real) comes from no Debian package"
    packages=$(echo "$owners" | head -n 1 | sed 's/: .*//' | tr ',' ' ' | sed 's/:[a-z0-9]*//g')
    found=
    for package in $packages; do
        case "$closure" in *" $package "*) found=$package ;; esac
    done
    [ -n "$found" ] || fail "$file comes from $packages, which the README's recipe does not install"
    echo "$file: $found"
done
echo "the recipe installs everything the build uses"
