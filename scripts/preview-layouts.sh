#!/usr/bin/env bash
# Writes docs/print/formNN.txt: every Draft page of every form as the
# printing engine plays it for a sample return that fills every field, and
# docs/print/it201-MODE.png: page 1 of the sample IT-201 in each print mode,
# from the PDF the program writes.  The test LayoutPreviews checks that the
# text files stay in step with the layouts; run this after changing a
# layout (and build first).
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD="${BUILD:-build}"
NY94_WRITE_PREVIEWS=1 "$BUILD/ny94_tests" --gtest_filter='LayoutPreviews.*' >/dev/null
pdfs="$(mktemp -d)"
trap 'rm -rf "$pdfs"' EXIT
NY94_PREVIEW_PDF_DIR="$pdfs" "$BUILD/ny94_tests" --gtest_filter='LayoutPreviews.It201PdfPagesStayInsideThePrintableArea' >/dev/null
for mode in draft data laser graphic; do
  pdftoppm -png -r 60 -f 1 -l 1 -singlefile "$pdfs/IT201-$mode.pdf" "docs/print/it201-$mode"
done
echo "docs/print: $(ls docs/print/*.txt | wc -l) previews and $(ls docs/print/*.png | wc -l) pictures written"
