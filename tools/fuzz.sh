#!/usr/bin/env bash
# Runs every libFuzzer target of tests/fuzz (or those named) for the given
# number of seconds each, under ASan and UBSan (the "fuzz" preset, clang).
#   tools/fuzz.sh 600             every target ten minutes
#   tools/fuzz.sh 60 store        one target a minute
# New inputs go to build/fuzz/corpus/<target>/ (seeded from the committed
# regression corpus tests/fuzz/corpus/<target>/, which is only read); a
# finding is written to build/fuzz/findings/<target>/ and makes the script
# fail. Copy a finding into tests/fuzz/corpus/<target>/ once it is fixed, so
# the normal test suite replays it from then on.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ $# -lt 1 ] || ! [[ "$1" =~ ^[0-9]+$ ]]; then
  echo "usage: tools/fuzz.sh SECONDS [TARGET...]" >&2
  exit 2
fi
seconds=$1
shift
bash tools/install-deps.sh

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for src in tests/fuzz/fuzz_*.cpp; do
    t=$(basename "$src" .cpp)
    targets+=("${t#fuzz_}")
  done
fi

cmake --preset fuzz >/dev/null
build_targets=()
for t in "${targets[@]}"; do build_targets+=("fuzz_$t"); done
cmake --build --preset fuzz -j"${PINVALE_FUZZ_JOBS:-$(nproc)}" --target "${build_targets[@]}"

status=0
for t in "${targets[@]}"; do
  work="build/fuzz/corpus/$t"
  findings="build/fuzz/findings/$t"
  mkdir -p "$work" "$findings"
  echo "== fuzz_$t for ${seconds}s"
  # Qt needs no display here; the parsers draw nothing.
  if ! QT_QPA_PLATFORM=offscreen \
      ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}" \
      UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}" \
      "build/fuzz/tests/fuzz/fuzz_$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -max_len=1048576 -print_final_stats=1 -artifact_prefix="$findings/" \
        "$work" "tests/fuzz/corpus/$t"; then
    echo "fuzz_$t: FINDING, see $findings/" >&2
    status=1
  fi
done
exit $status
