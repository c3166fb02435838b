# Debian packages the build, the program and the tests need; sourced by every script that
# installs what is missing (run.sh, test.sh, the Windows and package scripts).
# shellcheck shell=bash
# The arrays are read by the scripts that source this file, which shellcheck cannot see from here.
# shellcheck disable=SC2034
ORVELLE_BUILD_PACKAGES=(
    cmake make g++ pkg-config
    qt6-base-dev qt6-qpa-plugins libqt6sql6-sqlite libgl-dev
    libpcre2-dev libjpeg62-turbo-dev
    fonts-noto-cjk fonts-wqy-microhei
    python3 opencc
)
ORVELLE_TEST_PACKAGES=(
    libgtest-dev libopencc-dev
    xvfb xauth
    binutils-mingw-w64-i686 cpp libx11-dev
    clang libclang-rt-14-dev
    libbenchmark-dev libxcb-damage0-dev valgrind
    dbus-daemon dbus-bin at-spi2-core python3-pyatspi python3-xlib
    python3 qt6-svg-dev
    qt6-gtk-platformtheme gnome-themes-extra
    dpkg-dev file lintian desktop-file-utils appstream
    faketime diffoscope-minimal
    shellcheck poppler-utils
)
# The Windows stage: MinGW-w64 cross compilers, Wine to run the results, apt-get source's
# unpacker and Ninja for the cross-built libraries (tools/windows/), a PE resource reader,
# zip, NSIS for the installer, the fonts the Windows tests read, the Chinese locale Wine runs
# in for code page 936, the tools that build the release files twice and compare them, and
# poppler's tools that read the Windows build's report back.
ORVELLE_WINDOWS_PACKAGES=(
    g++-mingw-w64-x86-64-posix wine64
    qt6-base-dev qt6-base-dev-tools
    dpkg-dev xz-utils perl ninja-build tcl
    icoutils zip unzip
    xvfb xauth fonts-noto-cjk fonts-wqy-microhei fonts-dejavu-core
    nsis locales faketime diffoscope-minimal
    python3 opencc poppler-utils
)
