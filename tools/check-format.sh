#!/usr/bin/env bash
# Fails when a C++ file of the project is not formatted as .clang-format says.
# Reformat with: bash tools/check-format.sh --fix
set -euo pipefail
cd "$(dirname "$0")/.."
mode=(--dry-run -Werror)
if [ "${1:-}" = "--fix" ]; then mode=(-i); fi
find src tests bench tools -type f \( -name '*.cpp' -o -name '*.h' \) -print0 |
  xargs -0 clang-format "${mode[@]}"
