#!/usr/bin/env bash
# Before-and-after pictures of the look: two builds of the game each draw the same frame, and the
# two pictures are put side by side (before left, after right) at 640x360 each into OUTDIR.
#   - every arena from the player's start (level 1, seed 1, no bot: the view is the spawn's own,
#     so both builds see from the same place), with the pistol, the starter weapon, in hand;
#   - each long gun in the hand on map 1, taken out first because the archive names it the last
#     one used and owns every weapon.
# Frame 60 on the fixed step is 1.2 s in: the weapon is out and no soldier has come yet; no
# banner ad is filled, so none covers the weapon.
#   bench/look_compare.sh BEFORE_BINARY AFTER_BINARY OUTDIR
set -euo pipefail
before="$1" after="$2" out="$3"
frame=60
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A data folder whose archive owns every weapon and names WEAPON the last one used.
archive() {  # dir weapon
    mkdir -p "$1"
    python3 - "$1/settings.sqlite3" "$2" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.execute("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL, value)")
for key, value in (("weapon", "1111111111"), ("LastUsedWeaponDisplayName", sys.argv[2])):
    db.execute("INSERT OR REPLACE INTO prefs(key, type, value) VALUES(?, 'string', ?)", (key, value))
db.commit()
PY
}

shot() {  # binary map weapon file
    local data="$work/data-$RANDOM$RANDOM"
    archive "$data" "$3"
    ALSOFT_DRIVERS=null SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1280x720x24" \
        "$1" --map "$2" --level 1 --seed 1 --frames "$frame" --ads nofill --screenshot "$4" --data-dir "$data" >/dev/null 2>&1
}

pair() {  # map weapon name
    shot "$before" "$1" "$2" "$work/before.png"
    shot "$after" "$1" "$2" "$work/after.png"
    "$(dirname "$0")/side_by_side.py" "$work/before.png" "$work/after.png" "$out/$3.png"
    echo "$out/$3.png"
}

for map in 1 2 3 4 5 6 7; do pair "$map" Pistol "arena$map"; done
for weapon in Shotgun Rifle Sniper SMG RPG M79 Minigun; do pair 1 "$weapon" "hand-$weapon"; done
