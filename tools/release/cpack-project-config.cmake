# Read by cpack before it installs and packs (CPACK_PROJECT_CONFIG_FILE): the tools it runs
# (strip, the archive writers, dpkg-deb) take their time stamps from SOURCE_DATE_EPOCH.
include(${CMAKE_CURRENT_LIST_DIR}/source-date-epoch.cmake)
orvelle_source_date_epoch(epoch SOURCE_DIR ${CPACK_ORVELLE_SOURCE_DIR}
    RELEASE_DATE ${CPACK_ORVELLE_RELEASE_DATE})
set(ENV{SOURCE_DATE_EPOCH} ${epoch})
