#!/usr/bin/env bash
# The front door's waits, windowed (under Xvfb) and headless: from the process start to the
# lobby's first frame, less the splash's own 0.5 s, and from the play button to the level's
# first frame. Medians over RUNS runs (default 5). Figures, not a test.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
game="${SF_BUILD_DIR:-$root/build}/sevenfront"
runs="${1:-5}"
export SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null

median() { sort -n | awk '{a[NR]=$1} END {if (NR == 0) print "-"; else print a[int((NR + 1) / 2)]}'; }

# measure MODE EXTRA-OPTION [LAUNCHER...]
measure() {
  local mode="$1" extra="$2"; shift 2
  local lobby=() level=()
  for _ in $(seq "$runs"); do
    local data; data="$(mktemp -d)"
    "$@" "$game" $extra --ads nofill --data-dir "$data" --script "$root/bench/front_door_play.txt" >/dev/null 2>&1 || true
    lobby+=("$(sed -n 's/.*Lobby shown \([0-9.]*\) s after start.*/\1/p' "$data/sevenfront.log" | head -1)")
    level+=("$(sed -n 's/.*Level shown \([0-9.]*\) s after play.*/\1/p' "$data/sevenfront.log" | head -1)")
    rm -rf "$data"
  done
  local lobbyMedian levelMedian
  lobbyMedian="$(printf '%s\n' "${lobby[@]}" | median)"
  levelMedian="$(printf '%s\n' "${level[@]}" | median)"
  # A window shows the splash for its 0.5 s of real time; headless, game time runs as fast as it
  # can, so the wall-clock figure already leaves the wait out.
  local beyond="$lobbyMedian"
  [ "$mode" = windowed ] && beyond="$(awk -v s="$lobbyMedian" 'BEGIN {printf "%.3f", s - 0.5}')"
  printf '%-9s start to lobby %s s, beyond the splash %s s; play to level %s s  [runs: %s | %s]\n' \
    "$mode" "$lobbyMedian" "$beyond" "$levelMedian" "${lobby[*]}" "${level[*]}"
}

measure headless --headless env
measure windowed "" xvfb-run -a -s "-screen 0 1280x720x24"
