#!/bin/sh
# Regenerate every embedded asset into resources/data/, then validate them.
# Needs Python 3 with Pillow and NumPy (Debian: python3-pil python3-numpy), libpng and giflib
# (libpng16-16 libgif7) for the checks
# and the fonts-wqy-microhei package for the caption font.
# Usage: generate.sh [--reproduce]   (--reproduce: also rebuild into a temp
#        folder and require byte-identical files)
set -eu
here=$(cd "$(dirname "$0")" && pwd)
out="$here/../data"
# The pyenv python3 that may come first on PATH has no Pillow; prefer Debian's.
if [ -z "${PYTHON:-}" ]; then
    if [ -x /usr/bin/python3 ]; then PYTHON=/usr/bin/python3; else PYTHON=python3; fi
fi
mkdir -p "$out"
for gen in gen_selectors.py gen_answer.py gen_still.py gen_kitten.py; do
    "$PYTHON" "$here/$gen" "$out"
done
"$PYTHON" "$here/check.py" "$out" "$@"
