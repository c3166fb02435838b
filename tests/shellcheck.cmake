# Runs shellcheck over every shell script of the project: the files ending in .sh, those whose
# first line starts them with sh or bash, and the package lists the scripts source. Build
# folders and Git's own are left out. shellcheck follows what a script sources (-x).
#   cmake -DSOURCE_DIR=<project> -DSHELLCHECK=<shellcheck> -P tests/shellcheck.cmake
cmake_minimum_required(VERSION 3.25)

file(GLOB_RECURSE candidates RELATIVE ${SOURCE_DIR} LIST_DIRECTORIES false ${SOURCE_DIR}/*)
set(scripts)
foreach(file ${candidates})
    if(file MATCHES "^(build[^/]*|\\.git)/")
        continue()
    endif()
    if(file MATCHES "\\.sh$")
        list(APPEND scripts ${file})
        continue()
    endif()
    file(STRINGS ${SOURCE_DIR}/${file} first_line LIMIT_COUNT 1 LIMIT_INPUT 200)
    if(first_line MATCHES "^#!.*[/ ](ba)?sh( |$)")
        list(APPEND scripts ${file})
    endif()
endforeach()

list(LENGTH scripts count)
# Fewer would mean the search above lost its way.
if(count LESS 20)
    message(FATAL_ERROR "found only ${count} shell scripts: ${scripts}")
endif()
execute_process(COMMAND ${SHELLCHECK} -x ${scripts}
    WORKING_DIRECTORY ${SOURCE_DIR} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "shellcheck found the faults above in the project's ${count} shell scripts")
endif()
message(STATUS "shellcheck: ${count} shell scripts, no findings")
