#!/usr/bin/env bash
# Builds the optimised preset, runs every Google Benchmark program in bench/
# and prints one table: each figure the performance goals name, its goal and
# the anchor measured in the same run beside it. Extra arguments go to each
# program (for example --benchmark_filter=speicherSO; the table then shows
# what ran). Debian 12 ships libbenchmark 1.7.1, whose --benchmark_min_time
# takes plain seconds ("0.2", not "0.2s").
#
# The window and process figures (real frames, start-up, idle CPU) run on an
# X server when Xvfb is installed (tools/install-deps.sh installs it);
# without one the window figure is skipped and the others run offscreen.
# PINVALE_BENCH_DIR puts the build elsewhere than build/release.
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
cmake --build "$dir" -j"$(nproc)" --target "${targets[@]}" anchor_view pinvale

out="$dir/bench-results"
rm -rf "$out"
mkdir -p "$out"
status=0
for t in "${targets[@]}"; do
  echo "== $t"
  run=(env QT_QPA_PLATFORM=offscreen)
  if { [ "$t" = bench_window ] || [ "$t" = bench_process ]; } && command -v xvfb-run >/dev/null; then
    run=(xvfb-run -a -s "-screen 0 480x800x24 -nolisten tcp" env QT_QPA_PLATFORM=xcb)
  fi
  "${run[@]}" "$dir/bench/$t" --benchmark_min_time=0.2 \
    --benchmark_out="$out/$t.json" --benchmark_out_format=json "$@" || status=1
done

echo
python3 tools/bench_table.py "$out"
exit $status
