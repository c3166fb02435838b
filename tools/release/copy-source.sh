#!/usr/bin/env bash
# Copies the source tree as it stands (tracked and new files, not what git ignores, such as the
# build folders) into another folder, for a second build of the same source elsewhere, and
# prints where that build's folder goes: at the place within the copy that BUILD_DIR has within
# SOURCE_DIR (a build folder inside the tree is named by relative paths in the objects), or
# beside the copy when BUILD_DIR lies outside the tree.
#   tools/release/copy-source.sh SOURCE_DIR BUILD_DIR DESTINATION
set -euo pipefail
source=$(realpath "$1") build=$(realpath "$2") destination=$3
git -C "$source" rev-parse --git-dir >/dev/null ||
    { echo "$source is not a git checkout; cannot tell its files from build output" >&2; exit 1; }
mkdir -p "$destination"
# A tracked file deleted in the working tree is left out, as in the tree itself.
git -C "$source" ls-files -z --cached --others --exclude-standard --deduplicate |
    tar -C "$source" --null --files-from=- --ignore-failed-read -cf - 2>/dev/null |
    tar -C "$destination" -xf -
relative=$(realpath --relative-to="$source" "$build")
case $relative in
    ../*) echo "$destination.build" ;;
    *) echo "$destination/$relative" ;;
esac
