#!/usr/bin/env bash
# Configures the Windows build of the project with the preset "windows" (build-windows/): builds
# the cross toolchain or reuses the cached one and points the preset at it. Further CMake
# options are passed on; -B <folder> configures another folder.
#   tools/windows/configure.sh [CMAKE OPTIONS...]
set -euo pipefail
project=$(cd "$(dirname "$0")/../.." && pwd)
toolchain=$("$project/tools/windows/build-toolchain.sh" | tail -n 1)
ORVELLE_WINDOWS_PREFIX="$toolchain/prefix" exec cmake -S "$project" --preset windows "$@"
