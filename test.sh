#!/usr/bin/env bash
# Installs what is missing, builds, and runs the test suites named, all four by default:
#   normal    the whole suite (build/)
#   sanitize  the same suite under AddressSanitizer + UndefinedBehaviorSanitizer (build-sanitize/)
#   fuzz      short fuzzing runs, ORVELLE_FUZZ_SECONDS per target, 60 by default (build-fuzz/)
#   windows   the Windows build under Wine (build-windows/); its cross toolchain is built once
#             and cached on the machine (tools/windows/test-stage.sh)
# and, named alone for the everyday loop:
#   quick     the unit and UI tests of the normal build, without the tests labelled soak,
#             package or e2e: under a minute of tests once built (build/)
# Each suite is configured, built and tested with the presets of its name in CMakePresets.json.
# The exit code is that of the first suite that fails.
#   ./test.sh [quick|normal|sanitize|fuzz|windows|all]...
set -uo pipefail
cd "$(dirname "$0")" || exit

suites=()
for name in "${@:-all}"; do
    case $name in
        quick | normal | sanitize | fuzz | windows) suites+=("$name") ;;
        all) suites+=(normal sanitize fuzz windows) ;;
        *) echo "usage: $0 [quick|normal|sanitize|fuzz|windows|all]..." >&2; exit 2 ;;
    esac
done

source tools/packages.sh
tools/ensure-packages.sh "${ORVELLE_BUILD_PACKAGES[@]}" "${ORVELLE_TEST_PACKAGES[@]}" || exit 1

# Configures, builds and tests with the presets of one name; the configure output is shown
# only when it fails. Extra arguments go to the configure step. Returns the failing step's code.
run_suite() {
    local preset=$1 jobs=$2
    shift 2
    local log=build-$preset.configure.log
    if ! cmake --preset "$preset" "$@" >"$log" 2>&1; then
        cat "$log"
        return 1
    fi
    cmake --build --preset "$preset" --parallel "$jobs" || return
    ctest --preset "$preset" --parallel "$jobs"
}

jobs=$(nproc)
status=0
for suite in "${suites[@]}"; do
    case $suite in
        quick)
            echo "== Unit and UI tests (no soak, package or end-to-end tests) =="
            run_suite quick "$jobs" ;;
        normal)
            echo "== Tests =="
            run_suite normal "$jobs" ;;
        sanitize)
            echo "== Tests under AddressSanitizer and UndefinedBehaviorSanitizer =="
            run_suite sanitize "$jobs" ;;
        fuzz)
            echo "== Short fuzzing runs =="
            run_suite fuzz "$jobs" -DORVELLE_FUZZ_SECONDS="${ORVELLE_FUZZ_SECONDS:-60}" ;;
        windows)
            echo "== The Windows build under Wine (tools/windows/test-stage.sh) =="
            tools/windows/test-stage.sh ;;
    esac
    result=$?
    [ "$status" -ne 0 ] || status=$result
done
exit "$status"
