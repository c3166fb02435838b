#!/usr/bin/env bash
# The Windows build and its suite: builds or reuses the cross toolchain, cross-builds the
# project with its tests into build-windows/, and runs every test under wine64 on a virtual X
# server (the zip is made by the test windows_zip_package). Exit code: CTest's.
set -euo pipefail
cd "$(dirname "$0")/../.."
tools/windows/configure.sh -B build-windows -DBUILD_TESTING=ON
cmake --build build-windows --parallel "$(nproc)"
cd build-windows
exec xvfb-run -a -s "-screen 0 1024x768x24" ctest --output-on-failure --parallel "$(nproc)"
