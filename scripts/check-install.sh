#!/usr/bin/env bash
# Installs the release build into a temporary prefix, then builds and runs the example against
# the installed copy alone: once through the CMake package and once through pkg-config.
set -euo pipefail
cd "$(dirname "$0")/.."

JOBS=${JOBS:-$(nproc)}
prefix=$(mktemp -d)
work=$(mktemp -d)
trap 'rm -rf "$prefix" "$work"' EXIT

cmake --install build/release --prefix "$prefix" >/dev/null
test -L "$prefix/lib/libsvgeom.so"
ls "$prefix"/lib/libsvgeom.so.*.*.* >/dev/null

cmake -S examples -B "$work/cmake" -G Ninja -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$work/cmake" -j "$JOBS" >/dev/null
LD_LIBRARY_PATH="$prefix/lib" "$work/cmake/svgeom_example" >/dev/null

export PKG_CONFIG_PATH="$prefix/lib/pkgconfig"
# shellcheck disable=SC2046
c++ -o "$work/pkgconfig_example" examples/example.cpp $(pkg-config --cflags --libs svgeom)
LD_LIBRARY_PATH="$prefix/lib" "$work/pkgconfig_example" >/dev/null
echo "install: the example builds and runs against the installed copy"
