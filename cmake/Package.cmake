# What `cmake --install` gives a host developer: find_package(ZtLib) and the ZtLib:: targets.

include(CMakePackageConfigHelpers)
include(GNUInstallDirs)

set(targets)
macro(export_target target name)
    set_target_properties(${target} PROPERTIES EXPORT_NAME ${name})
    add_library(ZtLib::${name} ALIAS ${target})
    list(APPEND targets ${target})
endmacro()

export_target(ztlib ZtLib)
export_target(ztlib_res_en EnglishResources)
export_target(resource_ids ResourceIds)
export_target(kelvane Kelvane)
export_target(ledgerline Ledgerline)
export_target(mfc Mfc)
export_target(mfc_exe ExecutableHost)
export_target(mfc_dll LibraryHost)
export_target(windows_api WindowsApi)

install(TARGETS ${targets} EXPORT ZtLibTargets INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(FILES ${ZTLIB_RUNTIME_DLLS} TYPE BIN)
install(DIRECTORY shared/interfaces/ platform/guards/include/ platform/kelvane/include/ platform/ledgerline/include/
                  platform/mfc/include/ platform/resources/include/ TYPE INCLUDE)
install(FILES platform/imagekit/include/imagekit/error.h
        DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/imagekit)

set(package_folder ${CMAKE_INSTALL_LIBDIR}/cmake/ZtLib)
install(EXPORT ZtLibTargets NAMESPACE ZtLib:: FILE ZtLibConfig.cmake DESTINATION ${package_folder})
write_basic_package_version_file(ZtLibConfigVersion.cmake COMPATIBILITY SameMinorVersion)
install(FILES ${PROJECT_BINARY_DIR}/ZtLibConfigVersion.cmake DESTINATION ${package_folder})
