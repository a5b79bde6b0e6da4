#!/usr/bin/env bash
# Installs the Debian packages that scripts/packages lists for this host, and for the other places
# on this machine named as arguments (emulator), then checks that their commands are there.
# Idempotent: only what is missing.
set -euo pipefail
. "$(dirname "$0")/env.sh"

if [ "$(id -u)" -ne 0 ]; then
  echo "setup-host: run as root (it installs Debian packages)" >&2
  exit 1
fi

places=(host "$@")
packages=()
for place in "${places[@]}"; do
  mapfile -t -O "${#packages[@]}" packages < <(confession_packages "$place")
done

need_update=0
if ! dpkg --print-foreign-architectures | grep -qx i386; then
  dpkg --add-architecture i386
  need_update=1
fi

# Debian's source packages for libpng and libjpeg-turbo.
src_list=/etc/apt/sources.list.d/confession-deb-src.sources
if [ ! -f "$src_list" ]; then
  cat >"$src_list" <<'SRC'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SRC
  need_update=1
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if ((${#missing[@]})); then
  need_update=1
fi
if ((need_update)); then
  apt-get -o DPkg::Lock::Timeout=600 update -qq
fi
if ((${#missing[@]})); then
  echo "setup-host: installing ${missing[*]}"
  DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
for place in "${places[@]}"; do
  for c in $(confession_packages "$place" commands); do
    command -v "$c" >/dev/null ||
      { echo "setup-host: $c is missing after the install (scripts/packages lists it for the $place)" >&2; exit 1; }
  done
done
