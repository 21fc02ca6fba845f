# cmake -DROOT=<source folder> -P CheckLayering.cmake
#
# Reads the #include lines of every C++ file under ROOT and fails when one
# points against the folder order: engine <- scene <- side, play <- app, the
# ports in platform/ needing nothing, and Qt only in platform/qt, app and the
# tests of the Qt layer. A folder with C++ files and no rule fails too, so a
# new folder is placed in the order when it is made.

if(NOT ROOT)
    message(FATAL_ERROR "usage: cmake -DROOT=<source folder> -P CheckLayering.cmake")
endif()

# Each rule: a folder (its subfolders included unless a longer rule names
# them), then what its files may include. "qt" allows Qt headers; the other
# words are the include groups below.
set(rules
    "engine|engine platform"
    "scene|engine scene platform"
    "side|engine scene side platform"
    "play|engine scene side play platform"
    "platform|platform"
    "platform/posix|platform posix"
    "platform/qt|engine scene side play platform posix platformqt qt"
    # The browser's ports; of the Qt layer only its Qt-free error text.
    "platform/web|engine scene side play platform posix platformqt"
    "app|engine scene side play platform posix platformqt app qt"
    "cli|engine scene side play platform posix cli"
    "tools|engine scene play platform support"
    "bench|engine scene side play platform support"
    # The bare Qt window that the real window is measured against.
    "bench/tools|qt"
    "tests/engine|engine platform support"
    "tests/resources|engine platform support"
    "tests/scene|engine scene platform support"
    "tests/side|engine scene side platform support"
    "tests/play|engine scene side play platform support"
    "tests/soak|engine scene side play platform support"
    "tests/support|engine scene side play platform support"
    "tests/cli|engine scene side play platform posix cli support"
    "tests/faults|engine scene side play platform posix platformqt support faults qt"
    "tests/fuzz|engine scene side play platform posix platformqt cli support qt"
    "tests/qt|engine scene side play platform posix platformqt support qt")
# Folders holding no code of the program's own; build trees (any folder with
# a CMakeCache.txt) are passed over as well.
set(skipped tests/layering resources packaging docs cmake scripts tests/e2e)

# The group an included name belongs to; empty for the C++ and system
# libraries and for a file beside the includer.
function(include_group name out)
    set(group "")
    if(name MATCHES "^<(Q[A-Za-z0-9]*|Qt[A-Za-z0-9]*/)")
        set(group qt)
    elseif(name MATCHES "^\"platform/qt/")
        set(group platformqt)
    elseif(name MATCHES "^\"platform/posix/")
        set(group posix)
    elseif(name MATCHES "^\"(engine|scene|side|play|platform|cli|support|faults|app)/")
        set(group ${CMAKE_MATCH_1})
    elseif(name MATCHES "^\"[a-z]+/")
        set(group unknown)
    endif()
    set(${out} "${group}" PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE sources RELATIVE ${ROOT} ${ROOT}/*.cpp ${ROOT}/*.h)
set(faults 0)
set(checked 0)
foreach(file IN LISTS sources)
    set(skip FALSE)
    string(REGEX REPLACE "/.*" "" top "${file}")
    if(EXISTS ${ROOT}/${top}/CMakeCache.txt)
        set(skip TRUE)
    endif()
    foreach(folder IN LISTS skipped)
        if(file MATCHES "^${folder}/")
            set(skip TRUE)
        endif()
    endforeach()
    if(skip)
        continue()
    endif()
    math(EXPR checked "${checked} + 1")
    # The longest rule folder that holds the file.
    set(allowed "")
    set(best "")
    foreach(rule IN LISTS rules)
        string(REPLACE "|" ";" parts "${rule}")
        list(GET parts 0 folder)
        list(GET parts 1 groups)
        string(LENGTH "${folder}" length)
        string(LENGTH "${best}" bestLength)
        if(file MATCHES "^${folder}/" AND length GREATER bestLength)
            set(best "${folder}")
            string(REPLACE " " ";" allowed "${groups}")
        endif()
    endforeach()
    if(best STREQUAL "")
        message("${file}: no rule for its folder")
        math(EXPR faults "${faults} + 1")
        continue()
    endif()
    file(STRINGS ${ROOT}/${file} lines REGEX "^[ \t]*#[ \t]*include")
    foreach(line IN LISTS lines)
        string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*" "" name "${line}")
        include_group("${name}" group)
        if(group STREQUAL "")
            continue()
        endif()
        list(FIND allowed ${group} at)
        if(at EQUAL -1)
            message("${file}: ${name} points the wrong way (${best}/ may use: ${allowed})")
            math(EXPR faults "${faults} + 1")
        endif()
    endforeach()
endforeach()

if(faults GREATER 0)
    message(FATAL_ERROR "${faults} include(s) against the folder order")
endif()
message("layering: ${checked} files read, every include points the right way")
