#!/usr/bin/env bash
# Installs what is missing, builds the app (and the picture catalogue server) and starts the app in a window.
# Extra arguments go to the app; settings come from PINVALE_* variables or pinvale.conf.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
cmake --preset dev >/dev/null
cmake --build --preset dev -j"$(nproc)" --target pinvale pinvale-catalogue
exec build/dev/pinvale "$@"
