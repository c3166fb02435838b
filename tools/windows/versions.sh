# Pinned versions of the Windows cross toolchain and the cache folder they are kept in; sourced
# by build-toolchain.sh.
# shellcheck shell=bash

# Debian source packages (bookworm), cross-built for Windows.
ORVELLE_WINDOWS_QT_SOURCE=qt6-base=6.4.2+dfsg-10
ORVELLE_WINDOWS_PCRE2_SOURCE=pcre2=10.42-1
ORVELLE_WINDOWS_JPEG_SOURCE=libjpeg-turbo=1:2.1.5-2
ORVELLE_WINDOWS_GTEST_SOURCE=googletest=1.12.1-0.2
# Debian's Qt leaves out Qt's bundled SQLite, so the SQL driver is built on this one.
ORVELLE_WINDOWS_SQLITE_SOURCE=sqlite3=3.40.1-2+deb12u2
# Raised whenever the way the libraries are built changes, so an older cache is not reused.
ORVELLE_WINDOWS_RECIPE=3

# The cross compiler's version is part of the key too: the libraries are built with it.
orvelle_windows_toolchain_key() {
    local compiler
    compiler=$(dpkg-query -W -f='${Version}' g++-mingw-w64-x86-64-posix 2>/dev/null) ||
        { echo "g++-mingw-w64-x86-64-posix is not installed" >&2; return 1; }
    local key="qt${ORVELLE_WINDOWS_QT_SOURCE#*=}-pcre2${ORVELLE_WINDOWS_PCRE2_SOURCE#*=}"
    key+="-jpeg${ORVELLE_WINDOWS_JPEG_SOURCE#*=}-gtest${ORVELLE_WINDOWS_GTEST_SOURCE#*=}"
    key+="-sqlite${ORVELLE_WINDOWS_SQLITE_SOURCE#*=}"
    key+="-gcc${compiler}-r${ORVELLE_WINDOWS_RECIPE}"
    # Only characters that are safe in a folder name.
    echo "${key//[^A-Za-z0-9._-]/_}"
}

# The cache lives outside the clone so later builds on this machine reuse it;
# ORVELLE_CACHE_DIR points it elsewhere (an empty folder measures a build from scratch).
orvelle_windows_toolchain_dir() {
    local key
    key=$(orvelle_windows_toolchain_key) || return 1
    echo "${ORVELLE_CACHE_DIR:-/var/cache/orvelle}/windows-toolchain-${key}"
}
