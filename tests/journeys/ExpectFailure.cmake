# Plays a journey that must fail, and checks that it fails for the reason that its first line gives.
# AT is empty, or "--at;SECONDS" for a journey that names its start time.
execute_process(COMMAND "${DRIVER}" --size "${SIZE}" ${AT} "${JOURNEY}" RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(result EQUAL 0)
    message(FATAL_ERROR "The journey went through, but it should have failed with: ${REASON}")
endif()
string(FIND "${errors}" "${REASON}" at)
if(at EQUAL -1)
    message(FATAL_ERROR "The journey failed, but without '${REASON}':\n${errors}")
endif()
message(STATUS "The journey failed as it should:\n${errors}")
