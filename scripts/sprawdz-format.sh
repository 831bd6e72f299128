#!/usr/bin/env bash
# Fails when a C++ source or header that git tracks differs from what
# clang-format makes of it under .clang-format, and names the files.
# scripts/sprawdz-format.sh --popraw formats them in place instead.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/pakiety.sh
mapfile -t pliki < <(git ls-files '*.cpp' '*.h')
if [ "${1:-}" = "--popraw" ]; then
  clang-format -i "${pliki[@]}"
  exit 0
fi
log=$(mktemp)
trap 'rm -f "$log"' EXIT
if ! clang-format --dry-run --Werror "${pliki[@]}" 2>"$log"; then
  echo "These files differ from .clang-format (scripts/sprawdz-format.sh --popraw formats them):"
  grep -o '^[^:]*:[0-9]*:[0-9]*: error' "$log" | cut -d: -f1 | sort -u | sed 's/^/  /'
  exit 1
fi
echo "Format: every file follows .clang-format."
