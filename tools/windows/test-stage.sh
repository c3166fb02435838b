#!/usr/bin/env bash
# The Windows build and its suite: builds or reuses the cross toolchain, cross-builds the
# project with its tests into build-windows/ (the presets "windows"), and runs every test under
# wine64 on a virtual X server (the zip and the installer are made by the tests
# windows_zip_package and windows_installer_package; some tests run as on a Chinese Windows, in
# the locale zh_CN.UTF-8, others as on a Traditional Chinese one, in zh_TW.UTF-8). Exit code:
# CTest's.
set -euo pipefail
cd "$(dirname "$0")/../.."
tools/windows/configure.sh
tools/ensure-locale.sh zh_CN.UTF-8
tools/ensure-locale.sh zh_TW.UTF-8
cmake --build --preset windows --parallel "$(nproc)"
exec xvfb-run -a -s "-screen 0 1024x768x24" ctest --preset windows --parallel "$(nproc)"
