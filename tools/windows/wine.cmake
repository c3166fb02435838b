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
# Chinese and the Latin faces the Linux build gets from fontconfig, and the report's own face,
# WenQuanYi Micro Hei, whose ideographs its PDFs record as themselves.
set(ORVELLE_WINE_FONTS ${PROJECT_BINARY_DIR}/wine-fonts)
file(MAKE_DIRECTORY ${ORVELLE_WINE_FONTS})
foreach(font
        /usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc
        /usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc
        /usr/share/fonts/truetype/wqy/wqy-microhei.ttc
        /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
        /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf)
    if(NOT EXISTS ${font})
        message(FATAL_ERROR "Font ${font} is missing (Debian packages fonts-noto-cjk, "
            "fonts-wqy-microhei, fonts-dejavu-core)")
    endif()
    cmake_path(GET font FILENAME name)
    file(CREATE_LINK ${font} ${ORVELLE_WINE_FONTS}/${name} SYMBOLIC)
endforeach()

# wine-run.sh with the given prefix, the fonts and the DLL folders, up to the program.
function(orvelle_wine_command out wineprefix)
    set(command ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/wine-run.sh
        --wineprefix ${wineprefix} --fonts ${ORVELLE_WINE_FONTS})
    foreach(dir ${ORVELLE_WINDOWS_PREFIX}/bin ${ORVELLE_MINGW_RUNTIME_DIRS})
        list(APPEND command --path ${dir})
    endforeach()
    list(APPEND command --)
    set(${out} ${command} PARENT_SCOPE)
endfunction()

# A second build folder (the reproducibility test's) may use the first one's prefix.
set(ORVELLE_WINEPREFIX ${PROJECT_BINARY_DIR}/wine CACHE PATH "The Wine prefix the build and the tests run in")
orvelle_wine_command(CMAKE_CROSSCOMPILING_EMULATOR ${ORVELLE_WINEPREFIX})

# The tests that run as on a Chinese Windows: Wine in the locale zh_CN.UTF-8 takes code page
# 936 as its ANSI code page, in a prefix of their own (tools/ensure-locale.sh adds the locale).
set(ORVELLE_CHINESE_WINEPREFIX ${PROJECT_BINARY_DIR}/wine-zh_CN)
orvelle_wine_command(ORVELLE_CHINESE_WINE_COMMAND ${ORVELLE_CHINESE_WINEPREFIX})
set(ORVELLE_CHINESE_ENVIRONMENT LANG=zh_CN.UTF-8 LC_ALL=zh_CN.UTF-8 ORVELLE_ANSI_CODE_PAGE=936)
