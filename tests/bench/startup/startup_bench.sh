#!/usr/bin/env bash
# Start-up of the product against a minimal Win32 program that shows one window: each is timed
# from its start to the X server's MapNotify of its window (map_timer.c), the two alternating run
# by run. Needs a display with the project's wineserver (scripts/with-display.sh gives both).
#   startup_bench.sh [runs, default 10] [build folder, default build/ (i686)]
set -euo pipefail
root=$(cd "$(dirname "$0")/../../.." && pwd)
runs=${1:-10}
build=${2:-$root/build}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cc -O2 -o "$work/map_timer" "$root/tests/bench/startup/map_timer.c" -lX11
minimal=$build/tests/bench/startup/minimal_window.exe
product=$build/confession.exe
# One start of each first: Wine loads its DLLs and fonts into the page cache.
"$work/map_timer" minimal-window "$root/scripts/wine-exec" "$minimal" >/dev/null
"$work/map_timer" "来自一位喜欢你的小哥哥" "$root/scripts/wine-exec" "$product" >/dev/null
for _ in $(seq "$runs"); do
  m=$("$work/map_timer" minimal-window "$root/scripts/wine-exec" "$minimal")
  p=$("$work/map_timer" "来自一位喜欢你的小哥哥" "$root/scripts/wine-exec" "$product")
  echo "$m $p"
done | python3 -c '
import statistics, sys
pairs = [tuple(map(float, line.split())) for line in sys.stdin if line.strip()]
m = [a for a, _ in pairs]; p = [b for _, b in pairs]; r = [b / a for a, b in pairs]
print("start -> window mapped, %d alternating runs" % len(pairs))
print("  minimal program  median %6.1f ms  (min %6.1f, max %6.1f)" % (statistics.median(m), min(m), max(m)))
print("  confession.exe   median %6.1f ms  (min %6.1f, max %6.1f)" % (statistics.median(p), min(p), max(p)))
print("  ratio of medians %.2f; per pair: median %.2f  min %.2f  max %.2f" % (
    statistics.median(p) / statistics.median(m), statistics.median(r), min(r), max(r)))
'
