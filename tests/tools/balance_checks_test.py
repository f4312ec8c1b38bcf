"""The balance table's checks judge made-up figures as they should: each check passes on a campaign
that meets it and names the level, mode or seed that fails it."""
import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
import balance  # noqa: E402


def battle(outcome, time, lost=10):
    return {"won": outcome == "won", "outcome": outcome, "time": time, "money": 0, "lost": lost}


def figures(levels, planner=None, idle=None, hard=None):
    """Every level won by the planner in 300 s losing 10 (hard: on one seed), lost by the idle
    player in 200 s, unless a level's own figures say otherwise."""
    results = {}
    for l in levels:
        for s in balance.SEEDS:
            results[(l, "normal", "planner", s)] = (planner or {}).get((l, s), battle("won", 300))
            results[(l, "hard", "planner", s)] = (hard or {}).get((l, s), battle("won" if s == 1 else "lost", 500))
            for mode in balance.MODES:
                results[(l, mode, "idle", s)] = (idle or {}).get((l, mode, s), battle("lost", 200))
    return results


class BalanceChecks(unittest.TestCase):
    levels = [f"c:{n}" for n in range(1, 5)]

    def check(self, results, in_order=None):
        return {what: fails for what, fails in balance.checks(self.levels, results, in_order or {})}

    def fails_of(self, found, start):
        return next(fails for what, fails in found.items() if what.startswith(start))

    def test_a_campaign_that_meets_every_check_passes_them_all(self):
        # Times and losses grow level by level.
        planner = {(f"c:{n}", s): battle("won", 200 + 50 * n, 5 * n) for n in range(1, 5) for s in balance.SEEDS}
        in_order = {"c": [dict(battle("won", 300), level=l) for l in self.levels]}
        found = self.check(figures(self.levels, planner=planner), in_order)
        self.assertEqual(len(found), 7)
        self.assertEqual({w: f for w, f in found.items() if f}, {})

    def test_each_check_names_what_fails_it(self):
        rising = {(f"c:{n}", s): battle("won", 200 + 50 * n, 5 * n) for n in range(1, 5) for s in balance.SEEDS}
        cases = [
            ("The planner wins every level in normal", dict(planner={**rising, ("c:2", 3): battle("lost", 400)}),
             ["c:2 (2/3)"]),
            ("The planner wins every level in hard",
             dict(planner=rising, hard={("c:3", 1): battle("lost", 500)}), ["c:3 (0/3)"]),
            ("The idle player", dict(planner=rising, idle={("c:1", "hard", 2): battle("lost", 361.5),
                                                           ("c:4", "normal", 1): battle("undecided", 900)}),
             ["c:1 hard (seed 2 lost at 361.5 s)", "c:4 normal (seed 1 undecided)"]),
            ("Every normal-mode win", dict(planner={**rising, ("c:1", 2): battle("won", 179.6, 5)}),
             ["c:1 (seed 2 won 179.6 s)"]),
            ("No planner battle", dict(planner=rising, hard={("c:2", 2): battle("undecided", 900)}),
             ["c:2 hard seed 2"]),
            # c:3 against c:1, c:4 against c:2: won faster and with fewer lost than two before fails;
            # faster alone does not.
            ("The curve", dict(planner={**rising, **{("c:3", s): battle("won", 240, 4) for s in balance.SEEDS},
                                        **{("c:4", s): battle("won", 250, 30) for s in balance.SEEDS}}),
             ["c:3 (240 s, 4 lost; c:1: 250 s, 5 lost)"]),
        ]
        for start, given, fails in cases:
            with self.subTest(start):
                found = self.check(figures(self.levels, **given))
                self.assertEqual(self.fails_of(found, start), fails)
                self.assertEqual([w for w, f in found.items() if f and not w.startswith(start)], [])

    def test_the_campaign_in_order_names_the_levels_it_did_not_win(self):
        rows = [dict(battle("won", 300), level="c:1"), dict(battle("lost", 412.2), level="c:2"),
                dict(battle("undecided", 900), level="c:3")]
        found = self.check(figures(self.levels), {"c": rows})
        self.assertEqual(self.fails_of(found, "Each campaign"), ["c:2 (lost at 412 s)", "c:3 (undecided)"])
        self.assertEqual(self.fails_of(found, "No planner battle"), ["c:3 in order"])


if __name__ == "__main__":
    unittest.main()
