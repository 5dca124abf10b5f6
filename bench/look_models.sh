#!/usr/bin/env bash
# Before-and-after pictures of the soldiers and of each weapon in the hand, without the arena or
# the interface in the way: the look tests of two builds draw them on black from the same camera
# (tests/game/combat/LookTest.cpp) and the pairs go side by side into OUTDIR.
#   bench/look_models.sh BEFORE_TEST_LEVEL BEFORE_CONTENT_DIRS AFTER_TEST_LEVEL AFTER_CONTENT_DIRS OUTDIR
# A CONTENT_DIRS is what SF_CONTENT_DIRS takes: the build's generated content, then the sources'.
set -euo pipefail
before="$1" before_content="$2" after="$3" after_content="$4" out="$5"
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for side in before after; do
    binary=$before content=$before_content
    [ "$side" = after ] && binary=$after content=$after_content
    mkdir -p "$work/$side"
    SF_SCREENSHOT_DIR="$work/$side" SF_CONTENT_DIRS="$content" SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null \
        xvfb-run -a -s "-screen 0 1280x720x24" "$binary" --gtest_filter='LookTest.*' >/dev/null
done
for picture in "$work"/after/*.png; do
    name=$(basename "$picture")
    "$(dirname "$0")/side_by_side.py" "$work/before/$name" "$picture" "$out/$name"
    echo "$out/$name"
done
