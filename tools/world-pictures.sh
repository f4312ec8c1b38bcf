#!/usr/bin/env bash
# Screenshots of every terrain and weather from the TerrainGallery scene, put together as
# docs/terrains.png and docs/weather-strip.png. Run from the repository root after a build.
set -euo pipefail
game=${GAME:-build/release/kestrowan}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
terrains=(Mud Grass Snow Sand Swamp Beach)
weathers=(Cloudy Night Fog Rain Thunderstorm Snow Snowstorm Sandstorm)
# 2.03 s: the storm's first strike is lit (it comes 2 s in).
for t in "${terrains[@]}"; do
  "$game" --scene "TerrainGallery:$t:Cloudy" --screenshot "$out/t_$t.png" --after 2.03 >/dev/null
done
for w in "${weathers[@]}"; do
  "$game" --scene "TerrainGallery:Mud:$w" --screenshot "$out/w_$w.png" --after 2.03 >/dev/null
done
python3 tools/png_sheet.py docs/terrains.png 3 2 $(printf "$out/t_%s.png " "${terrains[@]}")
python3 tools/png_sheet.py docs/weather-strip.png 8 4 $(printf "$out/w_%s.png " "${weathers[@]}")
echo "wrote docs/terrains.png and docs/weather-strip.png"
