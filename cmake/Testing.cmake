# Functions for test programs, their fixtures and benchmarks.

find_package(GTest REQUIRED)
include(GoogleTest)

set(ZT_TEST_TIMEOUT 120 CACHE STRING "Seconds after which a test counts as hung")

# Links what `target` needs to run as a host of the library, or of the MFC layer alone.
function(_zt_link_as_host target platform_only)
    target_link_libraries(${target} PRIVATE mfc)
    if(NOT platform_only)
        target_link_libraries(${target} PRIVATE ztlib)
        add_dependencies(${target} libraries)
    endif()
endfunction()

# zt_add_test(<name> <source>... [PLATFORM] [LIBRARIES <library>...] [FIXTURES <target>...]
#             [REPLACES <dll>])
# A GoogleTest program. CTest runs each of its tests in a process of its own. With REPLACES the
# program goes into the subfolder <dll>, where a fixture of that name stands in for the system's.
function(zt_add_test name)
    cmake_parse_arguments(arg "PLATFORM" "REPLACES" "LIBRARIES;FIXTURES" ${ARGN})
    add_executable(${name} ${arg_UNPARSED_ARGUMENTS})
    target_link_libraries(${name} PRIVATE test_main ${arg_LIBRARIES})
    target_precompile_headers(${name} REUSE_FROM test_support)
    _zt_link_as_host(${name} ${arg_PLATFORM})
    if(arg_FIXTURES)
        add_dependencies(${name} ${arg_FIXTURES})
    endif()
    set(properties TIMEOUT ${ZT_TEST_TIMEOUT})
    if(arg_REPLACES)
        set_target_properties(${name} PROPERTIES
            RUNTIME_OUTPUT_DIRECTORY ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${arg_REPLACES})
        list(APPEND properties ENVIRONMENT ZT_DLL_OVERRIDES=${arg_REPLACES}=n)
    endif()

    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR}/tests ${CMAKE_CURRENT_SOURCE_DIR})
    gtest_discover_tests(${name} TEST_PREFIX "${folder}/" NO_PRETTY_VALUES
        DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT ${ZT_TEST_TIMEOUT}
        WORKING_DIRECTORY ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}
        PROPERTIES ${properties})
endfunction()

function(_zt_set_up_fixture name)
    cmake_parse_arguments(arg "" "OUTPUT_NAME;FOLDER" "LIBRARIES" ${ARGN})
    target_sources(${name} PRIVATE ${arg_UNPARSED_ARGUMENTS})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(${name} PRIVATE windows_api ${arg_LIBRARIES})
    set(folder ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${arg_FOLDER})
    set_target_properties(${name} PROPERTIES LINKER_LANGUAGE CXX
        RUNTIME_OUTPUT_DIRECTORY ${folder} LIBRARY_OUTPUT_DIRECTORY ${folder})
    if(arg_OUTPUT_NAME)
        set_target_properties(${name} PROPERTIES OUTPUT_NAME ${arg_OUTPUT_NAME}
                                                 ARCHIVE_OUTPUT_NAME ${name})
    endif()
endfunction()

# zt_add_fixture_dll(<name> <source>... [LIBRARIES <library>...] [OUTPUT_NAME <n>] [FOLDER <sub>])
# A DLL or COM server for tests to load or link, beside the test programs or in a subfolder there.
function(zt_add_fixture_dll name)
    add_library(${name} SHARED)
    _zt_set_up_fixture(${name} ${ARGN})
endfunction()

# As zt_add_fixture_dll, for a program that tests start.
function(zt_add_fixture_program name)
    add_executable(${name})
    _zt_set_up_fixture(${name} ${ARGN})
endfunction()

# zt_add_benchmark(<name> <source>... [PLATFORM] [LIBRARIES <library>...] [FIXTURES <target>...])
function(zt_add_benchmark name)
    cmake_parse_arguments(arg "PLATFORM" "" "LIBRARIES;FIXTURES" ${ARGN})
    add_executable(${name} ${arg_UNPARSED_ARGUMENTS})
    target_link_libraries(${name} PRIVATE bench_main ${arg_LIBRARIES})
    _zt_link_as_host(${name} ${arg_PLATFORM})
    if(arg_FIXTURES)
        add_dependencies(${name} ${arg_FIXTURES})
    endif()
    # scripts/bench reads the programs of a folder from these files.
    file(GENERATE OUTPUT ${name}.benchmark CONTENT "$<TARGET_FILE:${name}>\n")
endfunction()
