# The committed icon files are exactly what tools/icongen/icongen.py draws: runs it into
# OUT and compares every file, so an edited generator or a hand-edited icon is caught.
#     cmake -DPYTHON=... -DSOURCE_DIR=... -DOUT=... -P icon_files_up_to_date.cmake
file(REMOVE_RECURSE ${OUT})
execute_process(
    COMMAND ${PYTHON} -B ${SOURCE_DIR}/tools/icongen/icongen.py --out ${OUT}
    COMMAND_ERROR_IS_FATAL ANY)

set(committed ${SOURCE_DIR}/resources)
file(GLOB_RECURSE drawn RELATIVE ${OUT} ${OUT}/*)
file(GLOB_RECURSE kept RELATIVE ${committed} ${committed}/orvelle.ico ${committed}/icons/*)
list(SORT drawn)
list(SORT kept)
if(NOT drawn STREQUAL kept)
    message(FATAL_ERROR "icongen.py draws\n  ${drawn}\nbut resources/ holds\n  ${kept}")
endif()
foreach(file IN LISTS drawn)
    file(SHA256 ${OUT}/${file} drawn_hash)
    file(SHA256 ${committed}/${file} kept_hash)
    if(NOT drawn_hash STREQUAL kept_hash)
        message(FATAL_ERROR "resources/${file} differs from what icongen.py draws")
    endif()
endforeach()
list(LENGTH drawn count)
message(STATUS "${count} icon files match the generator")
