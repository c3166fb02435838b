#!/usr/bin/env bash
# The Debian package is the same bytes when built again: from this build folder, and from a
# second build of a copy of the same source at another path (Chinese characters and a space),
# configured alike in the same place within it, built and packed with the clock a day ahead.
# Both take their dates from the last commit (SOURCE_DATE_EPOCH); diffoscope says what differs.
#     tests/package/reproducible_test.sh BUILD_DIR WORK_DIR
set -euo pipefail
project=$(cd "$(dirname "$0")/../.." && pwd)
build=$(realpath "$1")
work=$2
rm -rf "$work"
mkdir -p "$work"
work=$(realpath "$work")
command -v faketime >/dev/null || { echo "faketime is missing (Debian package faketime)" >&2; exit 1; }
export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git -C "$project" log -1 --format=%ct)}

pack() { # BUILD_DIR OUTPUT_DIR
    (cd "$1" && cpack -G DEB -B "$2" >"$2.log") || { cat "$2.log"; exit 1; }
}
pack "$build" "$work/first"
package=$(basename "$work"/first/orvelle_*_amd64.deb)

# The second build: only what the package holds, with the first build's type, compiler and
# compiler launcher (ccache with a base_dir writes paths relative to the build folder).
started=$SECONDS
copy="$work/另一份 源码/orvelle"
second=$("$project/tools/release/copy-source.sh" "$project" "$build" "$copy")
cache() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }
faketime -f +1d cmake -S "$copy" -B "$second" -DBUILD_TESTING=OFF \
    -DCMAKE_BUILD_TYPE="$(cache CMAKE_BUILD_TYPE)" -DCMAKE_CXX_COMPILER="$(cache CMAKE_CXX_COMPILER)" \
    -DCMAKE_CXX_COMPILER_LAUNCHER="$(cache CMAKE_CXX_COMPILER_LAUNCHER)" \
    -DORVELLE_BUILD_PLATE_GENERATOR=OFF -DORVELLE_BUILD_BENCHMARKS=OFF >"$work/second.log" ||
    { cat "$work/second.log"; exit 1; }
faketime -f +1d cmake --build "$second" --parallel "$(nproc)" >>"$work/second.log" ||
    { tail -n 40 "$work/second.log"; exit 1; }
faketime -f +1d bash -c "$(declare -f pack); pack \"\$1\" \"\$2\"" pack "$second" "$work/second"
echo "second build and package: $((SECONDS - started)) s"

"$project/tools/release/compare.sh" "$work/first" "$work/second" "$package"
