# `cmake --install`: the versioned shared library, the public headers, a CMake package
# (`find_package(svgeom)` gives `svgeom::svgeom`) and a pkg-config file. The library's own
# dependencies are private, so a program that links it needs none of them.

include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(SVGEOM_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/svgeom)

install(TARGETS svgeom EXPORT svgeomTargets
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
        INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/include/svgeom DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}
        FILES_MATCHING PATTERN "*.h")
install(EXPORT svgeomTargets NAMESPACE svgeom:: DESTINATION ${SVGEOM_CMAKE_DIR})

configure_package_config_file(${CMAKE_CURRENT_SOURCE_DIR}/cmake/svgeomConfig.cmake.in
                              ${CMAKE_CURRENT_BINARY_DIR}/svgeomConfig.cmake INSTALL_DESTINATION ${SVGEOM_CMAKE_DIR})
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/svgeomConfigVersion.cmake
                                 COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/svgeomConfig.cmake ${CMAKE_CURRENT_BINARY_DIR}/svgeomConfigVersion.cmake
        DESTINATION ${SVGEOM_CMAKE_DIR})

file(RELATIVE_PATH SVGEOM_PC_TO_PREFIX /${CMAKE_INSTALL_LIBDIR}/pkgconfig /)
configure_file(${CMAKE_CURRENT_SOURCE_DIR}/cmake/svgeom.pc.in ${CMAKE_CURRENT_BINARY_DIR}/svgeom.pc @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/svgeom.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
