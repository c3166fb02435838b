#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the normal suite, the same suite
# under AddressSanitizer + UndefinedBehaviorSanitizer, short fuzzing runs, and the Windows
# build under Wine (its cross toolchain is built once and cached on the machine). The exit code
# is that of the first suite that fails.
set -uo pipefail
cd "$(dirname "$0")"
source tools/packages.sh
tools/ensure-packages.sh "${ORVELLE_BUILD_PACKAGES[@]}" "${ORVELLE_TEST_PACKAGES[@]}" || exit 1

jobs=$(nproc)
status=0
ctest_launcher=()

# Configures and builds one folder, then runs its suite; remembers the first failure.
run_suite() {
    local folder=$1 title=$2
    shift 2
    echo "== ${title} =="
    if ! "${configure[@]}" -B "$folder" -DBUILD_TESTING=ON "$@" >"$folder.configure.log" 2>&1; then
        cat "$folder.configure.log"
        [ "$status" -ne 0 ] || status=1
        return
    fi
    if ! cmake --build "$folder" --parallel "$jobs"; then
        [ "$status" -ne 0 ] || status=1
        return
    fi
    (cd "$folder" && "${ctest_launcher[@]}" ctest --output-on-failure --parallel "$jobs")
    local result=$?
    [ "$status" -ne 0 ] || status=$result
}

mkdir -p build build-sanitize
configure=(cmake -S .)
run_suite build "Tests"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1 \
LSAN_OPTIONS=suppressions=$PWD/tests/sanitizer/lsan.supp:print_suppressions=0 \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    run_suite build-sanitize "Tests under AddressSanitizer and UndefinedBehaviorSanitizer" \
    -DORVELLE_SANITIZE=ON -DORVELLE_BUILD_PLATE_GENERATOR=OFF -DORVELLE_BUILD_BENCHMARKS=OFF

echo "== Short fuzzing runs =="
mkdir -p build-fuzz
if CC=clang CXX=clang++ cmake -S . -B build-fuzz -DORVELLE_FUZZ=ON -DBUILD_TESTING=OFF \
    -DORVELLE_BUILD_PLATE_GENERATOR=OFF -DORVELLE_BUILD_BENCHMARKS=OFF >build-fuzz.configure.log 2>&1 &&
    cmake --build build-fuzz --parallel "$jobs" --target fuzz_pattern_matcher fuzz_calculate_command \
        fuzz_pattern_long_subject; then
    tests/fuzz/run-short.sh build-fuzz "${ORVELLE_FUZZ_SECONDS:-60}" || { [ "$status" -ne 0 ] || status=1; }
else
    cat build-fuzz.configure.log
    [ "$status" -ne 0 ] || status=1
fi

echo "== The Windows build under Wine (tools/windows/test-stage.sh) =="
tools/windows/test-stage.sh || { [ "$status" -ne 0 ] || status=1; }

exit "$status"
