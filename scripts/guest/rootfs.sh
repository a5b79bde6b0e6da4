#!/usr/bin/env bash
# Makes the root file system of the test guest (Debian amd64 with what scripts/packages lists for
# the guest: its kernel, 32-bit Wine and what the i686 suite calls), with its kernel and
# initramfs, into $CONFESSION_CACHE/guest/rootfs. Idempotent: a stamp records the recipe it was
# made by.
set -euo pipefail
. "$(dirname "$0")/../env.sh"

guest=$CONFESSION_CACHE/guest
rootfs=$guest/rootfs
mapfile -t packages < <(confession_packages guest)
mapfile -t commands < <(confession_packages guest commands)
# The guest's lines of the list, not the whole list: a package for the host alone changes nothing here.
recipe=$(confession_recipe "$0" <(printf '%s\n' "${packages[@]}" -- "${commands[@]}"))
if confession_stamped "$guest/rootfs.stamp" "$recipe"; then
  echo "guest: root file system up to date"
  exit 0
fi

mirror=http://deb.debian.org/debian
echo "guest: making the root file system (debootstrap, then ${packages[*]})"
mkdir -p "$guest"
rm -rf "$rootfs" "$guest/rootfs.stamp"
debootstrap --variant=minbase --arch=amd64 bookworm "$rootfs" "$mirror" >"$guest/debootstrap.log" 2>&1 ||
  { tail -n 30 "$guest/debootstrap.log"; exit 1; }

cat >"$rootfs/etc/apt/sources.list" <<SRC
deb $mirror bookworm main
deb $mirror bookworm-updates main
deb http://deb.debian.org/debian-security bookworm-security main
SRC
# Only what the guest needs to reach its disk; 9p comes from the root file system later. A
# kernel without them in its initramfs cannot mount its root.
mkdir -p "$rootfs/etc/initramfs-tools/conf.d"
echo MODULES=list >"$rootfs/etc/initramfs-tools/conf.d/confession"
printf '%s\n' virtio_pci virtio_blk ext4 >"$rootfs/etc/initramfs-tools/modules"

in_root() { DEBIAN_FRONTEND=noninteractive chroot "$rootfs" "$@"; }
in_root dpkg --add-architecture i386
{
  in_root apt-get update -qq
  in_root apt-get install -y -qq --no-install-recommends -o Dpkg::Options::=--force-confold "${packages[@]}"
} >"$guest/packages.log" 2>&1 || { tail -n 30 "$guest/packages.log"; exit 1; }
in_root apt-get clean
for c in "${commands[@]}"; do
  in_root sh -c 'command -v "$1"' sh "$c" >/dev/null ||
    { echo "guest: the root file system has no $c (scripts/packages lists it for the guest)" >&2; exit 1; }
done
rm -rf "$rootfs"/var/lib/apt/lists/*

cp "$rootfs"/boot/vmlinuz-* "$guest/vmlinuz"
cp "$rootfs"/boot/initrd.img-* "$guest/initrd.img"
echo "$recipe" >"$guest/rootfs.stamp"
