#!/usr/bin/env bash
# Runs a checker that reports problems on its output but may still exit 0 for warnings
# (desktop-file-validate): passes only if it exits 0 and prints nothing.
set -uo pipefail
output=$("$@" 2>&1)
status=$?
if [ -n "$output" ]; then
    printf '%s\n' "$output"
    echo "FAILED: $1 reported the problems above" >&2
    exit 1
fi
exit "$status"
