# Fails when a source file includes a header that its floor may not see, or reaches a header
# through "..". The floors: text <- pattern <- engine <- report and book <- ui, catalogue, script
# and print leaves beside them, and the build-time tools below ui. The build gives each library only
# the headers of the libraries it links; this also covers headers that nothing compiles and
# includes that an include folder of a test or benchmark would let through.
#   cmake -DSOURCE_DIR=<project> -P tests/layering.cmake
cmake_minimum_required(VERSION 3.25)

set(may_see_text text)
set(may_see_pattern pattern text)
set(may_see_engine engine pattern text)
set(may_see_catalogue catalogue)
set(may_see_book book engine pattern text)
set(may_see_script script)
# The report is a floor of its own below ui: the page of one chart, on Qt Gui.
set(may_see_report report engine pattern text catalogue)
# The print module sees only its own header; ui loads it and shares that header with it.
set(may_see_print print)
set(may_see_ui ui report book print engine pattern text catalogue script)
set(may_see_tools tools catalogue engine pattern text)
# Folders whose headers an include may name; tests/ and bench/ are above every floor.
set(project_folders text pattern engine catalogue script report book print ui tools tests bench
    resources)

set(faults)
foreach(floor text pattern engine catalogue script report book print ui tools)
    file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR}
        ${SOURCE_DIR}/${floor}/*.h ${SOURCE_DIR}/${floor}/*.hpp ${SOURCE_DIR}/${floor}/*.cpp
        ${SOURCE_DIR}/${floor}/*.h.in)
    if(NOT sources)
        message(FATAL_ERROR "no sources found in ${SOURCE_DIR}/${floor}")
    endif()
    string(JOIN ", " seen ${may_see_${floor}})
    foreach(source IN LISTS sources)
        file(STRINGS ${SOURCE_DIR}/${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
        foreach(line IN LISTS includes)
            string(REGEX MATCH "[<\"]([^>\"]+)[>\"]" _ "${line}")
            set(header ${CMAKE_MATCH_1})
            if(header MATCHES "(^|/)\\.\\.(/|$)")
                list(APPEND faults "${source} includes ${header}, which reaches up a folder")
            elseif(header MATCHES "^([^/]+)/")
                set(folder ${CMAKE_MATCH_1})
                if(folder IN_LIST project_folders AND NOT folder IN_LIST may_see_${floor})
                    list(APPEND faults "${source} includes ${header}, but ${floor} sees only ${seen}")
                endif()
            endif()
        endforeach()
    endforeach()
endforeach()

if(faults)
    list(LENGTH faults count)
    string(JOIN "\n  " listed ${faults})
    message(FATAL_ERROR "${count} include(s) across the floors:\n  ${listed}")
endif()
