#!/usr/bin/env bash
# Makes the root file system of the test guest (Debian amd64 with 32-bit Wine, Xvfb, xdotool and
# the tools the tests call), with its kernel and initramfs, into $CONFESSION_CACHE/guest/rootfs.
# Idempotent: a stamp records the recipe it was made by.
set -euo pipefail
. "$(dirname "$0")/../env.sh"

guest=$CONFESSION_CACHE/guest
rootfs=$guest/rootfs
recipe=$(sha256sum "$0" | cut -d' ' -f1)
if [ "$(cat "$guest/rootfs.stamp" 2>/dev/null)" = "$recipe" ]; then
  echo "guest: root file system up to date"
  exit 0
fi

mirror=http://deb.debian.org/debian
# The kernel, 32-bit Wine, and what the tests call (as scripts/setup-host.sh installs on a host).
packages=(
  linux-image-amd64 kmod
  wine wine32:i386 fonts-wine fonts-wqy-microhei
  xvfb xdotool
  cmake python3 python3-pil python3-numpy python3-xlib libpng16-16 libgif7
)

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
rm -rf "$rootfs"/var/lib/apt/lists/*

cp "$rootfs"/boot/vmlinuz-* "$guest/vmlinuz"
cp "$rootfs"/boot/initrd.img-* "$guest/initrd.img"
echo "$recipe" >"$guest/rootfs.stamp"
