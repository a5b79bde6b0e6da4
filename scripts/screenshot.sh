#!/usr/bin/env bash
# Starts the program on $DISPLAY, waits for the question window, saves a screenshot, ends it.
set -euo pipefail
. "$(dirname "$0")/env.sh"
exe=$1 shot=$2
"$CONFESSION_ROOT/scripts/wine-exec" "$exe" &
pid=$!
if ! timeout 60 xdotool search --sync --name '来自一位喜欢你的小哥哥' >/dev/null; then
  echo "screenshot: the question window did not appear" >&2
  kill "$pid" 2>/dev/null || true
  exit 1
fi
sleep 2  # the opening fade and the first animation frames
import -window root "$shot"
echo "screenshot: $(realpath "$shot")"
kill "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
