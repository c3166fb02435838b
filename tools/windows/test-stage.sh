#!/usr/bin/env bash
# The Windows build and its suite: builds or reuses the cross toolchain, cross-builds the
# project with its tests into build-windows/ (the presets "windows"), and runs every test under
# wine64 on a virtual X server (the zip is made by the test windows_zip_package). Exit code:
# CTest's.
set -euo pipefail
cd "$(dirname "$0")/../.."
tools/windows/configure.sh
cmake --build --preset windows --parallel "$(nproc)"
exec xvfb-run -a -s "-screen 0 1024x768x24" ctest --preset windows --parallel "$(nproc)"
