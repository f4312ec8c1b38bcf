"""Plays the campaigns with the scripted players and writes or checks the balance table.

Each battle runs headless for up to BATTLE_FRAMES battle frames; a battle still undecided then
counts as not won. Battles are deterministic, so the table is the same on every machine that
builds the same game.

Besides the table of every level, mode, bot and seed, each campaign is played once from its start
in order by the planner (normal mode, seed IN_ORDER_SEED), the save carried from battle to battle,
so that its wins pay the special currency the planner spends on upgrades as each battle opens.
"""
import argparse
import concurrent.futures
import glob
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile

BOTS = ["idle", "steady", "planner"]
SEEDS = [1, 2, 3]
MODES = ["normal", "hard"]
BATTLE_FRAMES = 15 * 60 * 60  # fifteen minutes of battle
BATTLE_CAP = BATTLE_FRAMES / 60
QUICK_SEED = SEEDS[0]
IN_ORDER_SEED = SEEDS[0]
QUICK_MARK = "Won by the planner on seed"
SAVE_NAME = "KestrowanSave"
STATS = [("Health", "health"), ("Damage", "damage"), ("Accuracy", "accuracy")]

# What the checks hold the figures to, in seconds of game time.
IDLE_LOSES_WITHIN = 6 * 60
PLANNER_WIN_FROM, PLANNER_WIN_TO = 3 * 60, 10 * 60


def campaigns():
    """(id, number of levels) of every playable campaign, in the game's order."""
    camps = json.load(open("assets/campaigns.json"))["campaigns"]
    chapters = {}
    for f in sorted(glob.glob("assets/chapters/*.json")):
        d = json.load(open(f))
        for x in d["chapters"] if isinstance(d, dict) else d:
            chapters[x.get("id")] = len(x.get("levels", []))
    return [(c["id"], sum(chapters.get(ch, 0) for ch in c["chapters"])) for c in camps if not c.get("comingSoon")]


def campaign_levels():
    return [f"{cid}:{i}" for cid, n in campaigns() for i in range(1, n + 1)]


def level_number(level):
    return int(level.split(":")[1])


def write_progress(data_dir, level, mode):
    """The save of a player who reached the level: the campaigns before it won, this one up to the
    level before (in hard mode, up to the level itself, won in normal mode), nothing upgraded."""
    cid, number = level.split(":")
    records = []
    for other, n in campaigns():
        done = n if other != cid else int(number) - (0 if mode == "hard" else 1)
        records.append({"Name": other, "LevelsCompleted": done, "HardModeLevelsCompleted": [], "Units": []})
        if other == cid:
            break
    os.makedirs(data_dir, exist_ok=True)
    with open(os.path.join(data_dir, SAVE_NAME), "w") as out:
        json.dump({"SpecialCurrencyAmount": 0, "SandboxLevels": {}, "Campaigns": records}, out)


def run_battle(exe, data_dir, report, level, mode, bot, seed):
    args = [exe, "--level", level + (":hard" if mode == "hard" else ""), "--skip-briefing", "--headless",
            "--frames", str(BATTLE_FRAMES), "--battle-seed", str(seed), "--bot", bot, "--no-ads",
            "--data-dir", data_dir, "--report", report]
    run = subprocess.run(args, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True, timeout=600)
    if run.returncode != 0 or not os.path.exists(report):
        raise RuntimeError(f"{' '.join(args)} failed ({run.returncode}): {run.stderr.strip()[-300:]}")
    r = json.load(open(report))
    outcome = r.get("outcome")
    decided = outcome in ("won", "lost")
    return {"won": outcome == "won", "outcome": outcome if decided else "undecided",
            "time": r.get("outcomeTime", 0) if decided else BATTLE_CAP, "money": r.get("money", 0),
            "lost": r.get("unitsLost", 0)}


def play(exe, work, level, mode, bot, seed):
    name = f"{level}-{mode}-{bot}-{seed}".replace(":", "_")
    data_dir = os.path.join(work, name)
    write_progress(data_dir, level, mode)
    result = run_battle(exe, data_dir, os.path.join(work, name + ".json"), level, mode, bot, seed)
    shutil.rmtree(data_dir, ignore_errors=True)
    return result


def campaign_units(cid):
    """The campaign's units in its order, each as (name, {stat: prices}), as the save lists them."""
    camp = next(c for c in json.load(open("assets/campaigns.json"))["campaigns"] if c["id"] == cid)
    units = {u["id"]: u for u in json.load(open("assets/units.json"))["units"]}
    return [(units[u]["name"], {s: units[u]["upgrades"][s]["prices"] for _, s in STATS}) for u in camp["units"]]


def read_save(data_dir, index):
    """(special currency, [upgrade levels per unit as (health, damage, accuracy)], levels completed)
    of the campaign at that position."""
    save = json.load(open(os.path.join(data_dir, SAVE_NAME)))
    camp = save["Campaigns"][index] if index < len(save["Campaigns"]) else {}
    levels = [tuple(u.get(f"{s}UpgradeIndex", 0) for s, _ in STATS) for u in camp.get("Units", [])]
    return save.get("SpecialCurrencyAmount", 0), levels, camp.get("LevelsCompleted", 0)


def play_in_order(exe, work, cid, last):
    """The campaign from its first level to `last`, normal mode, one seed, by the planner, from one
    save carried on: rewards paid and upgrades bought as a player's. A level lost is recorded and
    the campaign carried on past it, as by a player who wins it at a later try, without its reward."""
    index = [c for c, _ in campaigns()].index(cid)
    units = campaign_units(cid)
    data_dir = os.path.join(work, f"in-order-{cid}")
    write_progress(data_dir, f"{cid}:1", "normal")
    rows = []
    for number in range(1, last + 1):
        level = f"{cid}:{number}"
        before, levels_before, _ = read_save(data_dir, index)
        r = run_battle(exe, data_dir, os.path.join(work, f"in-order-{cid}-{number}.json"), level, "normal", "planner",
                       IN_ORDER_SEED)
        after, levels_after, completed = read_save(data_dir, index)
        bought, spent = [], 0
        for i, now in enumerate(levels_after):
            was = levels_before[i] if i < len(levels_before) else (0, 0, 0)
            steps = [f"{stat.lower()} {a}→{b}" for (stat, key), a, b in zip(STATS, was, now) if b > a]
            spent += sum(sum(units[i][1][key][a:b]) for (_, key), a, b in zip(STATS, was, now) if b > a)
            if steps:
                bought.append(f"{units[i][0]} {', '.join(steps)}")
        r.update({"level": level, "before": before, "after": after, "spent": spent, "bought": bought})
        rows.append(r)
        if completed < number:
            save_path = os.path.join(data_dir, SAVE_NAME)
            save = json.load(open(save_path))
            save["Campaigns"][index]["LevelsCompleted"] = number
            json.dump(save, open(save_path, "w"))
    return rows


def play_all(exe, jobs, plan, in_order=()):
    """The battles of the plan and the campaigns in order (cid, last level), all at once over the
    jobs; the campaigns first, as each is a chain of battles that runs one after the other."""
    with tempfile.TemporaryDirectory(prefix="kw-balance-") as work:
        with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
            chains = {cid: pool.submit(play_in_order, exe, work, cid, last) for cid, last in in_order}
            futures = {key: pool.submit(play, exe, work, *key) for key in plan}
            return {key: f.result() for key, f in futures.items()}, {cid: f.result() for cid, f in chains.items()}


def cell(runs):
    wins = [r for r in runs if r["won"]]
    text = f"{len(wins)}/{len(runs)}"
    if not wins:
        losses = [r["time"] for r in runs if r["outcome"] == "lost"]
        return text + (f" · lost by {max(losses):.0f} s" if len(losses) == len(runs) else "")
    med = lambda k: statistics.median(r[k] for r in wins)
    return f"{text} · {med('time'):.0f} s · {med('money'):.0f} · {med('lost'):.0f}"


def runs_of(results, level, mode, bot):
    return [(s, results[(level, mode, bot, s)]) for s in SEEDS if (level, mode, bot, s) in results]


def seeds_text(runs):
    return ", ".join(f"seed {s} {r['outcome'] if r['outcome'] != 'lost' else 'lost at'}"
                     + (f" {r['time']:.1f} s" if r["outcome"] != "undecided" else "") for s, r in runs)


def checks(levels, results, in_order):
    """Each check of the figures as (what it holds, [what fails it]), over the levels given; a check
    without figures to judge (its bot or levels not played) is left out."""
    out = []
    planned = lambda mode, bot: [l for l in levels if runs_of(results, l, mode, bot)]

    if planned("normal", "planner"):
        fails = []
        for l in planned("normal", "planner"):
            runs = runs_of(results, l, "normal", "planner")
            wins = sum(r["won"] for _, r in runs)
            if wins < len(runs):
                fails.append(f"{l} ({wins}/{len(runs)})")
        out.append(("The planner wins every level in normal mode on 3 of 3 seeds", fails))
    if planned("hard", "planner"):
        fails = [f"{l} (0/{len(runs_of(results, l, 'hard', 'planner'))})" for l in planned("hard", "planner")
                 if not any(r["won"] for _, r in runs_of(results, l, "hard", "planner"))]
        out.append(("The planner wins every level in hard mode on at least 1 of 3 seeds", fails))
    if planned("normal", "idle") or planned("hard", "idle"):
        fails = []
        for l in levels:
            for mode in MODES:
                runs = runs_of(results, l, mode, "idle")
                bad = [(s, r) for s, r in runs if r["outcome"] != "lost" or r["time"] > IDLE_LOSES_WITHIN]
                if bad:
                    fails.append(f"{l} {mode} ({seeds_text(bad)})")
        out.append((f"The idle player loses every level in both modes within {IDLE_LOSES_WITHIN // 60} minutes", fails))
    if planned("normal", "planner"):
        fails = []
        for l in planned("normal", "planner"):
            bad = [(s, r) for s, r in runs_of(results, l, "normal", "planner")
                   if r["won"] and not PLANNER_WIN_FROM <= r["time"] <= PLANNER_WIN_TO]
            if bad:
                fails.append(f"{l} ({seeds_text(bad)})")
        out.append((f"Every normal-mode win by the planner takes {PLANNER_WIN_FROM} to {PLANNER_WIN_TO} s", fails))
    if planned("normal", "planner") or planned("hard", "planner") or in_order:
        fails = [f"{l} {mode} seed {s}" for l in levels for mode in MODES
                 for s, r in runs_of(results, l, mode, "planner") if r["outcome"] == "undecided"]
        fails += [f"{r['level']} in order" for rows in in_order.values() for r in rows if r["outcome"] == "undecided"]
        out.append((f"No planner battle lasts past {BATTLE_CAP:.0f} s, the cap of a battle (those that reach it fail)",
                    fails))
    if planned("normal", "planner"):
        fails = []
        for l in planned("normal", "planner"):
            cid, n = l.split(":")
            earlier = f"{cid}:{int(n) - 2}"
            now = [r for _, r in runs_of(results, l, "normal", "planner") if r["won"]]
            then = [r for _, r in runs_of(results, earlier, "normal", "planner") if r["won"]]
            if not now or not then:
                continue  # a level not won fails the first check
            med = lambda runs, k: statistics.median(r[k] for r in runs)
            if med(now, "time") < med(then, "time") and med(now, "lost") < med(then, "lost"):
                fails.append(f"{l} ({med(now, 'time'):.0f} s, {med(now, 'lost'):.0f} lost; {earlier}: "
                             f"{med(then, 'time'):.0f} s, {med(then, 'lost'):.0f} lost)")
        out.append(("The curve: no level is won by the planner in normal mode with both a shorter median time and "
                    "fewer median units lost than the level two before it", fails))
    if in_order:
        fails = [f"{r['level']} ({r['outcome']}" + (f" at {r['time']:.0f} s)" if r["outcome"] == "lost" else ")")
                 for rows in in_order.values() for r in rows if not r["won"]]
        out.append(("Each campaign played from its start in order by the planner wins every level", fails))
    return out


def check_lines(results):
    return [f"- {'PASS' if not fails else 'FAIL'}: {what}" + (f". Fails: {'; '.join(fails)}." if fails else ".")
            for what, fails in results]


def in_order_lines(in_order):
    lines = ["| Level | Outcome | Time | Units lost | Currency before | Spent | Currency after | Upgrades bought |",
             "|---|---|---|---|---|---|---|---|"]
    for cid in in_order:
        for r in in_order[cid]:
            time = f"{r['time']:.0f} s" if r["outcome"] != "undecided" else f"{BATTLE_CAP:.0f} s (cap)"
            lines.append(f"| {r['level']} | {r['outcome']} | {time} | {r['lost']} | {r['before']} | {r['spent']} | "
                         f"{r['after']} | {'; '.join(r['bought']) or '—'} |")
    return lines


def idle_lines(levels, results):
    lines = ["| Level | normal | hard |", "|---|---|---|"]
    for l in levels:
        cells = []
        for mode in MODES:
            runs = runs_of(results, l, mode, "idle")
            if all(r["outcome"] == "lost" for _, r in runs):
                cells.append(f"{max(r['time'] for _, r in runs):.0f} s")
            else:
                cells.append(seeds_text([(s, r) for s, r in runs if r["outcome"] != "lost"]))
        lines.append(f"| {l} | " + " | ".join(cells) + " |")
    return lines


def write_table(path, levels, results, in_order):
    lines = [
        "# Balance",
        "",
        "Every campaign level in normal and hard mode, played headless by each scripted player",
        f"(`--bot`) on battle seeds {', '.join(map(str, SEEDS))}, for at most {BATTLE_FRAMES // 3600} minutes of battle.",
        "Each battle starts from the save of a player who has just reached the level (the campaigns before",
        "it won, this one up to the level before; in hard mode up to the level itself), with no upgrades.",
        "Made by `tools/balance.sh`; the tests replay the planner's column on one seed (`tools/balance.sh --quick`).",
        "",
        "## Checks",
        "",
    ] + check_lines(checks(levels, results, in_order)) + [
        "",
        "## Every level",
        "",
        "A cell reads: wins out of the seeds, then over the won battles the median game time to the win,",
        "the money left and the units lost.",
        "",
        "| Level | Mode | " + " | ".join(BOTS) + " |",
        "|---|---|" + "---|" * len(BOTS),
    ]
    for level in levels:
        for mode in MODES:
            cells = [cell([results[(level, mode, b, s)] for s in SEEDS]) for b in BOTS]
            lines.append(f"| {level} | {mode} | " + " | ".join(cells) + " |")
    lines += [
        "",
        "## Each campaign in order",
        "",
        f"Each campaign from its first level, normal mode, battle seed {IN_ORDER_SEED}, by the planner, with one save",
        "carried from battle to battle: the special currency its wins pay is spent on upgrades as the planner",
        "chooses when each battle opens. A campaign starts with the ones before it won and no currency; a",
        "level lost is carried on past as if won at a later try, without its reward.",
        "",
    ] + in_order_lines(in_order) + [
        "",
        "## The idle player's time to lose",
        "",
        f"The longest of the seeds, in each mode; it must lose every level within {IDLE_LOSES_WITHIN} s.",
        "",
    ] + idle_lines(levels, results)
    quick = [l for l in levels if results[(l, "normal", "planner", QUICK_SEED)]["won"]]
    unwon = [f"{l} ({m})" for l in levels for m in MODES
             if not any(results[(l, m, "planner", s)]["won"] for s in SEEDS)]
    lines += ["", "Levels the planner wins on no seed: " + (", ".join(unwon) if unwon else "none") + ".", "",
              f"{QUICK_MARK} {QUICK_SEED} in normal mode: " + (" ".join(quick) if quick else "none") + "", ""]
    with open(path, "w") as out:
        out.write("\n".join(lines))


def listed_quick_wins(path):
    for line in open(path):
        if line.startswith(QUICK_MARK):
            rest = line.split(":", 1)[1].strip()
            return [] if rest == "none" else rest.split()
    raise SystemExit(f"{path} has no line starting \"{QUICK_MARK}\"")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--exe", default="build/release/kestrowan")
    parser.add_argument("--jobs", type=int, default=min(os.cpu_count() or 1, 6))
    parser.add_argument("--out", default="docs/balance.md")
    parser.add_argument("--quick", action="store_true")
    parser.add_argument("--only", nargs="+", metavar="LEVEL",
                        help="play only these levels or campaigns (aldmark, verenne:3) and print their rows")
    parser.add_argument("--bots", nargs="+", choices=BOTS, default=BOTS)
    parser.add_argument("--check", action="store_true",
                        help="with --only: also play what the checks need (the planner and the idle player, the "
                             "levels two before, each campaign in order up to its last level chosen), print the "
                             "checks and exit 1 when one fails")
    a = parser.parse_args()
    levels = campaign_levels()
    if a.check and not a.only:
        parser.error("--check goes with --only (the whole table is checked at its top)")
    if a.only:
        unknown = [o for o in a.only if o not in levels and o not in [c for c, _ in campaigns()]]
        if unknown:
            parser.error(f"no such level or campaign: {' '.join(unknown)}")
        levels = [l for l in levels if any(l == o or l.split(":")[0] == o for o in a.only)]
        bots = sorted(set(a.bots) | ({"planner", "idle"} if a.check else set()), key=BOTS.index)
        plan = [(l, m, b, s) for l in levels for m in MODES for b in bots for s in SEEDS]
        in_order = []
        if a.check:
            # The curve compares each level with the one two before it.
            earlier = [f"{l.split(':')[0]}:{level_number(l) - 2}" for l in levels if level_number(l) > 2]
            plan += [(l, "normal", "planner", s) for l in earlier if l not in levels for s in SEEDS]
            last = {}
            for l in levels:
                last[l.split(":")[0]] = max(last.get(l.split(":")[0], 0), level_number(l))
            in_order = list(last.items())
        results, chains = play_all(a.exe, a.jobs, list(dict.fromkeys(plan)), in_order)
        for level in levels:
            for mode in MODES:
                cells = [f"{b} {cell([results[(level, mode, b, s)] for s in SEEDS])}" for b in a.bots]
                print(f"{level} {mode}: " + " | ".join(cells))
        if not a.check:
            return 0
        print()
        for cid, rows in chains.items():
            print(f"{cid} in order, normal mode, seed {IN_ORDER_SEED}:")
            for r in rows:
                print(f"  {r['level']} {r['outcome']} {r['time']:.0f} s, {r['lost']} lost; currency {r['before']}, "
                      f"spent {r['spent']}, then {r['after']}" + (f"; bought {'; '.join(r['bought'])}" if r["bought"] else ""))
        found = checks(levels, results, chains)
        print("\n".join(check_lines(found)))
        return 1 if any(fails for _, fails in found) else 0
    if a.quick:
        listed = listed_quick_wins(a.out)
        results, _ = play_all(a.exe, a.jobs, [(l, "normal", "planner", QUICK_SEED) for l in levels])
        lost = [l for l in listed if l in levels and not results[(l, "normal", "planner", QUICK_SEED)]["won"]]
        won = [l for l in levels if results[(l, "normal", "planner", QUICK_SEED)]["won"]]
        print(f"the planner wins {len(won)} of {len(levels)} levels on seed {QUICK_SEED}: {' '.join(won)}")
        if lost:
            print(f"no longer won, though {a.out} lists them: {' '.join(lost)}")
            return 1
        return 0
    plan = [(l, m, b, s) for l in levels for m in MODES for b in BOTS for s in SEEDS]
    results, chains = play_all(a.exe, a.jobs, plan, campaigns())
    write_table(a.out, levels, results, chains)
    print(f"wrote {a.out}: {len(plan) + sum(len(rows) for rows in chains.values())} battles")
    return 0


if __name__ == "__main__":
    sys.exit(main())
