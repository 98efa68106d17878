#!/usr/bin/env bash
# Runs a walk of tests/access (atspi_walk.py unless a second argument names
# another; further arguments go to the walk) against the app in a private
# D-Bus session with its own accessibility bus, on a private X display, in
# fresh folders. Exit 77 (skipped) when a piece is missing on this machine.
set -euo pipefail
app="$1"
here="$(cd "$(dirname "$0")" && pwd)"
walk="$here/${2:-atspi_walk.py}"
shift $(( $# < 2 ? $# : 2 ))
for tool in Xvfb dbus-run-session /usr/libexec/at-spi-bus-launcher; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is missing"; exit 77; }
done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "skipped: python3-pyatspi is missing"; exit 77; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export HOME="$work/home" XDG_RUNTIME_DIR="$work/run" XDG_CONFIG_HOME="$work/config" \
  XDG_DATA_HOME="$work/data" XDG_CACHE_HOME="$work/cache"
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"
mkdir -m 0700 "$XDG_RUNTIME_DIR"
export PINVALE_OS_NAME="Windows 10" PINVALE_POSITION_SOURCE=none \
  PINVALE_GEOCODING_URL=http://127.0.0.1:9 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
  QT_ACCESSIBILITY=1 NO_AT_BRIDGE=0
exec dbus-run-session -- bash -c '
  set -euo pipefail
  exec 3>"$0.display"
  Xvfb -displayfd 3 -screen 0 480x800x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  for _ in $(seq 100); do [ -s "$0.display" ] && break; sleep 0.05; done
  export DISPLAY=":$(head -n1 "$0.display")"
  /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
  bus=$!
  # The app looks for the accessibility bus once, at its start: wait until
  # the bus answers (a fixed pause lost that race on a busy machine).
  for _ in $(seq 200); do
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
      org.a11y.Bus.GetAddress >/dev/null 2>&1 && break
    sleep 0.05
  done
  status=0
  walk="$1"
  shift
  /usr/bin/python3 "$walk" "$@" || status=$?
  kill $bus $xvfb 2>/dev/null || true
  exit $status
' "$work/x" "$walk" "$app" "$@"
