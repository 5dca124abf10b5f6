#!/usr/bin/env bash
# Interleaved windowed runs of two builds of the game, so their ratio holds on a busy machine:
# for each round, the bot plays the same level with each build on all cores and then with the
# X server and the game both pinned to two cores. Each run's --report line goes to OUT (one JSON
# line, with "build", "cores" and "round" added, and "cpuRunMsPerFrame": the game process's
# processor time over the whole run, start and load included, per frame, which works for a build
# whose report has no "cpuMsPerFrame" of its own); the medians per build and core count follow.
#   bench/compare_windowed.sh BEFORE_BINARY AFTER_BINARY OUT [ROUNDS] [LEVEL]
set -euo pipefail
before="$1" after="$2" out="$3" rounds="${4:-3}" level="${5:-12}"
two_cores="${SF_TWO_CORES:-0,1}"
: >"$out"
run() {  # build-name binary cores-label taskset-prefix...
    local name="$1" binary="$2" cores="$3"
    shift 3
    local line times
    times=$(mktemp)
    line=$("$@" xvfb-run -a -s "-screen 0 1280x720x24" /usr/bin/time -f "%U %S" -o "$times" \
        "$binary" --bot --map 1 --level "$level" --seed 1 --report 2>/dev/null | tail -n 1)
    python3 -c 'import json,sys; d=json.loads(sys.argv[1]); u,s=map(float,open(sys.argv[5]).read().split()[-2:]); d.update(build=sys.argv[2], cores=sys.argv[3], round=int(sys.argv[4]), cpuRunMsPerFrame=(u+s)*1000/max(d["frames"],1)); print(json.dumps(d))' \
        "$line" "$name" "$cores" "$round" "$times" >>"$out"
    rm -f "$times"
    echo "round $round $name $cores: $(tail -n 1 "$out" | python3 -c 'import json,sys; d=json.load(sys.stdin); print(round(d["fps"]["shown"],1), "fps shown; worst", round(d["frameMs"]["worst"],1), "ms", d["frameMs"]["worstCause"], "; cpu", round(d["cpuRunMsPerFrame"],1), "ms/frame")')" >&2
}
for round in $(seq 1 "$rounds"); do
    run before "$before" all
    run after "$after" all
    run before "$before" two taskset -c "$two_cores"
    run after "$after" two taskset -c "$two_cores"
done
python3 - "$out" <<'PY'
import json, statistics, sys
rows = [json.loads(l) for l in open(sys.argv[1])]
for cores in ("all", "two"):
    med = {}
    for build in ("before", "after"):
        rs = [r for r in rows if r["build"] == build and r["cores"] == cores]
        if not rs: continue
        m = lambda f: statistics.median(f(r) for r in rs)
        med[build] = m(lambda r: r["fps"]["shown"])
        print(f"{cores:3s} {build:6s} fps shown {med[build]:6.1f}  p50 {m(lambda r: r['frameMs']['p50']):5.2f} ms"
              f"  p99 {m(lambda r: r['frameMs']['p99']):5.2f} ms  worst {m(lambda r: r['frameMs']['worst']):6.1f} ms"
              f"  cpu {m(lambda r: r['cpuRunMsPerFrame']):5.1f} ms/frame (run)"
              + (f" {m(lambda r: r['cpuMsPerFrame']):5.1f} (level)" if all('cpuMsPerFrame' in r for r in rs) else "")
              + f"  peak RSS {m(lambda r: r['peakRssMb']):5.1f} MB  ({len(rs)} runs)")
    if len(med) == 2: print(f"{cores:3s} ratio after/before {med['after'] / med['before']:.2f}")
PY
