#!/usr/bin/env bash
# Start-up with and without a people book: the program started with an empty data folder and
# with a book of 10,000 people in it, and, when given, a build of the program from before the
# book, all alternating on one Xvfb server, each timed by orvelle_startup_probe from the
# process start to its main window painted in full. The book is opened only when used, so
# start-up must not move by more than 3 %.
#
#   bench/book_startup.sh BUILD_DIR [PROGRAM_BEFORE_THE_BOOK] [RUNS]   (RUNS default 20)
#
# Exit status: 0 when every ratio is within 1.03, 1 when one is not, 2 when a run failed.
set -euo pipefail

if [[ $# -lt 1 || $# -gt 3 ]]; then
    echo "usage: $0 BUILD_DIR [PROGRAM_BEFORE_THE_BOOK] [RUNS]" >&2
    exit 2
fi
build=$(realpath "$1")
before=${2:-}
runs=${3:-20}
# shellcheck source=bench/startup_runs.sh
source "$(dirname "${BASH_SOURCE[0]}")/startup_runs.sh"
require_runs "$runs" 1
probe=$build/bench/orvelle_startup_probe
filler=$build/bench/orvelle_book_filler
program=$build/ui/orvelle
require_executables "$probe" "$filler" "$program" ${before:+"$before"}

work=$(mktemp -d)
start_xvfb_display "$work"

make_data_folders "$work" "$filler"

# measure NAME DATA_HOME PROGRAM: one run, "<milliseconds> <peak KiB>" appended to NAME.
measure() {
    if ! XDG_DATA_HOME=$2 "$probe" "$3" >>"$work/$1.times" 2>>"$work/programs.log"; then
        echo "the run of $3 failed:" >&2
        tail -n 20 "$work/programs.log" >&2
        exit 2
    fi
}
variants=("no-book $work/no-book $program" "book $work/book $program")
[[ -n $before ]] && variants+=("before $work/no-book $before")
for variant in "${variants[@]}"; do
    read -r name home executable <<<"$variant"
    measure warmup "$home" "$executable"
done
run_in_turn "$runs" measure "${variants[@]}"
expect_untouched_data_folder "$work/no-book"

median() {
    cut -d' ' -f1 "$1" | sort -g | awk '{ v[NR] = $1 }
        END { print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }'
}
no_book=$(median "$work/no-book.times")
book=$(median "$work/book.times")
before_ms=$([[ -n $before ]] && median "$work/before.times" || echo 0)
awk -v runs="$runs" -v none="$no_book" -v book="$book" -v before="$before_ms" '
BEGIN {
    printf "Start-up to the main window painted, medians of %d runs each:\n", runs
    printf "  no book               %7.1f ms\n", none
    printf "  book of 10,000 people %7.1f ms   ratio to no book %.3f (target <= 1.03)\n", book, book / none
    ok = book / none <= 1.03
    if (before > 0) {
        printf "  before the book       %7.1f ms   no book / before %.3f (target <= 1.03)\n", before, none / before
        ok = ok && none / before <= 1.03
    }
    print ok ? "  targets met" : "  target MISSED"
    exit ok ? 0 : 1
}'
