# Compiler, linker and cache settings that every target shares.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

set(PIMORA_SANITIZE "" CACHE STRING "Sanitizers to build with, as -fsanitize takes them")
option(PIMORA_FUZZ "Instrument the code for libFuzzer, which needs Clang" OFF)
set(PIMORA_BIN_DIR "${PROJECT_BINARY_DIR}/bin" CACHE PATH "Where the programs go")
set(QT_QML_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/qml")

# Messages are built with designated initialisers that leave most members at their defaults.
add_compile_options(-fPIC -Wall -Wextra -Wno-missing-field-initializers -Werror)

if(PIMORA_SANITIZE)
    add_compile_options(-fsanitize=${PIMORA_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${PIMORA_SANITIZE})
    # GCC warns of every fence, which ThreadSanitizer does not follow. Qt's inline code has them, and ours none.
    if(PIMORA_SANITIZE MATCHES "thread" AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        add_compile_options(-Wno-tsan)
    endif()
endif()

if(PIMORA_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

# An optimised program is linked by the system's linker, which packs the relocations that loading applies to the
# program's own addresses: the app's lobby then holds about 1 MiB less. mold would pack them without the version mark
# that the loader asks of a packed program.
find_program(PIMORA_MOLD mold)
if(CMAKE_BUILD_TYPE STREQUAL "Release")
    add_link_options(LINKER:-z,pack-relative-relocs)
elseif(PIMORA_MOLD)
    add_link_options(-fuse-ld=mold)
endif()

find_program(PIMORA_CCACHE ccache)
if(PIMORA_CCACHE)
    # Relative paths let checkouts share one cache, and the sloppiness is what precompiled headers need.
    set(CMAKE_CXX_COMPILER_LAUNCHER env "CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}" CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros "${PIMORA_CCACHE}")
endif()
