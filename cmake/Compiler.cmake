# Compiler and linker settings. They are the same for every target, so that all can share one precompiled header.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
# The tests' build: optimised a little, as the sanitizers slow it down several times over, with the lines for their
# reports.
set(CMAKE_CXX_FLAGS_DEBUG "-O1 -gline-tables-only")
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
add_link_options(-pthread -fuse-ld=mold "$<$<CONFIG:Debug>:-Wl,--compress-debug-sections=zlib>")
# A program that links every library whole is large: a fixed address drops the relocations of a position-independent
# one.
string(APPEND CMAKE_EXE_LINKER_FLAGS " -no-pie")

if(BRINMOOR_SHARED_LIBRARIES)
    # Programs too, so that they can share the precompiled headers.
    add_compile_options(-fPIC)
    # A library that only registers components must still be loaded. Each library finds every symbol that it uses in
    # itself or in the libraries that it names (brinmoor_library links it with -z defs), so a call into a library
    # that it does not name, a call upwards among them, is a link error of the library itself; and the programs check
    # the shared libraries' symbols too.
    add_link_options(-Wl,--no-as-needed -Wl,--no-allow-shlib-undefined)
endif()

if(BRINMOOR_SANITIZERS)
    add_compile_options(-fsanitize=${BRINMOOR_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=${BRINMOOR_SANITIZERS})
    if(BRINMOOR_SHARED_LIBRARIES)
        # The sanitizers' runtime as a shared library of its own, which the libraries name too, so that they have no
        # symbol left undefined; the programs find it where the compiler keeps it.
        execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-libgcc-file-name --rtlib=compiler-rt
                        OUTPUT_VARIABLE runtime OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
        cmake_path(GET runtime PARENT_PATH runtime)
        add_link_options(-shared-libsan "-Wl,-rpath,${runtime}")
    endif()
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime "${CCACHE}")
endif()
