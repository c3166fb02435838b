#!/usr/bin/env bash
# The resources of the built orvelle.exe, read back with icoutils' PE reader (wrestool): icon
# group 129 with three 16-colour images of 16, 32 and 48 pixels, version information 1 and
# the manifest for amd64, all in language Chinese (PRC), 2052.
#   executable_resources_test.sh ORVELLE.EXE VERSION      (VERSION as project() has it: 1.0.0.0)
set -uo pipefail
exe=$1
version=$2
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# Every resource with its type, name and language; nothing else may be there.
listed=$(wrestool -l "$exe" | sed -E 's/ \[.*//' | sort) || { echo "FAIL: wrestool cannot read $exe"; exit 1; }
expected=$(sort <<'LIST'
--type=3 --name=1 --language=2052
--type=3 --name=2 --language=2052
--type=3 --name=3 --language=2052
--type=14 --name=129 --language=2052
--type=16 --name=1 --language=2052
--type=24 --name=1 --language=2052
LIST
)
[ "$listed" = "$expected" ] || fail "resources differ:"$'\n'"$(diff <(echo "$expected") <(echo "$listed"))"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The icon group, rebuilt into an ICO file and listed image by image.
wrestool -x --type=14 --name=129 "$exe" >"$work/group.ico"
images=$(icotool -l "$work/group.ico" | sed -E 's/--index=[0-9]+ //')
expected_images="--icon --width=16 --height=16 --bit-depth=4 --palette-size=16
--icon --width=32 --height=32 --bit-depth=4 --palette-size=16
--icon --width=48 --height=48 --bit-depth=4 --palette-size=16"
[ "$images" = "$expected_images" ] || fail "icon group 129 holds:"$'\n'"$images"

# Version information: the fixed part says VERSION for file and product (signature, structure
# version, then the file version's high and low word and the product version's high word, each
# the higher number above the lower, little-endian), then the string table 080404B0 with its
# entries in order, then the translation 0x0804 / 1200.
IFS=. read -r major minor patch tweak <<<"$version"
word() { printf ' %02x %02x' $(($1 & 255)) $(($1 >> 8)); }
high="$(word "$minor")$(word "$major")"
low="$(word "$tweak")$(word "$patch")"
wrestool -x --raw --type=16 --name=1 "$exe" >"$work/version.bin"
fixed=$(od -A n -t x1 -j 40 -N 20 "$work/version.bin" | tr -s ' \n' ' ')
[ "$fixed" = " bd 04 ef fe 00 00 01 00$high$low$high " ] ||
    fail "fixed version part begins $fixed"
strings=$(iconv -c -f UTF-16LE -t UTF-8 <"$work/version.bin" | tr -c '[:print:]' '\n' | grep -E '.{3,}' | tr '\n' '|')
v=${version//./\\.}
pattern="StringFileInfo\\|080404B0\\|FileVersion\\|$v\\|.*FileDescription\\|Orvelle\\|.*ProductName\\|Orvelle\\|.*ProductVersion\\|$v\\|.*LegalCopyright\\|[^|]+\\|.*Comments\\|Orvelle\\|.*VarFileInfo\\|.*Translation"
grep -Eq "$pattern" <<<"$strings" || fail "version strings: $strings"
translation=$(tail -c 4 "$work/version.bin" | od -A n -t x1 | tr -d ' \n')
[ "$translation" = "0408b004" ] || fail "translation is $translation"

# The manifest: the program and Common Controls 6 for the processor the program is built for.
manifest=$(wrestool -x --raw --type=24 --name=1 "$exe")
grep -q 'processorArchitecture="amd64"/>' <<<"$manifest" || fail "manifest does not name amd64 for the program"
grep -Eq 'name="Microsoft.Windows.Common-Controls" version="6.0.0.0" processorArchitecture="amd64"' <<<"$manifest" ||
    fail "manifest lacks Common Controls 6 for amd64:"$'\n'"$manifest"

[ "$failures" -eq 0 ] && echo "orvelle.exe carries its icon, version information and manifest"
exit $((failures > 0))
