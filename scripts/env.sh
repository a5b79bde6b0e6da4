# Shared settings and helpers of the build and test scripts; sourced, never run.
# Everything installed or built for the project lives in a cache outside the work tree.
CONFESSION_CACHE=${CONFESSION_CACHE:-/var/cache/confession}
CONFESSION_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
export CONFESSION_CACHE CONFESSION_ROOT
# Wine keeps its debug channels to itself unless a caller asks for some.
export WINEDEBUG=${WINEDEBUG:--all}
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

# The Debian packages that scripts/packages lists for a place (host, emulator or guest), or, with
# "commands" after it, the commands called from them there.
confession_packages() { # place [commands]
  awk -v place="$1" -v commands="${2:-}" '
    /^#/ || !NF { next }
    {
      here = 0
      for (i = 2; i <= NF && $i ~ /^(host|emulator|guest)$/; i++) if ($i == place) here = 1
      if (!here) next
      if (commands == "") print $1
      else for (; i <= NF; i++) print $i
    }' "$CONFESSION_ROOT/scripts/packages"
}

# Stamps by recipe: what a script makes is up to date while its stamp holds the recipe it was made
# by, the SHA-256 of the files (scripts, lists) that make it.
confession_recipe() { cat "$@" | sha256sum | cut -d' ' -f1; }
confession_stamped() { [ "$(cat "$1" 2>/dev/null)" = "$2" ]; } # stamp recipe

# Wine for one machine type, 64 (x86_64) or 32 (i686): exports the project's prefix for it as
# WINEPREFIX (and WINEARCH) and names its loader in $wine. Call it in a subshell where other
# commands must keep the environment they had.
confession_wine() { # 64|32
  if [ "$1" = 64 ]; then
    wine=/usr/lib/wine/wine64 WINEPREFIX=$CONFESSION_PREFIX64 WINEARCH=win64
  else
    wine=/usr/lib/wine/wine WINEPREFIX=$CONFESSION_PREFIX32 WINEARCH=win32
  fi
  export WINEPREFIX WINEARCH
}

# The machine type of a Windows executable, 64 (x86_64) or 32 (i686), for confession_wine. The PE
# signature's offset stands at 0x3c; the machine word follows "PE\0\0".
confession_pe_bits() { # exe
  local pe
  pe=$(od -An -tu4 -j60 -N4 "$1" | tr -d ' ')
  if [ "$(od -An -tx2 -j$((pe + 4)) -N2 "$1" | tr -d ' ')" = 8664 ]; then echo 64; else echo 32; fi
}

# Runs the calling script again with the arguments given, under an exclusive lock on a file that
# flock holds for the whole run: neither the script nor anything it starts has the lock's
# descriptor, so a server that outlives its run (a wineserver, Xvfb) cannot keep the next run
# waiting. Returns at once in the run that holds the lock.
confession_run_locked() { # lock-file script-arguments...
  local lock=$1
  shift
  [ "${CONFESSION_LOCKED:-}" = "$lock" ] && return 0
  export CONFESSION_LOCKED=$lock
  flock -n "$lock" true || echo "$(basename "$0"): waiting for another run to finish" >&2
  exec flock -o "$lock" "$0" "$@"
}
