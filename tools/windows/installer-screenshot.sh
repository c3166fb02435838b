#!/usr/bin/env bash
# A picture of the installer's first page as a Chinese Windows shows it: the installer of a
# Windows build folder, started under Wine (code page 936, locale zh_CN.UTF-8) in a fresh
# prefix inside a Wine desktop of 800 x 600 on a virtual X server, photographed once its page
# stands still; then the installer is ended.
#   tools/windows/installer-screenshot.sh BUILD_DIR OUTPUT.png
set -euo pipefail
project=$(cd "$(dirname "$0")/../.." && pwd)

# The second half, on the virtual X server: the installer in a Wine desktop, the picture, then
# the end of the prefix's processes.
if [ "${1:-}" = --on-x-server ]; then
    setup=$2 output=$3
    "$project/tools/windows/wine-run.sh" --wineprefix "$WINEPREFIX" -- \
        explorer "/desktop=Orvelle,800x600" "Z:${setup//\//\\}" &
    status=0
    /usr/bin/python3 "$project/tools/windows/grab_window.py" "Orvelle" "$output" 180 || status=$?
    /usr/lib/wine/wineserver64 -k 2>/dev/null || true
    wait || true
    exit "$status"
fi

build=$(realpath "$1")
output=$(realpath "$2")
"$project/tools/ensure-locale.sh" zh_CN.UTF-8
cmake --build "$build" --target orvelle_installer >/dev/null
setups=("$build"/orvelle-*-windows-x64-setup.exe)
[ -f "${setups[0]}" ] || { echo "No installer in $build" >&2; exit 1; }

export LANG=zh_CN.UTF-8 LC_ALL=zh_CN.UTF-8
prefix=$build/wine-screenshot
export WINEPREFIX=$prefix
if [ -d "$prefix" ]; then
    /usr/lib/wine/wineserver64 -k 2>/dev/null || true # none running
fi
rm -rf "$prefix" "$prefix.display" "$prefix.lock"

xvfb-run -a -s "-screen 0 1024x768x24" "$0" --on-x-server "${setups[0]}" "$output"
