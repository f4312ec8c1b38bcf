#!/usr/bin/env bash
# A sandbox battle's replay carries its level: recorded from a slot, it plays back to the same
# digest in the data folder it came from and in a fresh one; a damaged level in it is refused
# with one line and exit 2.
# Usage: sandbox_replay_test.sh KESTROWAN LEVEL_FILE
set -u
exe=$1 level=$2
w=$(mktemp -d)
trap 'rm -rf "$w"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
digest() { grep -o '"digest": *"[0-9a-f]*"' "$1" | head -1 | grep -o '[0-9a-f]\{8,\}'; }

"$exe" --import-level "$level" --data-dir "$w/home" >/dev/null 2>&1 || fail "the level was not imported"
"$exe" --level sandbox:1 --headless --frames 1500 --battle-seed 17 --data-dir "$w/home" --record "$w/rec.json" \
  --report "$w/rec-report.json" >/dev/null 2>&1 || fail "the sandbox battle did not run"
recorded=$(digest "$w/rec-report.json")
[ -n "$recorded" ] || fail "the battle's report has no digest"
grep -q '"level": "sandbox"' "$w/rec.json" || fail "the record does not name a sandbox battle"
grep -q '"sandboxLevel"' "$w/rec.json" || fail "the record does not carry its level"

for dir in home fresh; do
  "$exe" --replay "$w/rec.json" --headless --data-dir "$w/$dir" --report "$w/$dir.json" >"$w/out" 2>&1 ||
    fail "the replay in the $dir data folder failed: $(cat "$w/out")"
  [ "$(digest "$w/$dir.json")" = "$recorded" ] || fail "the replay in $dir ends on $(digest "$w/$dir.json"), recorded $recorded"
done
[ ! -e "$w/fresh/KestrowanSave" ] || ! grep -q "Hill 60" "$w/fresh/KestrowanSave" ||
  fail "the replay took its level into the fresh folder's slots"

# A level of the wrong shape, and one naming an item this game does not have.
sed 's/"StartMoney": 750/"StartMoney": "lots"/' "$w/rec.json" >"$w/shape.json"
sed '0,/"ID": 0/s//"ID": 999/' "$w/rec.json" >"$w/item.json"
for bad in shape item; do
  cmp -s "$w/rec.json" "$w/$bad.json" && fail "the $bad edit changed nothing"
  "$exe" --replay "$w/$bad.json" --headless --data-dir "$w/d-$bad" >"$w/out" 2>&1
  rc=$?
  [ $rc -eq 2 ] || fail "a replay with a damaged level ($bad) exits $rc, not 2"
  said=$(grep -c '^kestrowan:' "$w/out")
  [ "$said" -eq 1 ] || fail "a damaged level ($bad) is refused in $said lines: $(cat "$w/out")"
  grep -q "sandbox level" "$w/out" || fail "the refusal ($bad) does not say what is wrong: $(cat "$w/out")"
done
echo "sandbox replay: digest $recorded at home and in a fresh folder; damaged levels exit 2"
