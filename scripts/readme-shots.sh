#!/usr/bin/env bash
# Builds the program and takes the README's screenshots of it into docs/, on a virtual display.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/env.sh
scripts/prepare.sh
scripts/build.sh i686
confession_host_runs_32bit || scripts/build.sh x86_64
# The screen grabs on the way are kept in a folder of their own, removed afterwards.
shots=$(mktemp -d)
trap 'rm -rf "$shots"' EXIT
CONFESSION_SHOTS=$shots scripts/with-display.sh /usr/bin/python3 scripts/readme_shots.py "$PWD/docs"
