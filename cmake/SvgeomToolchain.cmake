# Compiler settings shared by every target: warnings as errors, no fast-math and no contraction,
# ccache and a fast linker when the machine has them.

set(SVGEOM_WARNINGS -Wall -Wextra -Wpedantic -Werror -Wno-unused-parameter)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    list(APPEND SVGEOM_WARNINGS -Wno-maybe-uninitialized)
endif()

add_compile_options(-ffp-contract=off -fno-fast-math)

find_program(SVGEOM_CCACHE ccache)
if(SVGEOM_CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${SVGEOM_CCACHE})
endif()

find_program(SVGEOM_MOLD mold)
find_program(SVGEOM_LLD ld.lld)
if(SVGEOM_MOLD)
    add_link_options(-fuse-ld=mold)
elseif(SVGEOM_LLD)
    add_link_options(-fuse-ld=lld)
endif()

if(SVGEOM_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

if(SVGEOM_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()
