#!/usr/bin/env bash
# Runs the monkey (tests/monkey/pinvale_monkey.cpp) under the address and
# undefined-behaviour sanitizers for a while: seeded random taps, drags, keys
# and wheel turns into the whole app through its view, a new seed after each
# run. It stops at the first crash, Qt object-lifetime warning or store that
# does not read back, and prints the seed and event count to replay it with.
#
#   bash tools/monkey.sh              one hour, seeds 1, 2, 3, …
#   bash tools/monkey.sh 600          ten minutes
#   bash tools/monkey.sh 0 --seed 7 --events 5000 --verbose   one run again
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
seconds="${1:-3600}"
shift || true
cmake --preset asan >/dev/null
cmake --build --preset asan -j"$(nproc)" --target pinvale-monkey
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}"
export QT_QPA_PLATFORM=offscreen
if [ "$seconds" -gt 0 ]; then
  exec build/asan/tests/pinvale-monkey --events 2000 --seconds "$seconds" "$@"
fi
exec build/asan/tests/pinvale-monkey "$@"
