#!/usr/bin/env bash
# Runs the built test suites on the current display: the i686 product's (build/) first, then the
# x86_64 build's (build-x64/). Ends with each suite's CTest summary; exits non-zero when either failed.
set -uo pipefail
. "$(dirname "$0")/env.sh"
summaries=$(mktemp)
trap 'rm -f "$summaries"' EXIT

# Runs one build's CTest suite, by the command given before CTest's own arguments, and keeps its
# summary for the end.
run_suite() { # name build-dir [command...]
  local output rc name=$1 dir=$2
  shift 2
  output=$(mktemp)
  echo "=== $name suite ($dir/) ==="
  "$@" ctest --test-dir "$CONFESSION_ROOT/$dir" --output-on-failure --timeout 300 2>&1 | tee "$output"
  rc=${PIPESTATUS[0]}
  { echo "=== $name suite ($dir/) ==="; sed -n '/^[0-9]*% tests passed/,$p' "$output"; } >>"$summaries"
  rm -f "$output"
  return "$rc"
}

# The product's suite: natively where this host executes 32-bit code, else in an x86_64 machine
# emulated in full (the tree shared at the same path, a display of its own there).
run_i686_suite() {
  if confession_i686_emulated; then
    run_suite "i686 (emulated)" build "$CONFESSION_ROOT/scripts/guest/boot.sh" \
      "$CONFESSION_CACHE/guest/root.img" scripts/with-display.sh
  else
    run_suite i686 build
  fi
}

rc=0
run_i686_suite || rc=1
run_suite x86_64 build-x64 || rc=1
echo
cat "$summaries"
exit "$rc"
