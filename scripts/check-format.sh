#!/usr/bin/env bash
# Fails, naming the files, when a C or C++ source of the tree is not as clang-format (with the
# tree's .clang-format) would write it.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(find confession platform resources tests \( -name '*.cpp' -o -name '*.h' -o -name '*.c' \) | sort)
clang-format --dry-run --Werror "${files[@]}"
echo "check-format: ${#files[@]} files in format"
