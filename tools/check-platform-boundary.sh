#!/usr/bin/env bash
# Fails when a file under src/platform/ includes a header from outside it: the engine must not
# know the game. System and library headers (<...>) that are not our folders are fine.
set -u
dir=${1:-$(dirname "$0")/../src/platform}
# The game's folders are the engine's neighbours under src/, so a new one is covered without a list.
game="($(cd "$dir/.." && ls -d */ | sed 's#/$##' | grep -vx platform | paste -sd'|'))/"
bad=$(grep -rnE "^[[:space:]]*#[[:space:]]*include[[:space:]]*(\"|<)" "$dir" --include='*.h' --include='*.cpp' \
  | grep -vE "#[[:space:]]*include[[:space:]]*\"platform/" \
  | grep -E "#[[:space:]]*include[[:space:]]*(\"|<$game)")
if [ -n "$bad" ]; then
  echo "src/platform/ includes headers from outside the engine:"
  echo "$bad"
  exit 1
fi
echo "platform boundary holds"
