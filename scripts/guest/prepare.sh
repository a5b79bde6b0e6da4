#!/usr/bin/env bash
# Everything the emulated test guest needs, made once and kept in $CONFESSION_CACHE/guest:
# the host's emulator, the guest's root file system, its disk image. Idempotent.
set -euo pipefail
here=$(dirname "$0")
. "$here/../env.sh"

mkdir -p "$CONFESSION_CACHE/guest"
# Two runs may find the image missing at once; a run already booted keeps the file it opened.
exec 7>"$CONFESSION_CACHE/guest/prepare.lock"
flock 7
"$here/../setup-host.sh" emulator
"$here/rootfs.sh"
"$here/image.sh"
