#!/usr/bin/env bash
# Pictures of every menu at 1280x720, 640x360 and the phone shapes (2340x1080, 1440x1080) into
# build/menu-shots/, and the README's into docs/. Run after `make build`.
set -euo pipefail
cd "$(dirname "$0")/.."
out=build/menu-shots
rm -rf "$out"
KW_MENU_SHOTS="$out" build/release/kestrowan_tests --gtest_filter='*MenuScreenshots*' >/dev/null
mkdir -p docs
for menu in title campaigns levels army upgrade rewards review; do cp "$out/$menu-1280x720.png" "docs/menu-$menu.png"; done
echo "menus pictured in $out; README pictures in docs/"
