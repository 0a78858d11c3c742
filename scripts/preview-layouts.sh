#!/usr/bin/env bash
# Writes docs/print/formNN.txt: every Draft page of every form as the
# printing engine plays it for a sample return that fills every field.
# The test LayoutPreviews checks that the files stay in step with the
# layouts; run this after changing a layout (and build first).
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD="${BUILD:-build}"
NY94_WRITE_PREVIEWS=1 "$BUILD/ny94_tests" --gtest_filter='LayoutPreviews.*' >/dev/null
echo "docs/print: $(ls docs/print | wc -l) previews written"
