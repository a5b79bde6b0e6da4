#!/usr/bin/env bash
# Runs a command with an X display and warm wineservers: a private Xvfb unless
# CONFESSION_USE_DISPLAY=1 asks for the current $DISPLAY. Exits with the command's code.
set -euo pipefail
. "$(dirname "$0")/env.sh"

if [ "${CONFESSION_USE_DISPLAY:-}" = 1 ] && [ -n "${DISPLAY:-}" ]; then
  exec "$@"
fi

# Runs share the prefixes, and each ends by killing every Wine process in them.
exec 8>"$CONFESSION_CACHE/wine.lock"
flock -n 8 || { echo "with-display: waiting for another run to finish" >&2; flock 8; }

xvfb_pid='' prefixes=() dpy_file=$(mktemp)
# shellcheck disable=SC2317 # runs from the trap
cleanup() {
  local p
  for p in "${prefixes[@]}"; do WINEPREFIX=$p /usr/lib/wine/wineserver -k 2>/dev/null || true; done
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true; fi
  rm -f "$dpy_file"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# Xvfb picks a free display and writes its number once it accepts clients; without
# -noreset it would reset (pointer included) whenever its last client leaves.
Xvfb -displayfd 9 -screen 0 1920x1080x24 -nolisten tcp -noreset 9>"$dpy_file" 8>&- >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
  [ "$(wc -l <"$dpy_file")" -ge 1 ] && break
  kill -0 "$xvfb_pid" 2>/dev/null || { echo "with-display: Xvfb failed to start" >&2; exit 1; }
  sleep 0.1
done
[ "$(wc -l <"$dpy_file")" -ge 1 ] || { echo "with-display: Xvfb did not come up" >&2; exit 1; }
DISPLAY=:$(head -n1 "$dpy_file")
export DISPLAY
# Nested calls reuse this display instead of waiting for the lock held here.
export CONFESSION_USE_DISPLAY=1
xdotool mousemove 0 0

# Each prefix gets a persistent wineserver of this run. A server still running keeps its
# desktop on the display it started with, and programs joining it never show a window:
# give it a moment to finish, then end it.
for p in "$CONFESSION_PREFIX64" "$CONFESSION_PREFIX32"; do
  [ -f "$p/system.reg" ] || continue
  if ! WINEPREFIX=$p timeout 20 /usr/lib/wine/wineserver -w 8>&-; then
    echo "with-display: ending the Wine processes still running in $p" >&2
    WINEPREFIX=$p /usr/lib/wine/wineserver -k 8>&- || true
    WINEPREFIX=$p /usr/lib/wine/wineserver -w 8>&-
  fi
  WINEPREFIX=$p /usr/lib/wine/wineserver -p 8>&-
  prefixes+=("$p")
  # The first window starts Wine's desktop and services, which live on and would hold the
  # output of whatever started them (ctest waits for that pipe): start them here, detached.
  loader=/usr/lib/wine/wine64
  [ "$p" = "$CONFESSION_PREFIX32" ] && loader=/usr/lib/wine/wine
  WINEPREFIX=$p timeout 60 "$loader" rundll32.exe user32.dll,GetDesktopWindow </dev/null >/dev/null 2>&1 8>&- || true
done

rc=0
"$@" 8>&- || rc=$?
exit "$rc"
