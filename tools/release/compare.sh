#!/usr/bin/env bash
# Compares the release files of two builds byte for byte: prints each file's SHA-256 from both
# builds and, where they differ, diffoscope's report of what differs.
#   compare.sh FIRST_DIR SECOND_DIR FILE_NAME...
# Exit code 1 when a file differs or is missing.
set -uo pipefail
first=$1 second=$2
shift 2
status=0
for name in "$@"; do
    for dir in "$first" "$second"; do
        [ -f "$dir/$name" ] || { echo "FAIL: $dir/$name is missing"; status=1; continue 2; }
    done
    a=$(sha256sum <"$first/$name" | cut -d' ' -f1)
    b=$(sha256sum <"$second/$name" | cut -d' ' -f1)
    printf '%s  %s  (first build)\n%s  %s  (second build)\n' "$a" "$name" "$b" "$name"
    if [ "$a" != "$b" ]; then
        echo "FAIL: the two builds' $name differ; diffoscope:"
        diffoscope --no-progress "$first/$name" "$second/$name"
        status=1
    fi
done
exit "$status"
