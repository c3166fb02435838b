# CMake toolchain for 64-bit Windows from Debian's MinGW-w64 cross compilers (the POSIX thread
# model, which std::thread and Qt need). Used for the libraries of the Windows toolchain and for
# the project itself.
#
# ORVELLE_WINDOWS_PREFIX names the folder the cross-built libraries are installed in (Qt,
# PCRE2, libjpeg-turbo, GoogleTest); tools/windows/build-toolchain.sh makes it.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)

set(ORVELLE_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${ORVELLE_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ORVELLE_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${ORVELLE_MINGW_TRIPLET}-windres)
set(CMAKE_AR ${ORVELLE_MINGW_TRIPLET}-gcc-ar-posix CACHE FILEPATH "")
set(CMAKE_RANLIB ${ORVELLE_MINGW_TRIPLET}-gcc-ranlib-posix CACHE FILEPATH "")

# The variables reach try_compile projects too.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES ORVELLE_WINDOWS_PREFIX)

set(CMAKE_FIND_ROOT_PATH /usr/${ORVELLE_MINGW_TRIPLET})
if(ORVELLE_WINDOWS_PREFIX)
    list(APPEND CMAKE_FIND_ROOT_PATH ${ORVELLE_WINDOWS_PREFIX})
    list(APPEND CMAKE_PREFIX_PATH ${ORVELLE_WINDOWS_PREFIX})
    # pkg-config reads the Windows libraries' .pc files, never the Linux system's.
    set(ENV{PKG_CONFIG_LIBDIR} ${ORVELLE_WINDOWS_PREFIX}/lib/pkgconfig)
    set(ENV{PKG_CONFIG_PATH} "")
endif()

# Qt's build tools (moc, rcc, uic) are the Linux ones of Debian's Qt.
if(NOT DEFINED QT_HOST_PATH)
    set(QT_HOST_PATH /usr)
    set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)
endif()
# Programs come from the build machine; libraries, headers and packages from the target's
# folders only, so nothing of the Linux system slips into the Windows build.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
