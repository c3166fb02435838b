#!/usr/bin/env bash
# The zip and the installer are the same bytes when built again: from this build folder, and
# from a second Windows build of the same source with the same configuration in another folder
# (its path has Chinese characters and a space), packed with the clock a day ahead. The second
# build makes only the program; it reuses the cached toolchain and this build's Wine prefix.
# Both take their dates from the last commit (SOURCE_DATE_EPOCH); diffoscope says what differs.
#     reproducible_test.sh BUILD_DIR WORK_DIR ZIP_NAME INSTALLER_NAME
set -euo pipefail
project=$(cd "$(dirname "$0")/../.." && pwd)
build=$(realpath "$1")
work=$2 zip=$3 installer=$4
rm -rf "$work"
mkdir -p "$work"
work=$(realpath "$work")
command -v faketime >/dev/null || { echo "faketime is missing (Debian package faketime)" >&2; exit 1; }

cache() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }
second="$work/第二次 build"
started=$SECONDS
"$project/tools/windows/configure.sh" -B "$second" -DBUILD_TESTING=OFF \
    -DCMAKE_BUILD_TYPE="$(cache CMAKE_BUILD_TYPE)" -DORVELLE_WINEPREFIX="$(cache ORVELLE_WINEPREFIX)" \
    >"$work/second.log" 2>&1 || { cat "$work/second.log"; exit 1; }
cmake --build "$second" --parallel "$(nproc)" --target orvelle >>"$work/second.log" 2>&1 ||
    { tail -n 40 "$work/second.log"; exit 1; }
echo "second build: $((SECONDS - started)) s"
# Wine stays out of the faked clock: nothing below starts a Windows program.
(cd "$second" && faketime -f +1d cpack -G ZIP >>"$work/second.log" 2>&1 &&
    faketime -f +1d cmake --build . --target orvelle_installer >>"$work/second.log" 2>&1) ||
    { tail -n 40 "$work/second.log"; exit 1; }
echo "second build and packages: $((SECONDS - started)) s"

"$project/tools/release/compare.sh" "$build" "$second" "$zip" "$installer"
