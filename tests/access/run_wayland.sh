#!/usr/bin/env bash
# The app on Wayland: a headless Weston in a private runtime folder, then
#  1. the app itself as a Wayland client: its toplevel's app id is the
#     desktop file's name, and a second start on the same data folder hands
#     over to it and ends with exit 0;
#  2. tests/access/tst_wayland (the harness on the wayland platform): the
#     home screen takes a tap.
# Exit 77 (skipped) when Weston or Qt's Wayland plugin is missing.
set -euo pipefail
app="$1"
harness="$2"
command -v weston >/dev/null || { echo "skipped: weston is missing"; exit 77; }
plugin="$(find /usr/lib/*/qt6/plugins/platforms -name 'libqwayland-generic.so' 2>/dev/null | head -n1)"
[ -n "$plugin" ] || { echo "skipped: Qt's Wayland platform plugin (qt6-wayland) is missing"; exit 77; }

work="$(mktemp -d)"
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
export HOME="$work/home" XDG_RUNTIME_DIR="$work/run" XDG_CONFIG_HOME="$work/config" \
  XDG_DATA_HOME="$work/data" XDG_CACHE_HOME="$work/cache"
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"
mkdir -m 0700 "$XDG_RUNTIME_DIR"
unset DISPLAY
weston --backend=headless-backend.so --socket=wayland-pinvale --width=480 --height=800 \
  --idle-time=0 >"$work/weston.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -S "$XDG_RUNTIME_DIR/wayland-pinvale" ] && break; sleep 0.1; done
[ -S "$XDG_RUNTIME_DIR/wayland-pinvale" ] || { cat "$work/weston.log"; echo "weston did not start"; exit 1; }
export WAYLAND_DISPLAY=wayland-pinvale QT_QPA_PLATFORM=wayland
export PINVALE_OS_NAME="Windows 10" PINVALE_POSITION_SOURCE=none PINVALE_GEOCODING_URL=http://127.0.0.1:9

# 1. The app itself.
WAYLAND_DEBUG=client "$app" >"$work/app.out" 2>"$work/app.err" &
first=$!
pids+=($first)
for _ in $(seq 150); do grep -q 'set_app_id' "$work/app.err" 2>/dev/null && break; sleep 0.1; done
if ! grep -q 'set_app_id("com.quenlar.Pinvale")' "$work/app.err"; then
  grep 'set_app_id\|error' "$work/app.err" | head -5
  echo "FAIL: the window's app id is not com.quenlar.Pinvale"
  exit 1
fi
echo "app id: com.quenlar.Pinvale"
sleep 1
status=0
out="$("$app" 2>&1)" || status=$?
if [ "$status" -ne 0 ] || ! kill -0 "$first" 2>/dev/null; then
  echo "$out" | tail -3
  echo "FAIL: the second start did not hand over (exit $status)"
  exit 1
fi
echo "second start: $(echo "$out" | grep -i 'already open' | head -n1)"
kill "$first"
wait "$first" 2>/dev/null || true

# 2. The harness on the wayland platform.
cd "$work"
QT_LOGGING_RULES='qt.qpa.*=false' "$harness"
