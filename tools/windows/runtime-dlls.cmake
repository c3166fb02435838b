# orvelle_windows_runtime_dlls(<out> OBJDUMP <tool> SYSTEM_DIRECTORY <dir>
#                              BINARIES <file>... DIRECTORIES <dir>...)
#
# Sets <out> to the DLLs the given Windows binaries import, directly or through one another,
# as found in DIRECTORIES. Windows' own DLLs (those in SYSTEM_DIRECTORY, Wine's copies) and
# the API sets (api-ms-*, ext-ms-*, which the Windows loader resolves itself) are left out; a
# DLL found nowhere stops with an error.
#
# Windows compares DLL names without regard to case, and an import table need not spell a name
# as its file does (KERNEL32.dll, kernel32.dll), so names are matched in lower case here.
# CMake's own file(GET_RUNTIME_DEPENDENCIES) looks the lower-cased names up on a case-sensitive
# file system, and so misses Qt6Core.dll.
# An install script runs without the project's policies; this file brings its own.
cmake_policy(VERSION 3.25)

function(orvelle_windows_runtime_dlls out)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "OBJDUMP;SYSTEM_DIRECTORY" "BINARIES;DIRECTORIES")
    foreach(required OBJDUMP SYSTEM_DIRECTORY BINARIES DIRECTORIES)
        if(NOT arg_${required})
            message(FATAL_ERROR "orvelle_windows_runtime_dlls needs ${required}")
        endif()
    endforeach()

    # The first folder that holds a DLL wins, as on the search path.
    foreach(dir ${arg_DIRECTORIES})
        file(GLOB dlls LIST_DIRECTORIES false ${dir}/*.dll)
        foreach(dll ${dlls})
            cmake_path(GET dll FILENAME name)
            string(TOLOWER ${name} key)
            if(NOT DEFINED shipped_${key})
                set(shipped_${key} ${dll})
            endif()
        endforeach()
    endforeach()
    # Drivers count too: Qt's printing imports WINSPOOL.DRV.
    file(GLOB system_dlls LIST_DIRECTORIES false ${arg_SYSTEM_DIRECTORY}/*.dll
        ${arg_SYSTEM_DIRECTORY}/*.drv)
    foreach(dll ${system_dlls})
        cmake_path(GET dll FILENAME name)
        string(TOLOWER ${name} key)
        set(system_${key} TRUE)
    endforeach()

    set(result)
    set(missing)
    set(pending ${arg_BINARIES})
    while(pending)
        list(POP_FRONT pending binary)
        execute_process(COMMAND ${arg_OBJDUMP} -p ${binary}
            OUTPUT_VARIABLE dump COMMAND_ERROR_IS_FATAL ANY)
        string(REGEX MATCHALL "DLL Name: [^\r\n]+" imports "${dump}")
        foreach(import ${imports})
            string(REGEX REPLACE "^DLL Name: " "" name "${import}")
            string(STRIP "${name}" name)
            string(TOLOWER "${name}" key)
            if(key MATCHES "^(api|ext)-ms-" OR system_${key})
                continue()
            elseif(DEFINED shipped_${key})
                if(NOT "${shipped_${key}}" IN_LIST result)
                    list(APPEND result ${shipped_${key}})
                    list(APPEND pending ${shipped_${key}})
                endif()
            else()
                list(APPEND missing "${name} (imported by ${binary})")
            endif()
        endforeach()
    endwhile()
    if(missing)
        list(REMOVE_DUPLICATES missing)
        list(JOIN missing "; " missing)
        message(FATAL_ERROR "DLLs not found for the Windows program: ${missing}")
    endif()
    set(${out} ${result} PARENT_SCOPE)
endfunction()
