#!/usr/bin/env bash
# Pictures of every menu at 1280x720, 640x360 and the phone shapes (2340x1080, 1440x1080) into
# build/menu-shots/, and the README's into docs/. Run after `make build`.
set -euo pipefail
cd "$(dirname "$0")/.."
out=build/menu-shots
rm -rf "$out"
KW_MENU_SHOTS="$out" build/release/kestrowan_tests --gtest_filter='*MenuScreenshots*' >/dev/null
mkdir -p docs
for menu in title levels army upgrade rewards review; do cp "$out/$menu-1280x720.png" "docs/menu-$menu.png"; done
# The campaigns as a player who has reached them all sees them.
cp "$out/campaigns-reached-1280x720.png" docs/menu-campaigns.png
echo "menus pictured in $out; README pictures in docs/"
