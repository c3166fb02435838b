#!/usr/bin/env bash
# The zip and the installer are the same bytes when built again: from this build folder, and
# from a second Windows build of a copy of the same source at another path, configured alike in
# the same place within it and packed with the clock a day ahead. The second build makes only
# the program; it reuses the cached toolchain and this build's Wine prefix. Both take their
# dates from the last commit, or both from SOURCE_DATE_EPOCH if it is set (the copy has no
# git history of its own, so it is set for it); diffoscope says what differs.
#     reproducible_test.sh BUILD_DIR WORK_DIR ZIP_NAME INSTALLER_NAME
set -euo pipefail
project=$(cd "$(dirname "$0")/../.." && pwd)
build=$(realpath "$1")
work=$2 zip=$3 installer=$4
rm -rf "$work"
mkdir -p "$work"
work=$(realpath "$work")
command -v faketime >/dev/null || { echo "faketime is missing (Debian package faketime)" >&2; exit 1; }

# The first build's zip and installer are those the tests windows_zip_package and
# windows_installer_package made. The copy's path is ASCII: the embedding tool of the build
# runs under Wine in the ANSI code page.
started=$SECONDS
copy="$work/second copy/orvelle"
second=$("$project/tools/release/copy-source.sh" "$project" "$build" "$copy")
# Configured as the first build, with its compiler launcher too (ccache with a base_dir writes
# paths relative to the build folder).
cache() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }
export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git -C "$project" log -1 --format=%ct)}
"$copy/tools/windows/configure.sh" -B "$second" -DBUILD_TESTING=OFF \
    -DCMAKE_BUILD_TYPE="$(cache CMAKE_BUILD_TYPE)" -DORVELLE_WINEPREFIX="$(cache ORVELLE_WINEPREFIX)" \
    -DCMAKE_CXX_COMPILER_LAUNCHER="$(cache CMAKE_CXX_COMPILER_LAUNCHER)" \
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
