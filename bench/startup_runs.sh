# What the start-up benchmarks share around their runs, sourced by them.
# shellcheck shell=bash

# shellcheck source=bench/xvfb_display.sh
source "$(dirname "${BASH_SOURCE[0]}")/xvfb_display.sh"

# require_runs RUNS MINIMUM: exits 2 unless RUNS is a whole number of at least MINIMUM.
require_runs() {
    if ! [[ $1 =~ ^[0-9]+$ ]] || (($1 < $2)); then
        echo "RUNS must be a whole number of at least $2" >&2
        exit 2
    fi
}

# require_executables FILE...: exits 2, naming the first that is missing, unless all are there.
require_executables() {
    local executable
    for executable in "$@"; do
        if [[ ! -x $executable ]]; then
            echo "missing or not executable: $executable (benchmarks: ORVELLE_BUILD_BENCHMARKS=ON)" >&2
            exit 2
        fi
    done
}

# run_in_turn RUNS MEASURE VARIANT...: calls `MEASURE NAME DATA_HOME PROGRAM` RUNS times for
# each variant, given as "NAME DATA_HOME PROGRAM" (no spaces in the three), in a different order
# each run, so that no variant always follows the same one.
run_in_turn() {
    local runs=$1 measure=$2 run i name home executable
    shift 2
    for ((run = 1; run <= runs; ++run)); do
        for ((i = 0; i < $#; ++i)); do
            local index=$(((i + run) % $# + 1))
            read -r name home executable <<<"${!index}"
            "$measure" "$name" "$home" "$executable"
        done
    done
}

# make_data_folders WORK FILLER: WORK/no-book, an empty data folder (XDG_DATA_HOME), and
# WORK/book, one that holds a people book of 10,000 people made by FILLER.
make_data_folders() {
    mkdir -p "$1/no-book" "$1/book/Orvelle"
    "$2" "$1/book/Orvelle/people.sqlite" 10000
}

# expect_untouched_data_folder DIR: exits 1, listing what is there, unless DIR is still empty.
expect_untouched_data_folder() {
    if [[ -n $(find "$1" -mindepth 1) ]]; then
        echo "a program wrote into an empty data folder at start-up:" >&2
        find "$1" -mindepth 1 >&2
        exit 1
    fi
}
