#!/usr/bin/env bash
# Pictures of a campaign battle with its interface, played through the pointer, at 1280x720,
# 640x360 and the phone shapes (2340x1080, 1440x1080) into build/battle-shots/, and the README's
# into docs/. Run after `make build`.
set -euo pipefail
cd "$(dirname "$0")/.."
out=build/battle-shots
rm -rf "$out"
KW_BATTLE_SHOTS="$out" build/release/kestrowan_tests --gtest_filter='*BattleHudScreenshots*' >/dev/null
mkdir -p docs
cp "$out/battle-fight-1280x720.png" docs/battle-hud.png
echo "battle pictured in $out; README picture in docs/"
