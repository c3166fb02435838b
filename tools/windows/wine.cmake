# The Windows build made on Linux (tools/windows/mingw-w64-x86_64.cmake): every Windows
# executable that the build and CTest start (the embedding tool, test discovery, the tests)
# runs under wine64 through wine-run.sh, with the DLLs of Qt and of the MinGW runtime on its
# search path and a Wine prefix of its own inside the build folder.
if(NOT ORVELLE_WINDOWS_PREFIX)
    message(FATAL_ERROR "The Windows build needs ORVELLE_WINDOWS_PREFIX, the folder "
        "tools/windows/build-toolchain.sh built the libraries into (tools/windows/configure.sh "
        "sets it)")
endif()

# The folders of the MinGW runtime DLLs, as the compiler finds them.
set(ORVELLE_MINGW_RUNTIME_DLLS libgcc_s_seh-1.dll libstdc++-6.dll libwinpthread-1.dll)
set(ORVELLE_MINGW_RUNTIME_DIRS)
foreach(dll ${ORVELLE_MINGW_RUNTIME_DLLS})
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
        OUTPUT_VARIABLE dll_path OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    if(NOT IS_ABSOLUTE ${dll_path} OR NOT EXISTS ${dll_path})
        message(FATAL_ERROR "The MinGW runtime DLL ${dll} was not found")
    endif()
    cmake_path(GET dll_path PARENT_PATH dll_dir)
    list(APPEND ORVELLE_MINGW_RUNTIME_DIRS ${dll_dir})
endforeach()
list(REMOVE_DUPLICATES ORVELLE_MINGW_RUNTIME_DIRS)

# Qt's offscreen platform on Windows reads its fonts from one folder; the tests need the
# Chinese and the Latin faces the Linux build gets from fontconfig.
set(ORVELLE_WINE_FONTS ${PROJECT_BINARY_DIR}/wine-fonts)
file(MAKE_DIRECTORY ${ORVELLE_WINE_FONTS})
foreach(font
        /usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc
        /usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc
        /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
        /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf)
    if(NOT EXISTS ${font})
        message(FATAL_ERROR "Font ${font} is missing (Debian packages fonts-noto-cjk, "
            "fonts-dejavu-core)")
    endif()
    cmake_path(GET font FILENAME name)
    file(CREATE_LINK ${font} ${ORVELLE_WINE_FONTS}/${name} SYMBOLIC)
endforeach()

set(ORVELLE_WINEPREFIX ${PROJECT_BINARY_DIR}/wine)
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/wine-run.sh
    --wineprefix ${ORVELLE_WINEPREFIX} --fonts ${ORVELLE_WINE_FONTS})
foreach(dir ${ORVELLE_WINDOWS_PREFIX}/bin ${ORVELLE_MINGW_RUNTIME_DIRS})
    list(APPEND CMAKE_CROSSCOMPILING_EMULATOR --path ${dir})
endforeach()
list(APPEND CMAKE_CROSSCOMPILING_EMULATOR --)
