#!/usr/bin/env bash
# The balance table: every level of every campaign, in normal and hard mode, played headless by
# each scripted player on three battle seeds, in parallel; writes docs/balance.md.
#   tools/balance.sh [--exe build/release/kestrowan] [--jobs N] [--out docs/balance.md]
#   tools/balance.sh --quick [--exe ...]   one seed, the planner, normal mode: fails when a level
#                                          the table lists as won on that seed is no longer won
set -eu
cd "$(dirname "$0")/.."
exec python3 tools/balance.py "$@"
