#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test; the exit code is CTest's.
set -euo pipefail
cd "$(dirname "$0")"
source tools/packages.sh
tools/ensure-packages.sh "${ORVELLE_BUILD_PACKAGES[@]}" "${ORVELLE_TEST_PACKAGES[@]}"

cmake -S . -B build -DBUILD_TESTING=ON >/dev/null
cmake --build build --parallel "$(nproc)"
cd build
exec ctest --output-on-failure --parallel "$(nproc)"
