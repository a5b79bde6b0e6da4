#!/usr/bin/env bash
# Runs the built test suites on the current display: the i686 product's (build/) first, then the
# x86_64 build's (build-x64/). Ends with each suite's CTest summary; exits non-zero when either failed.
set -uo pipefail
. "$(dirname "$0")/env.sh"
summaries=$(mktemp)
trap 'rm -f "$summaries"' EXIT

# Runs one build's CTest suite and keeps its summary for the end.
run_suite() { # name build-dir
  local output rc
  output=$(mktemp)
  echo "=== $1 suite ($2/) ==="
  ctest --test-dir "$CONFESSION_ROOT/$2" --output-on-failure --timeout 300 2>&1 | tee "$output"
  rc=${PIPESTATUS[0]}
  { echo "=== $1 suite ($2/) ==="; sed -n '/^[0-9]*% tests passed/,$p' "$output"; } >>"$summaries"
  rm -f "$output"
  return "$rc"
}

# The product's suite; where this host cannot execute 32-bit code it is built but not run.
run_i686_suite() {
  if confession_host_runs_32bit; then
    run_suite i686 build
  else
    echo "i686 suite: built in build/ but not run: this host cannot execute 32-bit x86 code" | tee -a "$summaries"
  fi
}

rc=0
run_i686_suite || rc=1
run_suite x86_64 build-x64 || rc=1
echo
cat "$summaries"
exit "$rc"
