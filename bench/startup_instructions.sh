#!/usr/bin/env bash
# Start-up in counted instructions: wall-clock medians on a shared 2-core machine move by more
# than the 3 % that the people book, the report and the Traditional edition may cost, so each
# start is run under Callgrind and its instructions counted, from the process start until its
# main window is painted in full (orvelle_startup_probe) and closed again. Variants, in turn on
# one Xvfb server: the program with an empty data folder, the program with a book of 10,000
# people, and an earlier build of the program (from before those features).
#
#   bench/startup_instructions.sh BUILD_DIR EARLIER_PROGRAM [RUNS]   (RUNS default 3)
#
# Prints the median counts and the ratios against the targets. Exit status: 0 when both ratios
# are within 1.03, 1 when one is not, 2 when the measurement itself failed.
set -euo pipefail

if [[ $# -lt 2 || $# -gt 3 ]]; then
    echo "usage: $0 BUILD_DIR EARLIER_PROGRAM [RUNS]" >&2
    exit 2
fi
build=$(realpath -m "$1")
earlier=$(realpath -m "$2")
runs=${3:-3}
# shellcheck source=bench/startup_runs.sh
source "$(dirname "${BASH_SOURCE[0]}")/startup_runs.sh"
require_runs "$runs" 1
probe=$build/bench/orvelle_startup_probe
filler=$build/bench/orvelle_book_filler
program=$build/ui/orvelle
if ! command -v valgrind >/dev/null; then
    echo "valgrind is not installed (Debian package valgrind)" >&2
    exit 2
fi
require_executables "$probe" "$filler" "$program" "$earlier"

work=$(mktemp -d)
start_xvfb_display "$work"
make_data_folders "$work" "$filler"

# Without a session bus, libdbus forks the program to start dbus-launch. Callgrind follows the
# fork and writes the child's count too, a copy of the parent's up to the fork; only the process
# the probe started is counted. The wrapper shell records its pid and then becomes valgrind,
# which becomes the program, so that pid names the right file. (Turning D-Bus off instead would
# measure a start-up that the timed benchmarks, run in this same environment, never see.)
# shellcheck disable=SC2016 # expanded by the wrapper shell, not here
wrapper='echo $$ >"$1/pid" && exec valgrind --tool=callgrind --callgrind-out-file="$1/callgrind.%p" "$2"'

# count NAME DATA_HOME PROGRAM: one start under Callgrind, its instructions appended to NAME.
count() {
    local name=$1 home=$2 executable=$3 run pid total
    run=$(mktemp -d "$work/run.XXXXXX")
    # Under Callgrind a start takes seconds, not tens of milliseconds. A program that had to be
    # terminated after the close request would leave a count cut short: that fails the run.
    if ! XDG_DATA_HOME=$home "$probe" --timeout-ms=600000 bash -c "$wrapper" wrapper \
        "$run" "$executable" >/dev/null 2>"$run/log" ||
        grep -q "ignored the close request" "$run/log"; then
        echo "the run of $executable under Callgrind failed:" >&2
        tail -n 20 "$run/log" >&2
        exit 2
    fi
    pid=$(<"$run/pid")
    total=$(awk '$1 == "totals:" { print $2 }' "$run/callgrind.$pid" 2>/dev/null || true)
    if ! [[ $total =~ ^[0-9]+$ ]]; then
        echo "no instruction count in $run/callgrind.$pid of $executable" >&2
        exit 2
    fi
    echo "$total" >>"$work/$name.counts"
    rm -rf "$run"
}

variants=("no-book $work/no-book $program" "book $work/book $program"
    "earlier $work/no-book $earlier")
run_in_turn "$runs" count "${variants[@]}"
expect_untouched_data_folder "$work/no-book"

# summary NAME: "<median> <lowest> <highest>"
summary() {
    sort -g "$work/$1.counts" | awk '{ v[NR] = $1 }
        END { printf "%.1f %s %s\n", (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2), v[1], v[NR] }'
}
awk -v runs="$runs" -v none="$(summary no-book)" -v book="$(summary book)" \
    -v earlier="$(summary earlier)" '
function line(label, figures, parts) {
    split(figures, parts, " ")
    printf "  %-24s %9.2f M   (%.2f-%.2f)\n", label, parts[1] / 1e6, parts[2] / 1e6, parts[3] / 1e6
    return parts[1]
}
BEGIN {
    printf "Instructions from the process start to the main window painted and closed (Callgrind),\n"
    printf "medians of %d runs each (lowest-highest):\n", runs
    e = line("earlier program", earlier)
    n = line("no book", none)
    b = line("book of 10,000 people", book)
    current_ok = n / e <= 1.03
    book_ok = b / n <= 1.03
    printf "  no book / earlier         %.4f   (target <= 1.03)   %s\n", n / e, current_ok ? "ok" : "MISSED"
    printf "  book / no book            %.4f   (target <= 1.03)   %s\n", b / n, book_ok ? "ok" : "MISSED"
    exit (current_ok && book_ok) ? 0 : 1
}'
