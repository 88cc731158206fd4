# Every public header compiles alone: one source per header that includes it twice, built by
# the test "headers_compile_alone" rather than by every build.

file(GLOB_RECURSE SVGEOM_PUBLIC_HEADERS CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}/include
     ${CMAKE_CURRENT_SOURCE_DIR}/include/svgeom/*.h)
set(SVGEOM_HEADER_SOURCES)
foreach(header IN LISTS SVGEOM_PUBLIC_HEADERS)
    string(REGEX REPLACE "[/.]" "_" stem ${header})
    set(source ${CMAKE_CURRENT_BINARY_DIR}/header_check/${stem}.cpp)
    set(content "#include \"${header}\"\n#include \"${header}\"\n")
    if(EXISTS ${source})
        file(READ ${source} existing)
    endif()
    if(NOT EXISTS ${source} OR NOT existing STREQUAL content)
        file(WRITE ${source} ${content})
    endif()
    list(APPEND SVGEOM_HEADER_SOURCES ${source})
endforeach()

add_library(svgeom_header_check OBJECT EXCLUDE_FROM_ALL ${SVGEOM_HEADER_SOURCES})
target_include_directories(svgeom_header_check PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/include)
target_compile_options(svgeom_header_check PRIVATE ${SVGEOM_WARNINGS})
add_test(NAME headers_compile_alone
         COMMAND ${CMAKE_COMMAND} --build ${CMAKE_BINARY_DIR} --target svgeom_header_check)
set_tests_properties(headers_compile_alone PROPERTIES LABELS install)
