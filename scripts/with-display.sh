#!/usr/bin/env bash
# Runs a command with an X display and warm wineservers: a private Xvfb unless
# CONFESSION_USE_DISPLAY=1 asks for the current $DISPLAY. Exits with the command's code.
set -euo pipefail
. "$(dirname "$0")/env.sh"

if [ "${CONFESSION_USE_DISPLAY:-}" = 1 ] && [ -n "${DISPLAY:-}" ]; then
  exec "$@"
fi

# Runs share the prefixes, and each ends by killing every Wine process in them.
confession_run_locked "$CONFESSION_CACHE/wine.lock" "$@"

xvfb_pid='' bits_started=() dpy_file=$(mktemp)
# shellcheck disable=SC2317 # runs from the trap
cleanup() {
  local b
  for b in "${bits_started[@]}"; do (confession_wine "$b" && /usr/lib/wine/wineserver -k 2>/dev/null) || true; done
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true; fi
  rm -f "$dpy_file"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# Xvfb picks a free display and writes its number once it accepts clients; without
# -noreset it would reset (pointer included) whenever its last client leaves.
Xvfb -displayfd 9 -screen 0 1920x1080x24 -nolisten tcp -noreset 9>"$dpy_file" >/dev/null 2>&1 &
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
start_wineserver() ( # bits
  confession_wine "$1"
  if ! timeout 20 /usr/lib/wine/wineserver -w; then
    echo "with-display: ending the Wine processes still running in $WINEPREFIX" >&2
    /usr/lib/wine/wineserver -k || true
    /usr/lib/wine/wineserver -w
  fi
  /usr/lib/wine/wineserver -p
  # The first window starts Wine's desktop and services, which live on and would hold the
  # output of whatever started them (ctest waits for that pipe): start them here, detached.
  timeout 60 "$wine" rundll32.exe user32.dll,GetDesktopWindow </dev/null >/dev/null 2>&1 || true
)
for b in 64 32; do
  (confession_wine "$b" && [ -f "$WINEPREFIX/system.reg" ]) || continue
  bits_started+=("$b")
  start_wineserver "$b"
done

rc=0
"$@" || rc=$?
exit "$rc"
