# cmake -DLRELEASE=<lrelease> -DTS=<catalogue.ts> -DQM=<catalogue.qm> -P CompileCatalogue.cmake
#
# Compiles one catalogue and fails on any entry that is not finished: one
# marked unfinished, one left empty, or one that lrelease passes over, so a
# language never ships with a text missing.
file(READ ${TS} catalogue)
if(catalogue MATCHES "<translation[^>]*type=\"unfinished\"")
    message(FATAL_ERROR "${TS}: an entry is marked unfinished")
endif()
if(catalogue MATCHES "<translation>[ \t\r\n]*</translation>|<translation/>")
    message(FATAL_ERROR "${TS}: an entry has an empty translation")
endif()
execute_process(COMMAND ${LRELEASE} ${TS} -qm ${QM}
    OUTPUT_VARIABLE said ERROR_VARIABLE said RESULT_VARIABLE failed)
if(failed OR said MATCHES "[1-9][0-9]* unfinished|[Ii]gnored|[Ee]rror|[Ww]arning")
    file(REMOVE ${QM})
    message(FATAL_ERROR "${TS}: lrelease did not finish every entry:\n${said}")
endif()
