#!/usr/bin/env bash
# Installs the release build into a temporary prefix, then builds and runs programs against the
# installed copy alone: the example through the CMake package and through pkg-config, and a host
# that includes every public header in one file. Neither CMake host sets a language level: the
# package's target carries it.
set -euo pipefail
cd "$(dirname "$0")/.."

JOBS=${JOBS:-$(nproc)}
prefix=$(mktemp -d)
work=$(mktemp -d)
trap 'rm -rf "$prefix" "$work"' EXIT

cmake --install build/release --prefix "$prefix" >/dev/null
libdir=$(dirname "$(find "$prefix" -name 'libsvgeom.so' | head -n 1)")
test -L "$libdir/libsvgeom.so"
ls "$libdir"/libsvgeom.so.*.*.* >/dev/null

cmake -S examples -B "$work/cmake" -G Ninja -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$work/cmake" -j "$JOBS" >/dev/null
LD_LIBRARY_PATH="$libdir" "$work/cmake/svgeom_example" >/dev/null

# A host that knows nothing but `find_package(svgeom)` and `svgeom::svgeom`, and includes every
# public header of the installed copy.
mkdir -p "$work/host"
{
    (cd "$prefix/include" && find svgeom -name '*.h' | sort) | sed 's/.*/#include <&>/'
    echo 'int main() { return svgeom::Model().GetSectCount(true); }'
} >"$work/host/host.cpp"
cat >"$work/host/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.25)
project(svgeom_host LANGUAGES CXX)
find_package(svgeom REQUIRED)
add_executable(host host.cpp)
target_link_libraries(host svgeom::svgeom)
CMAKE
cmake -S "$work/host" -B "$work/host/build" -G Ninja -DCMAKE_PREFIX_PATH="$prefix" >/dev/null
cmake --build "$work/host/build" -j "$JOBS" >/dev/null
LD_LIBRARY_PATH="$libdir" "$work/host/build/host"

export PKG_CONFIG_PATH="$libdir/pkgconfig"
# shellcheck disable=SC2046
c++ -o "$work/pkgconfig_example" examples/example.cpp $(pkg-config --cflags --libs svgeom)
LD_LIBRARY_PATH="$libdir" "$work/pkgconfig_example" >/dev/null
echo "install: the example and a host of every public header build and run against the installed copy"
