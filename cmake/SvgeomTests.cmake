# Each folder below tests/ that holds sources is one test executable, labelled with its top folder
# (tests/foundation/math -> svgeom_test_foundation_math, label "foundation"). tests/support is shared;
# its probe/ and viewer/ hold the stand-alone programs that some tests start.

find_package(GTest REQUIRED)

set(SVGEOM_TEST_ROOT ${CMAKE_CURRENT_SOURCE_DIR}/tests)
file(GLOB SVGEOM_SUPPORT_SOURCES CONFIGURE_DEPENDS ${SVGEOM_TEST_ROOT}/support/*.cpp)
add_library(svgeom_test_support STATIC ${SVGEOM_SUPPORT_SOURCES})
target_include_directories(svgeom_test_support PUBLIC ${SVGEOM_TEST_ROOT})
target_link_libraries(svgeom_test_support PUBLIC svgeom GTest::gtest)
target_compile_options(svgeom_test_support PRIVATE ${SVGEOM_WARNINGS})

file(GLOB_RECURSE SVGEOM_TEST_SOURCES CONFIGURE_DEPENDS ${SVGEOM_TEST_ROOT}/*.cpp)
list(FILTER SVGEOM_TEST_SOURCES EXCLUDE REGEX "/tests/support/")
set(SVGEOM_TEST_FOLDERS)
foreach(source IN LISTS SVGEOM_TEST_SOURCES)
    get_filename_component(folder ${source} DIRECTORY)
    list(APPEND SVGEOM_TEST_FOLDERS ${folder})
endforeach()
list(REMOVE_DUPLICATES SVGEOM_TEST_FOLDERS)

foreach(folder IN LISTS SVGEOM_TEST_FOLDERS)
    file(RELATIVE_PATH relative ${SVGEOM_TEST_ROOT} ${folder})
    string(REPLACE "/" "_" name ${relative})
    string(REGEX MATCH "^[^/]+" label ${relative})
    set(target svgeom_test_${name})
    file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    add_executable(${target} ${sources})
    # Tests may reach the library's private headers under src/.
    target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/src)
    target_link_libraries(${target} PRIVATE svgeom_test_support GTest::gtest_main)
    target_compile_options(${target} PRIVATE ${SVGEOM_WARNINGS})
    add_test(NAME ${name} COMMAND ${target} --gtest_brief=1)
    set_tests_properties(${name} PROPERTIES LABELS ${label} WORKING_DIRECTORY ${folder}
        ENVIRONMENT "SVGEOM_TEST_DATA=${SVGEOM_TEST_ROOT}/data")
endforeach()

# The library opened with dlopen: in-process by the core tests, and by a program that does not link
# it, so that its unload really runs.
target_compile_definitions(svgeom_test_core PRIVATE SVGEOM_LIBRARY_FILE="$<TARGET_FILE:svgeom>")
target_link_libraries(svgeom_test_core PRIVATE ${CMAKE_DL_LIBS})
add_executable(svgeom_dlopen_probe ${SVGEOM_TEST_ROOT}/support/probe/dlopen_probe.cpp)
target_link_libraries(svgeom_dlopen_probe PRIVATE ${CMAKE_DL_LIBS})
add_dependencies(svgeom_dlopen_probe svgeom)
add_test(NAME core_dlopen COMMAND svgeom_dlopen_probe $<TARGET_FILE:svgeom>)
set_tests_properties(core_dlopen PROPERTIES LABELS core)

# A stand-in for the external viewer that the debug channel starts, by the path its tests configure.
add_executable(svgeom_debug_viewer ${SVGEOM_TEST_ROOT}/support/viewer/debug_viewer.cpp)
target_link_libraries(svgeom_debug_viewer PRIVATE svgeom)
target_compile_options(svgeom_debug_viewer PRIVATE ${SVGEOM_WARNINGS})
target_compile_definitions(svgeom_test_files_debug PRIVATE SVGEOM_DEBUG_VIEWER="$<TARGET_FILE:svgeom_debug_viewer>")
add_dependencies(svgeom_test_files_debug svgeom_debug_viewer)
