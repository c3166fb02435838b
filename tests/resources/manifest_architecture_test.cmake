# cmake -P: the manifest's processor for each kind of build, including a 64-bit x86 build made
# on an ARM64 Windows host, where the system processor names the host and not the target.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../../resources/manifest_architecture.cmake)

# pointer size, compiler architecture id, system processor, expected processor
set(cases
    "4,X86,AMD64,x86"
    "4,,i686,x86"
    "8,x64,AMD64,amd64"
    "8,x64,ARM64,amd64"
    "8,ARM64,AMD64,arm64"
    "8,,x86_64,amd64"
    "8,,aarch64,arm64")

set(failures 0)
foreach(case IN LISTS cases)
    string(REPLACE "," ";" fields "${case}")
    list(GET fields 0 CMAKE_SIZEOF_VOID_P)
    list(GET fields 1 CMAKE_CXX_COMPILER_ARCHITECTURE_ID)
    list(GET fields 2 CMAKE_SYSTEM_PROCESSOR)
    list(GET fields 3 expected)
    orvelle_manifest_architecture(arch)
    if(NOT arch STREQUAL expected)
        message(SEND_ERROR "${case}: got ${arch}")
        math(EXPR failures "${failures} + 1")
    endif()
endforeach()
if(failures GREATER 0)
    message(FATAL_ERROR "${failures} case(s) failed")
endif()
