# Shared settings of the build and test scripts; sourced, never run.
# Everything installed or built for the project lives in a cache outside the work tree.
CONFESSION_CACHE=${CONFESSION_CACHE:-/var/cache/confession}
CONFESSION_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
export CONFESSION_CACHE CONFESSION_ROOT
export WINEDEBUG=-all
export LC_ALL=C.UTF-8
# Wine prefixes: win64 for the x86_64 test build, win32 for the i686 product where the host runs 32-bit code.
export CONFESSION_PREFIX64=${CONFESSION_PREFIX64:-$CONFESSION_CACHE/wine-win64}
export CONFESSION_PREFIX32=${CONFESSION_PREFIX32:-$CONFESSION_CACHE/wine-win32}

# Prefix with the dependencies (libpng, libjpeg) built for one target: i686 or x86_64.
confession_deps() { echo "$CONFESSION_CACHE/deps/$1"; }

# True when this host can execute 32-bit x86 code (some virtual machines cannot, at all).
confession_host_runs_32bit() { /lib/ld-linux.so.2 --version >/dev/null 2>&1; }

# True when the i686 suite runs in the emulated guest (scripts/guest/): where this host cannot
# execute 32-bit code, or where CONFESSION_EMULATE_I686=1 asks, to check that route anywhere.
confession_i686_emulated() { [ "${CONFESSION_EMULATE_I686:-}" = 1 ] || ! confession_host_runs_32bit; }
