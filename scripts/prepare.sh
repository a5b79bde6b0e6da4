#!/usr/bin/env bash
# Everything the build and the tests need on this machine, installed only where missing.
set -euo pipefail
here=$(dirname "$0")
"$here/setup-host.sh"
"$here/build-deps.sh"
"$here/wine-prefix.sh"
