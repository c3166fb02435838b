#!/usr/bin/env bash
# Configures a Windows build of the project: builds the cross toolchain or reuses the cached
# one, then runs CMake with it and the given options (at least -B <build folder>).
#   tools/windows/configure.sh -B build-windows [CMAKE OPTIONS...]
set -euo pipefail
project=$(cd "$(dirname "$0")/../.." && pwd)
toolchain=$("$project/tools/windows/build-toolchain.sh" | tail -n 1)
# The plate generator and the benchmarks are tools for the Linux build.
exec cmake -S "$project" \
    -DCMAKE_TOOLCHAIN_FILE="$project/tools/windows/mingw-w64-x86_64.cmake" \
    -DORVELLE_WINDOWS_PREFIX="$toolchain/prefix" \
    -DORVELLE_BUILD_PLATE_GENERATOR=OFF -DORVELLE_BUILD_BENCHMARKS=OFF "$@"
