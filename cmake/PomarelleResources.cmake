# pomarelle_add_resources(TARGET
#     [PICTURES dir...] [SOUNDS dir] [LAYOUT dir] [RAW NAME=FILE...] [DEPENDS file...])
# Makes a static library that defines the program's table of named data
# resources, packed at build time from the given content.
function(pomarelle_add_resources target)
    cmake_parse_arguments(ARG "" "SOUNDS;LAYOUT" "PICTURES;RAW;DEPENDS" ${ARGN})
    set(out ${CMAKE_CURRENT_BINARY_DIR}/${target})
    set(args --out ${out})
    set(deps pomarelle-pack ${ARG_DEPENDS})
    foreach(dir IN LISTS ARG_PICTURES)
        list(APPEND args --pictures ${dir})
        file(GLOB_RECURSE files CONFIGURE_DEPENDS ${dir}/*.txt ${dir}/*.svg)
        list(APPEND deps ${files})
    endforeach()
    if(ARG_SOUNDS)
        list(APPEND args --sounds ${ARG_SOUNDS})
        file(GLOB files CONFIGURE_DEPENDS ${ARG_SOUNDS}/*.wav)
        list(APPEND deps ${files})
    endif()
    if(ARG_LAYOUT)
        list(APPEND args --layout ${ARG_LAYOUT})
        file(GLOB files CONFIGURE_DEPENDS ${ARG_LAYOUT}/*.txt)
        list(APPEND deps ${files})
    endif()
    foreach(raw IN LISTS ARG_RAW)
        list(APPEND args --raw ${raw})
        string(REGEX REPLACE "^[^=]*=" "" rawfile "${raw}")
        list(APPEND deps ${rawfile})
    endforeach()
    if(EMSCRIPTEN)
        # WebAssembly's assembler has no .incbin: the blob becomes C++, and
        # the packer is the one built for the build machine.
        list(APPEND args --blob-source)
        list(TRANSFORM deps REPLACE "^pomarelle-pack$" pomarelle_host_tools)
        # The packer's file too: a packer built anew packs again.
        list(APPEND deps ${POMARELLE_HOST_PACK})
        add_custom_command(
            OUTPUT ${out}/resources_blob.cpp ${out}/resources_table.cpp
            COMMAND ${POMARELLE_HOST_PACK} ${args}
            DEPENDS ${deps}
            COMMENT "Packing resources for ${target}"
            VERBATIM)
        set_source_files_properties(${out}/resources_blob.cpp PROPERTIES COMPILE_OPTIONS
            -Wno-overlength-strings)
        add_library(${target} OBJECT ${out}/resources_blob.cpp ${out}/resources_table.cpp)
        target_link_libraries(${target} PUBLIC pomarelle_engine)
        return()
    endif()
    # Linked in from the program's own file, pictures are stored rather than
    # compressed: start-up reads them at the speed of a copy, and the pages
    # they take are given back once read.
    list(APPEND args --stored-pictures)
    add_custom_command(
        OUTPUT ${out}/resources.S ${out}/resources_table.cpp ${out}/resources.bin
        COMMAND pomarelle-pack ${args}
        DEPENDS ${deps}
        COMMENT "Packing resources for ${target}"
        VERBATIM)
    set_source_files_properties(${out}/resources.S PROPERTIES OBJECT_DEPENDS ${out}/resources.bin)
    # Objects, not an archive: the engine refers to the table, and an archive
    # listed before the engine on the link line would not be searched again.
    add_library(${target} OBJECT ${out}/resources.S ${out}/resources_table.cpp)
    target_link_libraries(${target} PUBLIC pomarelle_engine)
endfunction()
