#!/usr/bin/env bash
# Start-up benchmark: the real program against a bare Qt window built in the same tree, on one
# Xvfb server started here, runs alternating so that a slow spell of a shared machine falls on
# both. Each run is timed from the process start to its window mapped and painted in full.
#
#   bench/startup.sh BUILD_DIR [RUNS]     (RUNS per program, default 20, at least 10)
#
# Prints the medians and the ratios against the targets. Exit status: 0 when both targets are
# met, 1 when one is missed, 2 when the measurement itself failed.
set -euo pipefail

if [[ $# -lt 1 || $# -gt 2 ]]; then
    echo "usage: $0 BUILD_DIR [RUNS]" >&2
    exit 2
fi
build=$(realpath "$1")
runs=${2:-20}
# shellcheck source=bench/startup_runs.sh
source "$(dirname "${BASH_SOURCE[0]}")/startup_runs.sh"
require_runs "$runs" 10

probe=$build/bench/orvelle_startup_probe
bare=$build/bench/orvelle_bare_window
program=$build/ui/orvelle
require_executables "$probe" "$bare" "$program"

work=$(mktemp -d)
start_xvfb_display "$work"

# One run: "<milliseconds> <peak resident KiB>" appended to the program's file.
measure() {
    local name=$1 executable=$2
    if ! "$probe" "$executable" >>"$work/$name" 2>>"$work/programs.log"; then
        echo "the run of $executable failed:" >&2
        tail -n 20 "$work/programs.log" >&2
        exit 2
    fi
}

# First runs fill the page cache and the fontconfig cache for both; they are not counted.
measure warmup "$bare"
measure warmup "$program"
for ((run = 1; run <= runs; ++run)); do
    if ((run % 2 == 1)); then
        measure bare "$bare"
        measure program "$program"
    else
        measure program "$program"
        measure bare "$bare"
    fi
done

# median FILE COLUMN
median() {
    cut -d' ' -f"$2" "$1" | sort -g | awk '{ v[NR] = $1 }
        END { print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }'
}
# spread FILE COLUMN: lowest and highest
spread() {
    cut -d' ' -f"$2" "$1" | sort -g | awk 'NR == 1 { low = $1 } { high = $1 }
        END { printf "%s-%s", low, high }'
}

bare_ms=$(median "$work/bare" 1)
program_ms=$(median "$work/program" 1)
bare_kib=$(median "$work/bare" 2)
program_kib=$(median "$work/program" 2)

awk -v runs="$runs" -v display="$xvfb_display" \
    -v bms="$bare_ms" -v pms="$program_ms" -v bkib="$bare_kib" -v pkib="$program_kib" \
    -v bspread="$(spread "$work/bare" 1)" -v pspread="$(spread "$work/program" 1)" '
BEGIN {
    ratio = pms / bms
    extra = (pkib - bkib) / 1024
    time_ok = ratio <= 1.10
    memory_ok = extra <= 8
    printf "Start-up to the main window mapped and painted: %d runs each, alternating, Xvfb %s\n", runs, display
    printf "  %-14s %12s %22s %16s\n", "", "median", "range (ms)", "median peak RSS"
    printf "  %-14s %9.1f ms %22s %12.1f MiB\n", "bare window", bms, bspread, bkib / 1024
    printf "  %-14s %9.1f ms %22s %12.1f MiB\n", "orvelle", pms, pspread, pkib / 1024
    printf "  start-up ratio  %.2f      (target <= 1.10)   %s\n", ratio, time_ok ? "ok" : "MISSED"
    printf "  extra memory   %+.1f MiB  (target <= +8 MiB)  %s\n", extra, memory_ok ? "ok" : "MISSED"
    exit (time_ok && memory_ok) ? 0 : 1
}'
