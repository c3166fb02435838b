# Debian packages the build, the program and the tests need; sourced by run.sh and test.sh.
# shellcheck shell=bash
ORVELLE_BUILD_PACKAGES=(
    cmake make g++ pkg-config
    qt6-base-dev qt6-qpa-plugins libgl-dev
    libpcre2-dev libjpeg62-turbo-dev
    fonts-noto-cjk
)
ORVELLE_TEST_PACKAGES=(
    libgtest-dev
    xvfb xauth
    binutils-mingw-w64-i686 cpp libx11-dev
    clang libclang-rt-14-dev
    libbenchmark-dev libxcb-damage0-dev
)
