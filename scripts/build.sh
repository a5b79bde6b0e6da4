#!/usr/bin/env bash
# Configures and builds one target: i686 (the product, build/) or x86_64 (tests and a test copy of
# the program, build-x64/).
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
cmake --build "$dir"
