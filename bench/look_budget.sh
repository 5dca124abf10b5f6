#!/usr/bin/env bash
# What the look costs the bot's level: one binary plays map 1 level 12 with the arenas of an
# older build (their pictures, scenes and navigation meshes in OLD_CONTENT, looked up first)
# and with its own, interleaved, on all cores and pinned to two (the X server and the game).
# The runs take a screenshot at the end, which puts the game on its fixed step: the bot sees the
# same frames in every run of one arena, so the two looks are timed over the same play.
# To make OLD_CONTENT from a commit: build its sf_content target, copy its build/content/Scenes
# and build/content/Game/Textures, then bake the navigation meshes with this binary:
#   SF_CONTENT_DIRS=OLD:build/content:content build/sevenfront --bake-navmeshes OLD
#   bench/look_budget.sh OLD_CONTENT OUT.jsonl [ROUNDS] [BINARY]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
old_content="$1" out="$2" rounds="${3:-3}" binary="${4:-$root/build/sevenfront}"
two_cores="${SF_TWO_CORES:-0,1}"
: >"$out"
run() {  # look content-dirs cores taskset-prefix...
    local look="$1" dirs="$2" cores="$3" data line
    shift 3
    data=$(mktemp -d)
    line=$(SF_CONTENT_DIRS="$dirs" "$@" xvfb-run -a -s "-screen 0 1280x720x24" "$binary" --bot --map 1 --level 12 \
        --seed 1 --frames 3000 --screenshot "$data/last.png" --report --data-dir "$data" 2>/dev/null | tail -n 1)
    rm -rf "$data"
    python3 -c 'import json,sys; d=json.loads(sys.argv[1]); print(json.dumps({"look": sys.argv[2], "cores": sys.argv[3], "round": int(sys.argv[4]), "shown": d["fps"]["shown"], "p50": d["frameMs"]["p50"], "cpuMsPerFrame": d["cpuMsPerFrame"], "peakRssMb": d["peakRssMb"]}))' \
        "$line" "$look" "$cores" "$round" >>"$out"
}
before="$old_content:$root/build/content:$root/content"
after="$root/build/content:$root/content"
source "$(dirname "$0")/interleaved_rounds.sh"
interleaved_rounds
python3 - "$out" <<'PY'
import json, statistics, sys
rows = [json.loads(l) for l in open(sys.argv[1])]
for cores in ("all", "two"):
    med = {}
    for look in ("before", "after"):
        rs = [r for r in rows if r["cores"] == cores and r["look"] == look]
        med[look] = [statistics.median(r[k] for r in rs) for k in ("shown", "cpuMsPerFrame", "peakRssMb")]
        print(f"{cores:3s} {look:6s} fps shown {med[look][0]:6.1f}  cpu {med[look][1]:5.1f} ms/frame  peak RSS {med[look][2]:5.1f} MB"
              f"  runs {[round(r['shown'], 1) for r in rs]}")
    print(f"{cores:3s} after/before: fps {med['after'][0] / med['before'][0]:.3f}, cpu {med['after'][1] / med['before'][1]:.3f}")
PY
