#!/usr/bin/env bash
# The layer check on small made-up trees: it must fail on each kind of fault, naming it, and pass
# a sound tree (a check that found no includes at all would pass everything).
set -u
check=${1:?usage: check_layers_test.sh tools/check-layers.sh}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failures=0

# A sound tree: low below high, both on the engine.
tree() {
  rm -rf "$tmp/src" && mkdir -p "$tmp/src/platform/core" "$tmp/src/low" "$tmp/src/high/sub"
  printf '# folders\n\n- `low/`: the lower one\n- `high/`: the upper one\n' >"$tmp/src/README.md"
  echo '#include <vector>' >"$tmp/src/platform/core/engine.h"
  printf '#include "platform/core/engine.h"\n' >"$tmp/src/low/a.h"
  printf '#include "low/a.h"\n#include <vector>\n' >"$tmp/src/high/sub/b.cpp"
}

# expect NAME RC TEXT: the check on the tree exits with RC and says TEXT.
expect() {
  out=$(bash "$check" "$tmp/src" 2>&1); rc=$?
  if [ "$rc" -ne "$2" ] || ! grep -qF -- "$3" <<<"$out"; then
    echo "FAIL: $1: exit $rc, wanted $2 and \"$3\" in:"; echo "$out"; failures=$((failures + 1))
  fi
}

tree
expect "a sound tree" 0 "the layers hold: low -> high"

tree
printf '// first\n  #  include "high/sub/b.h"\n' >"$tmp/src/low/c.cpp"
expect "an include back up the order" 1 "src/low/c.cpp:2: low includes high/sub/b.h, but high comes after low"

tree
echo '#include <high/x.h>' >>"$tmp/src/low/a.h"
expect "an angle-bracket include back up" 1 "src/low/a.h:2: low includes high/x.h"

tree
echo '#include "low/a.h"' >>"$tmp/src/platform/core/engine.h"
expect "the engine including the game" 1 "src/platform/core/engine.h:2: the engine (platform) includes low/a.h"

tree
mkdir -p "$tmp/src/stray" && echo '#include "low/a.h"' >"$tmp/src/stray/d.h"
expect "a folder missing from the order" 1 "src/stray/ is not in the folder order"

tree
printf '# folders\n\nno list here\n' >"$tmp/src/README.md"
expect "an order that lists nothing" 1 "lists no folders"

[ "$failures" -eq 0 ] && echo "the layer check catches every planted fault"
exit "$failures"
