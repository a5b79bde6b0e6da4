#!/usr/bin/env bash
# Boots the test guest under full-system emulation, runs one command in it (in the work tree,
# shared at the same path) and exits with the command's status. The root disk is used as a
# snapshot, so runs never change it, unless --writable (the one boot that provisions it).
#   boot.sh [--writable] IMAGE COMMAND [ARG...]
set -euo pipefail
. "$(dirname "$0")/../env.sh"

snapshot=on
if [ "$1" = --writable ]; then snapshot=off; shift; fi
image=$1; shift
guest=$CONFESSION_CACHE/guest

job=$(mktemp -d)
trap 'rm -rf "$job"' EXIT
# The work tree at the same path as here: the build's test files name programs by absolute path.
# A large message size, or every program loaded from the tree crawls. The page cache (loose),
# or every Windows program started from the tree crashes at once; nothing changes the tree on
# this side while the guest runs, and the guest's writes are flushed when it unmounts.
# Output through a pipe, as on a host: no terminal colours in the log.
cat >"$job/run" <<RUN
set -eo pipefail
mkdir -p $(printf %q "$CONFESSION_ROOT")
mount -t 9p -o trans=virtio,version=9p2000.L,msize=524288,cache=loose tree $(printf %q "$CONFESSION_ROOT")
cd $(printf %q "$CONFESSION_ROOT")
$(printf '%q ' "$@") 2>&1 | cat
RUN

# TCG, because such hosts have neither 32-bit mode nor KVM. Without SMAP: under qemu 7.2's TCG the
# guest kernel oops on every 32-bit Wine process when it is on. Two processors: the tests run one
# at a time, and a cold CI machine has two cores. No network: the guest needs nothing outside.
# A hung guest must not hold CI forever: the whole suite takes a fraction of the limit. The
# console's lines lose the serial port's carriage returns and the guest's own power-off notes.
rc=0
timeout 3600 qemu-system-x86_64 -accel tcg,thread=multi -cpu max,-smap -smp 2 -m 3072 \
  -display none -monitor none -serial stdio -nic none -no-reboot \
  -kernel "$guest/vmlinuz" -initrd "$guest/initrd.img" \
  -append "root=/dev/vda rw console=ttyS0 quiet panic=1 init=/sbin/confession-guest" \
  -drive "file=$image,format=raw,if=virtio,snapshot=$snapshot" \
  -virtfs "local,path=$CONFESSION_ROOT,mount_tag=tree,security_model=none" \
  -virtfs "local,path=$job,mount_tag=job,security_model=none" \
  </dev/null | sed -u -e 's/\r$//' -e '/^\[ *[0-9.]*\] \(sysrq: Power Off\|reboot: Power down\)$/d' || rc=$?

if [ ! -f "$job/rc" ]; then
  if [ "$rc" = 124 ]; then
    echo "guest: stopped after an hour without a result" >&2
  else
    echo "guest: the emulated machine stopped before its command ended (status $rc)" >&2
  fi
  exit 1
fi
exit "$(cat "$job/rc")"
