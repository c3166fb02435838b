# orvelle_source_date_epoch(<out> SOURCE_DIR <dir> RELEASE_DATE <YYYY-MM-DD>)
#
# Sets <out> to the time, in seconds since 1970, that the release files carry for every file
# date and time stamp, so that two builds of one commit give the same bytes: the variable
# SOURCE_DATE_EPOCH when it is set, else the time of the source tree's last commit, else (a
# source tree without git) midnight UTC of the release date.
cmake_policy(VERSION 3.25)

function(orvelle_source_date_epoch out)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "SOURCE_DIR;RELEASE_DATE" "")
    if(DEFINED ENV{SOURCE_DATE_EPOCH})
        set(epoch $ENV{SOURCE_DATE_EPOCH})
    else()
        find_program(ORVELLE_GIT git)
        set(commit_time "")
        if(ORVELLE_GIT AND EXISTS ${arg_SOURCE_DIR}/.git)
            execute_process(COMMAND ${ORVELLE_GIT} -C ${arg_SOURCE_DIR} log -1 --format=%ct
                OUTPUT_VARIABLE commit_time OUTPUT_STRIP_TRAILING_WHITESPACE
                RESULT_VARIABLE git_result)
            if(NOT git_result EQUAL 0)
                message(FATAL_ERROR "git cannot tell the time of the last commit in ${arg_SOURCE_DIR}")
            endif()
        endif()
        if(commit_time STREQUAL "")
            execute_process(COMMAND date -u -d "${arg_RELEASE_DATE}" +%s
                OUTPUT_VARIABLE commit_time OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)
        endif()
        set(epoch ${commit_time})
    endif()
    if(NOT epoch MATCHES "^[0-9]+$")
        message(FATAL_ERROR "SOURCE_DATE_EPOCH is not a number of seconds: ${epoch}")
    endif()
    set(${out} ${epoch} PARENT_SCOPE)
endfunction()
