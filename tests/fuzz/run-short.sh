#!/usr/bin/env bash
# Runs the fuzz targets of a build folder configured with -DORVELLE_FUZZ=ON for the given
# number of seconds each: those named (calculate_command, pattern_matcher,
# pattern_long_subject, csv_reader), or all three; builds nothing. The corpus grows in <build folder>/fuzz-corpus from the
# committed seeds; a crash, leak or timeout is saved in <build folder>/fuzz-artifacts and
# makes the script exit non-zero.
set -euo pipefail

if [ $# -lt 2 ] || ! [[ $2 =~ ^[1-9][0-9]*$ ]]; then
    echo "usage: $0 <build folder> <seconds per target> [target...]" >&2
    exit 2
fi
build=$(cd "$1" && pwd)
seconds=$2
shift 2
seeds=$(cd "$(dirname "$0")" && pwd)/seeds

# Target name, -max_len and -timeout (seconds of wall time). The first two keep inputs short
# enough that a backtracking pattern stays far below the timeout. The long-subject target
# builds subjects of up to a megabyte from its input and stops itself at 20 s of processor
# time per operation; its wall-time limit only catches a run that stops using the processor,
# and is wide because on a busy machine 12 s of processor time took 100 s of wall time.
targets=(
    "calculate_command 64 10"
    "pattern_matcher 128 10"
    "pattern_long_subject 256 600"
    "csv_reader 4096 10"
)

chosen=("$@")
for name in "${chosen[@]}"; do
    printf '%s\n' "${targets[@]}" | grep -q "^$name " || { echo "no fuzz target $name" >&2; exit 2; }
done

status=0
for entry in "${targets[@]}"; do
    read -r name max_len timeout <<<"$entry"
    if [ ${#chosen[@]} -gt 0 ] && ! printf '%s\n' "${chosen[@]}" | grep -qx "$name"; then
        continue
    fi
    fuzzer=$build/tests/fuzz/fuzz_$name
    if [ ! -x "$fuzzer" ]; then
        echo "missing $fuzzer: build it first" >&2
        status=1
        continue
    fi
    corpus=$build/fuzz-corpus/$name
    artifacts=$build/fuzz-artifacts/$name
    mkdir -p "$corpus" "$artifacts"
    echo "== fuzz_$name for ${seconds}s"
    # The first folder takes new inputs; the seed folder is only read.
    if ! "$fuzzer" -max_total_time="$seconds" -max_len="$max_len" -timeout="$timeout" \
        -print_final_stats=1 -artifact_prefix="$artifacts/" "$corpus" "$seeds/$name" \
        >"$artifacts/last-run.log" 2>&1; then
        echo "fuzz_$name failed; log: $artifacts/last-run.log" >&2
        tail -n 40 "$artifacts/last-run.log" >&2
        status=1
    else
        grep -E '^stat::number_of_executed_units|^Done' "$artifacts/last-run.log" || true
    fi
done
exit "$status"
