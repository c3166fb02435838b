# Release files that are the same bytes whoever builds them, wherever and whenever: the
# compilers write no folder of this build into the objects (debug information, __FILE__, and
# through them the Linux build ID), the MinGW linker no link time, and cpack takes every date
# from SOURCE_DATE_EPOCH (tools/release/source-date-epoch.cmake). Sorted file lists do the rest.

# Every project target links orvelle_reproducible (through orvelle_build_options). The later map
# is tried first, so a build folder inside the source tree maps as a build folder.
add_library(orvelle_reproducible INTERFACE)
target_compile_options(orvelle_reproducible INTERFACE
    -ffile-prefix-map=${PROJECT_SOURCE_DIR}=. -ffile-prefix-map=${PROJECT_BINARY_DIR}=build)
if(MINGW)
    target_link_options(orvelle_reproducible INTERFACE -Wl,--no-insert-timestamp)
endif()

set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/cpack-project-config.cmake)
set(CPACK_ORVELLE_SOURCE_DIR ${PROJECT_SOURCE_DIR})
set(CPACK_ORVELLE_RELEASE_DATE ${ORVELLE_RELEASE_DATE})
