# Compresses SOURCE into DESTINATION as Debian wants its documentation:
# the best compression, and neither the name nor the time in the header.
execute_process(COMMAND ${GZIP} -9n -c ${SOURCE} OUTPUT_FILE ${DESTINATION}
    RESULT_VARIABLE failed)
if(failed)
    file(REMOVE ${DESTINATION})
    message(FATAL_ERROR "gzip failed on ${SOURCE}")
endif()
