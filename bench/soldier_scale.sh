#!/usr/bin/env bash
# The scale curve of the fight: for N = 3, 10, 30 and 100 soldiers alive (--bench-soldiers), the
# main thread's processor time per frame headless (the simulation alone, 50 Hz steps) and in a
# window under Xvfb (simulation and drawing), the frames shown per second and the peak resident
# memory. Writes OUT_DIR/soldier_scale.md (a table), soldier_scale.json and soldier_scale.png.
#   bench/soldier_scale.sh [BINARY] [OUT_DIR] [FRAMES]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
binary="${1:-$root/build/sevenfront}"
out="${2:-$root/build/bench}"
frames="${3:-1500}"
counts=(3 10 30 100)

# The chart needs matplotlib; installed from Debian when missing, as scripts/deps.sh does.
if ! dpkg-query -W -f='${Status}' python3-matplotlib 2>/dev/null | grep -q "install ok installed"; then
    SUDO=""
    [ "$(id -u)" -ne 0 ] && SUDO=sudo
    $SUDO apt-get update
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y python3-matplotlib
fi

mkdir -p "$out"
lines="$out/soldier_scale.jsonl"
# SF_SCALE_REUSE=1 draws the table and the chart again from the last runs' lines.
[ "${SF_SCALE_REUSE:-0}" = 1 ] && [ -s "$lines" ] && counts=()
[ ${#counts[@]} -gt 0 ] && : >"$lines"
for n in "${counts[@]}"; do
    args=(--bot --map 1 --level 12 --seed 1 --frames "$frames" --bench-soldiers "$n" --report)
    headless=$("$binary" --headless "${args[@]}" 2>/dev/null | tail -n 1)
    windowed=$(xvfb-run -a -s "-screen 0 1280x720x24" "$binary" "${args[@]}" 2>/dev/null | tail -n 1)
    printf '{"soldiers": %s, "headless": %s, "windowed": %s}\n' "$n" "$headless" "$windowed" >>"$lines"
    echo "soldiers $n done" >&2
done

# Debian's own interpreter, which has the packaged matplotlib (a python3 earlier on PATH may not).
/usr/bin/python3 - "$lines" "$out" <<'PY'
import json, sys
import matplotlib
matplotlib.use("Agg")
import matplotlib.pyplot as plt

rows = [json.loads(l) for l in open(sys.argv[1])]
out = sys.argv[2]
table = []
for r in rows:
    h, w = r["headless"], r["windowed"]
    table.append({
        "soldiers": r["soldiers"],
        "aliveMean": h["bench"]["aliveMean"],
        "simMsMedian": h["bench"]["cpuMsPerFrame"]["median"],
        "simMsMean": h["bench"]["cpuMsPerFrame"]["mean"],
        "simMsP99": h["bench"]["cpuMsPerFrame"]["p99"],
        "windowMsMedian": w["bench"]["cpuMsPerFrame"]["median"],
        "fpsShown": w["fps"]["shown"],
        "rssHeadlessMb": h["peakRssMb"],
        "rssWindowedMb": w["peakRssMb"],
    })
json.dump(table, open(f"{out}/soldier_scale.json", "w"), indent=1)
base = table[0]
with open(f"{out}/soldier_scale.md", "w") as md:
    md.write("| soldiers | alive (mean) | simulation ms/frame (median / mean / p99) | per soldier vs N=3 | "
             "windowed main-thread ms/frame | fps shown | peak RSS headless / windowed MB |\n")
    md.write("|---:|---:|---|---:|---:|---:|---|\n")
    for t in table:
        per = (t["simMsMean"] / t["soldiers"]) / (base["simMsMean"] / base["soldiers"])
        md.write(f"| {t['soldiers']} | {t['aliveMean']:.1f} | {t['simMsMedian']:.2f} / {t['simMsMean']:.2f} / "
                 f"{t['simMsP99']:.2f} | {per:.2f}x | {t['windowMsMedian']:.2f} | {t['fpsShown']:.0f} | "
                 f"{t['rssHeadlessMb']:.0f} / {t['rssWindowedMb']:.0f} |\n")
print(open(f"{out}/soldier_scale.md").read())

n = [t["soldiers"] for t in table]
fig, (left, right) = plt.subplots(1, 2, figsize=(11, 4.2))
left.plot(n, [t["simMsMean"] for t in table], "o-", label="simulation (headless), mean")
left.plot(n, [t["windowMsMedian"] for t in table], "s-", label="windowed main thread, median")
left.plot(n, [base["simMsMean"] / base["soldiers"] * x for x in n], "k:", label="linear from N=3")
left.axhline(2.0, color="r", lw=0.8, ls="--", label="2 ms")
left.set_xscale("log"); left.set_yscale("log")
left.set_xlabel("soldiers alive"); left.set_ylabel("ms per frame"); left.legend(fontsize=8)
left.set_title("Cost per frame")
right.plot(n, [t["fpsShown"] for t in table], "o-", color="g")
right.set_xscale("log"); right.set_xlabel("soldiers alive"); right.set_ylabel("frames shown per second")
right.set_title("Windowed (Xvfb, llvmpipe, 1280x720)")
fig.tight_layout()
fig.savefig(f"{out}/soldier_scale.png", dpi=100)
PY
