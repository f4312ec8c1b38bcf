#!/usr/bin/env bash
# Holds the game's layers: the folder order written in src/README.md (lowest first). Fails when a
# file includes a header of a folder listed after its own, when a game folder is missing from the
# order, and when the engine (src/platform/) includes any game folder.
#
#   tools/check-layers.sh [SRC_DIR]
set -u
src=${1:-$(dirname "$0")/../src}
readme="$src/README.md"
[ -f "$readme" ] || { echo "no folder order: $readme is missing"; exit 1; }

# The order: the README's list lines "- `name/`: ...", in their order.
order=$(sed -nE 's#^- `([A-Za-z0-9_]+)/`.*#\1#p' "$readme")
[ -n "$order" ] || { echo "$readme lists no folders (lines like: - \`name/\`: what it holds)"; exit 1; }

folders=$(cd "$src" && ls -d */ | sed 's#/$##' | grep -vx platform)
status=0
for f in $folders; do
  grep -qx "$f" <<<"$order" || { echo "src/$f/ is not in the folder order in src/README.md"; status=1; }
done

# Every include of one of our folders, as "file:line:folder:header".
includes() {
  (cd "$src" && grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*["<][A-Za-z0-9_]+/' "$@" \
      --include='*.h' --include='*.cpp') |
    sed -nE 's#^([^:]+):([0-9]+):[[:space:]]*\#[[:space:]]*include[[:space:]]*["<](([A-Za-z0-9_]+)/[^">]*)[">].*#\1:\2:\4:\3#p'
}

known=$(printf '%s\n%s\n' "$order" "$folders" | sort -u)
bad=$(includes platform | awk -F: -v known="$known" '
  BEGIN { n = split(known, k, "\n"); for (i = 1; i <= n; i++) game[k[i]] = 1 }
  ($3 in game) { printf "src/%s:%s: the engine (platform) includes %s, of the game folder %s\n", $1, $2, $4, $3 }')
[ -z "$bad" ] || { echo "$bad"; status=1; }

# shellcheck disable=SC2086
bad=$(includes $folders | awk -F: -v order="$order" '
  BEGIN {
    n = split(order, o, "\n"); for (i = 1; i <= n; i++) rank[o[i]] = i
  }
  {
    split($1, path, "/"); from = path[1]; to = $3
    if (!(from in rank) || !(to in rank) || rank[to] <= rank[from]) next
    printf "src/%s:%s: %s includes %s, but %s comes after %s in the order\n", $1, $2, from, $4, to, from
  }')
if [ -n "$bad" ]; then
  echo "$bad"
  status=1
fi
if [ $status -ne 0 ]; then
  echo "the layers do not hold (order: $(paste -sd' ' <<<"$order" | sed 's/ / -> /g'))"
  exit 1
fi
echo "the layers hold: $(paste -sd' ' <<<"$order" | sed 's/ / -> /g'); the engine includes no game folder"
