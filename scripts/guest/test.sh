#!/usr/bin/env bash
# Runs the i686 suite (build/) in the emulated guest, for hosts that cannot execute 32-bit code,
# and exits with CTest's status. The tests run one at a time: under load the emulated machine
# slows down unevenly, and a 2-core host gains little from more.
set -euo pipefail
here=$(dirname "$0")
. "$here/../env.sh"
"$here/prepare.sh"
echo "i686 suite: running in an emulated machine"
exec "$here/boot.sh" "$CONFESSION_CACHE/guest/root.img" \
  scripts/with-display.sh ctest --test-dir build --output-on-failure --timeout 300
