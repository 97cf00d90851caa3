# Compiler and linker settings shared by every target of the project.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)

# Windows finds a DLL beside the program, so everything that runs shares one folder.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_ARCHIVE_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)
set(CMAKE_SHARED_LIBRARY_PREFIX "")
set(CMAKE_SHARED_MODULE_PREFIX "")

# Wine's debugger reads DWARF 4. Line tables are enough for a backtrace, and keep linking quick.
set(ZTLIB_DEBUG_LEVEL 1 CACHE STRING "Debug information: 1 for line tables, 2 for variables too")
set(CMAKE_CXX_FLAGS_DEBUG "-gdwarf-4 -g${ZTLIB_DEBUG_LEVEL}")
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")

set(ZTLIB_WINDOWS_DEFINITIONS UNICODE _UNICODE NOMINMAX _WIN32_WINNT=0x0601)
add_compile_definitions(${ZTLIB_WINDOWS_DEFINITIONS})

set(options -Wall -Wextra -Werror -Wno-missing-field-initializers -fno-keep-inline-dllexport)
if(ZTLIB_CHECKED)
    list(APPEND options -fsanitize=undefined -fno-sanitize=vptr -fsanitize-undefined-trap-on-error
                        -fstack-protector-strong -D_GLIBCXX_ASSERTIONS)
    add_link_options(-fstack-protector-strong)
endif()
# MFC's GetSafeHwnd and its kin are meant to be called through null pointers.
list(APPEND options -fno-delete-null-pointer-checks -fno-sanitize=null)
add_compile_options("$<$<COMPILE_LANGUAGE:CXX>:${options}>")
add_link_options(LINKER:--exclude-all-symbols)

# With paths relative to the checkout, several checkouts share one compiler cache.
find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_INODECACHE=1 CCACHE_DEPEND=1 CCACHE_PCH_EXTSUM=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
        ${CCACHE_PROGRAM})
endif()

# Host, plug-ins and library must share one C++ run-time, or exceptions cannot cross between them.
set(ZTLIB_RUNTIME_DLLS)
foreach(name libstdc++-6 libgcc_s_seh-1 libwinpthread-1 libssp-0)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${name}.dll
                    OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
    list(APPEND ZTLIB_RUNTIME_DLLS ${path})
endforeach()
file(COPY ${ZTLIB_RUNTIME_DLLS} DESTINATION ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
