# The zip a Windows user unpacks and runs: orvelle.exe, the Qt and MinGW DLLs and the Qt
# plugins it loads, and the licence texts. `cpack` in the build folder writes
# orvelle-<version>-windows-x64.zip; the target orvelle_installer writes the installer with
# the same files, orvelle-<version>-windows-x64-setup.exe. Qt stays a set of DLLs beside the
# program, the form in which its LGPL terms are met simply.

# Plugins Qt loads at run time, which no import table names: the Windows platform, the native
# widget style, the JPEG reader for the diagram plates and the SQLite driver of the people book
# (with SQLite built in). Qt6Sql.dll, imported by the program, and Qt6PrintSupport.dll, which
# carries Windows' printers for 打印… and is imported by the print module, are found below.
set(ORVELLE_QT_PLUGINS
    platforms/qwindows.dll
    styles/qwindowsvistastyle.dll
    imageformats/qjpeg.dll
    sqldrivers/qsqlite.dll)
foreach(plugin ${ORVELLE_QT_PLUGINS})
    set(file ${ORVELLE_WINDOWS_PREFIX}/plugins/${plugin})
    if(NOT EXISTS ${file})
        message(FATAL_ERROR "Qt plugin ${file} is missing from the Windows toolchain")
    endif()
    cmake_path(GET plugin PARENT_PATH folder)
    install(FILES ${file} DESTINATION ${folder})
    list(APPEND plugin_files ${file})
endforeach()

install(TARGETS orvelle RUNTIME DESTINATION .)
# Loaded by the program the first time it prints, from beside it.
install(TARGETS orvelle_print LIBRARY DESTINATION .)

# The DLLs the program and the plugins import, found in Qt's and the MinGW runtime's folders.
# Windows' own DLLs are recognised by Wine's copies of them and left out; a DLL found nowhere
# stops the packaging.
set(wine_system_dlls /usr/lib/x86_64-linux-gnu/wine/x86_64-windows)
if(NOT IS_DIRECTORY ${wine_system_dlls})
    message(FATAL_ERROR "${wine_system_dlls} is missing (Debian package wine64)")
endif()
find_program(ORVELLE_MINGW_OBJDUMP x86_64-w64-mingw32-objdump REQUIRED)
install(CODE "
    include([[${CMAKE_CURRENT_LIST_DIR}/runtime-dlls.cmake]])
    orvelle_windows_runtime_dlls(dlls
        OBJDUMP [[${ORVELLE_MINGW_OBJDUMP}]]
        SYSTEM_DIRECTORY [[${wine_system_dlls}]]
        BINARIES [[$<TARGET_FILE:orvelle>]] [[$<TARGET_FILE:orvelle_print>]] ${plugin_files}
        DIRECTORIES [[${ORVELLE_WINDOWS_PREFIX}/bin]] ${ORVELLE_MINGW_RUNTIME_DIRS})
    # Debian's MinGW runtime DLLs carry their debugging symbols; the zip does without.
    foreach(dll \${dlls})
        file(INSTALL \${dll} DESTINATION \${CMAKE_INSTALL_PREFIX})
        cmake_path(GET dll FILENAME name)
        execute_process(COMMAND [[${CMAKE_STRIP}]] --strip-unneeded \${CMAKE_INSTALL_PREFIX}/\${name}
            COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
")

# Licence texts: the program's own (MIT), then Qt's with those of the libraries built into it,
# PCRE2's and libjpeg-turbo's, and the MinGW-w64 runtime's and GCC runtime library's as Debian
# ships them.
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION . RENAME LICENSE.txt)
install(DIRECTORY ${ORVELLE_WINDOWS_PREFIX}/licences/ DESTINATION licences)
foreach(copyright mingw-w64-x86-64-dev gcc-mingw-w64-x86-64-posix-runtime)
    set(file /usr/share/doc/${copyright}/copyright)
    if(NOT EXISTS ${file})
        message(FATAL_ERROR "${file} is missing (Debian package ${copyright})")
    endif()
endforeach()
install(FILES /usr/share/doc/mingw-w64-x86-64-dev/copyright
    DESTINATION licences RENAME MinGW-w64-runtime.txt)
install(FILES /usr/share/doc/gcc-mingw-w64-x86-64-posix-runtime/copyright
    DESTINATION licences RENAME GCC-runtime-libraries.txt)

set(CPACK_GENERATOR ZIP)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_NAME orvelle)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_FILE_NAME orvelle-${PROJECT_VERSION}-windows-x64)
set(CPACK_OUTPUT_FILE_PREFIX ${PROJECT_BINARY_DIR})
include(CPack)

# The installer (tools/windows/installer.nsi), from the same install rules, with the dates
# cpack would give the files.
include(${CMAKE_CURRENT_LIST_DIR}/installer.cmake)
set(ORVELLE_INSTALLER ${PROJECT_BINARY_DIR}/orvelle-${PROJECT_VERSION}-windows-x64-setup.exe)
orvelle_installer_command(make_installer ${ORVELLE_INSTALLER} ${PROJECT_VERSION})
add_custom_target(orvelle_installer
    COMMAND ${make_installer}
    COMMENT "Writing ${ORVELLE_INSTALLER}"
    VERBATIM)
add_dependencies(orvelle_installer orvelle)
