#!/bin/bash
# Writes the preview of every page of every form screen into docs/screens/,
# so that a reviewer can read the facsimiles in a diff.
#   scripts/preview-screens.sh [BUILD_DIR]   (default: build)
set -e
cd "$(dirname "$0")/.."
build=${1:-build}
tool="$build/ny94data"
screens="$build/ny94/VO94.S94"
mkdir -p docs/screens
for form in $(seq 1 26); do
  out=$(printf "docs/screens/form%02d.txt" "$form")
  : > "$out"
  page=1
  while text=$("$tool" preview "$screens" "$form" "$page" 2>/dev/null); do
    printf -- "--- form %d page %d ---\n%s\n" "$form" "$page" "$text" | sed 's/ *$//' >> "$out"
    page=$((page + 1))
  done
done
