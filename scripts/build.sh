#!/usr/bin/env bash
# Configures and builds one target with its tests: i686 (the product, build/) or x86_64 (the same
# sources for hosts that cannot run 32-bit code, build-x64/). A second argument builds only that
# CMake target.
set -euo pipefail
. "$(dirname "$0")/env.sh"
arch=$1
case "$arch" in
  i686) dir=$CONFESSION_ROOT/build ;;
  x86_64) dir=$CONFESSION_ROOT/build-x64 ;;
  *) echo "build.sh: unknown target $arch" >&2; exit 2 ;;
esac
if [ ! -f "$dir/build.ninja" ]; then
  cmake -S "$CONFESSION_ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$CONFESSION_ROOT/cmake/toolchain-mingw.cmake" -DCONFESSION_ARCH="$arch" \
    >/dev/null
fi
cmake --build "$dir" ${2:+--target "$2"}
