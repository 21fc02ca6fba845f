# The web build, configured with emcmake: the Qt-free libraries compiled to
# WebAssembly, with the browser's ports in platform/web/. No Qt, no tests, no
# tools of its own: the resource packer is built for the build machine and
# run from there.

if(NOT CMAKE_BUILD_TYPE OR CMAKE_BUILD_TYPE STREQUAL RelWithDebInfo)
    set(CMAKE_BUILD_TYPE Release) # the page's size counts; no debug information
endif()
# Exceptions carry a damaged document's message: every object catches them.
add_compile_options(-Wall -Wextra -fexceptions)
add_link_options(-fexceptions)

# zlib from its Debian source, built as part of the page (the compiler's own
# ports cannot be fetched). The engine links it under zlib's usual name.
set(zlib_dir ${PROJECT_SOURCE_DIR}/platform/web/zlib)
add_library(pomarelle_zlib STATIC
    ${zlib_dir}/adler32.c ${zlib_dir}/compress.c ${zlib_dir}/crc32.c ${zlib_dir}/deflate.c
    ${zlib_dir}/inffast.c ${zlib_dir}/inflate.c ${zlib_dir}/inftrees.c ${zlib_dir}/trees.c
    ${zlib_dir}/uncompr.c ${zlib_dir}/zutil.c)
target_include_directories(pomarelle_zlib SYSTEM PUBLIC ${zlib_dir})
target_compile_options(pomarelle_zlib PRIVATE -w -O2)
add_library(ZLIB::ZLIB ALIAS pomarelle_zlib)
# A page without shared memory has one thread; std::thread is not used there.
add_library(Threads::Threads INTERFACE IMPORTED)

include(ExternalProject)
set(POMARELLE_HOST_PACK ${CMAKE_BINARY_DIR}/host-tools/pomarelle-pack)
ExternalProject_Add(pomarelle_host_tools
    SOURCE_DIR ${PROJECT_SOURCE_DIR}/tools/host
    BINARY_DIR ${CMAKE_BINARY_DIR}/host-tools
    CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release
    INSTALL_COMMAND ""
    BUILD_ALWAYS ON
    BUILD_BYPRODUCTS ${POMARELLE_HOST_PACK})

include(PomarelleResources)
add_subdirectory(platform)
add_subdirectory(platform/posix)
add_subdirectory(engine)
add_subdirectory(resources)
add_subdirectory(scene)
add_subdirectory(side)
add_subdirectory(play)
add_subdirectory(platform/web)
