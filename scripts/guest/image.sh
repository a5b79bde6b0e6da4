#!/usr/bin/env bash
# Makes the test guest's disk image from its root file system, then boots it once, writable, to
# make the 32-bit Wine prefix: only the guest can (it runs 32-bit code), and it takes minutes
# under emulation, so it is kept in the image that every run boots as a snapshot. Idempotent.
set -euo pipefail
here=$(dirname "$0")
. "$here/../env.sh"

guest=$CONFESSION_CACHE/guest
recipe=$(confession_recipe "$guest/rootfs.stamp" "$0" "$here/init" "$here/../wine-prefix.sh" "$here/../env.sh")
if confession_stamped "$guest/image.stamp" "$recipe" && [ -f "$guest/root.img" ]; then
  echo "guest: disk image up to date"
  exit 0
fi

echo "guest: making the disk image and its 32-bit Wine prefix (minutes, once)"
new=$guest/root.img.new
rm -f "$new" "$guest/image.stamp"
install -m 755 "$here/init" "$guest/rootfs/sbin/confession-guest"
# Room for the prefix and what the tests write; the file is sparse.
size=$(($(du -sm "$guest/rootfs" | cut -f1) + 2048))M
mkfs.ext4 -q -F -L confession -d "$guest/rootfs" "$new" "$size" >/dev/null
"$here/boot.sh" --writable "$new" scripts/wine-prefix.sh
mv "$new" "$guest/root.img"
echo "$recipe" >"$guest/image.stamp"
