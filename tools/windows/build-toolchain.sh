#!/usr/bin/env bash
# Makes the Windows cross toolchain once per machine: installs the Debian packages, fetches the
# pinned Debian sources of qtbase, PCRE2, libjpeg-turbo and GoogleTest, and cross-builds them
# with MinGW-w64 into the cache folder named by versions.sh. Prints that folder on its last
# line. A cache is used only once its marker says every step finished; an interrupted run
# resumes at the step it stopped in.
#
# Qt is built from qtbase alone, with the host tools (moc, rcc, uic) of the installed Linux Qt:
# Core, Gui, Widgets, Test, Print Support (the report), SQL with its SQLite driver on a static
# SQLite (the people book), the windows platform plugin and the image plugins; no network, D-Bus
# or OpenGL.
set -euo pipefail
project=$(cd "$(dirname "$0")/../.." && pwd)
source "$project/tools/packages.sh"
source "$project/tools/windows/versions.sh"
"$project/tools/ensure-packages.sh" "${ORVELLE_WINDOWS_PACKAGES[@]}" >&2

toolchain=$(orvelle_windows_toolchain_dir)
marker=$toolchain/complete
jobs=${ORVELLE_JOBS:-$(nproc)}
mkdir -p "$(dirname "$toolchain")"

# A second build on the same machine waits for the first instead of building alongside it.
exec 9>"$toolchain.lock"
if ! flock -n 9; then
    echo "Windows toolchain: waiting for another build of $toolchain" >&2
    flock 9
fi
if [ -f "$marker" ]; then
    echo "Windows toolchain: reusing $toolchain" >&2
    echo "$toolchain"
    exit 0
fi

echo "Windows toolchain: building $toolchain" >&2
started=$SECONDS
prefix=$toolchain/prefix
work=$toolchain/work
mkdir -p "$prefix" "$work"
cross=(-G Ninja -DCMAKE_TOOLCHAIN_FILE="$project/tools/windows/mingw-w64-x86_64.cmake"
       -DORVELLE_WINDOWS_PREFIX="$prefix" -DCMAKE_INSTALL_PREFIX="$prefix"
       -DCMAKE_BUILD_TYPE=Release)
# The same sources give the same DLLs on any machine, in any cache folder, on any day, so that
# the release files built with them are the same bytes too: no cache path in the code
# (__FILE__ in Qt's assertions), no link time (ld), and strip's time stamp (install --strip)
# taken from SOURCE_DATE_EPOCH, fixed here, instead of the clock.
export SOURCE_DATE_EPOCH=1672531200
toolchain_map=-ffile-prefix-map=$toolchain=/orvelle-windows-toolchain
no_link_time=-Wl,--no-insert-timestamp
cross+=(-DCMAKE_C_FLAGS="$toolchain_map" -DCMAKE_CXX_FLAGS="$toolchain_map"
        -DCMAKE_EXE_LINKER_FLAGS="$no_link_time" -DCMAKE_SHARED_LINKER_FLAGS="$no_link_time"
        -DCMAKE_MODULE_LINKER_FLAGS="$no_link_time")

# Runs step <name> unless an earlier run finished it.
step() {
    local name=$1
    shift
    [ -f "$work/$name.done" ] && return
    echo "-- $name" >&2
    local step_started=$SECONDS
    "$@"
    touch "$work/$name.done"
    echo "-- $name: $((SECONDS - step_started)) s" >&2
}

# apt-get reads a sources list of its own with deb-src entries, with its own package lists and
# download folder, so the system's apt configuration stays as it is.
apt_private=(-o Dir::Etc::SourceList="$work/apt/sources.list" -o Dir::Etc::SourceParts=/dev/null
             -o Dir::State::Lists="$work/apt/lists" -o Dir::Cache="$work/apt/cache"
             -o APT::Sandbox::User=root)
fetch_sources() {
    mkdir -p "$work/apt/lists/partial" "$work/apt/cache/archives/partial" "$work/sources"
    local keyring=/usr/share/keyrings/debian-archive-keyring.gpg
    cat >"$work/apt/sources.list" <<EOF
deb-src [signed-by=$keyring] http://deb.debian.org/debian bookworm main
deb-src [signed-by=$keyring] http://deb.debian.org/debian bookworm-updates main
deb-src [signed-by=$keyring] http://deb.debian.org/debian-security bookworm-security main
EOF
    apt-get "${apt_private[@]}" update -qq
    rm -rf "$work/sources"/*
    (cd "$work/sources" &&
        apt-get "${apt_private[@]}" source -qq "$ORVELLE_WINDOWS_QT_SOURCE" \
            "$ORVELLE_WINDOWS_PCRE2_SOURCE" "$ORVELLE_WINDOWS_JPEG_SOURCE" \
            "$ORVELLE_WINDOWS_GTEST_SOURCE" "$ORVELLE_WINDOWS_SQLITE_SOURCE" >&2)
}

# The unpacked source folder of Debian source package <name>.
source_dir() {
    local dirs=("$work/sources/$1"-*/)
    [ -d "${dirs[0]}" ] || { echo "No unpacked source of $1 in $work/sources" >&2; return 1; }
    echo "${dirs[0]%/}"
}

# Configures, builds and installs one CMake project: <name> <source folder> [options...]
cross_build() {
    local name=$1 source=$2
    shift 2
    rm -rf "$work/build-$name"
    cmake -S "$source" -B "$work/build-$name" "${cross[@]}" "$@" >"$work/build-$name.log" 2>&1 ||
        { cat "$work/build-$name.log" >&2; return 1; }
    cmake --build "$work/build-$name" --parallel "$jobs" >>"$work/build-$name.log" 2>&1 ||
        { tail -n 60 "$work/build-$name.log" >&2; return 1; }
    cmake --install "$work/build-$name" --strip >>"$work/build-$name.log" 2>&1 ||
        { tail -n 60 "$work/build-$name.log" >&2; return 1; }
}

# The pattern matcher's 16-bit library, static; its .pc carries PCRE2_STATIC for the users.
build_pcre2() {
    cross_build pcre2 "$(source_dir pcre2)" \
        -DBUILD_SHARED_LIBS=OFF -DBUILD_STATIC_LIBS=ON \
        -DPCRE2_BUILD_PCRE2_8=ON -DPCRE2_BUILD_PCRE2_16=ON -DPCRE2_BUILD_PCRE2_32=OFF \
        -DPCRE2_BUILD_PCRE2GREP=OFF -DPCRE2_BUILD_TESTS=OFF -DPCRE2_SUPPORT_JIT=OFF \
        -DPCRE2_STATIC_CFLAG=-DPCRE2_STATIC
}

# Static libjpeg for the tests that decode the plates; without SIMD, which would need NASM.
build_jpeg() {
    cross_build libjpeg-turbo "$(source_dir libjpeg-turbo)" \
        -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_SIMD=OFF -DWITH_TURBOJPEG=OFF \
        -DWITH_JPEG8=OFF
}

build_googletest() {
    cross_build googletest "$(source_dir googletest)" \
        -DBUILD_SHARED_LIBS=OFF -DBUILD_GMOCK=ON -DINSTALL_GTEST=ON
}

# SQLite for Qt's SQL driver, static: its amalgamation is generated by a native build of the
# source tree (tclsh), then cross-compiled through a small CMake project. Qt's driver reads the
# column metadata (sqlite3_column_table_name16).
build_sqlite() {
    local amalgamation=$work/build-sqlite-amalgamation
    rm -rf "$amalgamation"
    mkdir -p "$amalgamation"
    (cd "$amalgamation" && "$(source_dir sqlite3)/configure" --disable-tcl &&
        make sqlite3.c) >"$amalgamation.log" 2>&1 || { tail -n 40 "$amalgamation.log" >&2; return 1; }
    cat >"$amalgamation/CMakeLists.txt" <<'EOF'
cmake_minimum_required(VERSION 3.16)
project(sqlite3 C)
add_library(sqlite3 STATIC sqlite3.c)
target_compile_definitions(sqlite3 PRIVATE SQLITE_OMIT_LOAD_EXTENSION SQLITE_THREADSAFE=1
                                            SQLITE_ENABLE_COLUMN_METADATA)
install(TARGETS sqlite3)
install(FILES sqlite3.h sqlite3ext.h TYPE INCLUDE)
EOF
    cross_build sqlite "$amalgamation"
}

build_qt() {
    local source
    source=$(source_dir qt6-base)
    # Incremental: a build interrupted half-way goes on where it stopped.
    # Qt takes its own copies of the image, compression, font and PCRE2 libraries, not the
    # static PCRE2 in the prefix (whose header would ask Qt to import it from a DLL).
    cmake -S "$source" -B "$work/build-qt" "${cross[@]}" \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        -DBUILD_SHARED_LIBS=ON \
        -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
        -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_xml=OFF \
        -DFEATURE_concurrent=OFF -DFEATURE_printsupport=ON -DFEATURE_testlib=ON \
        -DFEATURE_sql=ON -DFEATURE_sql_sqlite=ON -DFEATURE_system_sqlite=ON \
        -DSQLite3_INCLUDE_DIR="$prefix/include" -DSQLite3_LIBRARY="$prefix/lib/libsqlite3.a" \
        -DFEATURE_sql_odbc=OFF -DFEATURE_sql_psql=OFF -DFEATURE_sql_mysql=OFF \
        -DFEATURE_sql_ibase=OFF -DFEATURE_sql_oci=OFF -DFEATURE_sql_db2=OFF \
        -DFEATURE_vulkan=OFF -DFEATURE_icu=OFF -DFEATURE_zstd=OFF \
        -DFEATURE_jpeg=ON -DFEATURE_system_jpeg=OFF -DFEATURE_system_pcre2=OFF \
        -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_freetype=OFF \
        -DFEATURE_system_harfbuzz=OFF \
        -DFEATURE_tabletevent=OFF \
        -DINPUT_opengl=no -DFEATURE_opengl_dynamic=OFF -DFEATURE_dynamicgl=OFF \
        -DFEATURE_direct2d=ON -DFEATURE_direct2d1_1=OFF \
        >"$work/build-qt.log" 2>&1 || { tail -n 80 "$work/build-qt.log" >&2; return 1; }
    grep -E '^(Qt|Building|Build|Using) ' "$work/build-qt/config.summary" >&2 || true
    cmake --build "$work/build-qt" --parallel "$jobs" >>"$work/build-qt.log" 2>&1 ||
        { tail -n 80 "$work/build-qt.log" >&2; return 1; }
    cmake --install "$work/build-qt" --strip >>"$work/build-qt.log" 2>&1 ||
        { tail -n 60 "$work/build-qt.log" >&2; return 1; }
}

step fetch-sources fetch_sources
step pcre2 build_pcre2
step libjpeg-turbo build_jpeg
step googletest build_googletest
step sqlite build_sqlite
step qt build_qt

# The licence texts the Windows zip ships beside the program.
collect_licences() {
    local licences=$prefix/licences qt
    qt=$(source_dir qt6-base)
    mkdir -p "$licences/Qt"
    # Qt's own terms and those of the libraries bundled into it (FreeType's among them); not
    # the commercial licence, which this build is not under, nor the documentation's.
    cp "$qt/LICENSES"/*.txt "$licences/Qt/"
    rm "$licences/Qt/LicenseRef-Qt-Commercial.txt" "$licences/Qt/GFDL-1.3-no-invariants-only.txt"
    cp "$qt/src/3rdparty/freetype/docs/FTL.TXT" "$licences/Qt/FreeType-FTL.txt"
    cp "$(source_dir pcre2)/LICENCE" "$licences/PCRE2-LICENCE.txt"
    cp "$(source_dir libjpeg-turbo)/LICENSE.md" "$licences/libjpeg-turbo-LICENSE.md"
    cp "$(source_dir libjpeg-turbo)/README.ijg" "$licences/libjpeg-turbo-README.ijg"
    cp "$(source_dir sqlite3)/LICENSE.md" "$licences/SQLite-LICENSE.md"
}
step licences collect_licences

# The sources and build folders are not needed any more; the marker comes last.
rm -rf "$work/sources" "$work/build-"* "$work/apt"
printf '%s\n' "$ORVELLE_WINDOWS_QT_SOURCE" "$ORVELLE_WINDOWS_PCRE2_SOURCE" \
    "$ORVELLE_WINDOWS_JPEG_SOURCE" "$ORVELLE_WINDOWS_GTEST_SOURCE" \
    "$ORVELLE_WINDOWS_SQLITE_SOURCE" >"$marker"
echo "Windows toolchain: built in $((SECONDS - started)) s" >&2
echo "$toolchain"
