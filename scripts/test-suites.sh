#!/usr/bin/env bash
# Runs the built tests on the current display: the checks that need no target (labelled
# target-free: they read sources and data) once, here; then the i686 product's suite (build/) and
# the x86_64 build's (build-x64/) without them. Ends with each run's CTest summary; exits non-zero
# when any failed.
set -uo pipefail
. "$(dirname "$0")/env.sh"
summaries=$(mktemp)
trap 'rm -f "$summaries"' EXIT

# Runs the tests of one build that carry the label target-free (-L) or not (-LE), by the command
# given before CTest's own arguments, and keeps the summary for the end.
run_suite() { # name build-dir -L|-LE [command...]
  local output rc name=$1 dir=$2 select=$3
  shift 3
  output=$(mktemp)
  echo "=== $name ($dir/) ==="
  "$@" ctest --test-dir "$CONFESSION_ROOT/$dir" "$select" target-free --no-tests=error --output-on-failure \
    --timeout 300 2>&1 | tee "$output"
  rc=${PIPESTATUS[0]}
  { echo "=== $name ($dir/) ==="; sed -n '/^[0-9]*% tests passed/,$p' "$output"; } >>"$summaries"
  rm -f "$output"
  return "$rc"
}

# The product's suite: natively where this host executes 32-bit code, else in an x86_64 machine
# emulated in full (the tree shared at the same path, a display of its own there).
run_i686_suite() {
  if confession_i686_emulated; then
    run_suite "i686 suite (emulated)" build -LE "$CONFESSION_ROOT/scripts/guest/boot.sh" \
      "$CONFESSION_CACHE/guest/root.img" scripts/with-display.sh
  else
    run_suite "i686 suite" build -LE
  fi
}

rc=0
run_suite "target-free checks, on this host" build -L || rc=1
run_i686_suite || rc=1
run_suite "x86_64 suite" build-x64 -LE || rc=1
echo
cat "$summaries"
exit "$rc"
