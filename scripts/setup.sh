#!/usr/bin/env bash
# Installs what the build needs on a Debian machine, then configures and builds into build/.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$here"

packages=(build-essential cmake pkg-config
          libsdl2-dev libsdl2-ttf-dev fonts-liberation fonts-dejavu-core fonts-dejavu-extra
          zlib1g-dev libsqlite3-dev libcairo2-dev
          libgtest-dev libgmock-dev libbenchmark-dev
          libimgui-dev libgl-dev)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "installing: ${missing[*]}"
  sudo_cmd=""
  [ "$(id -u)" -eq 0 ] || sudo_cmd="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo_cmd apt-get update -qq
  $sudo_cmd apt-get install -y -qq "${missing[@]}"
fi

# Release (-O3) unless BUILD_TYPE says otherwise; an existing build keeps its type until
# BUILD_TYPE names another.
build_type="${BUILD_TYPE:-Release}"
if [ ! -f build/CMakeCache.txt ]; then
  cmake -S . -B build -DCMAKE_BUILD_TYPE="$build_type"
elif [ -n "${BUILD_TYPE:-}" ] && ! grep -qx "CMAKE_BUILD_TYPE:STRING=$BUILD_TYPE" build/CMakeCache.txt; then
  cmake -S . -B build -DCMAKE_BUILD_TYPE="$BUILD_TYPE"
fi
cmake --build build -j"$(nproc)"
