# PCRE2's 16-bit library through pkg-config, as Debian and the Windows toolchain install it, as
# the imported target PCRE2::PCRE2_16.
find_package(PkgConfig QUIET)
if(PkgConfig_FOUND)
    pkg_check_modules(PC_PCRE2_16 QUIET IMPORTED_TARGET libpcre2-16)
endif()

include(FindPackageHandleStandardArgs)
find_package_handle_standard_args(PCRE2
    REQUIRED_VARS PC_PCRE2_16_LINK_LIBRARIES
    VERSION_VAR PC_PCRE2_16_VERSION)

if(PCRE2_FOUND AND NOT TARGET PCRE2::PCRE2_16)
    add_library(PCRE2::PCRE2_16 ALIAS PkgConfig::PC_PCRE2_16)
endif()
