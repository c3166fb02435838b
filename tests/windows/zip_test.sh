#!/usr/bin/env bash
# The Windows zip as a user gets it: unpacked into an empty folder, it holds the program, the
# DLLs and plugins it loads and nothing more of them, and the licence texts; started from there
# under Wine with nothing else on its search path, the program shows its main window and ends
# with exit code 0 when that window is closed (ui_windows_end_to_end_test does the starting,
# finding and closing). FOLDER_NAME, if given, is the name of the folder it is unpacked into
# (a name with Chinese characters and a space, under the Chinese locale).
#   zip_test.sh ZIP END_TO_END_TEST.EXE WINE_RUN WINEPREFIX [FOLDER_NAME]
set -uo pipefail
zip=$1 end_to_end_test=$2 wine_run=$3 wineprefix=$4 folder_name=${5:-}

[ -f "$zip" ] || { echo "FAIL: $zip is missing"; exit 1; }
temporary=$(mktemp -d)
trap 'rm -rf "$temporary"' EXIT
folder=$temporary/$folder_name
mkdir -p "$folder"
unzip -q "$zip" -d "$folder" || { echo "FAIL: cannot unpack $zip"; exit 1; }
top=$folder/$(basename "$zip" .zip)
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# The Qt and MinGW DLLs the program imports, directly or through Qt, the plugins Qt loads, and
# the program's own print module.
expected_dlls="Qt6Core.dll
Qt6Gui.dll
Qt6PrintSupport.dll
Qt6Sql.dll
Qt6Widgets.dll
imageformats/qjpeg.dll
libgcc_s_seh-1.dll
libstdc++-6.dll
libwinpthread-1.dll
orvelle_print.dll
platforms/qwindows.dll
sqldrivers/qsqlite.dll
styles/qwindowsvistastyle.dll"
dlls=$(cd "$top" && find . -iname '*.dll' | sed 's|^\./||' | LC_ALL=C sort)
[ "$dlls" = "$expected_dlls" ] || fail "the zip's DLLs differ:"$'\n'"$(diff <(echo "$expected_dlls") <(echo "$dlls"))"
[ -f "$top/orvelle.exe" ] || fail "no orvelle.exe at the top of the zip"
for licence in LICENSE.txt licences/Qt/LGPL-3.0-only.txt licences/Qt/GPL-3.0-only.txt \
    licences/PCRE2-LICENCE.txt licences/libjpeg-turbo-LICENSE.md licences/SQLite-LICENSE.md \
    licences/MinGW-w64-runtime.txt licences/GCC-runtime-libraries.txt; do
    [ -s "$top/$licence" ] || fail "licence text $licence is missing"
done
grep -q 'MIT License' "$top/LICENSE.txt" || fail "LICENSE.txt is not the MIT licence"

# Nothing from the build on the way: no DLL folder on Wine's path, no Qt variable; the locale
# (and with it Wine's code page) stays.
env -i HOME="$HOME" PATH=/usr/bin:/bin DISPLAY="${DISPLAY:-}" XAUTHORITY="${XAUTHORITY:-}" \
    LANG="${LANG:-}" LC_ALL="${LC_ALL:-}" \
    "$wine_run" --wineprefix "$wineprefix" -- "$end_to_end_test" "$top/orvelle.exe" ||
    fail "the unpacked program did not start, show its window and end with code 0"

[ "$failures" -eq 0 ] && echo "the zip's program runs alone"
exit $((failures > 0))
