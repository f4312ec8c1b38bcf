"""Plays the campaigns with the scripted players and writes or checks the balance table.

Each battle runs headless for up to BATTLE_FRAMES battle frames; a battle still undecided then
counts as not won. Battles are deterministic, so the table is the same on every machine that
builds the same game.
"""
import argparse
import concurrent.futures
import glob
import json
import os
import statistics
import subprocess
import sys
import tempfile

BOTS = ["idle", "steady", "planner"]
SEEDS = [1, 2, 3]
MODES = ["normal", "hard"]
BATTLE_FRAMES = 15 * 60 * 60  # fifteen minutes of battle
QUICK_SEED = SEEDS[0]
QUICK_MARK = "Won by the planner on seed"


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
    with open(os.path.join(data_dir, "KestrowanSave"), "w") as out:
        json.dump({"SpecialCurrencyAmount": 0, "SandboxLevels": {}, "Campaigns": records}, out)


def play(exe, work, level, mode, bot, seed):
    name = f"{level}-{mode}-{bot}-{seed}".replace(":", "_")
    report = os.path.join(work, name + ".json")
    data_dir = os.path.join(work, name)
    write_progress(data_dir, level, mode)
    args = [exe, "--level", level + (":hard" if mode == "hard" else ""), "--skip-briefing", "--headless",
            "--frames", str(BATTLE_FRAMES), "--battle-seed", str(seed), "--bot", bot, "--no-ads",
            "--data-dir", data_dir, "--report", report]
    run = subprocess.run(args, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True, timeout=600)
    if run.returncode != 0 or not os.path.exists(report):
        raise RuntimeError(f"{' '.join(args)} failed ({run.returncode}): {run.stderr.strip()[-300:]}")
    r = json.load(open(report))
    return {"won": r.get("outcome") == "won", "outcome": r.get("outcome"), "time": r.get("outcomeTime", 0), "money": r.get("money", 0),
            "lost": r.get("unitsLost", 0)}


def play_all(exe, jobs, plan):
    with tempfile.TemporaryDirectory(prefix="kw-balance-") as work:
        with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
            futures = {key: pool.submit(play, exe, work, *key) for key in plan}
            return {key: f.result() for key, f in futures.items()}


def cell(runs):
    wins = [r for r in runs if r["won"]]
    text = f"{len(wins)}/{len(runs)}"
    if not wins:
        losses = [r["time"] for r in runs if r["outcome"] == "lost"]
        return text + (f" · lost by {max(losses):.0f} s" if len(losses) == len(runs) else "")
    med = lambda k: statistics.median(r[k] for r in wins)
    return f"{text} · {med('time'):.0f} s · {med('money'):.0f} · {med('lost'):.0f}"


def write_table(path, levels, results):
    lines = [
        "# Balance",
        "",
        "Every campaign level in normal and hard mode, played headless by each scripted player",
        f"(`--bot`) on battle seeds {', '.join(map(str, SEEDS))}, for at most {BATTLE_FRAMES // 3600} minutes of battle.",
        "Each battle starts from the save of a player who has just reached the level (the campaigns before",
        "it won, this one up to the level before; in hard mode up to the level itself), with no upgrades.",
        "Made by `tools/balance.sh`; the tests replay the planner's column on one seed (`tools/balance.sh --quick`).",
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
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--exe", default="build/release/kestrowan")
    parser.add_argument("--jobs", type=int, default=min(os.cpu_count() or 1, 6))
    parser.add_argument("--out", default="docs/balance.md")
    parser.add_argument("--quick", action="store_true")
    parser.add_argument("--only", nargs="+", metavar="LEVEL",
                        help="play only these levels or campaigns (aldmark, verenne:3) and print their rows")
    parser.add_argument("--bots", nargs="+", choices=BOTS, default=BOTS)
    a = parser.parse_args()
    levels = campaign_levels()
    if a.only:
        levels = [l for l in levels if any(l == o or l.split(":")[0] == o for o in a.only)]
        plan = [(l, m, b, s) for l in levels for m in MODES for b in a.bots for s in SEEDS]
        results = play_all(a.exe, a.jobs, plan)
        for level in levels:
            for mode in MODES:
                cells = [f"{b} {cell([results[(level, mode, b, s)] for s in SEEDS])}" for b in a.bots]
                print(f"{level} {mode}: " + " | ".join(cells))
        return 0
    if a.quick:
        listed = listed_quick_wins(a.out)
        results = play_all(a.exe, a.jobs, [(l, "normal", "planner", QUICK_SEED) for l in levels])
        lost = [l for l in listed if l in levels and not results[(l, "normal", "planner", QUICK_SEED)]["won"]]
        won = [l for l in levels if results[(l, "normal", "planner", QUICK_SEED)]["won"]]
        print(f"the planner wins {len(won)} of {len(levels)} levels on seed {QUICK_SEED}: {' '.join(won)}")
        if lost:
            print(f"no longer won, though {a.out} lists them: {' '.join(lost)}")
            return 1
        return 0
    plan = [(l, m, b, s) for l in levels for m in MODES for b in BOTS for s in SEEDS]
    results = play_all(a.exe, a.jobs, plan)
    write_table(a.out, levels, results)
    print(f"wrote {a.out}: {len(plan)} battles")
    return 0


if __name__ == "__main__":
    sys.exit(main())
