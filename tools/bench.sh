#!/usr/bin/env bash
# Builds the optimised preset, runs every Google Benchmark program in bench/
# and prints one table: each figure the performance goals name, its goal and
# the anchor measured in the same run beside it. Extra arguments go to each
# program (for example --benchmark_filter=speicherSO; the table then shows
# what ran). Debian 12 ships libbenchmark 1.7.1, whose --benchmark_min_time
# takes plain seconds ("0.2", not "0.2s").
#
# The figures of shown windows (the thrown list, tap on the list icon to the
# list drawn, place search OK to the results drawn, start-up, idle CPU) run
# on an X server when Xvfb is installed (tools/install-deps.sh installs it),
# on a screen of two phone windows side by side: the app's at the left, the
# bare Qt anchor's at the right. Without Xvfb the thrown list is skipped and
# the others run offscreen. PINVALE_BENCH_DIR puts the build elsewhere than
# build/release; PINVALE_BENCH_JOBS sets the build's parallel jobs (6).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh

dir="${PINVALE_BENCH_DIR:-build/release}"
cmake --preset release -B "$dir" >/dev/null
targets=()
for src in bench/bench_*.cpp; do
  targets+=("$(basename "$src" .cpp)")
done
if [ "${#targets[@]}" -eq 0 ]; then
  echo "no benchmarks in bench/" >&2
  exit 1
fi
cmake --build "$dir" -j"${PINVALE_BENCH_JOBS:-6}" --target "${targets[@]}" anchor_view anchor_throw pinvale

out="$dir/bench-results"
rm -rf "$out"
mkdir -p "$out"
status=0
for t in "${targets[@]}"; do
  echo "== $t"
  run=(env QT_QPA_PLATFORM=offscreen)
  case "$t" in
  bench_window | bench_process | bench_savedlist | bench_places)
    if command -v xvfb-run >/dev/null; then
      run=(xvfb-run -a -s "-screen 0 960x800x24 -nolisten tcp" env QT_QPA_PLATFORM=xcb)
    fi
    ;;
  esac
  "${run[@]}" "$dir/bench/$t" --benchmark_min_time=0.2 \
    --benchmark_out="$out/$t.json" --benchmark_out_format=json "$@" || status=1
done

echo
python3 tools/bench_table.py "$out"
exit $status
