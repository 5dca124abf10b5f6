#!/usr/bin/env bash
# Interleaved windowed runs of two builds of the game, so their ratio holds on a busy machine:
# for each round, the bot plays the same level with each build on all cores and then with the
# X server and the game both pinned to two cores. Each run's --report line goes to OUT (one JSON
# line, with "build", "cores" and "round" added, and what works for an older build whose report
# has no frames-shown rate, percentiles or processor time of its own: "fpsRun" (frames over the
# run's wall time, start and load included) and "cpuRunMsPerFrame" (the game process's processor
# time over the whole run, per frame), and the peak resident memory as the kernel saw it); the
# medians per build and core count follow.
# SF_TWO_CORES picks the two cores (default 0,1).
#   bench/compare_windowed.sh BEFORE_BINARY AFTER_BINARY OUT [ROUNDS] [LEVEL]
set -euo pipefail
before="$1" after="$2" out="$3" rounds="${4:-3}" level="${5:-12}"
two_cores="${SF_TWO_CORES:-0,1}"
: >"$out"
run() {  # build-name binary cores-label taskset-prefix...
    local name="$1" binary="$2" cores="$3"
    shift 3
    local line times data
    times=$(mktemp)
    data=$(mktemp -d)  # a fresh data folder: the bot's coins and weapons from earlier runs do not carry over
    line=$("$@" xvfb-run -a -s "-screen 0 1280x720x24" /usr/bin/time -f "%U %S %e %M" -o "$times" \
        "$binary" --bot --map 1 --level "$level" --seed 1 --report --data-dir "$data" 2>/dev/null | tail -n 1)
    python3 -c 'import json,sys; d=json.loads(sys.argv[1]); u,s,e,rss=map(float,open(sys.argv[5]).read().split()[-4:]); d.setdefault("peakRssMb", rss/1024); d.update(build=sys.argv[2], cores=sys.argv[3], round=int(sys.argv[4]), cpuRunMsPerFrame=(u+s)*1000/max(d["frames"],1), fpsRun=d["frames"]/max(e,1e-3)); print(json.dumps(d))' \
        "$line" "$name" "$cores" "$round" "$times" >>"$out"
    rm -f "$times"
    rm -rf "$data"
    echo "round $round $name $cores: $(tail -n 1 "$out" | python3 -c 'import json,sys; d=json.load(sys.stdin); print(round(d["fps"].get("shown", 0),1), "fps shown,", round(d["fpsRun"],1), "over the run; worst", round(d.get("frameMs", {}).get("worst", 0),1), "ms", d.get("frameMs", {}).get("worstCause", "?"), "; cpu", round(d["cpuRunMsPerFrame"],1), "ms/frame")')" >&2
}
source "$(dirname "$0")/interleaved_rounds.sh"
interleaved_rounds
python3 - "$out" <<'PY'
import json, statistics, sys
rows = [json.loads(l) for l in open(sys.argv[1])]
def figure(r, name):
    # An older report has only 1000 / the median frame time ("fps": {"median", "p1"}).
    ms = r.get("frameMs", {})
    if name in ms: return ms[name]
    if name == "p50" and "median" in r["fps"]: return 1000 / r["fps"]["median"]
    if name == "p99" and "p1" in r["fps"]: return 1000 / r["fps"]["p1"]
    return None
for cores in ("all", "two"):
    med = {}
    for build in ("before", "after"):
        rs = [r for r in rows if r["build"] == build and r["cores"] == cores]
        if not rs: continue
        def m(f):
            values = [v for v in (f(r) for r in rs) if v is not None]
            return statistics.median(values) if values else float("nan")
        med[build] = (m(lambda r: r["fps"].get("shown")), m(lambda r: r["fpsRun"]), m(lambda r: r["cpuRunMsPerFrame"]))
        print(f"{cores:3s} {build:6s} fps shown {med[build][0]:6.1f} (over the run {med[build][1]:6.1f})"
              f"  p50 {m(lambda r: figure(r, 'p50')):5.2f} ms  p99 {m(lambda r: figure(r, 'p99')):6.2f} ms"
              f"  worst {m(lambda r: figure(r, 'worst')):6.1f} ms"
              f"  cpu {med[build][2]:5.1f} ms/frame (run) {m(lambda r: r.get('cpuMsPerFrame')):5.1f} (level)"
              f"  peak RSS {m(lambda r: r.get('peakRssMb')):5.1f} MB  ({len(rs)} runs)")
    if len(med) == 2:
        b, a = med["before"], med["after"]
        print(f"{cores:3s} ratio after/before: fps over the run {a[1] / b[1]:.2f}, cpu per frame {a[2] / b[2]:.2f}")
PY
