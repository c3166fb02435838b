# Runs the plate generator twice into empty folders and compares every file it writes with the
# other run and with the committed plate of the same name; the committed folder must hold no
# plate the generator does not write.
#
#   cmake -D GENERATOR=<orvelle_plategen> -D COMMITTED=<catalogue/plates> -D WORK=<folder>
#         [-D OPTIONS=--traditional] -P check_plates.cmake
foreach(variable GENERATOR COMMITTED WORK)
    if(NOT DEFINED ${variable})
        message(FATAL_ERROR "${variable} is not set")
    endif()
endforeach()

foreach(run first second)
    file(REMOVE_RECURSE ${WORK}/${run})
    execute_process(COMMAND ${GENERATOR} ${WORK}/${run} ${OPTIONS} RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "the generator failed (${result})")
    endif()
endforeach()

file(GLOB drawn RELATIVE ${WORK}/first ${WORK}/first/*.jpg)
file(GLOB committed RELATIVE ${COMMITTED} ${COMMITTED}/*.jpg)
list(SORT drawn)
list(SORT committed)
if(NOT drawn STREQUAL committed)
    message(FATAL_ERROR "the generator writes ${drawn}, the catalogue holds ${committed}")
endif()
list(LENGTH drawn count)
if(NOT count EQUAL 18)
    message(FATAL_ERROR "expected nine plates at two sizes, got ${count} files")
endif()

set(failures 0)
foreach(name IN LISTS drawn)
    foreach(other ${WORK}/second/${name} ${COMMITTED}/${name})
        execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/first/${name} ${other}
                        RESULT_VARIABLE different)
        if(different)
            message(SEND_ERROR "${name}: the generator's bytes differ from ${other}")
            math(EXPR failures "${failures} + 1")
        endif()
    endforeach()
endforeach()
if(failures GREATER 0)
    message(FATAL_ERROR "${failures} plates differ; run orvelle_plategen catalogue/plates")
endif()
message(STATUS "all ${count} plates are the generator's, byte for byte")
