#!/usr/bin/env bash
# A bot plays the battle a --screenshot pictures: the picture's run is the headless battle, frame
# for frame (the same digest), not the battle of a player who does nothing.
# Usage: screenshot_bot_test.sh KESTROWAN
set -u
exe=$1
w=$(mktemp -d)
trap 'rm -rf "$w"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
field() { python3 -c "import json,sys; print(json.load(open(sys.argv[1])).get(sys.argv[2], ''))" "$1" "$2"; }
run=(--level aldmark:1 --skip-briefing --bot planner --battle-seed 3 --no-ads)
"$exe" "${run[@]}" --headless --frames 3600 --data-dir "$w/a" --report "$w/headless.json" >/dev/null 2>&1 ||
  fail "the headless battle did not run"
"$exe" "${run[@]}" --screenshot "$w/shot.png" --after 60 --data-dir "$w/b" --report "$w/shot.json" >/dev/null 2>&1 ||
  fail "the screenshot run failed"
[ -s "$w/shot.png" ] || fail "no picture"
[ "$(field "$w/shot.json" digest)" = "$(field "$w/headless.json" digest)" ] ||
  fail "the pictured battle ends on $(field "$w/shot.json" digest), headless on $(field "$w/headless.json" digest)"
"$exe" --level aldmark:1 --skip-briefing --bot idle --battle-seed 3 --no-ads --headless --frames 3600 --data-dir "$w/c" \
  --report "$w/idle.json" >/dev/null 2>&1 || fail "the idle battle did not run"
[ "$(field "$w/shot.json" digest)" != "$(field "$w/idle.json" digest)" ] || fail "the pictured battle is the idle player's"
echo "the pictured battle is the bot's headless battle: digest $(field "$w/shot.json" digest)"
