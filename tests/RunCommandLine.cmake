# Runs PROGRAM with the arguments ARGS (a list) and checks where its text went: with STATUS
# "zero" it must exit 0 and print text matching PATTERN on standard output and nothing on
# standard error; with STATUS "nonzero" the other way round.
execute_process(
    COMMAND ${PROGRAM} ${ARGS}
    OUTPUT_VARIABLE out
    ERROR_VARIABLE err
    RESULT_VARIABLE status)
if(STATUS STREQUAL "zero")
    set(expected_status "0")
    set(text "${out}")
    set(silent "${err}")
else()
    set(expected_status "non-zero")
    set(text "${err}")
    set(silent "${out}")
endif()
if((STATUS STREQUAL "zero") AND NOT (status STREQUAL "0"))
    message(FATAL_ERROR "exit status ${status}, expected 0; standard error:\n${err}")
endif()
if((STATUS STREQUAL "nonzero") AND (status STREQUAL "0"))
    message(FATAL_ERROR "exit status 0, expected non-zero")
endif()
if(NOT text MATCHES "${PATTERN}")
    message(FATAL_ERROR "no match for \"${PATTERN}\" in:\n${text}")
endif()
if(NOT silent STREQUAL "")
    message(FATAL_ERROR "the other stream should be empty but holds:\n${silent}")
endif()
