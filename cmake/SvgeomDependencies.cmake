# Private dependencies of the library: pugixml for XML, Nettle for MD5 and RC4.
# Neither appears in a public header.

find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(NETTLE REQUIRED IMPORTED_TARGET nettle)
find_package(pugixml QUIET)
if(NOT TARGET pugixml::pugixml AND NOT TARGET pugixml)
    pkg_check_modules(PUGIXML REQUIRED IMPORTED_TARGET pugixml)
endif()

add_library(svgeom_private_deps INTERFACE)
target_link_libraries(svgeom_private_deps INTERFACE PkgConfig::NETTLE)
if(TARGET pugixml::pugixml)
    target_link_libraries(svgeom_private_deps INTERFACE pugixml::pugixml)
elseif(TARGET pugixml)
    target_link_libraries(svgeom_private_deps INTERFACE pugixml)
else()
    target_link_libraries(svgeom_private_deps INTERFACE PkgConfig::PUGIXML)
endif()
