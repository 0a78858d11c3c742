#!/usr/bin/env bash
# The whole-process figures of docs/performance.md: each ny94tool command
# side by side with /bin/true (hyperfine when it is installed, else a loop
# timed by the shell), its peak memory and page faults, and its system
# calls.  No test or CI step runs this; it is for taking the figures.
#
#   bench/process_figures.sh [BUILD_DIR] [RUNS]
#
# BUILD_DIR defaults to build (it must hold ny94_bench_returns and ny94/).
set -euo pipefail

build=$(cd "${1:-build}" && pwd)
runs=${2:-500}
tool="$build/ny94/ny94tool"
[ -x "$tool" ] && [ -x "$build/ny94_bench_returns" ] || { echo "build first: make all" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build/ny94_bench_returns" "$work" 2000
mkdir "$work/pdf" "$work/small200"
cp "$work"/small/R0[01][0-9][0-9].NY4 "$work/small200/"
# A program directory in lower case without VO94.OPT (the build's own), and
# one whose options print nine copies.
mkdir "$work/prog9"
for f in "$build"/ny94/*; do [ "$(basename "$f")" = VO94.OPT ] || ln -s "$f" "$work/prog9/"; done
cp "$work/COPIES9.OPT" "$work/prog9/VO94.OPT"
cd "$work"

commands=(
  "$tool version"
  "$tool calc SMALL.NY4"
  "$tool calc LARGE.NY4"
  "$tool audit --json SMALL.NY4"
  "$tool print SMALL.NY4 --pdf pdf/s.pdf"
  "$tool print LARGE.NY4 --pdf pdf/l.pdf"
)

echo "== wall time, paired with /bin/true ($runs runs each; load: $(cut -d' ' -f1-3 /proc/loadavg))"
if command -v hyperfine > /dev/null; then
  hyperfine -N -i -w 20 -r "$runs" /bin/true "${commands[@]}" --export-json times.json > /dev/null
  python3 - times.json << 'PY'
import json, sys
results = json.load(open(sys.argv[1]))["results"]
true_min = results[0]["min"]
print(f"{'command':60} {'min ms':>8} {'median':>8} {'min / true':>10}")
for r in results:
    name = r["command"].split("/ny94/")[-1]
    times = sorted(r["times"])
    print(f"{name:60} {r['min']*1e3:8.2f} {times[len(times)//2]*1e3:8.2f} {r['min']/true_min:10.2f}")
PY
else
  for c in /bin/true "${commands[@]}"; do
    start=$(date +%s%N)
    for ((i = 0; i < runs; i++)); do $c > /dev/null 2>&1 || true; done
    echo "$c: $(( ($(date +%s%N) - start) / runs / 1000 )) us a run (mean)"
  done
fi

echo "== peak memory and page faults"
for c in /bin/true "${commands[@]}" "$work/prog9/ny94tool print LARGE.NY4 --pdf pdf/l9.pdf"; do
  /usr/bin/time -f "%M KB peak, %R minor faults: $c" $c > /dev/null 2> time.txt || true
  tail -1 time.txt
done
echo "  (LARGE.NY4 nine times: $(pdfinfo pdf/l9.pdf 2> /dev/null | sed -n 's/^Pages: *//p') pages)"
if command -v perf > /dev/null; then
  for c in /bin/true "$tool version" "$tool calc SMALL.NY4"; do
    echo "  perf stat page-faults, $c: $(perf stat -x, -e page-faults -r 20 $c 2>&1 > /dev/null | cut -d, -f1)"
  done
fi

if command -v strace > /dev/null; then
  echo "== system calls of calc SMALL.NY4 (lower-case program directory, no VO94.OPT)"
  strace -f -o calls.txt "$tool" calc SMALL.NY4 > /dev/null
  echo "  $(wc -l < calls.txt) calls, $(grep -c getdents calls.txt || true) directory reads"
fi

echo "== batches, one process each"
for c in "calc --summary --dir small --jobs 1" "calc --summary --dir small" \
         "audit --json --dir small --jobs 1" "audit --json --dir small" \
         "print --dir small200 --pdf-dir pdf --jobs 1" "print --dir small200 --pdf-dir pdf"; do
  /usr/bin/time -f "%e s wall, %U s user, %S s system, %M KB peak: $c" "$tool" $c > /dev/null 2> time.txt || true
  tail -1 time.txt
done
echo "  (small holds 2,000 small returns, small200 200 of them)"
