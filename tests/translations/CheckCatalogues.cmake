# cmake -DLUPDATE=<lupdate> -DROOT=<source folder> -DCATALOGUES=<folder>
#       -DLANGUAGES="de;fr;..." -DSCRATCH=<folder> -P CheckCatalogues.cmake
#
# Gathers every text of the program's sources into a copy of each language's
# catalogue, as lupdate does, and fails when the copy then holds an entry
# without a translation: a text added to the code and missing from a
# catalogue, or a catalogue missing altogether.
set(sources app engine scene side play platform)
file(REMOVE_RECURSE ${SCRATCH})
file(MAKE_DIRECTORY ${SCRATCH})
set(failures "")
foreach(language IN LISTS LANGUAGES)
    set(catalogue ${CATALOGUES}/pomarelle_${language}.ts)
    if(NOT EXISTS ${catalogue})
        string(APPEND failures "no catalogue for ${language}\n")
        continue()
    endif()
    set(copy ${SCRATCH}/pomarelle_${language}.ts)
    file(COPY_FILE ${catalogue} ${copy})
    execute_process(
        COMMAND ${LUPDATE} -silent -tr-function-alias translate+=Tr,QT_TRANSLATE_NOOP+=TextSource
            -locations none ${sources} -ts ${copy}
        WORKING_DIRECTORY ${ROOT}
        RESULT_VARIABLE failed OUTPUT_VARIABLE said ERROR_VARIABLE said)
    if(failed)
        string(APPEND failures "lupdate failed on ${language}:\n${said}\n")
        continue()
    endif()
    file(READ ${copy} gathered)
    string(REGEX MATCHALL "<source>[^<]*</source>[ \t\r\n]*<translation type=\"unfinished\""
        untranslated "${gathered}")
    foreach(entry IN LISTS untranslated)
        string(REGEX REPLACE "<source>([^<]*)</source>.*" "\\1" text "${entry}")
        string(APPEND failures "${language}: no translation of \"${text}\"\n")
    endforeach()
endforeach()
file(REMOVE_RECURSE ${SCRATCH})
if(failures)
    message(FATAL_ERROR "${failures}")
endif()
message(STATUS "every catalogue covers every text: ${LANGUAGES}")
