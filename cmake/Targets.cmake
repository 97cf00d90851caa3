# Functions that the folders' CMakeLists.txt are written with.

# Adds every subfolder that has a CMakeLists.txt, the named ones first.
function(zt_add_subfolders)
    file(GLOB lists RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} CONFIGURE_DEPENDS */CMakeLists.txt)
    list(TRANSFORM lists REPLACE "/CMakeLists.txt$" "")
    list(PREPEND lists ${ARGN})
    list(REMOVE_DUPLICATES lists)
    foreach(folder IN LISTS lists)
        add_subdirectory(${folder})
    endforeach()
endfunction()

# Precompiles the common system headers and the given ones. None is the project's own, so they never
# change, and no source can come to lean on a header of ours that it does not include.
function(zt_precompile_headers target)
    set(headers <windows.h> <ole2.h> <commctrl.h> <algorithm> <array> <atomic> <functional> <map>
        <memory> <mutex> <optional> <span> <string> <string_view> <unordered_map> <utility> <vector>
        ${ARGN})
    target_precompile_headers(${target} PRIVATE ${headers})
    # GCC never writes the same bytes twice, so ccache is given this to identify the result by.
    file(CONFIGURE OUTPUT CMakeFiles/${target}.dir/cmake_pch.hxx.gch.sum CONTENT "${headers}")
endfunction()

# Compiles the .rc files of `folder` into `target`. They go through one script, because string
# tables are stored in blocks of 16 ids and two files may share a block.
function(zt_add_resource_folder target folder)
    set(folder ${CMAKE_CURRENT_SOURCE_DIR}/${folder})
    file(GLOB scripts CONFIGURE_DEPENDS ${folder}/*.rc)
    file(GLOB_RECURSE inputs CONFIGURE_DEPENDS ${folder}/*)
    file(GLOB ids CONFIGURE_DEPENDS ${ARGN})
    if(NOT scripts)
        return()
    endif()

    list(TRANSFORM scripts REPLACE "(.+)" "#include \"\\1\"\n")
    string(JOIN "" text "#include <windows.h>\n#pragma code_page(65001)\n"
           "LANGUAGE LANG_ENGLISH, SUBLANG_ENGLISH_US\n" ${scripts})
    set(script ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc)
    file(CONFIGURE OUTPUT ${script} CONTENT "${text}" @ONLY)
    set_source_files_properties(${script} PROPERTIES INCLUDE_DIRECTORIES ${folder}
                                OBJECT_DEPENDS "${inputs};${ids}")
    target_sources(${target} PRIVATE ${script})
endfunction()

# Adds one of the DLLs that are shipped, with a version resource.
function(zt_add_dll target description)
    configure_file(${PROJECT_SOURCE_DIR}/cmake/version.rc.in ${target}_version.rc @ONLY)
    add_library(${target} SHARED ${ARGN} ${CMAKE_CURRENT_BINARY_DIR}/${target}_version.rc)
    set_target_properties(${target} PROPERTIES LINKER_LANGUAGE CXX)
    add_dependencies(libraries ${target})
endfunction()
