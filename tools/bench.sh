#!/usr/bin/env bash
# Builds the optimised preset and runs every Google Benchmark program in
# bench/. Extra arguments go to each program (for example
# --benchmark_filter=speicherSO). Debian 12 ships libbenchmark 1.7.1, whose
# --benchmark_min_time takes plain seconds ("0.2", not "0.2s").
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
cmake --build "$dir" -j"$(nproc)" --target "${targets[@]}"

status=0
for t in "${targets[@]}"; do
  echo "== $t"
  QT_QPA_PLATFORM=offscreen "$dir/bench/$t" --benchmark_min_time=0.2 "$@" || status=1
done
exit $status
