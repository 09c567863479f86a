# Plays a journey with the same seed twice and with another seed once: the same seed must give the same output, and
# another seed another.
function(play seed result)
    execute_process(COMMAND "${DRIVER}" --seed ${seed} "${JOURNEY}" RESULT_VARIABLE code OUTPUT_VARIABLE output
                    ERROR_VARIABLE errors)
    if(NOT code EQUAL 0)
        message(FATAL_ERROR "The journey failed with seed ${seed}:\n${errors}")
    endif()
    set(${result} "${output}" PARENT_SCOPE)
endfunction()

play(7 first)
play(7 again)
play(8 other)
if(NOT first STREQUAL again)
    message(FATAL_ERROR "The same seed gave two runs:\n${first}\n---\n${again}")
endif()
if(first STREQUAL other)
    message(FATAL_ERROR "Two seeds gave the same run:\n${first}")
endif()
