#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks that a desktop finds
# everything there: the program, the launcher, the AppStream entry, the icon,
# the demo track and the licence. The validators run when they are installed.
set -euo pipefail
build=$1
src=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null

fail=0
for f in bin/pinvale \
         share/applications/com.quenlar.Pinvale.desktop \
         share/metainfo/com.quenlar.Pinvale.metainfo.xml \
         share/icons/hicolor/scalable/apps/com.quenlar.Pinvale.svg \
         share/pinvale/demo-walk.nmea \
         share/doc/Pinvale/LICENSE; do
  if [ ! -e "$prefix/$f" ]; then echo "missing after install: $f"; fail=1; fi
done
[ -x "$prefix/bin/pinvale" ] || { echo "bin/pinvale is not executable"; fail=1; }
[ -f "$src/LICENSE" ] || { echo "no LICENSE at the root"; fail=1; }

if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$prefix/share/metainfo/com.quenlar.Pinvale.metainfo.xml" || fail=1
else
  echo "appstreamcli not installed: metainfo not validated"
fi
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$prefix/share/applications/com.quenlar.Pinvale.desktop" || fail=1
fi
exit $fail
