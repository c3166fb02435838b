#!/usr/bin/env bash
# Installs what is missing, builds, and starts Orvelle.
set -euo pipefail
cd "$(dirname "$0")"
source tools/packages.sh
tools/ensure-packages.sh "${ORVELLE_BUILD_PACKAGES[@]}"

cmake -S . -B build -DBUILD_TESTING=OFF >/dev/null
cmake --build build --parallel "$(nproc)" --target orvelle

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display found: run it on a desktop, or under a virtual one with: xvfb-run -a ./run.sh" >&2
    exit 1
fi
exec build/ui/orvelle
