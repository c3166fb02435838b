#!/usr/bin/env bash
# Copies the source tree as it stands (tracked and new files, not what git ignores, such as the
# build folders) into another folder, for a second build of the same source elsewhere.
#   tools/release/copy-source.sh SOURCE_DIR DESTINATION
set -euo pipefail
source=$1 destination=$2
git -C "$source" rev-parse --git-dir >/dev/null ||
    { echo "$source is not a git checkout; cannot tell its files from build output" >&2; exit 1; }
mkdir -p "$destination"
# A tracked file deleted in the working tree is left out, as in the tree itself.
git -C "$source" ls-files -z --cached --others --exclude-standard --deduplicate |
    tar -C "$source" --null --files-from=- --ignore-failed-read -cf - 2>/dev/null |
    tar -C "$destination" -xf -
