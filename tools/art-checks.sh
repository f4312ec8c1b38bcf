#!/usr/bin/env bash
# Pictures for judging the battle's look where it is hardest to read: a night battle, a fog
# battle, shell blasts and a full trench, at 1280x720 and 640x360, as <what>-TAG-<width>.png in
# build/art-checks/. Run from the repository root after a build:
#   tools/art-checks.sh TAG [GAME]     (GAME defaults to build/release/kestrowan)
# The battles are the first three Aldmark levels of a copy of assets/ changed for the pictures:
# level 1 at night and level 2 in fog, each with ten men a side meeting in the open, and level 3
# on a clear day with thirty riflemen walking into the player's first trench. No waves come.
set -euo pipefail
tag=${1:?usage: tools/art-checks.sh TAG [GAME]}
game=${2:-build/release/kestrowan}
out=build/art-checks
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r assets "$work/assets"
python3 - "$work/assets" <<'EOF'
import json, sys
root = sys.argv[1]
path = root + '/battlefields/aldmark.json'
fields = json.load(open(path))
by_id = {b['id']: b for b in fields['battlefields']}
def side(kinds, xs, player):
    ys = [-2.4, -1.0, 0.4, 1.8, 3.2]
    cells = [(x, y) for x in xs for y in ys]
    return [{"unit": kinds[i % len(kinds)], "x": x, "y": y, "player": player} for i, (x, y) in enumerate(cells)]
for field in ('mons', 'le_cateau'):
    b = by_id[field]
    b.pop('items', None)
    b['units'] = (side(["aldmark_rifleman", "aldmark_machinegunner", "aldmark_assault"], [-5.0, -3.6], True) +
                  side(["ostvald_rifleman", "ostvald_machinegunner", "ostvald_assault"], [-0.6, 0.8], False))
by_id['marne']['units'] = [{"unit": "aldmark_rifleman", "x": -17.5 + 0.5 * (i % 6), "y": -2.6 + 0.22 * i,
                            "player": True} for i in range(30)]
json.dump(fields, open(path, 'w'), indent=1)
path = root + '/chapters/aldmark.json'
chapters = json.load(open(path))
levels = chapters['chapters'][0]['levels']
for level, weather in zip(levels, ['Night', 'Fog', 'Cloudy']):
    level['weather'] = weather
    level['timeBeforeFirstWave'] = 300
json.dump(chapters, open(path, 'w'), indent=1)
EOF
shot() {  # name size flags...
  local name=$1 size=$2
  shift 2
  "$game" --data-dir "$work/data-$name-$size" --seed 1 --window "$size" \
    --screenshot "$out/$name-$tag-${size%x*}.png" "$@" >/dev/null 2>&1
}
for size in 1280x720 640x360; do
  shot night "$size" --assets-dir "$work/assets" --level aldmark:1 --skip-briefing --after 3
  shot fog "$size" --assets-dir "$work/assets" --level aldmark:2 --skip-briefing --after 3
  shot trench "$size" --assets-dir "$work/assets" --level aldmark:3 --skip-briefing --after 12
  # Shells landing on both trenches: fireballs at 2.0 s, fire turning to smoke at 2.5 s.
  shot blast-early "$size" --scene SupportAttacks:artillery_strike/field --after 2.0
  shot blast "$size" --scene SupportAttacks:artillery_strike/field --after 2.5
done
echo "pictures in $out"
