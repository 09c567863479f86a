# The two kinds of target. Each takes its sources from the folder that declares it, sub-folders included.

find_package(PkgConfig REQUIRED)

# Stands for every library of platform/, engine/, serverdata/ and game/.
add_library(brinmoor_client INTERFACE)
# Stands for every library of tools/content/, so that an importer in any of them is part of the builder.
add_library(brinmoor_builder INTERFACE)

# Headers that nearly every file needs and that never change.
set(BRINMOOR_PRECOMPILED
    <algorithm> <array> <atomic> <chrono> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <map> <memory>
    <mutex> <optional> <set> <span> <stdexcept> <string> <string_view> <thread> <unordered_map> <unordered_set> <utility>
    <variant> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

function(brinmoor_precompile target)
    file(CONFIGURE OUTPUT "${PROJECT_BINARY_DIR}/empty.cpp" CONTENT "")
    add_library(${target} OBJECT "${PROJECT_BINARY_DIR}/empty.cpp")
    target_precompile_headers(${target} PRIVATE ${ARGN})
endfunction()

brinmoor_precompile(precompiled ${BRINMOOR_PRECOMPILED})
if(BRINMOOR_TESTS)
    brinmoor_precompile(precompiled_tests ${BRINMOOR_PRECOMPILED} <gmock/gmock.h> <gtest/gtest.h>)
endif()

# The .cpp files below `folder`, which is the current one or its mirror in tests/. Where a sub-folder of the current one
# declares a target of its own, its files are left to that target.
function(brinmoor_sources result folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE "${folder}" "${folder}/*.cpp")
    file(GLOB_RECURSE nested RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}" CMakeLists.txt)
    list(REMOVE_ITEM nested CMakeLists.txt)
    foreach(list IN LISTS nested)
        cmake_path(GET list PARENT_PATH subfolder)
        list(FILTER sources EXCLUDE REGEX "^${subfolder}/")
    endforeach()
    list(TRANSFORM sources PREPEND "${folder}/")
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

function(brinmoor_link_packages target)
    foreach(package IN LISTS ARGN)
        pkg_check_modules(${package} QUIET REQUIRED IMPORTED_TARGET ${package})
        target_link_libraries(${target} PRIVATE PkgConfig::${package})
        # What links the library links the package too, as it would the objects' packages, but sees no more headers.
        get_target_property(type ${target} TYPE)
        if(type STREQUAL SHARED_LIBRARY)
            target_link_libraries(${target} INTERFACE "$<LINK_ONLY:PkgConfig::${package}>")
        endif()
    endforeach()
endfunction()

# brinmoor_library([USES library...] [PACKAGES pkg-config name...] [TESTS_USE library...]
#                  [SLOW_TESTS gtest filter SLOW_TESTS_TIMEOUT seconds])
#
# The folder platform/base becomes the library platform_base, and tests/platform/base its test program
# platform_base_tests. A library hands its object files to whatever links it: an archive would let the linker drop the
# components that only content refers to, and would hide a call into a layer that the library does not name. With
# BRINMOOR_SHARED_LIBRARIES each library is a shared one instead, linked whole and with no symbol left undefined, so
# that the test programs share one copy of the game rather than each holding all of it.
function(brinmoor_library)
    cmake_parse_arguments(PARSE_ARGV 0 arg "" "SLOW_TESTS;SLOW_TESTS_TIMEOUT" "USES;PACKAGES;TESTS_USE")
    file(RELATIVE_PATH folder "${PROJECT_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}")
    string(REPLACE "/" "_" name "${folder}")

    brinmoor_sources(sources "${CMAKE_CURRENT_SOURCE_DIR}")
    if(BRINMOOR_SHARED_LIBRARIES AND NOT folder MATCHES "^tests/")
        add_library(${name} SHARED ${sources})
        target_link_options(${name} PRIVATE "LINKER:-z,defs")
        set_target_properties(${name} PROPERTIES LIBRARY_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/lib")
    else()
        add_library(${name} OBJECT ${sources})
        target_sources(${name} INTERFACE "$<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:$<TARGET_OBJECTS:${name}>>")
    endif()
    target_link_libraries(${name} PUBLIC ${arg_USES})
    brinmoor_link_packages(${name} ${arg_PACKAGES})
    if(folder MATCHES "^tests/")
        target_precompile_headers(${name} REUSE_FROM precompiled_tests)
        return()
    endif()
    target_precompile_headers(${name} REUSE_FROM precompiled)

    if(folder MATCHES "^(platform|engine|serverdata|game)/")
        target_link_libraries(brinmoor_client INTERFACE ${name})
    elseif(folder MATCHES "^tools/content")
        target_link_libraries(brinmoor_builder INTERFACE ${name})
    endif()
    if(BRINMOOR_TESTS)
        brinmoor_tests(${name}_tests "${PROJECT_SOURCE_DIR}/tests/${folder}" ${name} ${arg_TESTS_USE}
                       SLOW ${arg_SLOW_TESTS} SLOW_TIMEOUT ${arg_SLOW_TESTS_TIMEOUT})
    endif()
endfunction()

# The test program of the library in the current folder, if `folder` holds tests for it. Each of its tests is a test
# of its own to ctest, bound by the preset's timeout; the tests that the gtest filter SLOW picks are bound by
# SLOW_TIMEOUT instead, and only they.
function(brinmoor_tests name folder)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "SLOW;SLOW_TIMEOUT" "")
    brinmoor_sources(sources "${folder}")
    if(NOT sources)
        return()
    endif()
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE tests_support ${arg_UNPARSED_ARGUMENTS})
    target_precompile_headers(${name} REUSE_FROM precompiled_tests)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/bin")
    if(NOT arg_SLOW)
        gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
        return()
    endif()
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES TEST_FILTER "-${arg_SLOW}")
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES TEST_FILTER "${arg_SLOW}"
                         PROPERTIES TIMEOUT ${arg_SLOW_TIMEOUT})
endfunction()

# brinmoor_program(name [USES library...] [PACKAGES pkg-config name...])
function(brinmoor_program name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES;PACKAGES")
    brinmoor_sources(sources "${CMAKE_CURRENT_SOURCE_DIR}")
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${arg_USES})
    brinmoor_link_packages(${name} ${arg_PACKAGES})
    target_precompile_headers(${name} REUSE_FROM precompiled)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/bin")
endfunction()
