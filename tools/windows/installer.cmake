# orvelle_installer_command(<out> <setup.exe> <version> [-D<NAME>=<value>...])
#
# Sets <out> to the command that writes the Windows installer <setup.exe> for <version> from
# this build folder's install rules (make-installer.cmake, installer.nsi); further -D options
# go to make-installer.cmake (-DCOMPRESSOR=zlib).
include_guard(GLOBAL)
find_program(ORVELLE_MAKENSIS makensis REQUIRED)

function(orvelle_installer_command out output version)
    set(${out} ${CMAKE_COMMAND} -DBUILD_DIR=${PROJECT_BINARY_DIR} -DOUTPUT=${output}
        -DVERSION=${version} -DICON=${PROJECT_SOURCE_DIR}/resources/orvelle.ico
        -DMAKENSIS=${ORVELLE_MAKENSIS} -DSOURCE_DIR=${PROJECT_SOURCE_DIR}
        -DRELEASE_DATE=${ORVELLE_RELEASE_DATE} ${ARGN}
        -P ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/make-installer.cmake
        PARENT_SCOPE)
endfunction()
