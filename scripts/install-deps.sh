#!/usr/bin/env bash
# Installs the Debian packages that building and testing need, naming the ones that were missing.
set -euo pipefail

packages=(cmake ninja-build g++ clang lld pkg-config libpugixml-dev nettle-dev libgtest-dev libgmock-dev
          libbenchmark-dev clang-format python3 libclang-rt-dev ccache valgrind)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done

if ((${#missing[@]} == 0)); then
    exit 0
fi

echo "Installing missing packages: ${missing[*]}"
sudo_cmd=()
if [[ $(id -u) -ne 0 ]]; then
    sudo_cmd=(sudo)
fi
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}" >/dev/null
