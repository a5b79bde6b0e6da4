#!/usr/bin/env bash
# Starts a Windows program and ends it as soon as its window is mapped; timed from outside,
# the whole run is start-up to first window.
set -euo pipefail
root=$(cd "$(dirname "$0")/../../.." && pwd)
exe=$1 title=$2
"$root/scripts/wine-exec" "$exe" &
pid=$!
xdotool search --sync --onlyvisible --name "$title" >/dev/null
kill "$pid"
wait "$pid" 2>/dev/null || true
