#!/usr/bin/env bash
# Installs every system package Pinvale needs to build, run, test and benchmark.
# This is the one list of packages: README, CI and fresh machines all come through here.
# Idempotent: when everything is present it only checks and returns quickly.
set -euo pipefail

packages=(
  # toolchain
  build-essential cmake ninja-build pkg-config git clang-format
  # the second compiler of CI (the clang preset)
  clang
  # Qt 6 modules
  qt6-base-dev qt6-base-dev-tools libgl-dev
  qt6-svg-dev qt6-positioning-dev libqt6positioning6-plugins qt6-serialport-dev
  qt6-sensors-dev qt6-multimedia-dev qt6-httpserver-dev qt6-websockets-dev
  qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
  # Qt's own texts (file dialog, error strings) in the app's language
  qt6-translations-l10n
  # camera through QtMultimedia's GStreamer backend (v4l2 source, JPEG encoder)
  libqt6multimedia6 gstreamer1.0-plugins-base gstreamer1.0-plugins-good
  # platform plugins so the offscreen and desktop platforms start
  qt6-qpa-plugins libqt6svg6
  # the X11 connection behind the window, to bring it to the front for a second start
  libxcb1-dev
  # JSON writer and parser for the store, benchmarks
  rapidjson-dev libbenchmark-dev
  # the store's fast reading, and the anchor of its benchmark
  libsimdjson-dev
  # fuzzing: clang with libFuzzer and the sanitizer runtimes (tools/fuzz.sh)
  clang libclang-rt-14-dev llvm
  # app font and CJK fallback
  fonts-noto-core fonts-noto-cjk
  # desktop helpers used at run time (share sheet, e-mail composer, file opener)
  xdg-utils dbus
  # validators of the installed launcher and AppStream entry (tests)
  appstream desktop-file-utils
  # the anchor of the photo benchmark
  imagemagick
  # readers of the exported GPX and KML files (tests)
  python3-gpxpy python3-lxml
  # real readers of the CSV and vCard exports in the tests
  python3 python3-vobject
  # more readers and writers of the exchange formats in the round-trip tests
  # (GPX, KML, CSV, GeoJSON, vCard): gpsbabel, GDAL's ogr2ogr/ogrinfo, khard, pandas
  gpsbabel gdal-bin khard python3-pandas
  # zip archives: KMZ files (a zipped KML)
  libzip-dev
  # a real X display for the window benchmarks and the idle-CPU figure
  xvfb xauth
  # speech output (QtTextToSpeech through speech-dispatcher with an espeak-ng voice)
  qt6-speech-dev qt6-speech-speechd-plugin speech-dispatcher speech-dispatcher-espeak-ng
  # the screen-reader test: the accessibility bus and its Python client
  at-spi2-core python3-pyatspi
  # a native Wayland client (Qt's wayland platform) and a headless compositor for its test
  qt6-wayland weston
  # the Wi-Fi exchange tests: network namespaces over a veth pair, and clicks
  # into two real app windows
  iproute2 xdotool
  # pictures for the catalogue server of tools/catalogue-server (four CC-BY-SA-3.0 wallpapers, 11 MB)
  lomiri-wallpapers-20.04
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
