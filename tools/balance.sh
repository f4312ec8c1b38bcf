#!/usr/bin/env bash
# The balance table: every level of every campaign, in normal and hard mode, played headless by
# each scripted player on three battle seeds, and each campaign played from its start in order by
# the planner with one save carried on, in parallel; writes docs/balance.md with its checks on top.
#   tools/balance.sh [--exe build/release/kestrowan] [--jobs N] [--out docs/balance.md]
#   tools/balance.sh --only aldmark verenne:3 [--bots planner idle]
#                                          those levels' rows only, printed
#   tools/balance.sh --only verenne:9 verenne:10 --check
#                                          the checks of the table for those levels (with what they
#                                          need: the levels two before, the campaign in order up to
#                                          there); exits 1 when one fails
#   tools/balance.sh --quick [--exe ...]   one seed, the planner, normal mode: fails when a level
#                                          the table lists as won on that seed is no longer won
set -eu
cd "$(dirname "$0")/.."
exec python3 tools/balance.py "$@"
