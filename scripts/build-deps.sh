#!/usr/bin/env bash
# Builds static libpng and libjpeg-turbo for i686 and x86_64 from Debian's source packages
# into $(confession_deps ARCH). Idempotent: a stamp per arch records what was built.
set -euo pipefail
. "$(dirname "$0")/env.sh"

# Upstream tarballs of bookworm's source packages, pinned so a changed upload is noticed.
declare -A pkg_tarball=(
  [libpng1.6]=libpng1.6_1.6.39.orig.tar.gz
  [libjpeg-turbo]=libjpeg-turbo_2.1.5.orig.tar.gz
)
declare -A pkg_sha256=(
  [libpng1.6]=a00e9d2f2f664186e4202db9299397f851aea71b36a35e74910b8820e380d441
  [libjpeg-turbo]=254f3642b04e309fee775123133c6464181addc150499561020312ec61c1bf7c
)
declare -A pkg_dir=([libpng1.6]=libpng-1.6.39 [libjpeg-turbo]=libjpeg-turbo-2.1.5)

src=$CONFESSION_CACHE/src
mkdir -p "$src" "$CONFESSION_CACHE/stamps"
# Tests and other scripts may run this at the same time.
exec 9>"$CONFESSION_CACHE/build-deps.lock"
flock 9

# A change to this script or the toolchain file makes every arch build again.
recipe=$(confession_recipe "$0" "$CONFESSION_ROOT/cmake/toolchain-mingw.cmake")

fetch() { # package
  local tarball=${pkg_tarball[$1]} dir=${pkg_dir[$1]}
  [ -f "$src/$dir/.unpacked" ] && return
  if [ ! -f "$src/$tarball" ]; then
    # _apt cannot write to a root-owned cache; let it, so apt-get does not complain.
    mkdir -p "$src/dl"
    chown _apt "$src/dl" 2>/dev/null || true
    (cd "$src/dl" && apt-get source -qq --download-only "$1/bookworm" >/dev/null)
    mv "$src/dl/$tarball" "$src/$tarball"
    rm -rf "$src/dl"
  fi
  if ! echo "${pkg_sha256[$1]}  $src/$tarball" | sha256sum -c --quiet - >/dev/null 2>&1; then
    rm -f "$src/$tarball"
    echo "build-deps: $tarball does not match its pinned SHA-256" >&2
    exit 1
  fi
  rm -rf "${src:?}/$dir"
  tar -xzf "$src/$tarball" -C "$src"
  touch "$src/$dir/.unpacked"
}

cmake_install() { # arch package extra-cmake-args...
  local arch=$1 pkg=$2; shift 2
  local bld=$CONFESSION_CACHE/build/$arch/$pkg
  rm -rf "$bld" && mkdir -p "$bld"
  cmake -S "$src/${pkg_dir[$pkg]}" -B "$bld" -G Ninja -Wno-dev \
    -DCMAKE_TOOLCHAIN_FILE="$CONFESSION_ROOT/cmake/toolchain-mingw.cmake" \
    -DCONFESSION_ARCH="$arch" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$(confession_deps "$arch")" "$@" >"$bld.log" 2>&1 ||
    { tail -n 30 "$bld.log"; exit 1; }
  cmake --build "$bld" --target install >>"$bld.log" 2>&1 || { tail -n 30 "$bld.log"; exit 1; }
}

todo=()
for arch in i686 x86_64; do
  confession_stamped "$CONFESSION_CACHE/stamps/deps-$arch" "$recipe" || todo+=("$arch")
done
if ((${#todo[@]} == 0)); then
  echo "build-deps: up to date"
  exit 0
fi

for arch in "${todo[@]}"; do
  echo "build-deps: building libpng and libjpeg-turbo for $arch"
  fetch libpng1.6
  fetch libjpeg-turbo
  deps=$(confession_deps "$arch")
  rm -rf "$deps"
  sysroot=/usr/$arch-w64-mingw32
  # The static zlib, so programs need no zlib1.dll.
  cmake_install "$arch" libpng1.6 -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF \
    -DPNG_EXECUTABLES=OFF -DZLIB_INCLUDE_DIR="$sysroot/include" -DZLIB_LIBRARY="$sysroot/lib/libz.a"
  # SIMD would need nasm; the program decodes few, small images.
  cmake_install "$arch" libjpeg-turbo -DENABLE_SHARED=OFF -DENABLE_STATIC=ON \
    -DWITH_SIMD=OFF -DWITH_TURBOJPEG=OFF
  for f in include/{png.h,pngconf.h,pnglibconf.h,jpeglib.h,jconfig.h,jmorecfg.h,jerror.h} lib/libjpeg.a; do
    [ -f "$deps/$f" ] || { echo "build-deps: $deps/$f missing" >&2; exit 1; }
  done
  [ -f "$deps/lib/libpng16.a" ] || [ -f "$deps/lib/libpng.a" ] ||
    { echo "build-deps: no libpng library in $deps/lib" >&2; exit 1; }
  echo "$recipe" >"$CONFESSION_CACHE/stamps/deps-$arch"
done
