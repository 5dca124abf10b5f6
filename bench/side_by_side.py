#!/usr/bin/python3
# Two pictures of the same view side by side, before left and after right, each 640x360.
#   bench/side_by_side.py BEFORE.png AFTER.png OUT.png
# Debian's own interpreter: its imaging package (python3-pil) is the one scripts/deps.sh installs.
import sys

from PIL import Image

W, H = 640, 360
side = Image.new("RGB", (2 * W + 4, H), (255, 255, 255))
for i, path in enumerate(sys.argv[1:3]):
    side.paste(Image.open(path).convert("RGB").resize((W, H), Image.LANCZOS), (i * (W + 4), 0))
side.save(sys.argv[3], optimize=True)
