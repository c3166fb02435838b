# Builds the Windows installer from a configured and built Windows build folder:
#   cmake -DBUILD_DIR=<build> -DOUTPUT=<setup.exe> -DVERSION=<a.b.c.d> -DICON=<ico>
#         -DMAKENSIS=<makensis> -DSOURCE_DIR=<source> -DRELEASE_DATE=<YYYY-MM-DD>
#         [-DCOMPRESSOR=<NSIS compressor>] -P make-installer.cmake
# The files are those of the zip (the same install rules), staged in <OUTPUT>.files/; each is
# named in the script in sorted order, so the installer does not depend on the order in which
# the file system lists a folder, and the uninstaller deletes exactly that list.
cmake_policy(VERSION 3.25)
foreach(required BUILD_DIR OUTPUT VERSION ICON MAKENSIS SOURCE_DIR RELEASE_DATE)
    if(NOT DEFINED ${required})
        message(FATAL_ERROR "make-installer.cmake needs -D${required}=...")
    endif()
endforeach()

# strip writes SOURCE_DATE_EPOCH into the PE header in place of the time it runs at.
include(${CMAKE_CURRENT_LIST_DIR}/../release/source-date-epoch.cmake)
orvelle_source_date_epoch(epoch SOURCE_DIR ${SOURCE_DIR} RELEASE_DATE ${RELEASE_DATE})
set(ENV{SOURCE_DATE_EPOCH} ${epoch})

set(work ${OUTPUT}.files)
set(stage ${work}/stage)
file(REMOVE_RECURSE ${work})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${stage} --strip
    OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)

# Windows paths below $INSTDIR, and makensis's File commands for the staged files.
file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${stage} ${stage}/*)
list(SORT files)
set(install_lines "")
set(uninstall_lines "")
set(folders "")
set(current_folder "-")
set(size 0)
foreach(file ${files})
    cmake_path(GET file PARENT_PATH folder)
    string(REPLACE "/" "\\" windows_folder "${folder}")
    string(REPLACE "/" "\\" windows_file "${file}")
    if(NOT folder STREQUAL current_folder)
        set(current_folder ${folder})
        if(folder STREQUAL "")
            string(APPEND install_lines "SetOutPath \"$INSTDIR\"\n")
        else()
            string(APPEND install_lines "SetOutPath \"$INSTDIR\\${windows_folder}\"\n")
            # The folder and every folder above it.
            while(NOT windows_folder STREQUAL "")
                list(APPEND folders "${windows_folder}")
                cmake_path(GET folder PARENT_PATH folder)
                string(REPLACE "/" "\\" windows_folder "${folder}")
            endwhile()
        endif()
    endif()
    string(APPEND install_lines "File \"${stage}/${file}\"\n")
    string(APPEND uninstall_lines "Delete \"$INSTDIR\\${windows_file}\"\n")
    file(SIZE ${stage}/${file} file_size)
    math(EXPR size "${size} + ${file_size}")
endforeach()
if(NOT "orvelle.exe" IN_LIST files)
    message(FATAL_ERROR "The install rules of ${BUILD_DIR} put no orvelle.exe in place")
endif()
# Folders are removed deepest first, each only if it is empty.
list(REMOVE_DUPLICATES folders)
list(SORT folders ORDER DESCENDING)
foreach(folder ${folders})
    string(APPEND uninstall_lines "RMDir \"$INSTDIR\\${folder}\"\n")
endforeach()
file(WRITE ${work}/install-files.nsh "${install_lines}")
file(WRITE ${work}/uninstall-files.nsh "${uninstall_lines}")

# The size shown under "Apps": the installed files in KiB, rounded up.
math(EXPR size_kib "(${size} + 1023) / 1024")

set(compressor "")
if(COMPRESSOR)
    set(compressor "-DCOMPRESSOR=${COMPRESSOR}")
endif()
execute_process(COMMAND ${MAKENSIS} -V2 -WX -INPUTCHARSET UTF8
        -DVERSION=${VERSION} -DOUTFILE=${OUTPUT} -DICON=${ICON}
        -DINSTALL_FILES=${work}/install-files.nsh -DUNINSTALL_FILES=${work}/uninstall-files.nsh
        -DESTIMATED_SIZE=${size_kib} ${compressor}
        ${CMAKE_CURRENT_LIST_DIR}/installer.nsi
    COMMAND_ERROR_IS_FATAL ANY)
