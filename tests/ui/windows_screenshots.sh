#!/usr/bin/env bash
# Screenshots of the three windows of the Windows build, drawn by the Windows Qt under Wine at
# scale 1, to hold beside those of the Linux build: configures build-windows (building or
# reusing the cross toolchain) and writes build-windows/screenshots/*@1x.png.
set -euo pipefail
cd "$(dirname "$0")/../.."
source tools/packages.sh
tools/ensure-packages.sh "${ORVELLE_WINDOWS_PACKAGES[@]}"
tools/windows/configure.sh -B build-windows -DBUILD_TESTING=ON >build-windows.configure.log
xvfb-run -a -s "-screen 0 1024x768x24" \
    cmake --build build-windows --parallel "$(nproc)" --target orvelle_screenshots
