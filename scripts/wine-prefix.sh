#!/usr/bin/env bash
# Creates the project's Wine prefixes (win64 where 64-bit Wine is installed, which the emulated
# test guest leaves out; win32 where the host runs 32-bit code) with a CJK font standing in for
# the Chinese and the default UI fonts. Idempotent.
set -euo pipefail
. "$(dirname "$0")/env.sh"

recipe=$(confession_recipe "$0" "$CONFESSION_ROOT/scripts/env.sh")
bits_wanted=()
(confession_wine 64 && [ -x "$wine" ]) && bits_wanted+=(64)
confession_host_runs_32bit && bits_wanted+=(32)
fresh() { # bits
  confession_stamped "$CONFESSION_CACHE/stamps/wine-win$1" "$recipe" &&
    (confession_wine "$1" && [ -f "$WINEPREFIX/system.reg" ])
}
todo=()
for b in "${bits_wanted[@]}"; do fresh "$b" || todo+=("$b"); done
if ((${#todo[@]} == 0)); then
  echo "wine-prefix: up to date"
  exit 0
fi

mkdir -p "$CONFESSION_CACHE/stamps"
# with-display.sh keeps a persistent wineserver that "wineserver -w" would wait for forever.
confession_run_locked "$CONFESSION_CACHE/wine.lock" "$@"
font=/usr/share/fonts/truetype/wqy/wqy-microhei.ttc
face="WenQuanYi Micro Hei"

# Sets one registry value and reads it back by name (reg query prints CJK names as "?").
reg_set() { # key name type data
  "$wine" reg add "$1" /v "$2" /t "$3" /d "$4" /f >/dev/null
  "$wine" reg query "$1" /v "$2" 2>/dev/null | grep -qF "$4" ||
    { echo "wine-prefix: $1\\$2 did not land in $WINEPREFIX" >&2; exit 1; }
}

setup_prefix() ( # bits
  fresh "$1" && return
  confession_wine "$1"
  echo "wine-prefix: setting up $WINEPREFIX"
  # No display and no Mono/Gecko: nothing may pop up a dialog or try to download.
  DISPLAY='' WINEDLLOVERRIDES="mscoree,mshtml=" "$wine" wineboot -i >/dev/null 2>&1
  /usr/lib/wine/wineserver -w
  # Debian's Wine 8 does not load its own fonts (Marlett, Tahoma...) from its data
  # directory, only from C:\windows\Fonts; without them caption buttons show letters.
  # fonts-wine provides them; a pattern that matches nothing must not become a file named "*".
  local wine_fonts=(/usr/share/wine/fonts/*)
  [ -e "${wine_fonts[0]}" ] || { echo "wine-prefix: no fonts in /usr/share/wine/fonts (package fonts-wine)" >&2; exit 1; }
  ln -sf "${wine_fonts[@]}" "$font" "$WINEPREFIX/drive_c/windows/Fonts/"

  local k f
  k='HKCU\Software\Wine\Fonts\Replacements'
  for f in 微软雅黑 宋体 "Microsoft YaHei" SimSun; do
    reg_set "$k" "$f" REG_SZ "$face"
  done
  k='HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontLink\SystemLink'
  # Links go by full face name, so the separate bold face of Tahoma (captions) needs its own.
  for f in Tahoma "Tahoma Bold" "MS Shell Dlg" "MS Shell Dlg 2" "Microsoft Sans Serif" "Segoe UI"; do
    reg_set "$k" "$f" REG_MULTI_SZ "wqy-microhei.ttc,$face"
  done
  reg_set 'HKCU\Software\Wine\X11 Driver' Managed REG_SZ N
  /usr/lib/wine/wineserver -w
  echo "$recipe" >"$CONFESSION_CACHE/stamps/wine-win$1"
)

for b in "${bits_wanted[@]}"; do setup_prefix "$b"; done
