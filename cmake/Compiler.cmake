# Compiler and linker settings. They are the same for every target, so that all can share one precompiled header.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_CXX_FLAGS_DEBUG "-O0 -gline-tables-only")
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")

include_directories("${PROJECT_SOURCE_DIR}")
add_compile_options(
    -Wall -Wextra -Werror -Wimplicit-fallthrough -Wnon-virtual-dtor -Wno-missing-designated-field-initializers
    -pthread
    # The standard library would warn about its own std::stable_sort.
    -U__DEPRECATED
    # Client and server must reach the same numbers to the last bit.
    -ffp-contract=off
    # Keeps the precompiled header cacheable.
    "SHELL:-Xclang -fno-pch-timestamp")
add_link_options(-pthread -fuse-ld=mold)
# Every program links every library whole, so each is large: a fixed address drops the relocations of a position-
# independent one, and the line tables are stored compressed.
add_link_options(-no-pie "$<$<CONFIG:Debug>:-Wl,--compress-debug-sections=zlib>")

if(BRINMOOR_SANITIZERS)
    add_compile_options(-fsanitize=${BRINMOOR_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=${BRINMOOR_SANITIZERS})
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime "${CCACHE}")
endif()
