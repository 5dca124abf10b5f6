"""The balance report's driver (scripts/balance starts it): plays the levels, plans the buyer's
weapons, writes the table, the charts and the text."""
import argparse
import collections
import concurrent.futures
import csv
import json
import os
import sqlite3
import statistics
import subprocess
import tempfile
import time

REWARD_PER_ENEMY = 300  # what a finished level pays per enemy (the level systems' rewardPerEnemy)
PLAYER_HEALTH = 100.0
NEIGHBOURS = 3          # levels on each side a level is compared with
OUT_OF_PLACE = 0.4      # win-rate distance from the neighbours that counts as out of place
RUN_TIMEOUT = 300


def store_weapons(data, owned, wielded):
    """An archive that already holds the bought weapons, as the shop leaves it."""
    store = sqlite3.connect(os.path.join(data, "settings.sqlite3"))
    store.execute("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL, value)")
    store.execute("INSERT OR REPLACE INTO prefs VALUES('weapon', 'string', ?)", (owned,))
    store.execute("INSERT OR REPLACE INTO prefs VALUES('LastUsedWeaponDisplayName', 'string', ?)", (wielded,))
    store.commit()
    store.close()


def play(exe, game_map, level, seed, owned=None, wielded=None):
    with tempfile.TemporaryDirectory() as data:
        if owned:
            store_weapons(data, owned, wielded)
        # Offline: a level plays the same without the backend, and the built-in one's shutdown
        # would hold every run for seconds after its outcome.
        command = [exe, "--headless", "--bot", "--backend", "off", "--data-dir", data, "--map", str(game_map),
                   "--level", str(level), "--seed", str(seed)]
        try:
            done = subprocess.run(command, capture_output=True, text=True, timeout=RUN_TIMEOUT)
            last = done.stdout.strip().splitlines()[-1] if done.stdout.strip() else "{}"
            return json.loads(last)
        except (subprocess.TimeoutExpired, ValueError, IndexError):
            return {}


def figures(exe, game_map, level):
    """The level's own figures (its enemies) from a run of two frames without the bot."""
    with tempfile.TemporaryDirectory() as data:
        command = [exe, "--headless", "--backend", "off", "--data-dir", data, "--map", str(game_map),
                   "--level", str(level), "--frames", "2", "--report"]
        try:
            done = subprocess.run(command, capture_output=True, text=True, timeout=RUN_TIMEOUT)
            return json.loads(done.stdout.strip().splitlines()[-1])
        except (subprocess.TimeoutExpired, ValueError, IndexError):
            return {}


def play_all(args, runs):
    """runs: (key, map, level, seed, owned, wielded) -> {key: [result per seed]}"""
    results = {}
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        futures = {pool.submit(play, args.exe, m, l, s, o, w): key for key, m, l, s, o, w in runs}
        for future in concurrent.futures.as_completed(futures):
            results.setdefault(futures[future], []).append(future.result())
    return results


def buyer_plan(weapons, paid, maps, levels):
    """What a player who buys the next gun as soon as the coins allow owns before each level, when
    every earlier level (maps in order) was finished once: (ownership string, gun taken out)."""
    owned = [w["owned"] for w in weapons]
    for_sale = sorted((w for w in weapons if w["isGun"] and not w["owned"]), key=lambda w: w["price"])
    coins = 0
    plan = {}
    for m in maps:
        for l in levels:
            for w in for_sale:
                if not owned[w["id"]] and coins >= w["price"]:
                    owned[w["id"]] = True
                    coins -= w["price"]
            best = max((w for w in weapons if w["isGun"] and owned[w["id"]]), key=lambda w: w["price"])
            plan[(m, l)] = ("".join("1" if o else "0" for o in owned), best["name"])
            coins += paid.get((m, l), 0)
    return plan


def summarise(rows):
    good = [r for r in rows if r]
    won = sum(r.get("outcome") == "success" for r in good)
    lost = [r for r in good if r.get("outcome") == "failure"]
    mean = lambda key: statistics.mean(r[key] for r in good) if good and all(key in r for r in good) else 0.0
    enemies = good[0].get("enemiesCount", 0) if good else 0
    # A lost level ends in the player's death or with the player alive when the clock ran out.
    died = [r for r in lost if r.get("playerHealth", 0) <= 0]
    damage_by, held_for = collections.Counter(), collections.Counter()
    for r in good:
        for kind, amount in r.get("damageBy", {}).items():
            damage_by[kind] += amount / len(good)
        held_for.update(r.get("heldFor", {}))
    killers = collections.Counter(r["killedBy"] for r in died if "killedBy" in r)
    held_total = sum(held_for.values())
    return {"runs": len(rows), "won": won, "lost": len(lost), "broken": len(rows) - len(good),
            "died": len(died), "timedOut": len(lost) - len(died),
            "winRate": won / len(rows) if rows else 0.0, "timeUsed": mean("timeUsed"), "kills": mean("kills"),
            "enemies": enemies, "damageTaken": PLAYER_HEALTH - mean("playerHealth") if good else 0.0,
            "damageBy": dict(damage_by.most_common()), "killedBy": dict(killers.most_common()),
            "heldShare": {w: t / held_total for w, t in held_for.most_common()} if held_total else {}}


def shares(counts, fmt):
    return " ".join(f"{k} {fmt(v)}" for k, v in counts.items())


def why_lost(r):
    """One level's losses in a few words: deaths (and the lethal harm) against time-outs, and what was held."""
    parts = []
    if r["died"]:
        parts.append(f"{r['died']} died" + (" (" + ", ".join(f"{k} {v}" for k, v in r["killedBy"].items()) + ")"
                                             if r["killedBy"] else ""))
    if r["timedOut"]:
        parts.append(f"{r['timedOut']} out of time")
    held = ", ".join(f"{w} {share:.0%}" for w, share in list(r["heldShare"].items())[:2])
    return "; ".join(parts) + (f"; held {held}" if held else "") + f"; {r['kills']:.1f} of {r['enemies']} killed"


def out_of_place(curve):
    """Levels whose win rate stands far from their neighbours' (same map): (level, rate, neighbours)."""
    flagged = []
    for i, rate in enumerate(curve):
        around = curve[max(0, i - NEIGHBOURS):i] + curve[i + 1:i + 1 + NEIGHBOURS]
        if not around:
            continue
        typical = statistics.median(around)
        if abs(rate - typical) >= OUT_OF_PLACE:
            flagged.append((i, rate, typical))
    return flagged


def charts(args, table, maps, levels):
    import matplotlib
    matplotlib.use("Agg")
    import matplotlib.pyplot as plt
    import numpy as np

    seed_count = len(args.seeds.split())
    for m in maps:
        fig, axes = plt.subplots(2, 3, figsize=(18, 8), sharex=True)
        for mode, style in (("starter", "o-"), ("bought", "s-")):
            rows = [table[(m, l, mode)] for l in levels]
            axes[0][0].plot(levels, [r["winRate"] for r in rows], style, label=mode, markersize=3)
            axes[0][1].plot(levels, [r["timeUsed"] for r in rows], style, label=mode, markersize=3)
            axes[1][0].plot(levels, [r["kills"] / r["enemies"] if r["enemies"] else 0 for r in rows], style,
                            label=mode, markersize=3)
            axes[1][1].plot(levels, [r["damageTaken"] for r in rows], style, label=mode, markersize=3)
        # How the buyer's levels were lost, and what kind of harm it took.
        bought = [table[(m, l, "bought")] for l in levels]
        died = np.array([r["died"] for r in bought])
        axes[0][2].bar(levels, died, color="tab:red", label="died")
        axes[0][2].bar(levels, [r["timedOut"] for r in bought], bottom=died, color="tab:orange", label="out of time")
        axes[0][2].set_ylim(0, seed_count)
        kinds = sorted({k for r in bought for k in r["damageBy"]})
        bottom = np.zeros(len(levels))
        for kind in kinds:
            amounts = np.array([r["damageBy"].get(kind, 0.0) for r in bought])
            axes[1][2].bar(levels, amounts, bottom=bottom, label=kind)
            bottom += amounts
        titles = ("win rate", "time used (s)", "bought: runs lost, by how", "kills per enemy", "damage taken",
                  "bought: damage taken, by kind of harm")
        for ax, title in zip(axes.flat, titles):
            ax.set_title(title)
            ax.grid(alpha=0.3)
            ax.legend(fontsize=8)
        axes[0][0].set_ylim(-0.05, 1.05)
        axes[1][0].set_ylim(-0.05, 1.05)
        for ax in axes[1]:
            ax.set_xlabel("level")
        fig.suptitle(f"map {m}, {len(args.seeds.split())} seeds")
        fig.tight_layout()
        fig.savefig(os.path.join(args.out, f"map-{m}.png"), dpi=80)
        plt.close(fig)

    fig, axes = plt.subplots(2, 1, figsize=(14, 6))
    for ax, mode in zip(axes, ("starter", "bought")):
        grid = np.array([[table[(m, l, mode)]["winRate"] for l in levels] for m in maps])
        image = ax.imshow(grid, vmin=0, vmax=1, cmap="RdYlGn", aspect="auto",
                          extent=(levels[0] - 0.5, levels[-1] + 0.5, maps[-1] + 0.5, maps[0] - 0.5))
        ax.set_title(f"win rate, {mode} weapons")
        ax.set_ylabel("map")
        ax.set_yticks(maps)
    axes[1].set_xlabel("level")
    fig.colorbar(image, ax=axes, shrink=0.8)
    fig.savefig(os.path.join(args.out, "winrate.png"), dpi=80)
    plt.close(fig)


def write_text(args, table, maps, levels, plan, seconds):
    seed_count = len(args.seeds.split())
    lines = [f"Balance report: maps {args.maps}, levels {levels[0]}-{levels[-1]}, seeds {args.seeds}, "
             f"{args.jobs} jobs, {seconds / 60:.1f} minutes.", ""]
    if 1 in maps:
        first = [l for l in levels if l <= 20]
        most = [l for l in first if table[(1, l, "bought")]["won"] * 2 > seed_count]
        lines.append(f"Map 1, levels 1-20 with bought weapons: {len(most)} of {len(first)} won on most seeds"
                     + ("" if len(most) == len(first) else
                        " (not: " + ", ".join(str(l) for l in first if l not in most) + ")") + ".")
        for l in first:
            if l not in most:
                lines.append(f"  level {l}, with {plan[(1, l)][1]}: {why_lost(table[(1, l, 'bought')])}")
    if levels[-1] == 40:
        lines.append("Level 40, bought weapons, win rate per map: " +
                     ", ".join(f"map {m} {table[(m, 40, 'bought')]['winRate']:.0%}" for m in maps) + ".")
        bought = [table[k] for k in table if k[2] == "bought" and k[1] >= 30]
        died, late = sum(r["died"] for r in bought), sum(r["timedOut"] for r in bought)
        lines.append(f"Levels 30-40 lost with bought weapons: {died} by death, {late} by the clock.")
    broken = sum(table[k]["broken"] for k in table)
    if broken:
        lines.append(f"{broken} runs gave no result (crashed or timed out).")
    lines.append("")
    for mode in ("bought", "starter"):
        lines.append(f"Out of place in their map's curve ({mode} weapons; win rate vs the median of "
                     f"{NEIGHBOURS} levels each side):")
        any_flag = False
        for m in maps:
            curve = [table[(m, l, mode)]["winRate"] for l in levels]
            for i, rate, typical in out_of_place(curve):
                any_flag = True
                verdict = "too hard" if rate < typical else "too easy"
                weapon = f", with {plan[(m, levels[i])][1]}" if mode == "bought" else ""
                reason = f" ({why_lost(table[(m, levels[i], mode)])})" if verdict == "too hard" else ""
                lines.append(f"  map {m} level {levels[i]}: {verdict}, {rate:.0%} vs {typical:.0%}{weapon}{reason}")
        if not any_flag:
            lines.append("  none")
        lines.append("")
    with open(os.path.join(args.out, "report.txt"), "w") as f:
        f.write("\n".join(lines))
    print("\n".join(lines))


def main():
    parser = argparse.ArgumentParser()
    for name in ("exe", "weapons", "seeds", "maps", "levels", "out"):
        parser.add_argument("--" + name, required=True)
    parser.add_argument("--jobs", type=int, required=True)
    args = parser.parse_args()
    maps = [int(m) for m in args.maps.split()]
    levels = [int(l) for l in args.levels.split()]
    seeds = [int(s) for s in args.seeds.split()]
    weapons = json.load(open(args.weapons))["weapons"]
    started = time.time()

    starter = play_all(args, [((m, l), m, l, s, None, None) for m in maps for l in levels for s in seeds])
    # A finished level pays for its enemies. The buyer has played every level before the ones
    # reported on, so levels the report leaves out pay too: their enemies come from a short run.
    enemies = {key: max((r.get("enemiesCount", 0) for r in rows), default=0) for key, rows in starter.items()}
    earlier = [(m, l) for m in range(1, max(maps) + 1) for l in range(1, 41) if (m, l) not in enemies]
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        for key, level in zip(earlier, pool.map(lambda k: figures(args.exe, *k), earlier)):
            enemies[key] = level.get("enemiesCount", 0)
    paid = {key: count * REWARD_PER_ENEMY for key, count in enemies.items()}
    plan = buyer_plan(weapons, paid, range(1, max(maps) + 1), range(1, 41))
    bought = play_all(args, [((m, l), m, l, s, *plan[(m, l)]) for m in maps for l in levels for s in seeds])
    seconds = time.time() - started

    table = {}
    for (m, l), rows in starter.items():
        table[(m, l, "starter")] = summarise(rows)
    for (m, l), rows in bought.items():
        table[(m, l, "bought")] = summarise(rows)
    with open(os.path.join(args.out, "levels.csv"), "w", newline="") as f:
        out = csv.writer(f)
        out.writerow(["map", "level", "weapons", "taken out", "runs", "won", "lost", "no result", "win rate",
                      "time used", "kills", "enemies", "damage taken", "died", "out of time", "killed by",
                      "damage by", "held"])
        for m in maps:
            for l in levels:
                for mode in ("starter", "bought"):
                    r = table[(m, l, mode)]
                    out.writerow([m, l, mode, plan[(m, l)][1] if mode == "bought" else "Pistol", r["runs"], r["won"],
                                  r["lost"], r["broken"], f"{r['winRate']:.2f}", f"{r['timeUsed']:.1f}",
                                  f"{r['kills']:.1f}", r["enemies"], f"{r['damageTaken']:.1f}", r["died"],
                                  r["timedOut"], shares(r["killedBy"], str), shares(r["damageBy"], lambda v: f"{v:.0f}"),
                                  shares(r["heldShare"], lambda v: f"{v:.0%}")])
    charts(args, table, maps, levels)
    write_text(args, table, maps, levels, plan, seconds)


if __name__ == "__main__":
    main()
